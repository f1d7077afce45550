// The analysis tasks of the task holder: value table, zeros, intersections
// with their angles, derivatives, curvature and tangent, with the shared
// input checks and result lines.

#include "calculus/calcUnit.h"
#include "calculus/gleicheTexte.h"

#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "core/bruchSuche.h"
#include "core/exakteZahl.h"
#include "linalg2d/vektorR2Element.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Without a display the message is dropped silently. The checks below still return false in that
// case, so a caller has to go by the return value and not by whether a message appeared.
void melde(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->meldung(text);
}

void zeile(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->ergebnisZeile(text);
}

// A missing display gives the same empty string as an empty field, so a caller cannot tell the two
// apart by the text.
std::string feld(TDiffMethoden& m, const char* name)
{
    return m.anzeige != nullptr ? m.anzeige->text(name) : std::string();
}

// Lines are appended in call order, and an empty text makes a blank line between paragraphs of the
// solution steps.
void regel(TDiffMethoden& m, const std::string& text)
{
    m.regelliste.insertLast(new TString(text));
}

int variablen(const TTermTree& t)
{
    return t.varCount();
}

// The first line of a constant function's zero task.
void konstanteNullstellen(TDiffMethoden& m)
{
    // simplify() changes the tree it is called on, so it works on a copy and the task's own tree
    // keeps its form. Whether the constant is zero is then decided by its decimal text: 2-2 has to
    // come out as exactly "0" to count as zero everywhere.
    std::unique_ptr<TDiffTermTree> kopie(m.funktionsTermtree->copy());
    kopie->simplify();
    if (kopie->gettermstring(TZahlDarstellung::alsDezimalZahl) == "0")
        zeile(m, "Jede Stelle ist Nullstelle");
    else
        zeile(m, "Diese konstante Funktion hat keine Nullstellen");
}

const char* const laengenMeldung = "Aus Laufzeitgründen darf die Intervalllänge nicht größer als 1000 sein";

} // namespace

// Terms with no variable or with one pass, so callers still have to treat the constant case
// themselves, as both zero tasks do through konstanteNullstellen.
bool TCalculator::termTesten(TDiffMethoden& m)
{
    if (m.funktionsTermtree == nullptr || variablen(*m.funktionsTermtree) < 2)
        return true;
    melde(m, "Der Funktionsterm darf höchstens eine Variable enthalten");
    return false;
}

// Checks the pair of terms for the intersection tasks. If either tree is missing it fails without
// a message; the other failures report their reason first.
bool TCalculator::termeTesten(TDiffMethoden& m)
{
    if (m.funktionsTermtree == nullptr || m.weitererFunktionstermTree == nullptr)
        return false;
    const int n1 = variablen(*m.funktionsTermtree);
    const int n2 = variablen(*m.weitererFunktionstermTree);
    if (n1 > 1 || n2 >= 2) {
        melde(m, "Im Funktionsterm darf nur eine Variable vorkommen");
        return false;
    }
    // Names are compared only when both terms really contain a variable: x^2 with the constant 3
    // passes, x^2 with t^2 does not. The count check above guarantees that onlyExistingVar is
    // asked of trees with exactly one variable.
    if (n1 == 1 && n2 == 1 &&
        m.funktionsTermtree->onlyExistingVar() != m.weitererFunktionstermTree->onlyExistingVar()) {
        melde(m, "Die Funktionsterme müssen identische Variable haben");
        return false;
    }
    return true;
}

// Reads both bounds into m and checks their order. The right field is not read when the left one
// fails, so after a false result the two bounds in m need not belong together. Equal bounds pass,
// giving an interval of length 0.
bool TCalculator::integrationsGrenzenLesen(TDiffMethoden& m)
{
    if (!m.trylabeledEditEingabe("LabeledEditLinkeGrenze", "\"Untere Grenze\"", m.grlinks) ||
        !m.trylabeledEditEingabe("LabeledEditRechteGrenze", "\"Obere Grenze\"", m.grrechts))
        return false;
    if (m.grlinks <= m.grrechts)
        return true;
    melde(m, "Die untere/linke Grenze darf nicht größer als die obere/rechte Grenze sein");
    return false;
}

// Reads the three fields, lets werteTabelleErstellen compute the list and copies it into the grid.
// Leaving early, on bad input, an empty list or no display, keeps grid and drawing flag as they
// were.
void TCalculator::calcWerteTabelle(TDiffMethoden& m)
{
    long double von = 0;
    long double bis = 0;
    long double schritt = 0;
    if (!m.trylabeledEditEingabe("LabeledEditWertetabelleVon", "\"Von\"", von) ||
        !m.trylabeledEditEingabe("LabeledEditWertetabelleBis", "\"Bis\"", bis) ||
        !m.trylabeledEditEingabe("LabeledEditWertetabelleSchritt", "\"Schrittweite\"", schritt))
        return;
    // The rows from the typed numbers' exact values (0,1 is no 80-bit number).
    const auto exakt = [&m](const char* feld) -> std::optional<mpq_class> {
        // Gives no value when there is no display; the comparison below then falls back on the
        // rounded numbers.
        return m.anzeige != nullptr ? exakterBruch(m.anzeige->text(feld)) : std::nullopt;
    };
    const std::optional<mpq_class> vonExakt = exakt("LabeledEditWertetabelleVon");
    const std::optional<mpq_class> bisExakt = exakt("LabeledEditWertetabelleBis");
    // The && binds before the ?, so the exact values decide when both exist and the rounded ones
    // otherwise. With 1,00000000000000000001 as "Von" and 1 as "Bis" both round to 1 in 80 bits
    // and would pass, while the exact comparison rejects them.
    if (vonExakt && bisExakt ? *vonExakt > *bisExakt : von > bis) {
        melde(m, "\"Von\" darf nicht größer als \"Bis\" sein");
        return;
    }
    // The values of the term as it was typed: the task's tree may be
    // multiplied out, and 0,1*(x-2002)^3 multiplied out loses digits that
    // the typed form keeps.
    TIntTermTree* t = m.funktionsTermtree.get();
    // Declared outside the block because t may point into it until the table has been computed. If
    // the typed text does not build without error, t stays on the task's own tree.
    std::unique_ptr<TIntTermTree> getippt;
    if (m.anzeige != nullptr) {
        getippt = std::make_unique<TIntTermTree>(m.anzeige->text("LabeledEditFunktion"),
                                                 t->funktionsVariable, t->option);
        getippt->build();
        if (getippt->noError())
            t = getippt.get();
    }
    std::unique_ptr<TListe> liste =
        m.werteTabelleErstellen(*t, von, bis, schritt, vonExakt, bisExakt, exakt("LabeledEditWertetabelleSchritt"));
    if (liste->empty() || m.anzeige == nullptr)
        return;
    // One row more than there are entries, because row 0 is not filled here: three entries need
    // four rows, and entries 0 to 2 go into rows 1 to 3.
    m.anzeige->gridZeilenSetzen("StringGridWertetabelle", liste->count() + 1);
    for (int r = 1; r <= liste->count(); ++r) {
        TBase* e = liste->getElemN(r - 1);
        // The type of the entry carries the result: a point holds x and its value, a bare
        // TExtended holds just an x at which the term has no value. An entry of another type would
        // leave its row untouched.
        if (auto* v = dynamic_cast<TTVektorR2*>(e)) {
            m.anzeige->zelleSetzen("StringGridWertetabelle", 0, r, floatToDezimalStr(v->vektorR2.x));
            // an overflow comes as infinity, a value too small as NaN
            const long double y = v->vektorR2.y;
            m.anzeige->zelleSetzen("StringGridWertetabelle", 1, r,
                                   std::isfinite(y) ? floatToDezimalStr(y)
                                   : std::isnan(y)  ? std::string("zu klein")
                                                    : std::string("zu groß"));
        } else if (auto* x = dynamic_cast<TExtended*>(e)) {
            m.anzeige->zelleSetzen("StringGridWertetabelle", 0, r, floatToDezimalStr(x->getValue()));
            m.anzeige->zelleSetzen("StringGridWertetabelle", 1, r, "nicht definiert");
        }
    }
    m.analysisZeichnenMoeglich = true;
}

namespace {

// Writes the distinct zeros lauf at the places gleich of texte with the
// digits that tell them apart.
void trennen(std::vector<std::string>& texte, const std::vector<std::size_t>& gleich,
             const std::vector<const TReelleWurzel*>& lauf)
{
    // gleich and lauf run in step: lauf[k] is the zero whose text stands at texte[gleich[k]]. Both
    // must have the same length and order, or a zero would get its neighbour's digits.
    std::vector<std::string> bisher;
    for (const std::size_t j : gleich)
        bisher.push_back(texte[j]);
    // Without a result the texts stay as they are, alike but not wrong.
    if (const std::optional<std::vector<std::string>> neu = trennendeWurzelTexte(lauf, bisher))
        for (std::size_t k = 0; k < gleich.size(); ++k)
            texte[gleich[k]] = (*neu)[k];
}

// texte[i] shows the distinct zero w[i]: where several of them show
// alike, those are written with the digits that tell them apart.
void gleicheTexteTrennen(std::vector<std::string>& texte, const std::vector<const TReelleWurzel*>& w)
{
    // The callback gets the places of texts that read the same. These places index w as well, so
    // texte and w must have been filled together, entry by entry.
    gleicheTexte(texte, [&](const std::vector<std::size_t>& gleich) {
        std::vector<const TReelleWurzel*> lauf;
        for (const std::size_t j : gleich)
            lauf.push_back(w[j]);
        trennen(texte, gleich, lauf);
    });
}

// The solver's zeros of a typed polynomial as texts (texte, one for each
// of the ascending values werte, as they are shown): where distinct zeros
// show alike (their 80-bit values are equal), and as many zeros of the
// exact polynomial show so, those are written with the digits that tell
// them apart.
void getrennteSolverTexte(TDiffMethoden& m, const std::vector<long double>& werte, std::vector<std::string>& texte)
{
    bool gleich = false;
    // This first pass just finds out whether two texts collide at all, so that the costly exact
    // root search below is skipped in the usual case.
    gleicheTexte(texte, [&gleich](const std::vector<std::size_t>&) { gleich = true; });
    // Within a group the k-th text gets the k-th exact zero, which fits only if the solver's
    // values ascend. Unsorted values keep their texts.
    if (!gleich || !std::is_sorted(werte.begin(), werte.end()))
        return;
    std::string variable;
    const std::optional<TPolynomProdukt> p = polynomProduktAusText(m.getippteFunktion(), variable);
    // The zero polynomial and constants have no separate zeros that could be matched to the texts.
    if (!p || p->faktor == 0 || gradQ(*p) < 1)
        return;
    TAufwand aufwand;
    const std::vector<TReelleWurzel> wurzeln = reelleWurzeln(*p, &aufwand);
    // When the effort limit is reached the root list cannot be relied on, so the solver's texts
    // stay.
    if (aufwand.erschoepft)
        return;
    gleicheTexte(texte, [&](const std::vector<std::size_t>& gleich) {
        std::vector<const TReelleWurzel*> lauf;
        // An exact zero belongs to the group if it would be written the same way. This must use
        // the same writer as the algebraic branch of nullstellenAusgeben, otherwise no text would
        // match.
        for (const TReelleWurzel& r : wurzeln)
            if (std::isfinite(r.gerundet) && zahlToStrGenau(m.zahlDarstellung, r.gerundet) == texte[gleich[0]])
                lauf.push_back(&r);
        // Different counts mean it is unclear which exact zero belongs to which text. With two
        // texts "1" but three exact zeros shown as "1", nothing is changed.
        if (lauf.size() == gleich.size())
            trennen(texte, gleich, lauf);
    });
}

} // namespace

// Prints zeros for both the algebraic and the numeric task. Texts are collected first and printed
// at the end, because telling equal ones apart needs the whole set. The entries of l must be
// TTPunkt: the cast below is static and does not check it.
void TCalculator::nullstellenAusgeben(TDiffMethoden& m, TListe& l, bool algebraisch, TListe* luecken)
{
    std::vector<long double> werte;
    std::vector<std::string> texte;
    for (int i = 0; i < l.count(); ++i) {
        const auto* p = static_cast<const TTPunkt*>(l.getElemN(i));
        // A new point, because l belongs to the calling task and goes when that task ends, while
        // punktListe stays for the drawing.
        m.punktListe.insert(new TTPunkt(p->punkt));
        // The exact solver's zeros are rounded once; Newton stops near a
        // zero, and what it leaves of a zero at 0 is below 10^(-16) and
        // written as the fraction 0.
        const long double x = p->punkt.v.x;
        werte.push_back(x);
        texte.push_back(algebraisch ? zahlToStrGenau(m.zahlDarstellung, x) : zahlToStr(m.zahlDarstellung, x));
        // Only the numeric task passes luecken; here the text may be rewritten for a zero lying
        // close to a gap of the function.
        if (luecken != nullptr)
            texte.back() = stelleNebenLuecken(texte.back(), x, *luecken);
    }
    if (algebraisch)
        getrennteSolverTexte(m, werte, texte);
    for (const std::string& t : texte)
        zeile(m, t);
}

namespace {

// The result lines of exactly found zeros, each drawn where 80 bits hold it.
void nullstellenZeilen(TDiffMethoden& m, const std::vector<TReelleWurzel>& w)
{
    if (w.empty())
        zeile(m, "Es konnten keine Nullstellen mit algebraischen Verfahren ermittelt werden");
    else if (w.size() == 1)
        zeile(m, "Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:");
    else
        zeile(m, "Folgende " + std::to_string(w.size()) +
                     " Nullstellen konnten mit algebraischen Verfahren ermittelt werden:");
    // texte and gezeigt grow together, including in the branch that skips drawing, because
    // gleicheTexteTrennen matches them by index. gezeigt points into w, which must therefore
    // outlive it unchanged.
    std::vector<std::string> texte;
    std::vector<const TReelleWurzel*> gezeigt;
    for (const TReelleWurzel& r : w) {
        // beyond the 80-bit range: written from the exact value, not drawn
        if (!std::isfinite(r.gerundet) || (r.gerundet == 0 && r.x != 0)) {
            // For example 10^5000 rounds to infinity and 10^(-5000) to 0. The first has no place
            // in a drawing and the second would be drawn at a wrong one, so both get a text but no
            // point.
            texte.push_back(zahlText(r.x));
            gezeigt.push_back(&r);
            continue;
        }
        m.punktListe.insert(new TTPunkt(TVektorR2{r.gerundet, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
        // a rational zero as its fraction, if it has one; an irrational one
        // has none, however near it lies to a fraction
        texte.push_back(r.rational ? zahlToStrExakt(m.zahlDarstellung, r.x) : floatToDezimalStr(r.gerundet));
        gezeigt.push_back(&r);
    }
    gleicheTexteTrennen(texte, gezeigt);
    for (const std::string& t : texte)
        zeile(m, t);
}

// The zeros of a typed polynomial beyond the solver's degree from its
// exact coefficients, each once; false where the term is no such
// polynomial.
bool exakteNullstellen(TDiffMethoden& m)
{
    std::string variable;
    const std::optional<TPolynomProdukt> p = polynomProduktAusText(m.getippteFunktion(), variable);
    // Degree 11 is the first one handled here. For degree 10 or less false is returned with
    // nothing printed, and the caller goes on with the solver's own result.
    if (!p || gradQ(*p) <= 10)
        return false;
    TAufwand aufwand;
    const std::vector<TReelleWurzel> w = reelleWurzeln(*p, &aufwand);
    if (aufwand.erschoepft) {
        melde(m, "Der Term ist für eine exakte Untersuchung zu umfangreich: Die Nullstellen des Polynoms vom Grad " +
                     std::to_string(gradQ(*p)) + " lassen sich nicht in kurzer Zeit exakt bestimmen.");
        // True although no zero was printed: it means the task has been answered, here by the
        // message, and the caller must not add lines of its own.
        return true;
    }
    nullstellenZeilen(m, w);
    return true;
}

// A typed quotient whose coefficients 80 bits do not hold (see
// TDiffMethoden::getippterBruch): the zeros of its numerator where its
// denominator is not 0, exact. The rounded tree of
// (x+1)/(x^2+2*x+1,00000000000000000002) is 1/(x+1), which has none.
// With an interval, only the zeros in it (the numeric task, whose Newton
// search on the rounded tree finds none there either).
bool bruchNullstellen(TDiffMethoden& m, std::optional<std::pair<long double, long double>> intervall = std::nullopt)
{
    // No exact quotient means false with nothing printed, so the caller goes on with its usual
    // method. A true result means that the lines or a message are already out.
    const std::optional<TDiffMethoden::TExakterBruch> q = m.getippterBruch(*m.funktionsTermtree);
    if (!q)
        return false;
    TAufwand aufwand;
    std::vector<TReelleWurzel> w;
    // The root search has finished before the first pass of the loop, so aufwand is already filled
    // in. A numerator zero that is also a zero of the denominator is dropped, as the quotient has
    // no value there: for (x+1)/(x^2+2*x+1) that would remove -1, while in the example above the
    // denominator is not 0 at -1 and the zero stays.
    for (TReelleWurzel& r : reelleWurzeln(q->zaehler[0], &aufwand))
        if (!istWurzelVon(r, q->nenner) &&
            (!intervall || (r.x >= binaerwert(intervall->first) && r.x <= binaerwert(intervall->second))))
            w.push_back(std::move(r));
    // Tested after the loop, so whatever was collected before the limit is discarded rather than
    // shown as a complete answer.
    if (aufwand.erschoepft) {
        melde(m, "Der Term ist für eine exakte Untersuchung zu umfangreich: Die Nullstellen seines Zählers lassen "
                 "sich nicht in kurzer Zeit exakt bestimmen.");
        return true;
    }
    nullstellenZeilen(m, w);
    return true;
}

}  // namespace

// Tries the methods in a fixed order: exact quotient, then solver, then exact polynomial if the
// solver gave up in one of three ways, and otherwise the solver's list. The first one that answers
// ends the task. Once the term check has passed, the drawing flag is set on each path, even if no
// zero was found.
void TCalculator::calcNullstellen(TDiffMethoden& m)
{
    if (!termTesten(m))
        return;
    if (variablen(*m.funktionsTermtree) > 0) {
        // Has to come before the solver, which works on the rounded tree and could miss a zero
        // that rounding cancelled.
        if (bruchNullstellen(m)) {
            m.analysisZeichnenMoeglich = true;
            return;
        }
        bool gemeldet = false;
        // a typed polynomial of a degree above 10 that the solver refuses
        // or tries in vain
        m.nullPunkte(*m.funktionsTermtree, false, gemeldet);
        // The list from the call above is dropped; what counts is the error number it leaves in
        // the tree. It must be read before the second nullPunkte call, which works on the same
        // tree.
        const int fehler = m.funktionsTermtree->solveTermTreeError.number;
        if ((fehler == TSolveTermTree::fehlerGradDifferenz ||
             fehler == TSolveTermTree::fehlerPolynomGradZuHoch ||
             fehler == TSolveTermTree::fehlerKeineNullstelleGefunden) &&
            exakteNullstellen(m)) {
            m.analysisZeichnenMoeglich = true;
            return;
        }
        std::unique_ptr<TSortListe> l = m.nullPunkte(*m.funktionsTermtree, true, gemeldet);
        // An empty list with gemeldet set means the user has already been told why, so no further
        // line about missing zeros follows.
        if (!(gemeldet && l->empty())) {
            if (l->empty())
                zeile(m, "Es konnten keine Nullstellen mit algebraischen Verfahren ermittelt werden");
            else if (l->count() == 1)
                zeile(m, "Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:");
            else
                zeile(m, "Folgende " + std::to_string(l->count()) +
                             " Nullstellen konnten mit algebraischen Verfahren ermittelt werden:");
            nullstellenAusgeben(m, *l, true);
            // (some of endlessly many, about a pole of an inner term)
            const TIntTermTree& f = *m.funktionsTermtree;
            // The accumulation places are taken from the tree after solving. The zeros of
            // sin(1/x), at 1/(k*pi), gather at 0 in this way, so a finite list cannot be complete.
            if (!l->empty() && !f.haeufungsStellen.empty())
                zeile(m, "Es gibt unendlich viele weitere Nullstellen: sie häufen sich bei " +
                             f.stellenText(f.haeufungsStellen) + " - siehe Lösungsweg");
        }
    } else {
        konstanteNullstellen(m);
    }
    m.analysisZeichnenMoeglich = true;
}

// Numeric counterpart of calcNullstellen, limited to the interval from grlinks to grrechts. The
// bounds may be used only after grenzenTest has succeeded.
void TCalculator::calcNullstellenNumerisch(TDiffMethoden& m)
{
    if (!termTesten(m) || !m.grenzenTest())
        return;
    // A length of exactly 1000 still passes: 0 to 1000 is searched, 0 to 1001 is refused.
    if (m.grrechts - m.grlinks > 1000) {
        melde(m, laengenMeldung);
        return;
    }
    if (variablen(*m.funktionsTermtree) > 0) {
        if (bruchNullstellen(m, std::pair(m.grlinks, m.grrechts))) {
            m.analysisZeichnenMoeglich = true;
            return;
        }
        bool gemeldet = false;
        bool fehler = false;
        bool abgebrochen = false;
        // A null result and an empty list are different: null leads straight to the line that
        // nothing was found, while an empty list stays silent if gemeldet says a message is
        // already out.
        std::unique_ptr<TSortListe> l = m.nullPunkteMitNewton(*m.funktionsTermtree, m.grlinks, m.grrechts, false,
                                                              gemeldet, fehler, abgebrochen);
        // (a zero of a numerator factor beside a pole, which Newton's
        // search does not reach: sin(x-1)/(x-1-10^(-17)) is 0 at 1 and
        // about 1 on both sides of the pair)
        std::unique_ptr<TSortListe> luecken;
        // Runs before the list is tested for being empty and needs the zeros already found.
        // luecken stays null when there is no list, and nullstellenAusgeben is then not reached.
        if (l != nullptr)
            luecken = m.zaehlerNullstellenNebenLuecken(*m.funktionsTermtree, m.grlinks, m.grrechts, *l);
        const char* const fehlerZeile =
            "Beachten Sie, dass die Funktion im Untersuchungsintervall evtl. nicht überall definiert ist";
        if (l == nullptr) {
            zeile(m, "Es konnten keine Nullstellen mit dem Newton-Verfahren ermittelt werden");
        } else if (!(gemeldet && l->empty())) {
            if (l->empty()) {
                zeile(m, "Es konnten keine Nullstellen mit dem Newton-Verfahren ermittelt werden");
                if (fehler)
                    zeile(m, fehlerZeile);
            } else {
                // Both remarks come before the heading, so that the zeros follow it without
                // interruption.
                if (fehler)
                    zeile(m, fehlerZeile);
                if (abgebrochen)
                    zeile(m, "Das Newton-Verfahren wurde nach der Bestimmung von " +
                                 std::to_string(TDiffMethoden::maxNewtonErgebnisse) + " Nullstellen abgebrochen");
                zeile(m, "Folgende Nullstelle/n konnte/n mit dem Newton-Verfahren ermittelt werden:");
                nullstellenAusgeben(m, *l, false, luecken.get());
            }
        }
    } else {
        konstanteNullstellen(m);
    }
    m.analysisZeichnenMoeglich = true;
}

// Reads a flat list in which a point may be followed by its angle data: three numbers (slope angle
// of the first graph, of the second, and the angle between them) or one TString if a slope is
// missing. i walks the list, k numbers the printed points S1, S2 and so on. winkel must match the
// way the list was built.
void TCalculator::schnittpunkteAusgeben(TDiffMethoden& m, TListe& l, bool winkel, bool algebraisch)
{
    const TZahlDarstellung z = m.zahlDarstellung;
    if (winkel) {
        regel(m, "");
        // Example for the rule: a slope of -1 gives arctan(-1) = -45°, which is written as 135°.
        regel(m, "Der Anstiegswinkel in einem Punkt(x1/f(x1)) berechnet sich als arctan(f'(x1))/pi*180° - ist dieser "
                 "Wert negativ, werden 180° addiert");
    }
    int k = 1;
    for (int i = 0; i < l.count(); ++i) {
        const auto* p = dynamic_cast<const TTPunkt*>(l.getElemN(i));
        if (p == nullptr)
            continue;
        TPunkt punkt = p->punkt;
        long double y = m.funktionsTermtree->treeValue(punkt.v.x);
        // The error state has to be read before resetError below clears it. Without a usable value
        // the y stored in the list is kept.
        const bool fDefiniert = m.funktionsTermtree->noError() && std::isfinite(y);
        if (!fDefiniert)
            y = punkt.v.y;
        m.funktionsTermtree->resetError();
        punkt.v.y = y;
        m.punktListe.insert(new TTPunkt(punkt));
        // y is a function value at the rounded x, not exact: at an
        // intersection on the x-axis (x^2-2 and 0 at sqrt(2)) what is left
        // of 0 is written as the fraction 0. y is known beyond its rounding
        // when the other graph gives the same value closer than y's own size
        // (x and 10^(-17)).
        bool yGenau = false;
        // With x and 10^(-17) both values are 10^(-17), their difference 0 is smaller than y, and
        // y is written precisely. With x^2-2 and 0 the other value is 0, the difference equals y
        // itself, and the strict comparison fails, so the remainder goes through the ordinary
        // writer.
        if (algebraisch && fDefiniert && m.weitererFunktionstermTree != nullptr) {
            const long double g = m.weitererFunktionstermTree->treeValue(punkt.v.x);
            yGenau = m.weitererFunktionstermTree->noError() && std::isfinite(g) && std::fabs(y - g) < std::fabs(y);
            m.weitererFunktionstermTree->resetError();
        }
        const std::string xText = algebraisch ? zahlToStrGenau(z, punkt.v.x) : zahlToStr(z, punkt.v.x);
        const std::string yText = yGenau ? zahlToStrGenau(z, y) : zahlToStr(z, y);
        const std::string s = "S" + std::to_string(k) + "(" + xText + ";" + yText + ")";
        zeile(m, s);
        ++k;
        if (!winkel)
            continue;
        const auto* w1 = i + 1 < l.count() ? dynamic_cast<const TExtended*>(l.getElemN(i + 1)) : nullptr;
        // Checking i + 3 against the count first keeps the two reads below inside the list.
        if (w1 != nullptr && i + 3 < l.count()) {
            const auto* w2 = dynamic_cast<const TExtended*>(l.getElemN(i + 2));
            const auto* w3 = dynamic_cast<const TExtended*>(l.getElemN(i + 3));
            if (w2 != nullptr && w3 != nullptr) {
                zeile(m, "Schnittwinkel: " + floatToDezimalStr(w3->getValue()) + "°");
                regel(m, "");
                regel(m, "Anstiegswinkel im Punkte " + s + " des Graphen von " +
                             m.funktionsTermtree->gettermstring(z) + ": " + floatToDezimalStr(w1->getValue()) + "°");
                regel(m, "Anstiegswinkel im Punkte " + s + " des Graphen von " +
                             m.weitererFunktionstermTree->gettermstring(z) + ": " +
                             floatToDezimalStr(w2->getValue()) + "°");
                regel(m, "Der (kleinere) Schnittwinkel beträgt also " + floatToDezimalStr(w3->getValue()) + "°");
                // Skips the three angles; the loop adds one more. A point at 0 with angles at 1 to
                // 3 leaves i at 3, and the next pass starts at the point at 4.
                i += 3;
            }
        } else if (i + 1 < l.count() && dynamic_cast<const TString*>(l.getElemN(i + 1)) != nullptr) {
            zeile(m, "Mindestens eine der Funktionen hat in diesem Punkt keine definierte Steigung");
            // Skips the text entry that stands in place of the three angles.
            i += 1;
        }
    }
}

// One routine for both variants: winkel picks the list builder and is handed on to the output,
// which needs it to read the list. If the list is null or the reason was already reported, nothing
// is printed, but drawing is still allowed.
void TCalculator::calcSchnittpunkteWinkel(TDiffMethoden& m, bool winkel)
{
    if (!termeTesten(m))
        return;
    bool gemeldet = false;
    std::unique_ptr<TListe> l;
    if (winkel)
        l = m.schnittWinkel(*m.funktionsTermtree, *m.weitererFunktionstermTree, gemeldet);
    else
        l = m.schnittPunkte(*m.funktionsTermtree, *m.weitererFunktionstermTree, gemeldet);
    if (l != nullptr && !(gemeldet && l->empty())) {
        if (l->empty()) {
            zeile(m, "Schnittpunkte sind nicht vorhanden bzw. konnten nicht mit algebraischen Verfahren berechnet "
                     "werden");
        } else {
            zeile(m, winkel ? "Folgende/r Schnittpunkt/e und -winkel wurde/n mit algebraischen Verfahren berechnet:"
                            : "Folgende/r Schnittpunkt/e wurde/n mit algebraischen Verfahren berechnet:");
            schnittpunkteAusgeben(m, *l, winkel, true);
        }
    }
    m.analysisZeichnenMoeglich = true;
}

// As the algebraic version, but within the interval. The output is called with algebraisch false,
// so coordinates go through the ordinary writer, since Newton's values are approximations.
void TCalculator::calcSchnittpunkteWinkelNumerisch(TDiffMethoden& m, bool winkel)
{
    if (!termeTesten(m) || !m.grenzenTest())
        return;
    if (m.grrechts - m.grlinks > 1000) {
        melde(m, laengenMeldung);
        return;
    }
    bool gemeldet = false;
    bool fehler = false;
    std::unique_ptr<TListe> l;
    if (winkel)
        l = m.schnittWinkelNumerisch(*m.funktionsTermtree, *m.weitererFunktionstermTree, m.grlinks, m.grrechts,
                                     gemeldet, fehler);
    else
        l = m.schnittPunkteNumerisch(*m.funktionsTermtree, *m.weitererFunktionstermTree, m.grlinks, m.grrechts,
                                     gemeldet, fehler);
    // Printed whether or not points were found, because places without a value can be the reason
    // why some are missing.
    const char* const fehlerZeile =
        "Beachten Sie, dass die Funktion im Intervall der Startwerte nicht überall definiert ist";
    if (l != nullptr && !(gemeldet && l->empty())) {
        if (l->empty()) {
            zeile(m, "Schnittpunkte sind nicht vorhanden bzw. konnten nicht mit dem Newton-Verfahren berechnet "
                     "werden");
            if (fehler)
                zeile(m, fehlerZeile);
        } else {
            if (fehler)
                zeile(m, fehlerZeile);
            zeile(m, winkel ? "Folgende/r Schnittpunkt/e und -winkel wurde/n mit dem Newton-Verfahren berechnet:"
                            : "Folgende/r Schnittpunkt/e wurde/n mit dem Newton-Verfahren berechnet:");
            schnittpunkteAusgeben(m, *l, winkel, false);
        }
    }
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcAbleitungen(TDiffMethoden& m)
{
    // Without a display the first derivative alone is asked for.
    const int maxOrd = m.anzeige != nullptr ? m.anzeige->spinWert("SpinEditAbleitungen") : 1;
    std::string erste;
    std::string zweite;
    std::string dritte;
    if (!m.ableitungen(*m.funktionsTermtree, maxOrd, erste, zweite, dritte))
        return;
    const bool panel2 = m.anzeige != nullptr && m.anzeige->sichtbar("PanelAbleitung2");
    const bool panel3 = m.anzeige != nullptr && m.anzeige->sichtbar("PanelAbleitung3");
    // At most one hint appears. If the second derivative is missing and its panel is visible, the
    // third is not mentioned as well; a derivative whose panel is hidden is not reported.
    if (zweite.empty() && panel2)
        melde(m, m.ableitungFehltHinweis(true, true));
    else if (dritte.empty() && panel3)
        melde(m, m.ableitungFehltHinweis(false, true));
    m.analysisZeichnenMoeglich = true;
}

// Builds the curvature term and, if a place was given, its value there. The term is stored in the
// slot of the second function, so a second function term held there is lost, even if the curvature
// cannot be determined.
void TCalculator::calcKruemmung(TDiffMethoden& m)
{
    // The raw text is kept to tell an empty field from one that holds no number; mitStelle is
    // false in both cases, but the lines printed later differ.
    const std::string stelleText = feld(m, "LabeledEditStelle");
    long double x0 = 0;
    bool mitStelle = false;
    if (!stelleText.empty())
        mitStelle = m.trylabeledEditEingabe("LabeledEditStelle", "\"Stelle\"", x0);
    std::string s;
    m.weitererFunktionstermTree.reset();
    m.weitererFunktionstermTree = m.kruemmungsTermTree(*m.funktionsTermtree, s);
    if (s.empty() || m.weitererFunktionstermTree == nullptr) {
        zeile(m, "Die Krümmungsfunktion konnte nicht bestimmt werden");
        return;
    }
    if (m.anzeige != nullptr)
        m.anzeige->textSetzen("LabeledEditAbleitung1", s);
    // Set before the place is looked at: the curvature graph can be drawn without one.
    m.analysisZeichnenMoeglich = true;
    if (!mitStelle) {
        zeile(m, stelleText.empty() ? "Es wurde keine Stelle eingegeben"
                                    : "Es wurde keine Zahl als Stelle eingegeben");
        return;
    }
    TIntTermTree& k = *m.weitererFunktionstermTree;
    if (variablen(k) <= 1) {
        const long double w = k.treeValue(x0);
        if (k.noError() && std::isfinite(w))
            zeile(m, "Die Krümmung an der Stelle " + floatToDezimalStr(x0) + " beträgt " + floatToDezimalStr(w));
        else
            zeile(m, "Der Krümmungswert konnte nicht bestimmt werden: " + k.getErrorText());
        // Only after getErrorText, so that the message is built while the error is still set. The
        // tree stays in use for drawing and must not carry the error along.
        k.resetError();
    } else {
        zeile(m, "Ein Krümmungswert kann nur bestimmt werden, wenn der Krümmungsterm keinen Parameter enthält");
    }
}

// Like the curvature task, this one puts its result into the slot of the second function. The
// checks on place and variable count come first, so rejected input leaves the previous term there.
void TCalculator::calcTangente(TDiffMethoden& m)
{
    long double x0 = 0;
    if (!m.trylabeledEditEingabe("LabeledEditStelle", "\"Tangentenstelle\"", x0))
        return;
    const int n = variablen(*m.funktionsTermtree);
    if (n == 0) {
        melde(m, "Konstante Funktionen sind mit ihren Tangenten identisch");
        return;
    }
    if (n >= 2) {
        melde(m, "Es sind nur Funktionen mit einer Variablen (keine Formvariablen) zugelassen");
        return;
    }
    m.weitererFunktionstermTree.reset();
    TPunkt p;
    p.v.x = x0;
    std::string tangente;
    std::string normale;
    m.weitererFunktionstermTree = m.tangentenTermTree(*m.funktionsTermtree, p, tangente, normale);
    // An empty tangent text means failure: the fields, the point list and the drawing flag stay
    // untouched, but the former second term is already gone.
    if (tangente.empty())
        return;
    if (m.anzeige != nullptr) {
        // The two derivative fields are reused here for the tangent and the normal.
        m.anzeige->textSetzen("LabeledEditAbleitung1", tangente);
        m.anzeige->textSetzen("LabeledEditAbleitung2", normale);
    }
    p.farbe = clRed;
    p.art = TPunktArt::SonstigerPunkt;
    m.punktListe.insert(new TTPunkt(p));
    m.analysisZeichnenMoeglich = true;
    if (m.ersterTermTree == nullptr && m.anzeige != nullptr)
        m.anzeige->ankreuzen("CheckBoxAbleitung2", false);
}
