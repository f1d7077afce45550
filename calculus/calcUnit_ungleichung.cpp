// The inequality task of the algebra tab: a sign test between the
// definition gaps of both sides, the solutions of the associated equation
// and the bounds of the domain of the terms as typed.

#include "calculus/calcUnit.h"

#include "calculus/AlgebraUnit.h"
#include "calculus/diffUnit.h"
#include "calculus/nullEntwicklung.h"
#include "core/baseClss.h"
#include "symbolic/Difftermclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using K = TKindOfToken;

bool istRelation(K k)
{
    return k == K::kleiner || k == K::groesser || k == K::kleinergleich || k == K::groessergleich ||
           k == K::ungleich;
}

// A solution of R = 0 does not meet the relation itself.
bool strikt(K k)
{
    return k == K::kleiner || k == K::groesser || k == K::ungleich;
}

const char* const gleichheitsKopf = "Die Ungleichung ist (wegen des Gleichheitszeichens) für ";

// The work the inequality may spend on its left side before the solver
// (frames, see TSimpTermTree::maxArbeitsSchritte): bringing a sum of
// fractions to one fraction, for its gaps and for its sign test. A sum of
// eight fractions over their common denominator multiplied out took a
// second each time, one fraction more seven times as long. A bound of work
// only: past it the click ends with the message of the work limit, and no
// verdict is drawn from what was cut short.
constexpr std::uint64_t ungleichungsSchritte = 3000000;

// The simplifier may leave R as a sum with a fraction, -2+(x+1)/(x-1) for
// (x+1)/(x-1)>2, which is of no admissible kind itself. Brought to one
// fraction, (3-x)/(x-1), R has the sign changes the test needs only at the
// zeros of its numerator and of its denominator, so it is admissible when
// that fraction is. Past ungleichungsSchritte the tree holds error 61.
bool alsEinBruchZulaessig(TSolveTermTree& t)
{
    TBinTreeNode*& links = t.root->left;
    const K art = t.kind(links);
    if (art != K::plus && art != K::minus)
        return false;
    bool zulaessig = false;
    t.begrenztAusfuehren(ungleichungsSchritte, [&t, &links, &zulaessig] {
        if (!t.inEinenBruchUmgewandelt(links, true) || t.kind(links) != K::geteilt)
            return;
        t.simplify(links->left);
        zulaessig = t.noError() && t.zulaessigerUngleichungsterm(links);
    });
    return zulaessig;
}

// The place an inequality leaves out beside its solutions: the conditions
// of the domain of its terms as typed ("x≠0", "x≥0"), read by the rule
// of the equation solver; empty where they are defined everywhere or the
// domain is not one the solver describes. offen: the bounds the domain
// leaves out by their kind (TSolveTermTree::offeneDefinitionsGrenzen);
// luecken: those of them that only leave out a point
// (TSolveTermTree::lueckenDefinitionsGrenzen).
TCalculator::TDefinitionsbereich definitionsbereichLesen(const TSolveTermTree& t, TZahlDarstellung darstellung,
                                                         std::vector<long double>& offen,
                                                         std::vector<long double>& luecken)
{
    TCalculator::TDefinitionsbereich d;
    const std::unique_ptr<TSolveTermTree> eingabe(t.copy());
    eingabe->zahlDarstellung = darstellung;
    eingabe->loesungsVariableInit();
    eingabe->definitionsBedingungenBestimmen(eingabe->root);
    d.variable = eingabe->loesungsVariable;
    if (d.variable != '\0')
        d.bedingungen = eingabe->bedingungenText();
    d.grenzen = eingabe->definitionsGrenzen;
    offen = eingabe->offeneDefinitionsGrenzen;
    luecken = eingabe->lueckenDefinitionsGrenzen;
    return d;
}

} // namespace

long double TCalculator::vorPunkt(long double x1)
{
    long double t = x1 - pruefAbstand;
    if (!(t < x1))
        t = std::nextafter(x1, -INFINITY) - std::fabs(x1) * 1e-15L;
    return t;
}

long double TCalculator::zwischenPunkt(long double a, long double b)
{
    return a + (b - a) / 2;
}

long double TCalculator::nachPunkt(long double xn)
{
    long double t = xn + pruefAbstand;
    if (!(t > xn))
        t = std::nextafter(xn, INFINITY) + std::fabs(xn) * 1e-15L;
    return t;
}

// What the tests of one inequality share.
struct TCalculator::TPruefung {
    TAlgebraMethoden& m;
    K k;
    // the left side minus the right side as typed: its domain is that of
    // the inequality, which the simplified R may have lost (sqrt(x)^2 is x)
    TSolveTermTree* eingabe = nullptr;
    // the bounds of that domain, and those it leaves out by their kind
    std::vector<long double> grenzen{};
    std::vector<long double> offeneGrenzen{};
    // <> where the domain has no bound of its own: the answer names the
    // places it leaves out instead of listing ranges
    bool stellenNennen = false;
    // the range tested last lies outside the domain
    bool vorherAusserhalb = false;
    bool gefunden = false;
    // every range tested holds
    bool ueberall = true;

    // The zeros and gaps come from the exact solver, each rounded once.
    std::string text(long double x) const { return zahlToStrGenau(m.zahlDarstellung, x); }
    std::string text(const TStelle& s) const { return text(s.x); }
    // The value of the left side R at t; false where R is undefined.
    bool wert(long double t, long double& v) const
    {
        TSolveTermTree& b = *m.termTree;
        v = b.treeValue(b.root->leftTree(), t);
        return b.noError() && std::isfinite(v);
    }
    bool erfuellt(long double v) const
    {
        if (k == K::ungleich)
            return v != 0;
        return (k == K::kleiner || k == K::kleinergleich) ? v < 0 : v > 0;
    }
    // The value of the terms as typed (left minus right) at t; false where
    // they are undefined.
    bool eingabeWert(long double t, long double& v) const
    {
        v = eingabe->treeValue(eingabe->root->leftTree(), t);
        const bool definiert = eingabe->noError() && std::isfinite(v);
        eingabe->resetError();
        return definiert;
    }
    // Their value at a bound g of the domain that belongs to it: at g, or
    // where g rounded lies a few units outside (2-x^2 at √2 rounded) at the
    // nearest value beside it where they are defined.
    bool grenzWert(long double g, long double& v) const
    {
        constexpr int einheiten = 64;
        long double unten = g;
        long double oben = g;
        for (int i = 0; i <= einheiten; ++i) {
            if (eingabeWert(unten, v) || eingabeWert(oben, v))
                return true;
            unten = std::nextafter(unten, -INFINITY);
            oben = std::nextafter(oben, INFINITY);
        }
        return false;
    }
    // Whether the test point t lies in the domain of the terms as typed.
    bool imBereich(long double t) const
    {
        long double v = 0;
        return eingabe == nullptr || eingabeWert(t, v);
    }
    // Whether the place x (a solution of R = 0, a bound) lies in that
    // domain. At a bound of the domain its kind decides, not the rounded
    // value: a gap or a zero of an argument of ln is left out; a zero of a
    // radicand belongs to it when the other conditions hold there, as they
    // hold right beside it.
    bool stelleImBereich(long double t) const
    {
        if (eingabe == nullptr)
            return true;
        const auto g =
            std::find_if(grenzen.begin(), grenzen.end(), [t](long double x) { return gleicherLoeserWert(x, t); });
        long double v = 0;
        if (g == grenzen.end())
            return eingabeWert(t, v);
        if (std::find(offeneGrenzen.begin(), offeneGrenzen.end(), *g) != offeneGrenzen.end())
            return false;
        return grenzWert(*g, v);
    }
    // Whether s belongs to a range next to it where the inequality holds: a
    // gap never, a solution of R = 0 with <= or >=, a bound of the domain
    // where the inequality as typed holds.
    bool drin(const TStelle& s) const
    {
        if (s.luecke)
            return false;
        return s.grenze ? s.drin : !strikt(k);
    }
    // Whether s belongs to a range next to it where the inequality fails.
    bool faellt(const TStelle& s) const { return !s.luecke && !drin(s); }
    // A solution of R = 0 that meets <= or >= by itself.
    bool gleichheitsStelle(const TStelle& s) const { return !s.luecke && !s.grenze && !strikt(k); }
    // A range outside the domain: the inequality does not hold there.
    void ausserhalb(long double t, const std::string& bereich)
    {
        m.regelZeile("Da " + floatToDezimalStr(t) + " nicht im Definitionsbereich der Ungleichung liegt, ist sie " +
                     bereich + " nicht erfüllt");
        ueberall = false;
        vorherAusserhalb = true;
    }
    std::string wahr(long double t) const
    {
        return "Da sich für " + floatToDezimalStr(t) + " eine wahre Aussage ergibt, ist die Ungleichung ";
    }
    std::string falsch(long double t) const
    {
        return "Da sich für " + floatToDezimalStr(t) + " keine wahre Aussage ergibt, ist die Ungleichung ";
    }
    void memo(const std::string& bereich)
    {
        m.ergebnis("Die Ungleichung ist " + bereich + " erfüllt");
        gefunden = true;
    }
    void gilt(long double t, const std::string& bereich)
    {
        memo(bereich);
        m.regelZeile(wahr(t) + bereich + " erfüllt");
    }
    void giltNicht(long double t, const std::string& bereich)
    {
        m.regelZeile(falsch(t) + bereich + " nicht erfüllt");
        ueberall = false;
    }
    std::string gleichheit(const TStelle& s) const { return gleichheitsKopf + text(s) + " erfüllt"; }
    void gleichheitMelden(long double t, const std::string& bereich, const TStelle& s)
    {
        m.ergebnis(gleichheit(s));
        giltNicht(t, bereich);
        m.regelZeile(gleichheit(s));
        gefunden = true;
    }
    void luecke(const std::string& bereich)
    {
        ueberall = false;
        m.ergebnis("Die Überprüfung führte im Bereich " + bereich +
                   " zu einer Definitionslücke. Daher kann für diesen Bereich keine Aussage gemacht werden");
        gefunden = true;
    }
};

void TCalculator::calcUngleichungloesen(TAlgebraMethoden& m)
{
    TSolveTermTree* t = m.termTree.get();
    const K k = t->root != nullptr ? t->kind(t->root) : K::ende;
    if (!istRelation(k)) {
        m.melden("Keine Ungleichung vorhanden");
        return;
    }
    std::vector<long double> offeneGrenzen;
    std::vector<long double> lueckenGrenzen;
    const TDefinitionsbereich bereich =
        definitionsbereichLesen(*t, m.zahlDarstellung, offeneGrenzen, lueckenGrenzen);
    t->root->update("=");
    const std::unique_ptr<TSolveTermTree> eingabe = std::make_unique<TSolveTermTree>(
        "(" + t->gettermstring(t->root->leftTree(), TZahlDarstellung::alsDezimalZahl) + ")-(" +
            t->gettermstring(t->root->rightTree(), TZahlDarstellung::alsDezimalZahl) + ")=0",
        t->option);
    eingabe->build();
    if (!eingabe->noError() || eingabe->root == nullptr || eingabe->root->leftTree() == nullptr) {
        m.melden("Die Ungleichung enthält unzulässige Terme");
        return;
    }

    // The gaps of both sides as they were typed (1<1/x leaves out 0 as
    // 1/x>1 does), each once, ascending.
    std::vector<long double> luecken;
    {
        const std::string variable = t->onlyExistingVar();
        const auto seite = [&](const TBinTreeNode* b) {
            if (b == nullptr || t->varCount(b) == 0)
                return;
            TDiffTermTree baum(t->gettermstring(b, TZahlDarstellung::alsDezimalZahl),
                               variable.empty() ? "x" : variable, t->option);
            baum.build();
            if (!baum.noError())
                return;
            TDiffMethoden analysis;
            const std::unique_ptr<TSortListe> l = analysis.definitionsLueckenAlgebraisch(baum, ungleichungsSchritte);
            for (int i = 0; i < static_cast<int>(l->count()); ++i)
                if (const auto* lu = dynamic_cast<const TLuecke*>(l->getElemN(i))) {
                    const long double x = lu->wert;
                    if (std::none_of(luecken.begin(), luecken.end(),
                                     [x](long double g) { return gleicherLoeserWert(g, x); }))
                        luecken.push_back(x);
                }
        };
        seite(t->root->leftTree());
        seite(t->root->rightTree());
        std::sort(luecken.begin(), luecken.end());
    }

    // R rel 0: the left side minus the right side, simplified, unless the
    // right side is 0 and the left a product or a quotient.
    const auto neuAufbauen = [&m, &t](const std::string& text) {
        m.termTree = std::make_unique<TSolveTermTree>(text, t->option, t->imageTree);
        t = m.termTree.get();
        t->build();
    };
    const TBinTreeNode* rechts = t->root->rightTree();
    const TBinTreeNode* links = t->root->leftTree();
    const bool rechtsNull = t->gettermstring(rechts, TZahlDarstellung::alsDezimalZahl) == "0";
    const K linksArt = t->kind(links);
    if (!(rechtsNull && (linksArt == K::mal || linksArt == K::geteilt))) {
        if (!rechtsNull)
            neuAufbauen("(" + t->gettermstring(links, TZahlDarstellung::alsDezimalZahl) + ")-(" +
                        t->gettermstring(rechts, TZahlDarstellung::alsDezimalZahl) + ")=0");
        t->simplify();
    }
    if (!t->noError() || t->root == nullptr || t->root->leftTree() == nullptr) {
        m.melden("Die Ungleichung enthält unzulässige Terme");
        return;
    }
    const auto istWurzelAufruf = [&t](const TBinTreeNode* b) {
        return t->kind(b) == K::klammerauf && TTermTree::knotenText(b->leftTree()) == "sqrt";
    };
    if (t->kind(t->root->leftTree()) != K::klammerauf)
        t->wurzelErsetzen(t->root->left, true);
    if (!t->zulaessigerUngleichungsterm(t->root->left) && !alsEinBruchZulaessig(*t)) {
        if (t->simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze) {
            m.melden(t->getErrorText());
            return;
        }
        // Of no kind the sign test handles, yet the difference of the sides
        // as typed may be 0 wherever it is defined (ln(x^2)-2*ln(x) is
        // 2*ln|x|-2*ln(x), 0 for every x > 0): proved by expanding it, the
        // inequality is decided on its domain.
        TSolveTermTree differenz(eingabe->gettermstring(eingabe->root->leftTree(), TZahlDarstellung::alsDezimalZahl),
                                 t->option);
        differenz.build();
        if (differenz.noError() && differenz.root != nullptr && entwickeltNull(differenz)) {
            m.vereinfachterTermTree->solveRegelliste.clear();
            m.regelZeile("");
            m.regelZeile("Die Differenz der beiden Seiten lässt sich mit den Regeln für Potenzen, Wurzeln, "
                         "Logarithmen und Winkelfunktionen zu 0 umformen, wo sie definiert ist");
            allgemeingueltigeGleichungAuswerten(m, k, bereich, !luecken.empty());
            return;
        }
        m.melden("Die Ungleichung enthält unzulässige Terme");
        return;
    }

    // The square root of R: its sign is that of R where it exists.
    K rel = k;
    std::string text;
    bool gestoppt = false;
    if (istWurzelAufruf(t->root->leftTree())) {
        const std::string radikand =
            t->gettermstring(t->root->leftTree()->rightTree(), TZahlDarstellung::alsDezimalZahl) + "=0";
        switch (k) {
        case K::kleiner:
            text = "Da eine Wurzel nicht negativ sein kann, hat die Ungleichung keine Lösung";
            m.ergebnis("Die Ungleichung ist niemals erfüllt");
            gestoppt = true;
            break;
        case K::groesser:
            text = "Die Wurzel ist genau dann positiv, wenn der Radikand R positiv ist. Also wird R>0 untersucht.";
            break;
        case K::kleinergleich:
            text = "Da eine Wurzel nicht negativ sein kann, ist die Ungleichung nur erfüllt, wenn der Radikand den "
                   "Wert 0 hat. Also wird R=0 untersucht";
            rel = K::gleich;
            break;
        case K::groessergleich:
            text = "Die Wurzel ist genau dann nicht negativ, wenn der Radikand nicht negativ ist. Also wird R>=0 "
                   "untersucht.";
            break;
        default:
            text = "Da eine Wurzel nicht negativ sein kann, ist die Ungleichung nur erfüllt, wenn der Radikand "
                   "positiv ist. Also wird R>0 untersucht.";
            rel = K::groesser;
            break;
        }
        if (!gestoppt)
            neuAufbauen(radikand);
    }
    if (!gestoppt)
        m.loesen(false);
    std::vector<std::string> loeserSchritte = m.loesungsweg();
    m.vereinfachterTermTree->solveRegelliste.clear();
    m.regelZeile(text);
    if (gestoppt)
        return;

    definitionsLueckenMelden(m, luecken);
    for (const std::string& s : loeserSchritte)
        m.regelZeile(s);

    TPruefung pr{m, rel, eingabe.get(), bereich.grenzen, offeneGrenzen};
    // The values that split the number line, ascending; a solution of R = 0
    // outside the domain of the typed terms is a place left out.
    std::vector<TStelle> p;
    for (long double x : luecken)
        p.push_back({x, true});
    TListe& l = m.vereinfachterTermTree->loesungsListe;
    for (int i = 0; i < static_cast<int>(l.count()); ++i)
        if (const auto* e = dynamic_cast<const TExtended*>(l.getElemN(i))) {
            const long double x = e->getValue();
            if (std::none_of(luecken.begin(), luecken.end(), [x](long double g) { return gleicherLoeserWert(g, x); }))
                p.push_back({x, !pr.stelleImBereich(x)});
        }
    // Where the domain of the typed terms begins or ends, the ranges of the
    // simplified R may hold beyond it ((sqrt(x))^2<1 is not x<1): those
    // places split the line too, also where R = 0 has no solution
    // (sqrt(x-1)+1>0). A gap of the domain (defined on both sides of it)
    // only leaves out a point: it is a gap of R as well (x/x<=1, 1/x<>1).
    // Which it is, its kind decides, not values beside it (a gap
    // 10^(-12) from the bound of a radicand): a zero of a divisor, or of an
    // argument of ln that keeps its sign, and no bound of another condition.
    // <> names its points where the domain has no bound but gaps, and
    // lists its ranges where it has (sqrt(x)^2<>1 holds for x≥0 but 1),
    // also where that bound solves R = 0 (sqrt(x-1)*x/x<>0).
    const auto nurLuecke = [&lueckenGrenzen](long double g) {
        return std::find(lueckenGrenzen.begin(), lueckenGrenzen.end(), g) != lueckenGrenzen.end();
    };
    std::vector<long double> grenzen;
    if (rel != K::gleich)
        for (const long double g : bereich.grenzen)
            if (std::none_of(p.begin(), p.end(), [g](const TStelle& s) { return gleicherLoeserWert(s.x, g); })) {
                if (nurLuecke(g)) {
                    p.push_back({g, true});
                    continue;
                }
                long double v = 0;
                const bool definiert = pr.stelleImBereich(g) && pr.grenzWert(g, v);
                p.push_back({g, false, true, definiert && (pr.erfuellt(v) || (!strikt(rel) && v == 0))});
                grenzen.push_back(g);
            }
    pr.stellenNennen = rel == K::ungleich && std::all_of(bereich.grenzen.begin(), bereich.grenzen.end(), nurLuecke);
    std::sort(p.begin(), p.end(), [](const TStelle& a, const TStelle& b) { return a.x < b.x; });

    // R = 0 wherever R is defined: the sign test between the gaps would
    // find no sign (x/x<=1 holds for every x but 0).
    if (m.vereinfachterTermTree->solveTermTreeError.number == TSolveTermTree::fehlerAllgemeingueltig) {
        allgemeingueltigeGleichungAuswerten(m, rel, bereich, !luecken.empty());
        return;
    }
    if (rel == K::gleich) {
        gleichungsLoesungenAusgeben(m, p);
        return;
    }
    if (p.empty()) {
        ungleichungOhneStellenPruefen(m, rel, bereich);
        return;
    }
    m.regelZeile("");
    m.regelZeile(grenzen.empty() ? "Damit ergibt sich folgende Liste von Lücken bzw. Nullstellen:"
                                 : "Damit ergibt sich folgende Liste von Lücken, Nullstellen und Grenzen des "
                                   "Definitionsbereichs:");
    for (const TStelle& s : p)
        m.regelZeile(zahlToStrGenau(m.vereinfachterTermTree->zahlDarstellung, s.x));
    m.regelZeile("Nun wird überprüft, ob die Ungleichung für Werte vor und nach bzw. zwischen den Lösungen der "
                 "Gleichung und den Definitionslücken erfüllt ist");
    m.regelZeile("Für den ersten Wert x1 wird die Überprüfung an der Stelle x1-0.001 vorgenommen; für den letzten "
                 "Wert xn an der Stelle xn+0.001, für alle anderen benachbarten Werte xi, xj für (xi+xj)/2");
    bereichVorErsterStellePruefen(pr, p.front(), p, vorPunkt(p.front().x));
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        bereichZwischenStellenPruefen(pr, p[i], p[i + 1], zwischenPunkt(p[i].x, p[i + 1].x));
    bereichNachLetzterStellePruefen(pr, p.back(), nachPunkt(p.back().x));
    if (!pr.gefunden && !grenzen.empty()) {
        m.ergebnis("Die Ungleichung ist niemals erfüllt");
        m.regelZeile("Da die Ungleichung in keinem Bereich ihres Definitionsbereichs erfüllt ist, hat sie keine "
                     "Lösung");
    } else if (!pr.gefunden) {
        einzigeStelleAuswerten(pr, p.back());
    }
    // Every range between gaps only: the inequality holds wherever it is
    // defined, said as of its domain ((x-1)/(x-1)>0).
    const bool nurLuecken = std::all_of(p.begin(), p.end(), [](const TStelle& s) { return s.luecke; });
    if (rel != K::ungleich && pr.ueberall && nurLuecken && !bereich.bedingungen.empty()) {
        m.textSetzen("MemoAlgebraErgebnisse", "");
        m.regelZeile("Da die Ungleichung in jedem Bereich zwischen den Definitionslücken erfüllt ist, ist sie in "
                     "ihrem ganzen Definitionsbereich erfüllt");
        immerErfuelltMelden(m, bereich, true);
    }
}

void TCalculator::immerErfuelltMelden(TAlgebraMethoden& m, const TDefinitionsbereich& bereich, bool luecken)
{
    if (bereich.bedingungen.empty() && !luecken) {
        m.ergebnis("Die Ungleichung ist immer erfüllt");
        return;
    }
    m.ergebnis("Die Ungleichung ist in ihrem Definitionsbereich immer erfüllt");
    if (bereich.bedingungen.empty())
        return;
    const std::string v(1, bereich.variable);
    m.ergebnis("Sie gilt für alle " + v + " mit " + bereich.bedingungen);
    m.regelZeile("Die Ungleichung ist also für alle " + v + " mit " + bereich.bedingungen +
                 " erfüllt (ihr Definitionsbereich)");
}

void TCalculator::allgemeingueltigeGleichungAuswerten(TAlgebraMethoden& m, K k, const TDefinitionsbereich& bereich,
                                                      bool luecken)
{
    const std::string kopf = "Nach Umformung lautet die zugehörige Gleichung 0=0 und ist daher (in ihrem "
                             "Definitionsbereich) allgemeingültig. Daher ist die Ungleichung wegen des "
                             "Ungleichheitszeichens ";
    if (k == K::kleinergleich || k == K::groessergleich || k == K::gleich) {
        m.regelZeile(kopf + "<= bzw. >= ebenfalls allgemeingültig");
        immerErfuelltMelden(m, bereich, luecken);
    } else {
        m.ergebnis("Die Ungleichung ist nie erfüllt");
        m.regelZeile(kopf + (k == K::ungleich ? "<>" : "< bzw. >") + " niemals erfüllt");
    }
}

void TCalculator::definitionsLueckenMelden(TAlgebraMethoden& m, const std::vector<long double>& luecken)
{
    if (luecken.empty()) {
        m.regelZeile("Definitionslücken existieren nicht oder konnten nicht bestimmt werden");
    } else {
        m.regelZeile("Folgende Definitionslücke/n konnte/n bestimmt werden:");
        for (long double x : luecken)
            m.regelZeile(zahlToStrGenau(m.zahlDarstellung, x));
    }
    m.regelZeile("Nun werden die Lösungen der ggf. vereinfachten zugehörigen Gleichung bestimmt");
}

void TCalculator::bereichVorErsterStellePruefen(TPruefung& pr, const TStelle& erste, const std::vector<TStelle>& p,
                                                long double t)
{
    TAlgebraMethoden& m = pr.m;
    if (pr.stellenNennen) {
        const std::string a = "Die Ungleichung ist für alle Zahlen erfüllt, die weder Definitionslücken noch "
                              "Lösungen der zugehörigen Gleichung sind.";
        std::string b = "Somit ist die Ungleichung für alle Zahlen erfüllt, die von der/den nachfolgenden Zahl/en "
                        "verschieden sind: ";
        for (const TStelle& s : p)
            b += pr.text(s) + ";";
        for (const std::string& z : {a, b}) {
            m.ergebnis(z);
            m.regelZeile(z);
        }
        pr.gefunden = true;
        return;
    }
    const std::string le = "für Werte kleiner oder gleich " + pr.text(erste);
    const std::string lt = "für Werte kleiner als " + pr.text(erste);
    if (!pr.imBereich(t)) {
        pr.ausserhalb(t, pr.faellt(erste) ? le : lt);
        return;
    }
    long double v = 0;
    if (!pr.wert(t, v)) {
        pr.luecke("bis " + floatToDezimalStr(erste.x));
        return;
    }
    if (pr.erfuellt(v))
        pr.gilt(t, pr.drin(erste) ? le : lt);
    else if (pr.gleichheitsStelle(erste))
        pr.gleichheitMelden(t, lt, erste);
    else
        pr.giltNicht(t, pr.faellt(erste) ? le : lt);
}

void TCalculator::bereichZwischenStellenPruefen(TPruefung& pr, const TStelle& a, const TStelle& b, long double t)
{
    const auto bereich = [&pr, &a, &b](bool links, bool rechts) {
        return std::string("für Werte ") + (links ? "größer oder gleich " : "größer als ") + pr.text(a) +
               (rechts ? " und kleiner oder gleich " : " und kleiner als ") + pr.text(b);
    };
    if (!pr.stellenNennen && !pr.imBereich(t)) {
        pr.ausserhalb(t, bereich(pr.faellt(a), pr.faellt(b)));
        return;
    }
    const bool linksAusserhalb = pr.vorherAusserhalb;
    pr.vorherAusserhalb = false;
    long double v = 0;
    if (!pr.wert(t, v)) {
        pr.luecke("von " + floatToDezimalStr(a.x) + " bis " + floatToDezimalStr(b.x));
        return;
    }
    if (pr.stellenNennen)
        return;
    // a solution of R = 0 where the domain begins, with no range after it
    // (x=-√2 of sqrt(2-x^2)*x>=0)
    if (!pr.erfuellt(v) && linksAusserhalb && pr.gleichheitsStelle(a)) {
        pr.m.ergebnis(pr.gleichheit(a));
        pr.m.regelZeile(pr.gleichheit(a));
        pr.gefunden = true;
    }
    if (pr.erfuellt(v))
        pr.gilt(t, bereich(pr.drin(a), pr.drin(b)));
    else if (pr.gleichheitsStelle(b))
        pr.gleichheitMelden(t, bereich(false, false), b);
    else
        pr.giltNicht(t, bereich(pr.faellt(a), pr.faellt(b)));
}

void TCalculator::bereichNachLetzterStellePruefen(TPruefung& pr, const TStelle& letzte, long double t)
{
    const std::string ge = "für Werte größer oder gleich " + pr.text(letzte);
    const std::string gt = "für Werte größer als " + pr.text(letzte);
    if (!pr.stellenNennen && !pr.imBereich(t)) {
        pr.ausserhalb(t, pr.faellt(letzte) ? ge : gt);
        return;
    }
    long double v = 0;
    if (!pr.wert(t, v)) {
        pr.luecke("ab " + floatToDezimalStr(letzte.x));
        return;
    }
    if (pr.stellenNennen)
        return;
    const bool gilt = pr.erfuellt(v);
    if (gilt) {
        pr.gilt(t, pr.drin(letzte) ? ge : gt);
    } else if (pr.gleichheitsStelle(letzte)) {
        const std::vector<std::string> schritte = pr.m.loesungsweg();
        const bool schonGemeldet = !schritte.empty() && schritte.back() == pr.gleichheit(letzte);
        if (!schonGemeldet)
            pr.m.ergebnis(pr.gleichheit(letzte));
        pr.giltNicht(t, gt);
        if (!schonGemeldet)
            pr.m.regelZeile("Die Ungleichung ist (wegen des Gleichheitszeichens) für " + pr.text(letzte) + " erfüllt");
        pr.gefunden = true;
    } else {
        pr.giltNicht(t, pr.faellt(letzte) ? ge : gt);
    }
}

void TCalculator::einzigeStelleAuswerten(TPruefung& pr, const TStelle& letzte)
{
    TAlgebraMethoden& m = pr.m;
    const std::string x = pr.text(letzte);
    const std::string rest = " hat und die Ungleichung für keinen davon verschiedenen Wert erfüllt ist, ";
    if (pr.k != K::kleinergleich && pr.k != K::groessergleich) {
        m.ergebnis("Die Ungleichung ist niemals erfüllt");
        m.regelZeile("Da die zugehörige Gleichung nur die Lösung bzw. Definitionslücke " + x + rest +
                     "hat die Ungleichung keine Lösung");
    } else if (!letzte.luecke) {
        m.ergebnis("Die Ungleichung ist nur für " + x + " erfüllt");
        m.regelZeile("Da die zugehörige Gleichung nur die Lösung " + x + rest + "ist " + x + " die einzige Lösung");
    } else {
        m.ergebnis("Die Ungleichung ist niemals erfüllt");
        m.regelZeile("Da die zugehörige Gleichung nur die Definitionslücke " + x + rest +
                     "hat die Ungleichung keine Lösung");
    }
}

void TCalculator::gleichungsLoesungenAusgeben(TAlgebraMethoden& m, const std::vector<TStelle>& p)
{
    if (!p.empty()) {
        m.ergebnis("Die Ungleichung ist für folgende Werte erfüllt:");
        bool loesung = false;
        for (const TStelle& s : p)
            if (!s.luecke) {
                m.ergebnis(zahlToStrGenau(m.zahlDarstellung, s.x));
                loesung = true;
            }
        if (loesung) {
            m.regelZeile("Die Ungleichung ist für alle Lösungen der Gleichung erfüllt");
        } else {
            m.textSetzen("MemoAlgebraErgebnisse", "");
            m.ergebnis("Die Ungleichung ist niemals erfüllt");
            m.regelZeile("Da es keine Lösungen der Gleichung gibt, ist die Ungleichung niemals erfüllt");
        }
        return;
    }
    m.regelZeile("Da es keine Lösung der zugehörigen Gleichung gibt, ist die Ungleichung nie erfüllt");
    m.ergebnis("Die Ungleichung ist nie erfüllt");
}

void TCalculator::ungleichungOhneStellenPruefen(TAlgebraMethoden& m, K k, const TDefinitionsbereich& bereich)
{
    if (k == K::ungleich) {
        m.regelZeile("Da es weder eine Definitionslücke noch eine Lösung der zugehörigen Gleichung gibt, ist die "
                     "Ungleichung immer erfüllt");
        immerErfuelltMelden(m, bereich, false);
        return;
    }
    m.regelZeile("Da es weder eine Definitionslücke noch eine Lösung der zugehörigen Gleichung gibt, kann durch "
                 "Einsetzen von 0 in die Ungleichung die Lösungsmenge bestimmt werden");
    TPruefung pr{m, k};
    long double v = 0;
    if (!pr.wert(0, v)) {
        pr.luecke("um 0");
        return;
    }
    const bool kleiner = k == K::kleiner || k == K::kleinergleich;
    const bool immer = kleiner ? v < 0 : v >= 0;
    if (immer) {
        m.regelZeile("Da sich eine wahre Aussage ergibt, ist die Ungleichung immer erfüllt");
        immerErfuelltMelden(m, bereich, false);
    } else {
        m.ergebnis("Die Ungleichung ist nie erfüllt");
        m.regelZeile("Da sich eine falsche Aussage ergibt, ist die Ungleichung nie erfüllt");
    }
}
