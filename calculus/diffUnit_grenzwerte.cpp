// Limits of the analysis engine: one-sided limits at a point, and limits
// towards infinity by the rules of degree and leading coefficient, both
// otherwise by asymptotic expansion of the term (grenzwertReihe).

#include "calculus/diffUnit.h"

#include "calculus/grenzwertReihe.h"
#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/toleranz.h"
#include "symbolic/Difftermclss.h"

#include "platform/random.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

void variableFestlegen(TDiffTermTree& t)
{
    if (!t.funktionsVariable.empty())
        return;
    const std::string v = t.onlyExistingVar();
    t.funktionsVariable = v.empty() ? "x" : v;
}

// The verdict of the expansion: the limit only where it was proven.
TGrenzWertArt uebernehmen(const grenzwertReihe::TReihenGrenzwert& g, long double& grenzwert)
{
    if (g.art == TGrenzWertArt::gExistiert)
        grenzwert = g.wert;
    return g.art;
}

// The verdicts of the degree rules on the last term they read: the sketch
// asks for minus and for plus infinity on the same simplified term, and
// each reading multiplies out its powers (a denominator of degree 1001
// took a tenth of a second, twice). They depend on the term's form and its
// switches alone; a second reading of the same form takes the draws of the
// first from the random stream, so that everything after it stays as it
// was.
struct TGradVerdikte {
    bool ganz = false;
    std::int64_t grad = 0;
    long double koeff = 0;
    bool gebrochen = false;
    std::int64_t n = 0;
    std::int64_t m = 0;
    long double kz = 0;
    long double kn = 0;
};

// The last term read, its switches and its verdicts.
struct TLetzteGradVerdikte {
    const TDiffTermTree* baum = nullptr;
    std::unique_ptr<TBinTreeNode> form;
    TOption option;
    TGradVerdikte verdikte;
    std::uint64_t zufall = 0;
};

thread_local TLetzteGradVerdikte letzteGradVerdikte;

void gradVerdikteLesen(TDiffTermTree& t, TGradVerdikte& v)
{
    TLetzteGradVerdikte& l = letzteGradVerdikte;
    if (l.baum == &t && l.form != nullptr && t.root != nullptr && l.option == t.option &&
        l.form->compare(t.root) == 0) {
        RandomUeberspringen(l.zufall);
        v = l.verdikte;
        return;
    }
    const std::uint64_t vorher = RandomErzeugt();
    v.ganz = t.ganzRationalerTerm(v.grad, v.koeff);
    if (!v.ganz)
        v.gebrochen = t.gebrochenRationalerTerm(v.n, v.m, v.kz, v.kn);
    l.form.reset();
    if (!t.noError() || t.root == nullptr)
        return;
    l.baum = &t;
    l.form.reset(t.root->copy());
    l.option = t.option;
    l.verdikte = v;
    l.zufall = RandomErzeugt() - vorher;
}

}  // namespace

TGrenzWertArt TDiffMethoden::grenzwertBestimmung(TDiffTermTree& t, long double stelle,
                                                 long double /*epsilon*/, bool vonRechts,
                                                 int /*minInnerhalbEpsUmgebung*/,
                                                 int /*maxAusserhalbEpsUmgebung*/,
                                                 long double& grenzwert)
{
    // Decided on the term by asymptotic expansion; where that proves
    // nothing, the answer is gnichtbestimmt, never a value read off a
    // sequence of function values.
    variableFestlegen(t);
    using Z = grenzwertReihe::TZiel;
    return uebernehmen(grenzwertReihe::bestimmen(t, nullptr, vonRechts ? Z::rechts : Z::links, stelle), grenzwert);
}

bool TDiffMethoden::einseitigeGrenzwerteGleich(long double links, long double rechts,
                                               long double epsilon)
{
    return std::fabs(links - rechts) <= epsilon * std::max(1.0L, std::fabs(links));
}

TGrenzWertArt TDiffMethoden::polynomVerhaltenImUnendlichen(const std::string& praefix,
                                                           std::int64_t grad, long double koeff,
                                                           bool plusUnendlich,
                                                           const std::string& schrittPhrase,
                                                           const std::string& memoPhrase,
                                                           long double& grenzwert)
{
    if (grad == 0) {
        const std::string k = floatToDezimalStr(koeff);
        regelZeile(praefix + " konstant (=" + k + ") ist, " + schrittPhrase + "gegen " + k);
        ergebnis(memoPhrase + " gegen " + k);
        grenzwert = koeff;
        return TGrenzWertArt::gExistiert;
    }
    const bool positiv = koeff >= 0;
    std::string grund;
    bool plus = false;
    if (plusUnendlich) {
        grund = positiv ? "Da der Koeffizient positiv ist, " : "Da der Koeffizient negativ ist, ";
        plus = positiv;
    } else {
        const bool ungerade = grad % 2 != 0;
        grund = std::string("Da der Grad ") + (ungerade ? "ungerade" : "gerade") +
                " und Koeffizient " + (positiv ? "positiv" : "negativ") + " ist, ";
        plus = ungerade != positiv;
    }
    const std::string ziel = plus ? "gegen plus unendlich" : "gegen minus unendlich";
    regelZeile(grund + schrittPhrase + ziel);
    ergebnis(memoPhrase + " " + ziel);
    return plus ? TGrenzWertArt::gPlusUnendlich : TGrenzWertArt::gMinusUnendlich;
}

TGrenzWertArt TDiffMethoden::grenzWertBestimmungGegenUnendlich(
    TDiffTermTree& t, bool plusUnendlich, long double epsilon, int minInnerhalbEpsUmgebung,
    int maxAusserhalbEpsUmgebung, long double& grenzwert, bool& erledigt, const std::string& termText,
    const std::string& eingabe)
{
    erledigt = false;
    variableFestlegen(t);
    // The term before simplifying: its constants stay exact (pi/2, not
    // 1,5707963267949) for the expansion below.
    std::unique_ptr<TDiffTermTree> wieGegeben(t.copy());
    const std::string v = t.funktionsVariable;
    const std::string schrittPhrase = "strebt die Funktion für " + v + " gegen" +
                                      (plusUnendlich ? " plus unendlich " : " minus unendlich ");
    const std::string memoPhrase = (termText.empty() ? t.gettermstring(zahlDarstellung) : termText) +
                                   " strebt für " + v +
                                   " gegen" +
                                   (plusUnendlich ? " plus unendlich" : " minus unendlich");
    t.option.binomAufloesen = true;
    t.option.quotientInProduktVerwandeln = false;
    t.simplify();

    using Z = grenzwertReihe::TZiel;
    const Z ziel = plusUnendlich ? Z::plusUnendlich : Z::minusUnendlich;
    // The expansion of the term as typed, at most once: of the typed text
    // where there is one, else of the tree before simplifying. Its
    // constants stay exact.
    std::optional<grenzwertReihe::TReihenGrenzwert> entwickelt;
    const auto entwicklung = [&]() -> const grenzwertReihe::TReihenGrenzwert& {
        if (!entwickelt) {
            grenzwertReihe::TReihenGrenzwert g;
            if (!eingabe.empty())
                g = grenzwertReihe::bestimmen(eingabe, ziel);
            if (g.art == TGrenzWertArt::gnichtbestimmt)
                g = grenzwertReihe::bestimmen(*wieGegeben, nullptr, ziel);
            entwickelt = g;
        }
        return *entwickelt;
    };
    // A rule reads the degree and the leading coefficients of the
    // simplified tree, whose constants the simplifier rounded to 80 bits:
    // (cos(10^(-10))-1)*x became 0*x, which tends to 0, ln(x*(1+10^(-9)))-
    // ln(x) a constant wrong in its eleventh digit. Its verdict stands
    // where the expansion of the term as typed does not contradict it (in
    // kind, or in the limit beyond the rounding of the rule's quotient);
    // where it does, the expansion decides.
    const auto regelGilt = [&](TGrenzWertArt art, long double wert) {
        const grenzwertReihe::TReihenGrenzwert& g = entwicklung();
        if (g.art == TGrenzWertArt::gnichtbestimmt)
            return true;
        if (g.art != art)
            return false;
        return art != TGrenzWertArt::gExistiert || g.wert == wert ||
               std::fabs(g.wert - wert) <= 4 * LDBL_EPSILON * std::max(std::fabs(g.wert), std::fabs(wert));
    };
    // the kind of the limit of a polynomial of degree grad with leading
    // coefficient koeff (as polynomVerhaltenImUnendlichen states it)
    const auto polynomArt = [plusUnendlich](std::int64_t grad, long double koeff) {
        if (grad == 0)
            return TGrenzWertArt::gExistiert;
        const bool plus = plusUnendlich ? koeff >= 0 : (grad % 2 != 0) != (koeff >= 0);
        return plus ? TGrenzWertArt::gPlusUnendlich : TGrenzWertArt::gMinusUnendlich;
    };

    TGradVerdikte verdikte;
    gradVerdikteLesen(t, verdikte);
    std::int64_t grad = verdikte.grad;
    long double koeff = verdikte.koeff;
    std::int64_t n = verdikte.n;
    std::int64_t m = verdikte.m;
    long double kz = verdikte.kz;
    long double kn = verdikte.kn;
    if (verdikte.ganz && regelGilt(polynomArt(grad, koeff), koeff)) {
        regelZeile("Da es sich um ein Polynom handelt, sind der Grad n=" +
                   floatToDezimalStr(static_cast<long double>(grad)) + " des Polynoms " +
                   "und der Koeffizient " + zahlToStrGenau(zahlDarstellung, koeff) +
                   " vor x^n für das Verhalten im Unendlichen maßgeblich.");
        erledigt = true;
        return polynomVerhaltenImUnendlichen("Da das Polynom", grad, koeff, plusUnendlich,
                                             schrittPhrase, memoPhrase, grenzwert);
    }
    // A sum or difference of fractions is brought into one fraction first:
    // its summands' leading terms may cancel (1/(x-1)-2/(x^2-1) tends to 0,
    // not to minus infinity), which the search along 1/x cannot see.
    bool rational = verdikte.gebrochen && !verdikte.ganz;
    // the quotient kz/kn, rounded once where it comes from exact ones
    std::optional<long double> verhaeltnis;
    // the typed quotient's exact degrees and coefficients need no
    // confirmation
    bool exakt = false;
    std::string einBruch;
    if (!verdikte.ganz && t.rationalerTerm() && grenzBruch != nullptr) {
        const TPolynomQ& z = grenzBruch->zaehler;
        const TPolynomQ& q = grenzBruch->nenner;
        n = gradQ(z);
        m = gradQ(q);
        kz = gerundet(z.back());
        kn = gerundet(q.back());
        verhaeltnis = gerundet(mpq_class(z.back() / q.back()));
        rational = true;
        exakt = true;
    } else if (!rational && !verdikte.ganz && t.rationalerTerm()) {
        std::unique_ptr<TDiffTermTree> bruch(t.copy());
        if (bruch->inEinenBruchUmgewandelt(false) && bruch->noError() &&
            bruch->gebrochenRationalerTerm(n, m, kz, kn) && kz != 0 && kn != 0) {
            rational = true;
            einBruch = bruch->gettermstring(zahlDarstellung);
        }
    }
    if (rational && !verhaeltnis && n >= m)
        verhaeltnis = kz / kn;
    if (rational && !exakt &&
        !(n < m ? regelGilt(TGrenzWertArt::gExistiert, 0) : regelGilt(polynomArt(n - m, *verhaeltnis), *verhaeltnis)))
        rational = false;
    if (rational) {
        erledigt = true;
        if (!einBruch.empty())
            regelZeile("Der Funktionsterm wird in einen einzigen Bruch umgewandelt: " + einBruch);
        regelZeile("Da es sich um eine gebrochen rationale Funktion handelt, sind der Grad n=" +
                   floatToDezimalStr(static_cast<long double>(n)) + " des Zählers," +
                   " der Grad m=" + floatToDezimalStr(static_cast<long double>(m)) +
                   " des Nenners sowie die Koeffizienten kz=" + zahlToStrGenau(zahlDarstellung, kz) +
                   " vor x^n und kn=" + zahlToStrGenau(zahlDarstellung, kn) +
                   " vor x^m für das Verhalten im Unendlichen maßgeblich");
        if (n < m) {
            regelZeile("Da der Zählergrad n kleiner als der Nennergrad m ist, " + schrittPhrase + "gegen 0");
            ergebnis(memoPhrase + " gegen " + floatToDezimalStr(0));
            grenzwert = 0;
            return TGrenzWertArt::gExistiert;
        }
        regelZeile("Es werden die Differenz n-m=" + floatToDezimalStr(static_cast<long double>(n - m)) +
                   " und der Koeffizient kz/kn=" + floatToDezimalStr(*verhaeltnis) + " betrachtet");
        regelZeile("Diese ergeben sich als Grad und als erster Koeffizient des ganzzahligen "
                   "Anteils bei einer Polynomdivision des gebrochen rationalen Terms");
        return polynomVerhaltenImUnendlichen("Da der ganzrationale Anteil", n - m, *verhaeltnis,
                                             plusUnendlich, schrittPhrase, memoPhrase, grenzwert);
    }
    // Every other term by asymptotic expansion, of the typed text where
    // there is one.
    (void)epsilon;
    (void)minInnerhalbEpsUmgebung;
    (void)maxAusserhalbEpsUmgebung;
    return uebernehmen(entwicklung(), grenzwert);
}
