// Zeros and intersections of the analysis engine: algebraically through the
// equation solver and numerically by Newton's method from a grid of start
// values.

#include "calculus/diffUnit.h"

#include "calculus/funktionsWert.h"
#include "core/toleranz.h"
#include "core/Utils.h"
#include "symbolic/Difftermclss.h"

#include <algorithm>
#include <cmath>
#include <string>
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

namespace {

// One argument u of abs(u) or sign(u) in a term: its text as the term
// prints it and a tree of it with the term's number values.
struct TBetragsArgument {
    std::string text;
    std::unique_ptr<TDiffTermTree> baum;
    bool betrag = false;  // abs(u) occurs
    bool signum = false;  // sign(u) occurs
};

// At most this many different arguments are split into cases (2^n cases).
constexpr std::size_t maxFallArgumente = 2;

// The sign of u at a zero x of one case: 1 or -1, 0 where u(x) is 0 within
// the rounding of the zero (measured against x*u'(x), the change of u over
// the zero's own size) or u has no value at x.
int vorzeichenBei(TDiffTermTree& u, long double x)
{
    long double ux = 0;
    if (!funktionsWertBei(u, x, ux) || !std::isfinite(ux) || ux == 0)
        return 0;
    const long double h = x == 0 ? 1e-6L : std::fabs(x) * 1e-6L;
    long double links = 0;
    long double rechts = 0;
    long double groesse = 0;
    if (funktionsWertBei(u, x - h, links) && funktionsWertBei(u, x + h, rechts))
        groesse = std::fabs(x * (rechts - links) / (2 * h));
    if (std::fabs(ux) <= 1e-9L * groesse)
        return 0;
    return ux > 0 ? 1 : -1;
}

// Whether b is a call abs(u) or sign(u) with u in the variable; betrag
// tells which of the two.
bool istBetragsAufruf(const TTermTree& t, const TBinTreeNode* b, bool& betrag)
{
    if (b == nullptr || t.kind(b) != TKindOfToken::klammerauf)
        return false;
    betrag = TTermTree::tokenIst(b->left, "abs");
    return (betrag || TTermTree::tokenIst(b->left, "sign")) && t.varCount(b->right) > 0;
}

// Hands the number values of term t to fall, the text of one case (abs(u)
// written as (u) or (-(u)), sign(u) as a number): the printed text of t has
// rounded them to 15 digits. Nodes are matched as they stand, an argument u
// where its call stood.
void fallWerteUebernehmen(const TTermTree& t, const TBinTreeNode* a, const TTermTree& fall,
                          const TBinTreeNode* b)
{
    if (a == nullptr || b == nullptr)
        return;
    bool betrag = false;
    if (istBetragsAufruf(t, a, betrag)) {
        if (!betrag)
            return;
        const std::string u = t.gettermstring(a->right, TZahlDarstellung::alsDezimalZahl);
        const TBinTreeNode* rechts = b->right;
        const TBinTreeNode* links = b->left;
        for (const TBinTreeNode* c : {b, rechts, links})
            if (c != nullptr && fall.gettermstring(c, TZahlDarstellung::alsDezimalZahl) == u) {
                TTermTree::zahlWerteUebernehmen(a->right, c);
                return;
            }
        return;
    }
    if (a->left == nullptr && a->right == nullptr) {
        TTermTree::zahlWerteUebernehmen(a, b);
        return;
    }
    if ((a->left == nullptr) != (b->left == nullptr) || (a->right == nullptr) != (b->right == nullptr) ||
        !TTermTree::gleicherText(TTermTree::knotenText(a), TTermTree::knotenText(b)))
        return;
    fallWerteUebernehmen(t, a->left, fall, b->left);
    fallWerteUebernehmen(t, a->right, fall, b->right);
}

// Replaces every occurrence of von in s by nach.
void ersetzen(std::string& s, const std::string& von, const std::string& nach)
{
    for (std::size_t i = s.find(von); i != std::string::npos; i = s.find(von, i + nach.size()))
        s.replace(i, von.size(), nach);
}

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::nullPunkteFallweise(TDiffTermTree& t, bool& gemeldet)
{
    std::unique_ptr<TSortListe> ergebnisListe;
    ohneNeueRegelZeilen([&] { ergebnisListe = nullPunkte(t, false, gemeldet); });
    if (ergebnisListe == nullptr)
        ergebnisListe = std::make_unique<TSortListe>();
    if (t.root == nullptr)
        return ergebnisListe;

    // The arguments of abs and sign that contain the variable, each once.
    const std::string text = t.gettermstring(TZahlDarstellung::alsDezimalZahl);
    std::vector<TBetragsArgument> argumente;
    bool teilbar = true;
    auto besuchen = [&](auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr || !teilbar)
            return;
        bool betrag = false;
        if (istBetragsAufruf(t, b, betrag)) {
            std::string a = t.gettermstring(b->right, TZahlDarstellung::alsDezimalZahl);
            // nested calls and texts the term does not print the same way
            // are left to the solver as they stand
            if (a.find("abs(") != std::string::npos || a.find("sign(") != std::string::npos ||
                text.find((betrag ? "abs(" : "sign(") + a + ")") == std::string::npos) {
                teilbar = false;
                return;
            }
            auto gleich = std::find_if(argumente.begin(), argumente.end(),
                                       [&a](const TBetragsArgument& g) { return g.text == a; });
            if (gleich == argumente.end()) {
                TBetragsArgument neu;
                neu.text = a;
                neu.baum = std::make_unique<TDiffTermTree>(a, t.funktionsVariable, t.option);
                neu.baum->build();
                if (!neu.baum->noError() || neu.baum->root == nullptr) {
                    teilbar = false;
                    return;
                }
                TTermTree::zahlWerteUebernehmen(b->right, neu.baum->root);
                argumente.push_back(std::move(neu));
                gleich = argumente.end() - 1;
            }
            (betrag ? gleich->betrag : gleich->signum) = true;
            return;
        }
        selbst(selbst, b->left);
        selbst(selbst, b->right);
    };
    besuchen(besuchen, t.root);
    if (!teilbar || argumente.empty() || argumente.size() > maxFallArgumente)
        return ergebnisListe;

    const std::size_t faelle = std::size_t{1} << argumente.size();
    for (std::size_t fall = 0; fall < faelle; ++fall) {
        std::string s = text;
        std::string bedingung;
        std::string gleichungen;
        for (std::size_t i = 0; i < argumente.size(); ++i) {
            const TBetragsArgument& a = argumente[i];
            const bool negativ = ((fall >> i) & 1) != 0;
            const std::string minusU = a.baum->root->left == nullptr ? "-" + a.text : "-(" + a.text + ")";
            ersetzen(s, "abs(" + a.text + ")", negativ ? "(-(" + a.text + "))" : "(" + a.text + ")");
            ersetzen(s, "sign(" + a.text + ")", negativ ? "(-1)" : "1");
            bedingung += (bedingung.empty() ? "" : " und ") + a.text + (negativ ? " < 0" : " > 0");
            if (a.betrag)
                gleichungen += (gleichungen.empty() ? "" : " und ") + ("abs(" + a.text + ") = ") +
                               (negativ ? minusU : a.text);
            if (a.signum)
                gleichungen += (gleichungen.empty() ? "" : " und ") + ("sign(" + a.text + ") = ") +
                               (negativ ? "-1" : "1");
        }
        TDiffTermTree fallTerm(s, t.funktionsVariable, t.option);
        fallTerm.build();
        std::unique_ptr<TSortListe> loesungen;
        bool jedeStelle = false;
        if (fallTerm.noError() && fallTerm.root != nullptr) {
            fallWerteUebernehmen(t, t.root, fallTerm, fallTerm.root);
            bool fallGemeldet = false;
            ohneNeueRegelZeilen([&] { loesungen = nullPunkte(fallTerm, false, fallGemeldet); });
            jedeStelle = fallTerm.solveTermTreeError.number == TSolveTermTree::fehlerAllgemeingueltig;
        }
        std::string gefunden;
        for (int j = 0; loesungen != nullptr && j < loesungen->count(); ++j) {
            const long double x = static_cast<const TTPunkt*>(loesungen->getElemN(j))->punkt.v.x;
            if (!std::isfinite(x))
                continue;
            bool gilt = true;
            for (std::size_t i = 0; i < argumente.size() && gilt; ++i)
                gilt = vorzeichenBei(*argumente[i].baum, x) == (((fall >> i) & 1) != 0 ? -1 : 1);
            long double y = 0;
            if (!gilt || !funktionsWertBei(t, x, y))
                continue;
            gefunden += (gefunden.empty() ? "" : " ; ") + zahlToStr(zahlDarstellung, x);
            bool schonDa = false;
            for (int k = 0; k < ergebnisListe->count() && !schonDa; ++k)
                schonDa = toleranz::gleich(static_cast<const TTPunkt*>(ergebnisListe->getElemN(k))->punkt.v.x, x);
            if (!schonDa)
                ergebnisListe->insert(new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
        }
        // (a term that is 0 throughout a case has no single zeros to list)
        regelZeile("Fallunterscheidung: Für " + bedingung + " gilt " + gleichungen +
                   (jedeStelle          ? "; in diesem Fall ist jede Stelle Nullstelle."
                    : gefunden.empty() ? "; in diesem Fall gibt es keine Nullstelle."
                                       : "; in diesem Fall ist/sind " + gefunden + " Nullstelle/n."));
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
