// Zeros and intersections of the analysis engine: algebraically through the
// equation solver and numerically by Newton's method from a grid of start
// values.

#include "calculus/diffUnit.h"

#include "calculus/funktionsWert.h"
#include "core/Utils.h"
#include "symbolic/Difftermclss.h"

#include <cmath>
#include <vector>

namespace {

constexpr long double ableitungsSchranke = 1e-11L;
constexpr long double konvergenzSchranke = 1e-10L;
constexpr long double nullRundung = 1e-4L;
constexpr long double punktToleranz = 0.01L;

bool hatVariable(const TTermTree& t)
{
    TVarSet v;
    return t.varCount(v) > 0;
}

bool istNull(const TTermTree& t, const TBinTreeNode* b)
{
    long double z = 0;
    return t.istZahl(b, z) && z == 0;
}

// The values of a tree at the start values of the Newton search (li,
// li + 0,01, ... up to re, added up as the search adds them), computed in
// one pass; wertBei gives what funktionsWertBei gives at the k-th of them.
class TRasterWerte {
public:
    TRasterWerte(TTermTree& t, long double li, long double re)
    {
        for (long double s = li; s <= re; s += 0.01L)
            stellen_.push_back(s);
        werte_.resize(stellen_.size());
        fehler_.resize(stellen_.size());
        t.treeValues(stellen_, werte_, fehler_);
        t.resetError();
    }
    bool wertBei(std::size_t k, long double& y) const
    {
        y = werte_[k];
        return fehler_[k] == 0 && std::isfinite(y);
    }

private:
    std::vector<long double> stellen_;
    std::vector<long double> werte_;
    std::vector<int> fehler_;
};

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::stellenListeToPunktListe(TListe& l, TPunktArt art,
                                                                    TColor f)
{
    auto ergebnis = std::make_unique<TSortListe>();
    for (int i = 0; i < l.count(); ++i) {
        const auto* e = static_cast<const TExtended*>(l.getElemN(i));
        ergebnis->insert(new TTPunkt(TVektorR2{e->getValue(), 0}, art, f));
    }
    return ergebnis;
}

void TDiffMethoden::meldenImMemo(TSolveTermTree& t, const std::string& aus)
{
    if (!aus.empty()) {
        ergebnis(aus);
        return;
    }
    const bool nullstellenAufgabe =
        berechnungAnalysis == TBerechnungAnalysis::berechneNullstellen ||
        berechnungAnalysis == TBerechnungAnalysis::berechneNullstellenParameter;
    switch (t.solveTermTreeError.number) {
    case TSolveTermTree::fehlerAllgemeingueltig:
        ergebnis(nullstellenAufgabe ? "Der Graph ist die x-Achse (Jede Stelle ist Nullstelle)"
                                    : "Die Graphen sind identisch");
        break;
    case TSolveTermTree::fehlerNichtLoesbar:
        ergebnis(nullstellenAufgabe ? "Der Graph schneidet (in der Regel) nicht die x-Achse"
                                    : "Die Graphen schneiden sich nicht");
        break;
    case TSolveTermTree::fehlerUnzulaessigerTermtyp:
        ergebnis("Für diese/n Term sind keine (vollständigen) Lösungsverfahren implementiert.");
        break;
    default:
        ergebnis(t.getErrorText());
    }
}

void TDiffMethoden::regellisteUebernehmen(TListe& schritte, bool anhaengen,
                                          const std::string& kopf)
{
    if (regelnVerwerfen)
        return;
    if (!anhaengen)
        regelliste.clear();
    if (!kopf.empty())
        regelliste.insertLast(new TString(kopf));
    for (int i = 0; i < schritte.count(); ++i)
        regelliste.insertLast(schritte.getElemN(i)->copy());
}

std::unique_ptr<TSortListe> TDiffMethoden::nullPunkte(TDiffTermTree& t, bool anzeigen,
                                                      bool& gemeldet)
{
    gemeldet = false;
    // A number c as the term needs no solver when its steps are not
    // shown: c = 0 has no solution, 0 = 0 is solved by every x, and neither
    // gives a zero to list.
    long double c = 0;
    if (regelnVerwerfen && t.root != nullptr && t.root->left == nullptr &&
        t.istZahl(t.root, c)) {
        t.solveTermTreeError.number = c == 0 ? TSolveTermTree::fehlerAllgemeingueltig
                                             : TSolveTermTree::fehlerNichtLoesbar;
        t.exponentenFehler = false;
        if (anzeigen) {
            meldenImMemo(t, "");
            gemeldet = true;
        }
        return std::make_unique<TSortListe>();
    }
    TSolveTermTree baum(t.gettermstring(TZahlDarstellung::alsDezimalZahl) + "=0", t.option);
    baum.gradDifferenz = 10;
    // Steps that are thrown away are not made.
    baum.mitLoesungsweg = !regelnVerwerfen;
    if (berechnungAnalysis == TBerechnungAnalysis::berechneZwischenFlaecheImIntervall ||
        berechnungAnalysis == TBerechnungAnalysis::berechneFlaecheImIntervall) {
        baum.intervallLoesung = true;
        baum.intervallLinks = grlinks;
        baum.intervallRechts = grrechts;
    }
    baum.build();
    // The text has rounded the numbers of t to 15 digits; the equation
    // starts from their values.
    if (baum.root != nullptr)
        TTermTree::zahlWerteUebernehmen(t.root, baum.root->leftTree());
    if (baum.noError())
        baum.solve(false, zahlDarstellung);
    t.solveTermTreeError.number = baum.solveTermTreeError.number;
    t.exponentenFehler = baum.exponentenFehler;
    const auto b = berechnungAnalysis;
    using B = TBerechnungAnalysis;
    const bool anhaengen = b == B::berechneUntersuchung || (b >= B::berechneUntersuchungNumerisch &&
                                                            b <= B::berechneWendetangentenNumerisch);
    regellisteUebernehmen(baum.solveRegelliste, anhaengen, "");
    auto ergebnisListe =
        stellenListeToPunktListe(baum.loesungsListe, TPunktArt::SchnittpunktXAchse, clBlue);
    if (anzeigen && !baum.noError()) {
        meldenImMemo(baum, "");
        gemeldet = true;
    }
    return ergebnisListe;
}

std::unique_ptr<TSortListe> TDiffMethoden::nullPunkteMitNewton(TDiffTermTree& t, long double li,
                                                               long double re, bool anzeigen,
                                                               bool& gemeldet, bool& fehler,
                                                               bool& abgebrochen)
{
    gemeldet = false;
    abgebrochen = false;
    std::unique_ptr<TDiffTermTree> ableitung(t.copy());
    ableitung->loesungsVariableInit();
    if (ableitung->loesungsVariable != '\0')
        ableitung->funktionsVariable = std::string(1, ableitung->loesungsVariable);
    ableitung->derive(zahlDarstellung);
    if (!ableitung->noError()) {
        if (anzeigen) {
            melden("Fehler bei der 1.Ableitung: " + ableitung->getErrorText());
            gemeldet = true;
        }
        return nullptr;
    }
    return nullPunkteMitNewton(t, *ableitung, li, re, anzeigen, gemeldet, fehler, abgebrochen);
}

std::unique_ptr<TSortListe> TDiffMethoden::nullPunkteMitNewton(TDiffTermTree& t,
                                                               TDiffTermTree& ableitungsBaum,
                                                               long double li, long double re,
                                                               bool anzeigen, bool& gemeldet,
                                                               bool& fehler, bool& abgebrochen)
{
    gemeldet = false;
    abgebrochen = false;
    auto ergebnisListe = std::make_unique<TSortListe>();
    if (!hatVariable(t))
        return ergebnisListe;

    // The search lets the window process events; meanwhile the tab keeps
    // its menus and the other tabs locked and nothing the search uses may
    // be cleared.
    sucheLaeuft = true;
    sucheAbbrechen = false;
    if (anzeige != nullptr)
        anzeige->bedienungSperren(true);

    // The values of f and f' at the start values, all at once: the same
    // values as one by one, at a fraction of the cost.
    const TRasterWerte f(t, li, re);
    const TRasterWerte a(ableitungsBaum, li, re);
    std::size_t k = 0;
    for (long double s = li; s <= re && !abgebrochen; s += 0.01L, ++k) {
        if (anzeige != nullptr)
            anzeige->ereignisseVerarbeiten();
        // The window was closed meanwhile: the search ends with what it
        // found so far.
        if (sucheAbbrechen)
            break;
        long double fs = 0;
        long double as = 0;
        if (!f.wertBei(k, fs)) {
            fehler = true;
            if (anzeigen) {
                t.treeValue(s);
                melden(t.getErrorText());
                t.resetError();
                gemeldet = true;
            }
            continue;
        }
        if (!a.wertBei(k, as) || std::fabs(as) <= ableitungsSchranke)
            continue;
        long double x0 = s;
        long double x1 = s - fs / as;
        bool ersterSchritt = true;
        // A start value that has not settled after this many steps counts
        // as settled without a result.
        for (int schritt = 0; schritt < maxNewtonSchritte; ++schritt) {
            long double f1 = 0;
            long double a1 = 0;
            if (!funktionsWertBei(t, x1, f1)) {
                fehler = true;
                if (anzeigen) {
                    t.treeValue(x1);
                    melden(t.getErrorText());
                    t.resetError();
                    gemeldet = true;
                }
                break;
            }
            if (!funktionsWertBei(ableitungsBaum, x1, a1))
                break;
            long double x2 = x1;
            if (std::fabs(a1) <= ableitungsSchranke) {
                // Flat at a multiple zero (x^3 at 0): arrived when the value
                // is within the bound and Newton's step to the zero is short
                // (a flat curve far from a zero, e^(-x) at 30, stops).
                const bool angekommen =
                    f1 == 0 || (std::fabs(f1) <= ableitungsSchranke &&
                                std::fabs(f1) <= nullRundung * std::fabs(a1));
                if (!angekommen)
                    break;
            } else {
                x2 = x1 - f1 / a1;
            }
            if (std::fabs(x2 - x1) <= konvergenzSchranke && x2 >= li && x2 <= re) {
                long double x = x1;
                if (std::fabs(x) < nullRundung)
                    x = 0;
                long double fx = 0;
                if (funktionsWertBei(t, x, fx) &&
                    (std::fabs(fx) <= ableitungsSchranke || std::fabs(x - x0) <= konvergenzSchranke)) {
                    auto* p = new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue,
                                          punktToleranz);
                    bool schonDa = false;
                    for (int i = 0; i < ergebnisListe->count() && !schonDa; ++i)
                        schonDa = std::fabs(static_cast<const TTPunkt*>(ergebnisListe->getElemN(i))
                                                ->punkt.v.x -
                                            x) <= punktToleranz;
                    if (schonDa)
                        delete p;
                    else
                        ergebnisListe->insert(p);
                    if (ergebnisListe->count() >= maxNewtonErgebnisse)
                        abgebrochen = true;
                    break;
                }
            } else if (!ersterSchritt) {
                if (x2 < li || x2 > re)
                    break;
                if ((x2 > x1 && x1 < x0) || (x2 <= x1 && x1 > x0))
                    break;
            }
            x0 = x1;
            x1 = x2;
            ersterSchritt = false;
        }
    }
    if (anzeige != nullptr)
        anzeige->bedienungSperren(false);
    sucheLaeuft = false;
    return ergebnisListe;
}

std::unique_ptr<TSortListe> TDiffMethoden::schnittPunkte(TDiffTermTree& t1, TDiffTermTree& t2,
                                                         bool& gemeldet)
{
    gemeldet = false;
    const std::string text2 = t2.gettermstring(TZahlDarstellung::alsDezimalZahl);
    TSolveTermTree gleichung(
        "(" + t1.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")=(" + text2 + ")", t1.option);
    gleichung.build();
    if (gleichung.root != nullptr) {
        TTermTree::zahlWerteUebernehmen(t1.root, gleichung.root->leftTree());
        TTermTree::zahlWerteUebernehmen(t2.root, gleichung.root->rightTree());
    }
    std::unique_ptr<TSolveTermTree> vereinfacht(gleichung.copy());
    vereinfacht->simplify();
    if (hatVariable(*vereinfacht)) {
        gleichung.solve(false, zahlDarstellung);
        regellisteUebernehmen(gleichung.solveRegelliste, false,
                              text2 == "0" ? "Der Funktionsterm wird gleich 0 gesetzt"
                                           : "Die Funktionsterme werden gleichgesetzt");
        auto liste =
            stellenListeToPunktListe(gleichung.loesungsListe, TPunktArt::Schnittpunkt, clRed);
        if (!gleichung.noError() && liste->empty()) {
            meldenImMemo(gleichung, "");
            gemeldet = true;
        }
        return liste;
    }
    const TBinTreeNode* links = vereinfacht->root != nullptr ? vereinfacht->root->leftTree() : nullptr;
    ergebnis(istNull(*vereinfacht, links)
                 ? "Die Funktionsterme sind identisch"
                 : "Es gibt keine Schnittpunkte, da die Graphen echt parallel verlaufen");
    gemeldet = true;
    return std::make_unique<TSortListe>();
}

std::unique_ptr<TSortListe> TDiffMethoden::schnittPunkteNumerisch(TDiffTermTree& t1,
                                                                  TDiffTermTree& t2,
                                                                  long double li, long double re,
                                                                  bool& gemeldet, bool& fehler)
{
    gemeldet = false;
    TDiffTermTree differenz("(" + t1.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")-(" +
                                t2.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")",
                            t1.funktionsVariable, t1.option);
    differenz.build();
    differenz.simplify();
    if (!hatVariable(differenz)) {
        ergebnis(istNull(differenz, differenz.root)
                     ? "Die Funktionen sind identisch"
                     : "Es gibt keine Schnittpunkte, da die Graphen echt parallel verlaufen");
        gemeldet = true;
        return std::make_unique<TSortListe>();
    }
    bool abgebrochen = false;
    bool gemeldetNewton = false;
    auto liste = nullPunkteMitNewton(differenz, li, re, false, gemeldetNewton, fehler, abgebrochen);
    if (liste == nullptr)
        return std::make_unique<TSortListe>();
    for (int i = 0; i < liste->count(); ++i) {
        auto* p = static_cast<TTPunkt*>(liste->getElemN(i));
        p->punkt.art = TPunktArt::Schnittpunkt;
        p->punkt.farbe = clRed;
    }
    if (abgebrochen)
        melden("Das Newton-Verfahren wurde nach der Bestimmung von " +
               floatToDezimalStr(maxNewtonErgebnisse) + " Schnittpunkten abgebrochen");
    return liste;
}

std::unique_ptr<TSortListe> TDiffMethoden::schnittpunktListeAlgebraischNumerisch(
    TDiffTermTree& t1, TDiffTermTree& t2)
{
    bool gemeldet = false;
    if (anzeige == nullptr || anzeige->angekreuzt("RadioButtonAlgebraisch"))
        return schnittPunkte(t1, t2, gemeldet);
    const bool trig = t1.trigonometrischerTerm() || t2.trigonometrischerTerm();
    const long double li = trig ? -5 : -50;
    const long double re = trig ? 5 : 50;
    ergebnis("Die Schnittstellenberechnung wird auf das Intervall [" + floatToDezimalStr(li) + ";" +
             floatToDezimalStr(re) + "] beschränkt");
    bool fehler = false;
    return schnittPunkteNumerisch(t1, t2, li, re, gemeldet, fehler);
}
