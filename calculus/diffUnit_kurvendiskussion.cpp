// Curve sketching: zeros and the y-axis point, the candidates for extreme
// and inflection points among the zeros of the derivatives, their
// classification by the second derivative and by the change of sign, the
// note for constant functions and the behaviour at infinity.

#include "calculus/diffUnit.h"
#include "calculus/lueckenArt.h"

#include "calculus/fuehrenderTerm.h"
#include "core/funktionsWert.h"
#include "calculus/getippteForm.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/toleranz.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"
#include "symbolic/solvetermclss.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The value standing for a sign of f'' known exactly (a typed polynomial)
// or beyond the rounding of f'' at the candidate: only its sign is used.
constexpr long double kruemmungsSchranke = 0.01L;


// The test positions beside x among the sorted stellen: halfway to each
// neighbour; beyond the outermost one as far as halfway to the neighbour on
// the other side (so that zeros 10^(-5) apart are tested at their own
// scale), at most 1. Only x: 1 on either side. The 1 cannot change a
// verdict: beyond the outermost known place g keeps its sign (the exact
// sketch lists every zero and gap of g; the numeric one has the ends of its
// interval among stellen, so only a place at an end has no neighbour on the
// outer side), and the bound only brings the test position closer to x
// within that stretch; at 10^12 a step of 1 is still 2^24 units of the last
// place of x, at 10^(-9) the position is 1 beyond x as at 1.
std::pair<long double, long double> testStellen(const std::vector<long double>& stellen, long double x)
{
    const auto k = static_cast<std::size_t>(
        std::find_if(stellen.begin(), stellen.end(), [x](long double s) { return gleicheStelle(s, x); }) -
        stellen.begin());
    const bool links = k > 0 && k <= stellen.size();
    const bool rechts = k + 1 < stellen.size();
    const long double halbLinks = links ? (x - stellen[k - 1]) / 2 : 0;
    const long double halbRechts = rechts ? (stellen[k + 1] - x) / 2 : 0;
    return {links ? x - halbLinks : x - (rechts ? std::min(1.0L, halbRechts) : 1),
            rechts ? x + halbRechts : x + (links ? std::min(1.0L, halbLinks) : 1)};
}

// The value of g at the test position s beside x; where g is undefined
// there (the edge of its domain, as 0 for ln(x), lies between), at the
// position halfway closer to x, up to 64 times. The neighbours of x are
// zeros and gaps, so the sign of g between x and s is that at s.
bool wertZwischen(TDiffTermTree& g, long double x, long double s, long double& y)
{
    for (int i = 0; i < 64; ++i, s = x + (s - x) / 2) {
        if (s == x)
            return false;
        if (funktionsWertBei(g, s, y))
            return true;
    }
    return false;
}

// The derivative of the node b of the tree t by the rules, where a sum
// (or difference) is the sum of the derivatives of its summands, a product
// u*v is u'*v+u*v' and a power u^n with a whole number n >= 2 is
// n*u^(n-1)*u', each part derived the same way (see summandenAbleitung):
// the rules' own sum rule multiplies out what it adds, and the second
// derivative of a typed product then holds a sum such as
// -6000000000000,1+6*x with a rounded number (the inflection point of
// (x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12)) 1,5*10^(-5) beside
// the place). Anything else is derived by the rules. The copies the product
// and power rules take cost up to the square of the term's size per
// derivative: kopien counts down the nodes they may copy (nullptr where
// that runs out; the callers then keep the derivative they have, so the
// count decides no verdict).
TBinTreeNode* summandenAbleitungVon(TDiffTermTree& t, const TBinTreeNode* b, long& kopien)
{
    if (b == nullptr)
        return nullptr;
    const auto kopie = [&kopien](const TBinTreeNode* k) -> TBinTreeNode* {
        kopien -= static_cast<long>(TBinTreeNode::count(k));
        return kopien >= 0 ? k->copy() : nullptr;
    };
    const TKindOfToken k = b->left != nullptr && b->right != nullptr ? t.kind(b) : TKindOfToken::ganzeZahl;
    TKnotenVorrat* vorrat = t.knotenVorrat();
    if (k == TKindOfToken::plus || k == TKindOfToken::minus || k == TKindOfToken::mal) {
        TBinTreeNode* links = summandenAbleitungVon(t, b->left, kopien);
        TBinTreeNode* rechts = links != nullptr ? summandenAbleitungVon(t, b->right, kopien) : nullptr;
        if (rechts == nullptr) {
            delete links;
            return nullptr;
        }
        if (k != TKindOfToken::mal)
            return TBinTreeNode::neu(vorrat, links, k == TKindOfToken::plus ? "+" : "-", rechts);
        TBinTreeNode* v = kopie(b->right);
        TBinTreeNode* u = v != nullptr ? kopie(b->left) : nullptr;
        if (u == nullptr) {
            delete links;
            delete rechts;
            delete v;
            return nullptr;
        }
        return TBinTreeNode::neu(vorrat, TBinTreeNode::neu(vorrat, links, "*", v), "+",
                                 TBinTreeNode::neu(vorrat, u, "*", rechts));
    }
    // a quotient whose denominator holds the variable: (u'*v-u*v')/v^2
    // with v as typed (the rules' quotient rule multiplies out its
    // numerator: that of the second derivative of 1/((x-10^12)*(x-10^12-4))
    // is only the rounding of its summands beside 10^12+2)
    if (k == TKindOfToken::geteilt && t.varCount(b->right) > 0) {
        TBinTreeNode* du = summandenAbleitungVon(t, b->left, kopien);
        TBinTreeNode* dv = du != nullptr ? summandenAbleitungVon(t, b->right, kopien) : nullptr;
        TBinTreeNode* v = dv != nullptr ? kopie(b->right) : nullptr;
        TBinTreeNode* u = v != nullptr ? kopie(b->left) : nullptr;
        TBinTreeNode* nenner = u != nullptr ? kopie(b->right) : nullptr;
        if (nenner == nullptr) {
            delete du;
            delete dv;
            delete v;
            delete u;
            return nullptr;
        }
        TBinTreeNode* zaehler = TBinTreeNode::neu(vorrat, TBinTreeNode::neu(vorrat, du, "*", v), "-",
                                                  TBinTreeNode::neu(vorrat, u, "*", dv));
        return TBinTreeNode::neu(
            vorrat, zaehler, "/",
            TBinTreeNode::neu(vorrat, nenner, "^", TBinTreeNode::neu(vorrat, nullptr, "2", nullptr)));
    }
    if (k == TKindOfToken::hoch && t.kind(b->right) == TKindOfToken::ganzeZahl) {
        const std::string n = t.nodeToStr(b->right);
        if (n.size() <= 4 && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            std::stoi(n) >= 2) {
            TBinTreeNode* du = summandenAbleitungVon(t, b->left, kopien);
            TBinTreeNode* basis = du != nullptr ? kopie(b->left) : nullptr;
            if (basis == nullptr) {
                delete du;
                return nullptr;
            }
            const int m = std::stoi(n) - 1;
            TBinTreeNode* potenz = m == 1 ? basis
                                          : TBinTreeNode::neu(vorrat, basis, "^",
                                                              TBinTreeNode::neu(vorrat, nullptr, std::to_string(m), nullptr));
            return TBinTreeNode::neu(
                vorrat, TBinTreeNode::neu(vorrat, TBinTreeNode::neu(vorrat, nullptr, n, nullptr), "*", potenz), "*", du);
        }
    }
    return t.ableitenKnoten(b);
}

}  // namespace

// (see funktionsWert.h)
std::unique_ptr<TDiffTermTree> summandenAbleitung(const TDiffTermTree& t, int nr)
{
    return wiederholtAbgeleitet(t, nr, [](TDiffTermTree& a) {
        // (a term of the typed size and its derivatives stay far below)
        long kopien = 20000;
        return summandenAbleitungVon(a, a.root, kopien);
    });
}

// (see funktionsWert.h)
std::unique_ptr<TDiffTermTree> regelAbleitungBei(TDiffTermTree& g, const TDiffTermTree* t, int nr, long double a,
                                                 long double b)
{
    // (g without a value where the rules' derivative has one: its
    // multiplied-out denominator is 0 by rounding, as
    // 1,000000000004*10^24-2000000000004*x+x^2 beside 10^12+2)
    const auto ohneWert = [](TDiffTermTree& h, long double s) {
        long double y = 0;
        return !funktionsWertBei(h, s, y);
    };
    const auto nurRundungOderOhneWert = [&](long double s) { return nurRundungBei(g, s) || ohneWert(g, s); };
    if (t == nullptr || !nurRundungOderOhneWert(a) || !nurRundungOderOhneWert(b))
        return nullptr;
    std::unique_ptr<TDiffTermTree> roh = summandenAbleitung(*t, nr);
    if (roh == nullptr || (nurRundungBei(*roh, a) && nurRundungBei(*roh, b)))
        return nullptr;
    if ((ohneWert(g, a) || ohneWert(g, b)) && (ohneWert(*roh, a) || ohneWert(*roh, b)))
        return nullptr;
    return roh;
}

namespace {

// The nr-th derivative of t by the rules where the multiplied-out one g is
// only its rounding on [li; re]: at two neighbouring ones of 65 positions
// evenly spread over it (a zero of g makes one position so; a stretch where
// g is 0, as beside x+abs(x), two, and there the rules' derivative is 0 as
// well). The 65 only chooses which of two terms of the same derivative the
// search uses: where g is more than its rounding both have the same zeros.
std::unique_ptr<TDiffTermTree> regelAbleitungImIntervall(TDiffTermTree& g, const TDiffTermTree* t, int nr,
                                                         long double li, long double re)
{
    constexpr int teile = 64;
    long double vorige = li;
    bool vorigeRundung = false;
    for (int k = 0; k <= teile; ++k) {
        const long double s = k == teile ? re : li + (re - li) * k / teile;
        long double y = 0;
        const bool rundung = nurRundungBei(g, s) || !funktionsWertBei(g, s, y);
        if (rundung && vorigeRundung)
            return regelAbleitungBei(g, t, nr, vorige, s);
        vorige = s;
        vorigeRundung = rundung;
    }
    return nullptr;
}

// TDiffMethoden::vorzeichenwechsel of the nr-th derivative g of t; where g
// decides nothing there (its values only the rounding of its multiplied-out
// summands, or without a value), the derivative of t by the rules at the
// same test positions. Where the sketch has the nr-th derivative of the
// function as typed (form, see calculus/getippteForm.h), that decides,
// unless it is only its rounding at both test positions and g is not, or
// it decides nothing.
template <class Vorzeichenwechsel>
int vorzeichenwechselMitRegeln(Vorzeichenwechsel vorzeichenwechsel, const std::vector<long double>& stellen,
                               long double x, TDiffTermTree& g, TDiffTermTree& t, int nr, TDiffTermTree* form)
{
    if (form != nullptr) {
        const auto [links, rechts] = testStellen(stellen, x);
        const bool nurRundung = nurRundungBei(*form, links) && nurRundungBei(*form, rechts);
        if (!nurRundung || (nurRundungBei(g, links) && nurRundungBei(g, rechts))) {
            const int v = vorzeichenwechsel(stellen, x, *form);
            if (v != 4)
                return v;
        }
    }
    const int vzw = vorzeichenwechsel(stellen, x, g);
    if (vzw != 4) {
        // (a sign of g's rounding decides nothing either)
        const auto [links, rechts] = testStellen(stellen, x);
        const std::unique_ptr<TDiffTermTree> roh = regelAbleitungBei(g, &t, nr, links, rechts);
        return roh != nullptr ? vorzeichenwechsel(stellen, x, *roh) : vzw;
    }
    const std::unique_ptr<TDiffTermTree> roh = summandenAbleitung(t, nr);
    return roh != nullptr ? vorzeichenwechsel(stellen, x, *roh) : vzw;
}

// Whether g has a zero at x within its neighbouring numbers: 0 at x or at
// one of them, or other signs on either side. True where a value is
// missing (nothing to move the place to).
bool nullstelleBei(TDiffTermTree& g, long double x)
{
    long double l = 0;
    long double m = 0;
    long double r = 0;
    if (!funktionsWertBei(g, std::nextafter(x, -HUGE_VALL), l) || !funktionsWertBei(g, x, m) ||
        !funktionsWertBei(g, std::nextafter(x, HUGE_VALL), r))
        return true;
    return l == 0 || m == 0 || r == 0 || (l < 0) != (r < 0);
}

// A point of the sketch of a typed polynomial with the index of its zero in
// exakteStellen.
class TExakterPunkt : public TTPunkt {
public:
    TExakterPunkt(const TVektorR2& v, TPunktArt art, TColor farbe, std::size_t zuStelle)
        : TTPunkt(v, art, farbe), stelle(zuStelle)
    {
    }
    TExakterPunkt* copy() const override
    {
        auto* k = new TExakterPunkt(punkt.v, punkt.art, punkt.farbe, stelle);
        k->punkt = punkt;
        return k;
    }
    std::size_t stelle;
};

// The search on rounded coefficients multiplies the polynomial out, which
// beyond this degree costs seconds ((x-0,7)^3999 of the derivative of
// (x-0,7)^4000+x): it is left out there.
constexpr long double gerundeteSucheGrad = 1000;

// The size of the zeros of the polynomial k (Fujiwara's bound: the largest
// |k_i/k_n|^(1/(n-i))): two zeros closer than a tiny part of it are one.
long double wurzelSkala(const std::vector<long double>& k)
{
    const std::size_t n = k.size() - 1;
    long double s = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (k[i] != 0)
            s = std::max(s, std::pow(std::fabs(k[i] / k[n]), 1.0L / static_cast<long double>(n - i)));
    return s;
}

std::string anzahl(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

TTPunkt* punktN(TListe& l, int i)
{
    return static_cast<TTPunkt*>(l.getElemN(i));
}

// Appends the nodes of l (when there is one) to the end of ziel, in their
// order.
void anhaengen(TSortListe& ziel, std::unique_ptr<TSortListe> l)
{
    if (l == nullptr)
        return;
    TListe* roh = l.release();
    ziel.concat(roh);
    delete roh;
}

// The zeros in [li; re] of the exact polynomial p, each once, as the
// points Newton's search gives: the square-free parts of p decide a
// multiple zero, which the search on rounded values approaches only to
// about the square root of their rounding (the double zero of
// x^6-2x^4-2x^3+x^2+2x+1 = (x^3-x-1)^2 lay 8*10^(-12) beside its place,
// and a search may miss one whose values stay above the rounding).
// nullptr where the exact search does not end within its budget.
std::unique_ptr<TSortListe> exakteStellenImIntervall(const TPolynomProdukt& p, long double li, long double re)
{
    if (p.faktor == 0)
        return nullptr;
    TAufwand aufwand;
    const std::vector<TReelleWurzel> w = reelleWurzeln(p, &aufwand);
    if (aufwand.erschoepft)
        return nullptr;
    const mpq_class links = binaerwert(li);
    const mpq_class rechts = binaerwert(re);
    auto l = std::make_unique<TSortListe>();
    for (const TReelleWurzel& r : w) {
        if (r.x < links || r.x > rechts || !std::isfinite(r.gerundet))
            continue;
        auto* q = new TTPunkt(TVektorR2{r.gerundet, 0}, TPunktArt::SchnittpunktXAchse, clBlue);
        if (!l->insert(q))
            delete q;
    }
    return l;
}

// The note of the symbolic sketch that the solver's zeros of g (some were
// found) may not be all: where it has no complete method for g = 0 (of
// sin(x)+0,1*x^2 it finds 0 but not -2,48), or where g holds a
// trigonometric function, whose periodic solutions it gives for one period
// and its neighbours (the inflection points of sin(x)+0,1*x^2 repeat
// every 2*pi, and x*sin(x) has every k*pi as a zero). Empty otherwise.
std::string unvollstaendigGeloestText(const TDiffTermTree& g, const std::string& wovon, const std::string& punkte)
{
    const std::string numerisch = " Die numerische Untersuchung bestimmt sie im angegebenen Intervall.";
    if (g.solveTermTreeError.number == TSolveTermTree::fehlerUnzulaessigerTermtyp)
        return "Für die Gleichung sind keine vollständigen Lösungsverfahren implementiert: Die Nullstellen " + wovon +
               " wurden nicht alle bestimmt - es können " + punkte + " fehlen." + numerisch;
    if (hatTrigonometrischeFunktion(g))
        return "Die Gleichung enthält trigonometrische Funktionen, deren periodisch wiederkehrende Lösungen nur für "
               "eine Periode und ihre Nachbarn angegeben werden: Es kann weitere Nullstellen " +
               wovon + (punkte == "Nullstellen" ? std::string() : " und damit weitere " + punkte) + " geben." +
               numerisch;
    return {};
}

void klassifizieren(TTPunkt& p, long double y, TPunktArt art, TColor farbe)
{
    p.punkt.v.y = y;
    p.punkt.art = art;
    p.punkt.farbe = farbe;
}


// The coefficients of a polynomial term, read by the equation solver's
// normal form (k[i] the coefficient of x^i).
struct TKoeffizientenLeser : TSolveTermTree {
    using TSolveTermTree::TSolveTermTree;
    bool lesen(std::vector<long double>& k)
    {
        if (root == nullptr || root->left == nullptr)
            return false;
        std::unique_ptr<TBinTreeNode> variable;
        int grad = 0;
        return koeffizientenBestimmen(root->left, variable, k, grad) && grad >= 1 &&
               static_cast<std::size_t>(grad) + 1 == k.size() && k.back() != 0;
    }
};

long double polynomWert(const std::vector<long double>& k, long double x)
{
    long double y = 0;
    for (std::size_t i = k.size(); i-- > 0;)
        y = y * x + k[i];
    return y;
}

std::vector<long double> ableitungVon(const std::vector<long double>& k)
{
    std::vector<long double> d;
    for (std::size_t i = 1; i < k.size(); ++i)
        d.push_back(static_cast<long double>(i) * k[i]);
    return d;
}

// The real zeros of the polynomial k, ascending: between two neighbouring
// zeros of its derivative (and beyond the outermost ones, up to Cauchy's
// bound) a polynomial is monotonic, so each stretch holds at most one zero,
// found by bisection; a zero of the derivative where the polynomial
// vanishes as well is a multiple zero.
std::vector<long double> reelleNullstellen(const std::vector<long double>& k)
{
    const std::size_t n = k.size() - 1;
    if (n == 0)
        return {};
    if (n == 1)
        return {-k[0] / k[1]};
    long double schranke = 0;
    long double groesse = 0;
    for (std::size_t i = 0; i < n; ++i) {
        schranke = std::max(schranke, std::fabs(k[i] / k[n]));
        groesse = std::max(groesse, std::fabs(k[i]));
    }
    groesse = std::max(groesse, std::fabs(k[n]));
    schranke += 1;
    std::vector<long double> stellen{-schranke};
    for (const long double c : reelleNullstellen(ableitungVon(k)))
        if (c > -schranke && c < schranke)
            stellen.push_back(c);
    stellen.push_back(schranke);
    std::vector<long double> null;
    // (each stretch holds at most one zero; the only place found twice is
    // an end shared by two stretches, taken once)
    auto dazu = [&](long double x) {
        if (null.empty() || x != null.back())
            null.push_back(x);
    };
    // The polynomial's value at x is 0 within the rounding of its terms
    // (Horner's scheme: two steps per degree, by core/nullRegel.h).
    auto istNull = [&](long double x, long double y) {
        long double s = 0;
        long double p = 1;
        for (std::size_t j = 0; j <= n; ++j, p *= std::fabs(x))
            s += std::fabs(k[j]) * p;
        return nullRegel::istNull(y, s, 2 * static_cast<long double>(n) + 2);
    };
    for (std::size_t i = 0; i + 1 < stellen.size(); ++i) {
        long double a = stellen[i];
        long double b = stellen[i + 1];
        long double fa = polynomWert(k, a);
        const long double fb = polynomWert(k, b);
        if (i > 0 && istNull(a, fa)) {
            dazu(a);
            continue;
        }
        // a zero of the derivative where the polynomial is 0 within its
        // rounding is the zero of this stretch, taken as the next one's
        // start (a multiple zero, whose sign the rounding may flip)
        if (i + 2 < stellen.size() && istNull(b, fb))
            continue;
        if ((fa < 0) == (fb < 0) || fb == 0)
            continue;
        for (int schritt = 0; schritt < 200 && b - a > 0; ++schritt) {
            const long double m = a + (b - a) / 2;
            if (m <= a || m >= b)
                break;
            const long double fm = polynomWert(k, m);
            if (fm == 0) {
                a = b = m;
                break;
            }
            if ((fm < 0) == (fa < 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
        }
        dazu(a + (b - a) / 2);
    }
    if (stellen.size() > 2 && polynomWert(k, stellen[stellen.size() - 2]) == 0)
        dazu(stellen[stellen.size() - 2]);
    std::sort(null.begin(), null.end());
    return null;
}

// Whether g is 0 at 0 and throughout the stretch from 0 to x: there its
// values are only the rounding of its terms (e^x-1 is 0 for |x| below
// 5*10^(-20), as e^x rounds to 1), so its data fix the zero no nearer than
// that stretch, and 0, where g is 0, is the place they determine.
bool nullStreckeBisNull(TDiffTermTree& g, long double x)
{
    if (x == 0)
        return false;
    for (const long double s : {0.0L, x / 4, x / 2, x}) {
        long double y = 0;
        if (!funktionsWertBei(g, s, y) || y != 0)
            return false;
    }
    return true;
}

// Brings each zero of g that Newton's search found to the last digit with
// verfeinern, except 0 where g(0) is 0 (nothing left to refine: 0 for
// x^3-3*10^(-18)*x stays 0 beside the zeros at 1,7*10^(-9)); a place in a
// stretch reaching 0 where g is 0 is 0 (nullStreckeBisNull: the extreme
// of 1/(e^x-x-2) was shown at 4,07*10^(-20)); a place that the refinement
// brings onto one listed before is listed once.
template <typename F>
void newtonStellenVerfeinern(TDiffTermTree& g, TSortListe& l, F verfeinern)
{
    std::vector<long double> gesehen;
    for (int i = 0; i < l.count();) {
        TVektorR2& v = punktN(l, i)->punkt.v;
        long double y = 0;
        if (v.x != 0 || !funktionsWertBei(g, v.x, y) || y != 0)
            v.x = verfeinern(v.x);
        if (nullStreckeBisNull(g, v.x))
            v.x = 0;
        if (std::any_of(gesehen.begin(), gesehen.end(), [&v](long double x) { return gleicheStelle(x, v.x); })) {
            l.deleteN(static_cast<TListe::Word>(i));
            continue;
        }
        gesehen.push_back(v.x);
        ++i;
    }
}

// The typed root c * sqrt(P) or c * sqrt3(P) (calculus/exaktesPolynom.h)
// where the tree t still stands for it: its values against the root of
// the exact P at three places.
std::optional<TPolynomWurzel> getippteWurzel(TDiffTermTree& t, const std::string& eingabe)
{
    std::string variable;
    std::optional<TPolynomWurzel> w = polynomWurzelAusText(eingabe, variable);
    if (!w)
        return std::nullopt;
    int verglichen = 0;
    for (const long double x : {-1.625L, 0.375L, 2.5L}) {
        const mpq_class p = wertQ(w->radikand, binaerwert(x));
        const long double y = t.treeValue(x);
        const bool definiert = t.noError();
        t.resetError();
        if (w->wurzelGrad == 2 && p < 0) {
            if (definiert)
                return std::nullopt;
            continue;
        }
        if (!definiert || !std::isfinite(y))
            return std::nullopt;
        const long double r = gerundet(p);
        const long double exakt = gerundet(w->faktor) * (w->wurzelGrad == 2 ? std::sqrt(r) : std::cbrt(r));
        // (10^(-9) only tells the typed root from a tree that stands for
        // another function and cannot change a verdict: where it holds, the
        // zeros of the derivatives are those of the typed root, exactly;
        // where not, the sketch searches the derivative terms as before)
        if (y != exakt && !(std::fabs(y - exakt) <= 1e-9L * std::fabs(exakt)))
            return std::nullopt;
        ++verglichen;
    }
    if (verglichen == 0)
        return std::nullopt;
    return w;
}

// The zeros of the nr-th derivative (1 or 2) of the typed root w: those of
// its polynomial q_nr where P is not 0 and, for sqrt, where P is positive
// (the places where P is 0 are the edges and gaps the sketch adds on its
// own). nullptr where the exact search does not answer within its budget,
// where a zero lies beyond the 80-bit range or where q_nr is 0 (f'' of
// sqrt3((x-1)^3)): the derivative terms are searched then, as before.
std::unique_ptr<TSortListe> wurzelKandidaten(const TPolynomWurzel& w, int nr)
{
    const TPolynomQ q = wurzelAbleitungsFaktor(w, nr);
    if (q.empty())
        return nullptr;
    auto l = std::make_unique<TSortListe>();
    TAufwand aufwand;
    const std::vector<TReelleWurzel> null = reelleWurzeln(q, &aufwand);
    if (aufwand.erschoepft)
        return nullptr;
    std::optional<long double> vorige;
    for (const TReelleWurzel& z : null) {
        if (!std::isfinite(z.gerundet) || (z.gerundet == 0 && z.x != 0))
            return nullptr;
        if (istWurzelVon(z, w.radikand))
            continue;
        if (w.wurzelGrad == 2) {
            const std::optional<int> s = vorzeichenBei(z, w.radikand);
            if (!s)
                return nullptr;
            if (*s < 0)
                continue;
        }
        // (two zeros that round alike are one place of the sketch)
        if (vorige == z.gerundet)
            continue;
        vorige = z.gerundet;
        l->insert(new TTPunkt(TVektorR2{z.gerundet, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
    }
    return l;
}

// The change of sign of the k-th derivative of the typed root w beside x,
// coded as vorzeichenwechsel codes it, at the test positions of
// testStellen, each sign exact: that of c * q_k * P^(1/n - k), and
// P^(1/3 - k) = sqrt3(P) / P^k has the sign of P^(k+1). nullopt where P is
// 0 at a test position, negative under sqrt or q_k is 0 there: the tree
// decides then.
std::optional<int> wurzelVorzeichenwechsel(const TPolynomWurzel& w, int k, const std::vector<long double>& stellen,
                                           long double x)
{
    const TPolynomQ q = wurzelAbleitungsFaktor(w, k);
    auto vorzeichen = [&](long double s) -> std::optional<int> {
        const mpq_class t = binaerwert(s);
        const int p = vorzeichenQ(w.radikand, t);
        const int v = vorzeichenQ(q, t);
        if (p == 0 || v == 0 || (w.wurzelGrad == 2 && p < 0))
            return std::nullopt;
        const int potenz = w.wurzelGrad == 2 || (k + 1) % 2 == 0 ? 1 : p;
        return sgn(w.faktor) * v * potenz;
    };
    const auto [links, rechts] = testStellen(stellen, x);
    const std::optional<int> sl = vorzeichen(links);
    const std::optional<int> sr = vorzeichen(rechts);
    if (!sl || !sr)
        return std::nullopt;
    if (*sl > 0)
        return *sr > 0 ? 2 : 0;
    return *sr > 0 ? 1 : 3;
}

}  // namespace

long double TDiffMethoden::stellenUnschaerfe(const std::vector<long double>& stellen, long double x,
                                             TDiffTermTree* h, TDiffTermTree* h1)
{
    // x itself is rounded: the solver's results and those of the bisection
    // are known to a few units of their last place.
    long double d = nullRegel::schranke(std::fabs(x), 2);
    long double hx = 0;
    long double h1x = 0;
    if (h == nullptr || h1 == nullptr || !funktionsWertBei(*h, x, hx) || hx == 0 ||
        !funktionsWertBei(*h1, x, h1x) || h1x == 0)
        return d;
    // Newton's step from x to the zero of h it stands for, which lies
    // nearer to x than the halfway points to its neighbours.
    const auto [links, rechts] = testStellen(stellen, x);
    const long double schritt = std::min({std::fabs(hx / h1x), x - links, rechts - x});
    return std::isfinite(schritt) ? d + schritt : d;
}

bool TDiffMethoden::ableitungNullBei(TDiffTermTree& g, long double x, long double gx, long double unschaerfe)
{
    // (the evaluation sets a sum within the rounding of its terms to 0)
    if (gx == 0)
        return true;
    // g at the place x stands for: 0 where g reaches 0 within the
    // uncertainty of x, or where its value changes there by as much as it
    // is (near a double zero of g, as at a saddle point, g grows with the
    // square of the distance, so the larger of the two changes beside x
    // bounds the value at x).
    long double aenderung = 0;
    for (const long double seite : {-1.0L, 1.0L}) {
        long double y = 0;
        if (!funktionsWertBei(g, x + seite * unschaerfe, y))
            continue;
        if (y == 0 || (y < 0) != (gx < 0))
            return true;
        aenderung = std::max(aenderung, std::fabs(y - gx));
    }
    return std::fabs(gx) <= aenderung;
}

TDiffMethoden::TGetipptesPolynom TDiffMethoden::getipptesPolynom(TDiffTermTree& t) const
{
    TGetipptesPolynom ergebnis;
    if (&t != funktionsTermtree.get() || funktionsEingabe.empty())
        return ergebnis;
    std::string variable;
    std::optional<TPolynomProdukt> p = polynomProduktAusText(funktionsEingabe, variable, &ergebnis.ueberGradGrenze);
    if (!p || gradQ(*p) < 1)
        return ergebnis;
    // The tree must still stand for the typed polynomial: its value against
    // the sum of the amounts of the terms multiplied out (beyond the 80-bit
    // range both are the same infinity).
    TDiffTermTree& baum = t;
    for (const long double x : {-1.625L, 0.375L, 2.5L}) {
        const long double exakt = wertGerundet(*p, binaerwert(x));
        const long double y = baum.treeValue(x);
        const bool definiert = baum.noError();
        const bool zuKlein = unterlaufFehler(baum.termTreeError.number);
        baum.resetError();
        // a value beyond the 80-bit range may stop the tree's evaluation,
        // one below it too (too small)
        if (std::isinf(exakt) && (!definiert || y == exakt))
            continue;
        if (zuKlein && std::fabs(exakt) < std::numeric_limits<long double>::min())
            continue;
        if (!definiert || !std::isfinite(y))
            return ergebnis;
        long double skala = std::fabs(gerundet(p->faktor));
        for (const auto& [f, a] : p->faktoren) {
            long double s = 0;
            long double potenz = 1;
            for (const mpq_class& k : f) {
                s += std::fabs(gerundet(k)) * potenz;
                potenz *= std::fabs(x);
            }
            skala *= std::pow(s, static_cast<long double>(a));
        }
        // (10^(-9) of the amounts only tells the typed polynomial from a
        // tree that stands for another function; it cannot change a
        // verdict: where it holds, the sketch decides on the typed
        // polynomial, which is the function typed, exactly; where not, on
        // the tree. The tree may be multiplied out, and its rounding then
        // exceeds that of the factors' terms by far, so the rounding rule
        // of core/nullRegel.h would refuse typed polynomials.)
        if (y != exakt && !(std::fabs(y - exakt) <= 1e-9L * skala))
            return ergebnis;
    }
    ergebnis.polynom = std::move(p);
    return ergebnis;
}

std::unique_ptr<TSortListe> TDiffMethoden::getipptePolynomStellen(int nr, long double li, long double re)
{
    // (a typed quotient is not read: its reader would multiply out the
    // denominator before it finds the division)
    if (!getippteFunktionSkizziert || funktionsTermtree == nullptr || !funktionsTermtree->ganzRationalerTerm())
        return nullptr;
    TGetipptesPolynom getippt = getipptesPolynom(*funktionsTermtree);
    if (!getippt.polynom || getippt.ueberGradGrenze || !ableitungenTragbar(*getippt.polynom))
        return nullptr;
    TPolynomProdukt p = std::move(*getippt.polynom);
    for (int i = 0; i < nr; ++i)
        p = ableitungQ(p);
    return exakteStellenImIntervall(p, li, re);
}

std::optional<TExponentialProdukt> TDiffMethoden::getippteExponentialFunktion(TDiffTermTree& t) const
{
    if (&t != funktionsTermtree.get() || funktionsEingabe.empty())
        return std::nullopt;
    std::string variable;
    std::optional<TExponentialProdukt> e = exponentialProduktAusText(funktionsEingabe, variable);
    if (!e)
        return std::nullopt;
    // The tree must still stand for p * E: its values divided by those of
    // p are c * e^(u(x)) with one c > 0 (at places where u stays small).
    TDiffTermTree& baum = t;
    std::optional<std::pair<long double, long double>> erster;
    for (const long double s : {-1.625L, 0.375L, 2.5L}) {
        const long double x = exponentTestStelle(*e, s);
        const mpq_class p = wertQ(e->polynom, binaerwert(x));
        const long double y = baum.treeValue(x);
        const bool definiert = baum.noError();
        baum.resetError();
        if (!definiert || !std::isfinite(y))
            return std::nullopt;
        if (p == 0)
            continue;
        const long double verhaeltnis = y / gerundet(p);
        if (!(verhaeltnis > 0) || !std::isfinite(verhaeltnis))
            return std::nullopt;
        const long double logC = std::log(verhaeltnis) - exponentWert(*e, x);
        if (!erster)
            erster = std::pair(x, logC);
        // (a difference of logarithms is the relative difference of the
        // factors c, scale-free; 10^(-9) only tells p * E from a tree that
        // stands for another function and cannot change a verdict: where
        // it holds, the zeros and signs are those of the typed polynomial
        // factor, exactly)
        else if (!(std::fabs(logC - erster->second) <= 1e-9L * std::max(1.0L, std::fabs(logC))))
            return std::nullopt;
    }
    return e;
}

void TDiffMethoden::exaktVorbereiten(TDiffTermTree& t)
{
    exaktePolynome.clear();
    exakteStellen.clear();
    exakterBaum = nullptr;
    exaktMitExponential = false;
    exakterQuotient.reset();
    rationalerTerm.reset();
    TGetipptesPolynom getippt = getipptesPolynom(t);
    polynomUeberGradGrenze = getippt.ueberGradGrenze;
    std::optional<TPolynomProdukt>& p = getippt.polynom;
    if (p && !ableitungenTragbar(*p)) {
        polynomUeberGradGrenze = true;
        return;
    }
    if (!p) {
        // f^(k) = q_k * E with E > 0: the zeros and signs are those of q_k
        if (std::optional<TExponentialProdukt> e = getippteExponentialFunktion(t)) {
            exaktePolynome.push_back(std::move(e->polynom));
            for (int i = 1; i <= 3; ++i)
                exaktePolynome.push_back(exponentialAbleitung(exaktePolynome.back(), e->steigung));
            exakterBaum = &t;
            exaktMitExponential = true;
            return;
        }
        // a quotient of polynomials with digits beyond the solver's
        exakterQuotient = getippterBruch(t);
        if (exakterQuotient) {
            exakterBaum = &t;
            exakterQuotient->nennerNullstellen = reelleWurzeln(exakterQuotient->nenner, &exakterAufwand);
        } else {
            // a rational term the solver holds: its zeros are searched as
            // before, the exact numerators add those it leaves out
            rationalerTerm = getippterRationalerTerm(t);
        }
        return;
    }
    exaktePolynome.push_back(std::move(*p));
    for (int i = 1; i <= 3; ++i)
        exaktePolynome.push_back(ableitungQ(exaktePolynome.back()));
    exakterBaum = &t;
}

const TPolynomProdukt* TDiffMethoden::exaktesPolynom(const TDiffTermTree& g) const
{
    if (exakterBaum == nullptr || exaktePolynome.size() < 4)
        return nullptr;
    if (&g == exakterBaum)
        return &exaktePolynome[0];
    if (&g == ersterTermTree.get())
        return &exaktePolynome[1];
    if (&g == zweiterTermTree.get())
        return &exaktePolynome[2];
    if (&g == dritterTermTree.get())
        return &exaktePolynome[3];
    return nullptr;
}

const TPolynomProdukt* TDiffMethoden::exakteAbleitung(int n) const
{
    if (exakterBaum == nullptr || n < 0 || static_cast<std::size_t>(n) >= exaktePolynome.size())
        return nullptr;
    return &exaktePolynome[static_cast<std::size_t>(n)];
}

const TReelleWurzel* TDiffMethoden::exakteWurzel(const TTPunkt& p) const
{
    const auto* e = dynamic_cast<const TExakterPunkt*>(&p);
    return e != nullptr && e->stelle < exakteStellen.size() ? &exakteStellen[e->stelle] : nullptr;
}

std::optional<mpq_class> TDiffMethoden::rationaleStelle(const TTPunkt& p) const
{
    const TReelleWurzel* w = exakteWurzel(p);
    if (w == nullptr || !w->rational)
        return std::nullopt;
    return w->x;
}

mpq_class TDiffMethoden::exakteStelle(const TTPunkt& p) const
{
    const TReelleWurzel* w = exakteWurzel(p);
    return w != nullptr ? w->x : binaerwert(p.punkt.v.x);
}

bool TDiffMethoden::exaktNull(const TPolynomProdukt& g, const TTPunkt& p) const
{
    const TReelleWurzel* w = exakteWurzel(p);
    return w != nullptr ? istWurzelVon(*w, g) : vorzeichenQ(g, binaerwert(p.punkt.v.x)) == 0;
}

TDiffTermTree& TDiffMethoden::getippterBaum(TDiffTermTree& t) const
{
    if (getippterTermtree != nullptr && funktionsTermtree != nullptr && &t == funktionsTermtree.get() &&
        getippterTermtreeFuer == funktionsTermtree.get())
        return *getippterTermtree;
    return t;
}

bool TDiffMethoden::diskussionsWert(TDiffTermTree& g, const TTPunkt& p, long double& y) const
{
    if (exakterQuotient && &g == exakterBaum) {
        // z/n at the point's exact position, rounded once (a value beyond
        // the 80-bit range is infinite here, listed with its exact digits
        // at the end)
        if (const TReelleWurzel* w = exakteWurzel(p); w != nullptr && !w->rational) {
            const std::optional<long double> wert =
                quotientBei(*w, exakterQuotient->zaehler[0], exakterQuotient->nenner);
            if (wert)
                y = *wert;
            return wert.has_value();
        }
        const mpq_class x = exakteStelle(p);
        const mpq_class n = wertQ(exakterQuotient->nenner, x);
        if (n == 0)
            return false;
        y = gerundet(mpq_class(wertQ(exakterQuotient->zaehler[0], x) / n));
        return true;
    }
    if (const TPolynomProdukt* f = exaktesPolynom(g); f != nullptr && exaktMitExponential) {
        // p * E: 0 exactly at the zeros of the polynomial factor, any other
        // value from the tree
        if (exaktNull(*f, p)) {
            y = 0;
            return true;
        }
        return funktionsWertBei(g, p.punkt.v.x, y);
    }
    if (const TPolynomProdukt* f = exaktesPolynom(g)) {
        // an irrational zero is only known to 2^(-128): its value is 0 by
        // what it is, not by the value at the approximation; any other
        // value is taken at the point's own position
        // a value beyond the 80-bit range is infinite here; the sketch
        // lists it with its exact digits at the end
        y = exaktNull(*f, p) ? 0 : wertGerundet(*f, exakteStelle(p));
        return !std::isnan(y);
    }
    if (funktionsWertBei(g, p.punkt.v.x, y)) {
        // where the function's tree, multiplied out, is only its rounding
        // there, the value of the function as typed; that value wherever
        // the sketch has the function as typed (calculus/getippteForm.h),
        // unless it is only its rounding there and the tree is not
        TDiffTermTree& getippt = getippterBaum(g);
        long double wert = 0;
        const long double x = p.punkt.v.x;
        if (&getippt != &g &&
            (getippteFormGilt ? !(nurRundungBei(getippt, x) && !nurRundungBei(g, x)) : nurRundungBei(g, x)) &&
            funktionsWertBei(getippt, x, wert))
            y = wert;
        return true;
    }
    // a value below the 80-bit range (the tree calls it too small): 0
    // here, as the sketch took it before; fernAussortieren lists a value
    // of the exact polynomial with its exact digits
    if (wertZuKlein(g, p.punkt.v.x)) {
        y = 0;
        return true;
    }
    return false;
}

bool TDiffMethoden::diskussionsWert(TDiffTermTree& g, long double x, long double& y) const
{
    return diskussionsWert(g, TTPunkt(TVektorR2{x, 0}, TPunktArt::SonstigerPunkt, clBlack), y);
}

std::string TDiffMethoden::stellenText(const TTPunkt& p) const
{
    for (const auto& [punkt, x, text] : getrenntePunktStellen)
        if (punkt == &p && x == p.punkt.v.x)
            return text;
    return floatToDezimalStr(p.punkt.v.x);
}

void TDiffMethoden::punktStellenTrennen(TSortListe& punkte)
{
    getrenntePunktStellen.clear();
    std::vector<const TTPunkt*> p;
    std::vector<std::string> texte;
    std::vector<const TReelleWurzel*> wurzeln;
    for (int i = 0; i < punkte.count(); ++i) {
        p.push_back(static_cast<const TTPunkt*>(punkte.getElemN(i)));
        texte.push_back(floatToDezimalStr(p.back()->punkt.v.x));
        wurzeln.push_back(exakteWurzel(*p.back()));
    }
    std::vector<bool> erledigt(texte.size(), false);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (erledigt[i] || wurzeln[i] == nullptr)
            continue;
        // the points shown alike, and the distinct zeros of f among them,
        // each once
        std::vector<std::size_t> gleich;
        std::vector<const TReelleWurzel*> nullstellen;
        std::vector<std::string> bisher;
        for (std::size_t j = i; j < texte.size(); ++j) {
            if (erledigt[j] || wurzeln[j] == nullptr || texte[j] != texte[i])
                continue;
            erledigt[j] = true;
            gleich.push_back(j);
            if (p[j]->punkt.art == TPunktArt::SchnittpunktXAchse &&
                std::none_of(nullstellen.begin(), nullstellen.end(),
                             [&](const TReelleWurzel* w) { return gleicheWurzel(*w, *wurzeln[j]); })) {
                nullstellen.push_back(wurzeln[j]);
                bisher.push_back(texte[j]);
            }
        }
        if (nullstellen.size() < 2)
            continue;
        const std::optional<std::vector<std::string>> neu = trennendeWurzelTexte(nullstellen, bisher);
        if (!neu)
            continue;
        // each zero, and a point of another kind at one of them (a
        // multiple zero is a saddle point as well)
        for (const std::size_t j : gleich)
            for (std::size_t k = 0; k < nullstellen.size(); ++k)
                if (gleicheWurzel(*nullstellen[k], *wurzeln[j])) {
                    getrenntePunktStellen.emplace_back(p[j], p[j]->punkt.v.x, (*neu)[k]);
                    break;
                }
    }
}

std::unique_ptr<TSortListe> TDiffMethoden::exakteKandidaten(const TPolynomProdukt& p)
{
    auto l = std::make_unique<TSortListe>();
    if (p.faktor == 0)
        return l;
    for (TReelleWurzel& w : reelleWurzeln(p, &exakterAufwand)) {
        if (!std::isfinite(w.gerundet) || (w.gerundet == 0 && w.x != 0)) {
            // beyond the 80-bit range: listed, not worked on further
            const TPunktArt art = &p == exakteAbleitung(0)   ? TPunktArt::SchnittpunktXAchse
                                  : &p == exakteAbleitung(1) ? TPunktArt::PunktErsteNull
                                                             : TPunktArt::PunktZweiteNull;
            fernePunkte.push_back({art, zahlText(w.x), art == TPunktArt::SchnittpunktXAchse ? "0" : wertText(*exakteAbleitung(0), w.x)});
            continue;
        }
        exakteStelleEinfuegen(*l, std::move(w));
    }
    return l;
}

void TDiffMethoden::exakteStelleEinfuegen(TSortListe& l, TReelleWurzel w)
{
    // a zero noted before is that point again (a multiple zero of f is
    // a zero of f' and maybe of f'' as well); one that only rounds
    // like it is another
    const auto gleich = std::find_if(exakteStellen.begin(), exakteStellen.end(),
                                     [&w](const TReelleWurzel& s) { return gleicheWurzel(s, w); });
    const auto stelle = static_cast<std::size_t>(gleich - exakteStellen.begin());
    const long double x = w.gerundet;
    if (gleich == exakteStellen.end())
        exakteStellen.push_back(std::move(w));
    l.insert(new TExakterPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue, stelle));
}

bool TDiffMethoden::exaktZuAufwendig()
{
    if (!exakterAufwand.erschoepft)
        return false;
    const TPolynomProdukt* f = exakteAbleitung(0);
    if (exakterQuotient) {
        melden("Der Term ist für eine exakte Untersuchung zu umfangreich: Die Nullstellen der Zähler seiner "
               "Ableitungen lassen sich nicht in kurzer Zeit exakt bestimmen.");
        return true;
    }
    melden("Der Term ist für eine exakte Untersuchung zu umfangreich: Die Nullstellen des Polynoms vom Grad " +
           anzahl(f != nullptr ? gradQ(*f) : 0) +
           " und seiner Ableitungen lassen sich nicht in kurzer Zeit exakt bestimmen.");
    return true;
}

void TDiffMethoden::fernAussortieren(std::optional<long double>& yAchse, std::initializer_list<TSortListe*> listen)
{
    const TPolynomProdukt* f = exakteAbleitung(0);
    // (with an exponential factor the values come from the tree)
    if ((f == nullptr && !exakterQuotient) || exaktMitExponential)
        return;
    // the exact value of f as text, and whether it is 0
    const auto text = [this, f](const mpq_class& x) {
        return f != nullptr ? wertText(*f, x)
                            : zahlText(wertQ(exakterQuotient->zaehler[0], x) / wertQ(exakterQuotient->nenner, x));
    };
    const auto null = [this, f](const TTPunkt& p) {
        return f != nullptr ? exaktNull(*f, p) : bruchVorzeichen(0, p) == std::optional<int>(0);
    };
    // below the range a value that is not 0 rounds to 0
    if (yAchse.has_value() &&
        (!std::isfinite(*yAchse) ||
         (*yAchse == 0 && (f != nullptr ? vorzeichenQ(*f, 0) : bruchVorzeichen(0, mpq_class(0))) != 0))) {
        fernePunkte.push_back({TPunktArt::SchnittpunktYAchse, "0", text(0)});
        yAchse.reset();
    }
    for (TSortListe* l : listen) {
        if (l == nullptr)
            continue;
        for (int i = 0; i < l->count();) {
            const TTPunkt& p = *punktN(*l, i);
            const TPunkt& q = p.punkt;
            if (std::isfinite(q.v.y) && (q.v.y != 0 || null(p))) {
                ++i;
                continue;
            }
            fernePunkte.push_back({q.art, floatToDezimalStr(q.v.x), text(exakteStelle(p))});
            l->deleteN(static_cast<TListe::Word>(i));
        }
    }
}

void TDiffMethoden::fernMelden(std::size_t vorher, const std::string& wovon)
{
    if (fernePunkte.size() > vorher)
        regelZeile(anzahl(static_cast<int>(fernePunkte.size() - vorher)) + " weitere Nullstelle/n " + wovon +
                   " liegt/liegen außerhalb des darstellbaren Zahlenbereichs; sie wird/werden mit ihrem exakt "
                   "berechneten Wert aufgeführt, aber nicht gezeichnet und nicht weiter untersucht.");
}

std::vector<mpq_class> TDiffMethoden::exakteNachbarn(TListe& kandidaten) const
{
    std::vector<mpq_class> stellen;
    for (int i = 0; i < kandidaten.count(); ++i)
        stellen.push_back(exakteStelle(*punktN(kandidaten, i)));
    // (the gaps of a quotient: its signs may change there)
    if (exakterQuotient) {
        for (const TReelleWurzel& w : exakterQuotient->nennerNullstellen)
            stellen.push_back(w.x);
        // (and the zeros of the same derivative outside the numeric
        // sketch's interval: a sign beside the interval's first point is
        // tested before the zero that lies beyond its end)
        stellen.insert(stellen.end(), exakterQuotient->ausserhalb.begin(), exakterQuotient->ausserhalb.end());
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    return stellen;
}

int TDiffMethoden::exakterVorzeichenwechsel(const TPolynomProdukt& g, const std::vector<mpq_class>& stellen,
                                            const TTPunkt& p) const
{
    return exakterVorzeichenwechsel([&g](const mpq_class& x) { return vorzeichenQ(g, x); }, stellen, p);
}

int TDiffMethoden::exakterVorzeichenwechsel(const std::function<int(const mpq_class&)>& vorzeichen,
                                            const std::vector<mpq_class>& stellen, const TTPunkt& p) const
{
    // The test positions of testStellen, computed on the exact positions
    // (the bound 1 on the outer side as there: it cannot change a verdict).
    const mpq_class xq = exakteStelle(p);
    const auto k = static_cast<std::size_t>(std::find(stellen.begin(), stellen.end(), xq) - stellen.begin());
    const bool links = k > 0 && k < stellen.size();
    const bool rechts = k + 1 < stellen.size();
    const mpq_class halbLinks = links ? mpq_class((xq - stellen[k - 1]) / 2) : mpq_class(0);
    const mpq_class halbRechts = rechts ? mpq_class((stellen[k + 1] - xq) / 2) : mpq_class(0);
    const mpq_class eins(1);
    const mpq_class l = links ? mpq_class(xq - halbLinks) : mpq_class(xq - (rechts ? std::min(eins, halbRechts) : eins));
    const mpq_class r = rechts ? mpq_class(xq + halbRechts) : mpq_class(xq + (links ? std::min(eins, halbLinks) : eins));
    const int sl = vorzeichen(l);
    const int sr = vorzeichen(r);
    if (sl == 0 || sr == 0)
        return 4;
    if (sl > 0)
        return sr > 0 ? 2 : 0;
    return sr > 0 ? 1 : 3;
}

bool TDiffMethoden::arbeitErschoepft(const char* schritt)
{
    const std::uint64_t* rest = TSimpTermTree::aufgabenRest();
    if (rest == nullptr || *rest > 0)
        return false;
    if (arbeitAbgebrochen.empty())
        arbeitAbgebrochen = schritt;
    return true;
}

bool TDiffMethoden::kurvendiskussion(TDiffTermTree& t, TDiskussion diskussion, bool numerisch,
                                     long double li, long double re, std::string& erste,
                                     std::string& zweite, std::string& dritte,
                                     std::unique_ptr<TSortListe>& punkte, bool& anwendbar,
                                     bool& konstante)
{
    konstante = false;
    anwendbar = true;
    vzwErsteBenutzt = false;
    vzwZweiteBenutzt = false;
    keineNullstellenBerechnung.reset();
    algebraischGesucht.reset();
    bruchExaktGesucht = false;
    yAchseExaktNull.reset();
    for (auto& l : stellenOhneAbleitung)
        l.clear();
    senkrechteTangenten.clear();
    fernePunkte.clear();
    getrenntePunktStellen.clear();
    polynomUeberGradGrenze = false;
    numerischesIntervall = numerisch ? std::optional(std::pair(li, re)) : std::nullopt;
    punkte = std::make_unique<TSortListe>();
    erste.clear();
    zweite.clear();
    dritte.clear();
    // The exact polynomials live as long as this sketch.
    struct TExaktEnde {
        TDiffMethoden& m;
        ~TExaktEnde()
        {
            m.exaktePolynome.clear();
            m.exakteStellen.clear();
            m.exakterBaum = nullptr;
            m.exaktMitExponential = false;
            m.exakterQuotient.reset();
            m.rationalerTerm.reset();
            m.getippteFunktionSkizziert = false;
            for (auto& f : m.getippteFormen)
                f.reset();
            m.getippteFormGebaut = {};
        }
    } exaktEnde{*this};
    exakterAufwand = TAufwand{};
    if (!numerisch) {
        exaktVorbereiten(t);
    } else if ((exakterQuotient = getippterBruch(t))) {
        // the extremes and inflection points in the interval as well from
        // the typed quotient: Newton's search on the rounded derivative
        // trees misses them (1/(x^2+2*x+1+2*10^(-20)) reads as 1/(1+x)^2)
        exakterBaum = &t;
        exakterQuotient->nennerNullstellen = reelleWurzeln(exakterQuotient->nenner, &exakterAufwand);
        bruchExaktGesucht = true;
    }
    getippteFunktionSkizziert = &t == funktionsTermtree.get() && !funktionsEingabe.empty();
    getippteFormGilt = numerisch && &getippterBaum(t) != &t && ueberallDefiniert(getippterBaum(t), getippterBaum(t).root);

    // (lists and points are made where they are filled)
    std::unique_ptr<TSortListe> nullstellen;
    std::optional<long double> yAchsenAbschnitt;
    if (diskussion == TDiskussion::vollstaendig && arbeitErschoepft("Fehler beim Lösen der Gleichung f(x)=0"))
        return false;
    if (diskussion == TDiskussion::vollstaendig &&
        (!nullstellenUndYAchse(t, numerisch, li, re, nullstellen, yAchsenAbschnitt) || exaktZuAufwendig()))
        return false;

    regelZeile("");
    const bool nurExtrema = diskussion == TDiskussion::nurExtremwerte;
    regelZeile(nurExtrema ? "Für die weiteren Untersuchungen werden die 1. und 2. Ableitung "
                            "bestimmt. Die Vorgehensweise kann beim entsprechenden "
                            "Analysis-Menüpunkt eingesehen werden."
                          : "Für die weiteren Untersuchungen werden die 1. bis 3. Ableitung "
                            "bestimmt. Die Vorgehensweise kann beim entsprechenden "
                            "Analysis-Menüpunkt eingesehen werden.");
    if (arbeitErschoepft("Fehler bei der 1. Ableitung"))
        return false;
    bool abgeleitet = false;
    ohneNeueRegelZeilen(
        [&] { abgeleitet = ableitungen(t, nurExtrema ? 2 : 3, erste, zweite, dritte); });
    if (!abgeleitet) {
        regelZeile("Ableitungen konnten nicht bestimmt werden.");
        return false;
    }
    bruchFelderSetzen(t, erste, zweite, dritte);
    if (erste == "0") {
        konstanteFunktionMelden(t);
        konstante = true;
        regelZeile("Alle Ableitungen haben den Wert 0 - daher gibt es keine weiteren "
                   "Untersuchungen.");
        return false;
    }
    // The derivatives that exist as text; a derivative stops after a term
    // of more than 100 nodes.
    TDiffTermTree* f2 = zweite.empty() ? nullptr : zweiterTermTree.get();
    TDiffTermTree* f3 = dritte.empty() ? nullptr : dritterTermTree.get();

    std::unique_ptr<TSortListe> extrema;
    // (the places of a typed polynomial or quotient come from its exact
    // coefficients, which take no frames: those are sought in any case)
    const auto ohneLoeser = [&](int nr) { return (!numerisch && exakteAbleitung(nr) != nullptr) || exakterQuotient; };
    if (diskussion != TDiskussion::nurWendepunkte &&
        (ohneLoeser(1) || !arbeitErschoepft("Fehler beim Lösen der Gleichung f'(x)=0"))) {
        extrema = kandidatenSuchen(1, ersterTermTree.get(), f2, numerisch, li, re);
        if (exaktZuAufwendig())
            return false;
        if (exaktesPolynom(t) == nullptr && !exakterQuotient)
            stellenOhneAbleitungErgaenzen(1, t, *ersterTermTree, *extrema, numerischesIntervall);
        extremaKlassifizieren(t, *extrema, numerisch, f2 != nullptr, anwendbar);
    } else {
        extrema = std::make_unique<TSortListe>();
    }
    // A typed polynomial has its exact f'' even where the tree of f'' was
    // not built.
    std::unique_ptr<TSortListe> wendestellen;
    if (!nurExtrema && (f2 != nullptr || (!numerisch && exakteAbleitung(2) != nullptr)) &&
        (ohneLoeser(2) || !arbeitErschoepft("Fehler beim Lösen der Gleichung f''(x)=0"))) {
        wendestellen = kandidatenSuchen(2, f2, f3, numerisch, li, re);
        if (exaktZuAufwendig())
            return false;
        if (f2 != nullptr && exaktesPolynom(t) == nullptr && !exakterQuotient)
            stellenOhneAbleitungErgaenzen(2, t, *f2, *wendestellen, numerischesIntervall);
        wendepunkteKlassifizieren(t, *wendestellen, *extrema, anwendbar);
    }

    // (the zeros are listed before the extrema, but the positions where f'
    // or f'' has no value are known only now)
    if (numerisch && nullstellen != nullptr)
        nullstellenOhneAbleitungErgaenzen(t, *nullstellen);
    kleineWerteAussortieren(t, yAchsenAbschnitt, {extrema.get(), wendestellen.get()});
    fernAussortieren(yAchsenAbschnitt, {extrema.get(), wendestellen.get()});
    if (yAchsenAbschnitt.has_value())
        punkte->insertLast(
            new TTPunkt(TVektorR2{0, *yAchsenAbschnitt}, TPunktArt::SchnittpunktYAchse, clBlue));
    anhaengen(*punkte, std::move(nullstellen));
    anhaengen(*punkte, std::move(extrema));
    anhaengen(*punkte, std::move(wendestellen));
    punktStellenTrennen(*punkte);
    return true;
}

namespace {

void symmetrischErgaenzen(TDiffTermTree& t, TSortListe& stellen)
{
    // The solver gives a trigonometric equation one solution and its
    // neighbour (or those of an interval of them): of an even or odd
    // function that holds the places on one side of 0 only (the zeros
    // 1/(k*pi) of x*sin(1/x) for k > 0). Its places mirrored at 0 are
    // places of the same kind.
    if (stellen.empty() || symmetrie::trigonometrischeParitaet(t) == 0)
        return;
    std::vector<TTPunkt*> neu;
    for (int i = 0; i < stellen.count(); ++i) {
        const auto* p = static_cast<const TTPunkt*>(stellen.getElemN(i));
        const long double x = -p->punkt.v.x;
        if (x == 0)
            continue;
        bool da = false;
        for (int j = 0; j < stellen.count() && !da; ++j)
            da = gleicherLoeserWert(static_cast<const TTPunkt*>(stellen.getElemN(j))->punkt.v.x, x);
        if (!da) {
            auto* q = p->copy();
            q->punkt.v.x = x;
            neu.push_back(q);
        }
    }
    for (TTPunkt* q : neu)
        if (!stellen.insert(q))
            delete q;
}

}  // namespace

bool TDiffMethoden::nullstellenUndYAchse(TDiffTermTree& t, bool numerisch, long double li,
                                         long double re, std::unique_ptr<TSortListe>& nullstellen,
                                         std::optional<long double>& yAchsenAbschnitt)
{
    bool gemeldet = false;
    if (numerisch && exakterQuotient) {
        regelZeile("Die Nullstellen der Funktion im angegebenen Intervall werden aus den exakten Koeffizienten des "
                   "eingegebenen Bruchterms bestimmt.");
    } else if (numerisch) {
        regelZeile("Mögliche Nullstellen im angegebenen Intervall werden mit dem Newtonverfahren "
                   "ermittelt - vgl. den entsprechenden Menüpunkt zur Demonstration des "
                   "Verfahrens.");
        bool fehler = false;
        bool abgebrochen = false;
        // (the zeros of the function as typed: see calculus/getippteForm.h;
        // of another term where the function's tree is only its rounding,
        // multiplied out)
        TDiffTermTree* form = getippteFormImIntervall(0, t, li, re);
        const std::unique_ptr<TDiffTermTree> getippt =
            form == nullptr ? regelAbleitungImIntervall(t, &getippterBaum(t), 0, li, re) : nullptr;
        TDiffTermTree& gesucht = form != nullptr ? *form : getippt != nullptr ? *getippt : t;
        auto l = nullPunkteMitNewton(gesucht, li, re, false, gemeldet, fehler, abgebrochen);
        nullstellen = l != nullptr ? std::move(l) : std::make_unique<TSortListe>();
        // (to the last digit, as the zeros of the derivatives)
        newtonStellenVerfeinern(gesucht, *nullstellen,
                                [&](long double x) { return newtonStelleVerfeinern(gesucht, x, li, re); });
        // a typed polynomial: its zeros from its exact coefficients
        if (std::unique_ptr<TSortListe> exakt = getipptePolynomStellen(0, li, re))
            nullstellen = std::move(exakt);
        else
            zaehlerNullstellenErgaenzen(gesucht, li, re, *nullstellen);
        if (abgebrochen)
            melden("Das Newton-Verfahren wurde nach der Bestimmung von " +
                   anzahl(maxNewtonErgebnisse) + " Nullstellen abgebrochen");
    } else {
        regelZeile("Mögliche Nullstellen der Funktion werden mit algebraischen Verfahren "
                   "ermittelt - zur Anzeige der Verfahren vgl. den entsprechenden Menüpunkt.");
    }
    const std::size_t fernVorher = fernePunkte.size();
    if (const TPolynomProdukt* p = numerisch ? nullptr : exaktesPolynom(t)) {
        nullstellen = exakteKandidaten(*p);
    } else if (exakterQuotient) {
        nullstellen = bruchKandidaten(0);
    } else if (!numerisch) {
        if (polynomUeberGradGrenze)
            regelZeile("Das Polynom hat einen Grad über " + anzahl(sichererGrad) +
                       " und ist zu umfangreich, um mit seinen exakten Koeffizienten untersucht zu werden: Seine "
                       "Nullstellen und die seiner Ableitungen werden mit gerundeten Koeffizienten gesucht, und es "
                       "zählt nur eine Nullstelle, an der der Term sein Vorzeichen wechselt. Nullstellen gerader "
                       "Vielfachheit (Berührstellen) und Nullstellen, die die gerundete Rechnung nicht auflöst, "
                       "werden so nicht gefunden: Es können Nullstellen fehlen.");
        t.exponentenFehler = false;
        loeserAbgebrochen = false;
        ohneNeueRegelZeilen([&] { nullstellen = nullPunkte(t, false, gemeldet); });
        if (t.exponentenFehler) {
            // (a typed polynomial the exact reader refused for its size)
            melden(std::string(polynomUeberGradGrenze ? "Der Term ist für eine exakte Untersuchung zu umfangreich, und "
                                                         "der Grad eines im Funktionsterm vorkommenden Polynoms"
                                                       : "Der Grad eines im Funktionsterm vorkommenden Polynoms") +
                   " darf nicht größer als " + anzahl(10) + " sein -" +
                   " außer bei Potenztermen oder multiquadratischen Termen");
            nullstellen = std::make_unique<TSortListe>();
            return false;
        }
        // The zeros of a polynomial that the solver missed (those of
        // x^3-6*10^(-5)*x^2+1,1*10^(-9)*x-6*10^(-15) lie off its grid).
        if (nullstellen == nullptr)
            nullstellen = std::make_unique<TSortListe>();
        if (rationaleNullstellenErgaenzen(0, *nullstellen))
            loeserAbgebrochen = false;
        else
            polynomNullstellenErgaenzen(t, *nullstellen);
        if (loeserAbgebrochen)
            unvollstaendigMelden("der Funktion", "Nullstellen");
        symmetrischErgaenzen(t, *nullstellen);
        // (a zero at 0 is listed with the y-axis point: the sketch then
        // says nothing of the others)
        long double null = 1;
        const bool gefunden = !nullstellen->empty() || (funktionsWertBei(t, 0, null) && null == 0);
        const std::string hinweis =
            gefunden ? unvollstaendigGeloestText(t, "der Funktion", "Nullstellen") : std::string();
        if (!hinweis.empty()) {
            regelZeile(hinweis);
            ergebnis(hinweis);
        }
    }
    // an exact search stopped by its work budget found nothing to count:
    // the caller refuses the sketch with its reason
    if (exakterAufwand.erschoepft)
        return true;
    if (nullstellen->empty() && fernePunkte.size() == fernVorher)
        keineNullstellenBerechnung.set(0);
    regelZeile("Es wurde/n " + anzahl(nullstellen->count()) + " Nullstelle/n der Funktion ermittelt.");
    fernMelden(fernVorher, "der Funktion");

    long double y0 = 0;
    // A numeric sketch lists only what lies in its interval; the y-axis is
    // the place 0 (the bounds as typed, so the comparison is exact).
    if (numerisch && (li > 0 || re < 0)) {
        regelZeile("");
        regelZeile("Die Stelle 0 liegt nicht im angegebenen Intervall: Im Intervall gibt es keinen Schnittpunkt mit "
                   "der y-Achse.");
    } else if (diskussionsWert(t, 0, y0)) {
        yAchsenAbschnitt = y0;
        if (const TPolynomProdukt* p = numerisch ? nullptr : exaktesPolynom(t))
            yAchseExaktNull = vorzeichenQ(*p, 0) == 0;
        else if (!numerisch && exakterQuotient)
            yAchseExaktNull = vorzeichenQ(exakterQuotient->zaehler[0], 0) == 0;
        regelZeile("");
        regelZeile("Den Schnittpunkt mit der y-Achse erhält man durch Berechnung des "
                   "Funktionswertes an der Stelle 0");
    } else {
        regelZeile("Es konnte kein Schnittpunkt mit der y-Achse berechnet werden, z.B. weil die "
                   "Funktion an der Stelle 0 nicht definiert ist.");
    }
    return true;
}

std::unique_ptr<TSortListe> TDiffMethoden::kandidatenSuchen(int nr, TDiffTermTree* ableitung,
                                                            TDiffTermTree* naechsteAbleitung,
                                                            bool numerisch, long double li,
                                                            long double re)
{
    const std::string n = anzahl(nr);
    regelZeile("");
    std::unique_ptr<TSortListe> kandidaten;
    bool gemeldet = false;
    loeserAbgebrochen = false;
    const TPolynomProdukt* exakt = ableitung != nullptr ? exaktesPolynom(*ableitung) : exakteAbleitung(nr);
    const std::size_t fernVorher = fernePunkte.size();
    bool ausWurzel = false;
    if (numerisch && exakterQuotient) {
        regelZeile("Die Nullstellen der " + n + ". Ableitung im angegebenen Intervall werden aus den exakten "
                   "Koeffizienten des eingegebenen Bruchterms bestimmt.");
        kandidaten = bruchKandidaten(nr);
    } else if (ableitung != nullptr && numerisch && naechsteAbleitung != nullptr) {
        regelZeile("Mit dem Newtonverfahren werden im angegebenen Intervall die Nullstellen der " +
                   n + ". Ableitung bestimmt.");
        bool fehler = false;
        bool abgebrochen = false;
        // (the zeros of the derivative of the function as typed: see
        // calculus/getippteForm.h; of another term where the multiplied-out
        // derivative is only its rounding, those of the one by the rules)
        TDiffTermTree* form = getippteFormImIntervall(nr, *ableitung, li, re);
        const std::unique_ptr<TDiffTermTree> roh =
            form != nullptr ? nullptr
                            : regelAbleitungImIntervall(*ableitung,
                                                        funktionsTermtree != nullptr ? &getippterBaum(*funktionsTermtree) : nullptr,
                                                        nr, li, re);
        TDiffTermTree& gesucht = form != nullptr ? *form : roh != nullptr ? *roh : *ableitung;
        kandidaten = nullPunkteMitNewton(gesucht, *naechsteAbleitung, li, re, false, gemeldet,
                                         fehler, abgebrochen);
        // The search stops some digits before the last; the change of sign
        // beside each zero brings it there.
        if (kandidaten != nullptr)
            newtonStellenVerfeinern(gesucht, *kandidaten,
                                    [&](long double x) { return newtonStelleVerfeinern(gesucht, x, li, re); });
        // A zero of the multiplied-out derivative whose rounded coefficients
        // moved it (at 10^12 the inflection point of
        // (x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12)) lay 1,5*10^(-5)
        // beside the place): where the derivative by the rules of the
        // function as typed does not change its sign at the place's
        // neighbouring numbers, the place moves to its zero nearby.
        if (kandidaten != nullptr && form == nullptr && roh == nullptr && funktionsTermtree != nullptr) {
            std::unique_ptr<TDiffTermTree> eigene;
            TDiffTermTree* regeln = getippteForm(nr);
            if (regeln == nullptr) {
                eigene = summandenAbleitung(getippterBaum(*funktionsTermtree), nr);
                regeln = eigene.get();
            }
            if (regeln != nullptr)
                newtonStellenVerfeinern(*regeln, *kandidaten, [&](long double x) {
                    return nullstelleBei(*regeln, x) ? x : newtonStelleVerfeinern(*regeln, x, li, re);
                });
        }
        if (std::unique_ptr<TSortListe> exakt = getipptePolynomStellen(nr, li, re))
            kandidaten = std::move(exakt);
        if (abgebrochen)
            melden("Das Newton-Verfahren wurde nach der Bestimmung von " +
                   anzahl(maxNewtonErgebnisse) + " Nullstellen der " + n +
                   ". Ableitung abgebrochen");
    } else {
        regelZeile("Mit algebraischen Verfahren werden die Nullstellen der " + n +
                   ". Ableitung bestimmt.");
        if (nr >= 0 && static_cast<std::size_t>(nr) < algebraischGesucht.size())
            algebraischGesucht.set(static_cast<std::size_t>(nr));
        if (ableitung == nullptr)
            regelZeile("Der Term der " + n + ". Ableitung wurde nicht gebildet, weil der " + anzahl(nr - 1) +
                       ". Ableitungsterm mehr als " + anzahl(TDiffTermTree::maxKnoten) +
                       " Elemente hat. Ihre Nullstellen werden aus dem Polynom mit den exakten "
                       "Koeffizienten der Eingabe bestimmt.");
        if (exakt != nullptr) {
            kandidaten = exakteKandidaten(*exakt);
        } else if (exakterQuotient) {
            kandidaten = bruchKandidaten(nr);
        } else if (ableitung != nullptr) {
            // a typed root of a polynomial: the zeros from its exact
            // polynomial, not from the derivative term, whose numbers the
            // simplifier may have rounded to 15 digits
            if (getippteFunktionSkizziert && (nr == 1 || nr == 2))
                if (const std::optional<TPolynomWurzel> w = getippteWurzel(*funktionsTermtree, funktionsEingabe))
                    kandidaten = wurzelKandidaten(*w, nr);
            ausWurzel = kandidaten != nullptr;
            if (kandidaten == nullptr)
                kandidaten = nullPunkteFallweise(*ableitung, gemeldet, getippteFunktionSkizziert ? nr : 0);
        }
    }
    if (kandidaten == nullptr)
        kandidaten = std::make_unique<TSortListe>();
    if (!numerisch && exakt == nullptr && !exakterQuotient && ableitung != nullptr && !ausWurzel) {
        if (rationaleNullstellenErgaenzen(nr, *kandidaten))
            loeserAbgebrochen = false;
        else
            polynomNullstellenErgaenzen(*ableitung, *kandidaten);
        if (loeserAbgebrochen)
            unvollstaendigMelden("der " + n + ". Ableitung", nr == 1 ? "Extrempunkte" : "Wendepunkte");
        const std::string hinweis = kandidaten->empty()
                                        ? std::string()
                                        : unvollstaendigGeloestText(*ableitung, "der " + n + ". Ableitung",
                                                                    nr == 1 ? "Extrempunkte" : "Wendepunkte");
        if (!hinweis.empty()) {
            regelZeile(hinweis);
            ergebnis(hinweis);
        }
    }
    regelZeile(nr == 1 ? "Die Nullstellen der 1. Ableitung sind mögliche Extremstellen."
                       : "Die Nullstellen der 2. Ableitung sind mögliche Wendestellen.");
    if (kandidaten->empty() && fernePunkte.size() == fernVorher) {
        regelZeile("Es konnten keine Nullstellen der " + n + ". Ableitung berechnet werden.");
        keineNullstellenBerechnung.set(static_cast<std::size_t>(nr));
    } else {
        regelZeile("Es konnte/n " + anzahl(kandidaten->count()) + " Nullstelle/n der " + n +
                   ". Ableitung berechnet werden.");
    }
    fernMelden(fernVorher, "der " + n + ". Ableitung");
    return kandidaten;
}

void TDiffMethoden::unvollstaendigMelden(const std::string& wovon, const std::string& punkte)
{
    const std::string text = "Die Nullstellen " + wovon +
                             " konnten nicht alle mit vertretbarem Aufwand bestimmt werden - es können " + punkte +
                             " fehlen.";
    regelZeile(text);
    ergebnis(text);
}

void TDiffMethoden::polynomNullstellenErgaenzen(TDiffTermTree& ableitung, TSortListe& kandidaten)
{
    // A polynomial, or the numerator of a rational derivative brought into
    // one fraction (its zeros where the denominator vanishes are gaps).
    std::unique_ptr<TDiffTermTree> bruch;
    const TDiffTermTree* polynom = &ableitung;
    const TBinTreeNode* knoten = ableitung.root;
    if (!ableitung.ganzRationalerTerm()) {
        if (!ableitung.rationalerTerm())
            return;
        bruch.reset(ableitung.copy());
        if (!bruch->gebrochenRationalerTerm())
            bruch->inEinenBruchUmgewandelt(false);
        if (!bruch->noError() || bruch->root == nullptr || bruch->kind(bruch->root) != TKindOfToken::geteilt ||
            !bruch->ganzRationalerTerm(bruch->root->left))
            return;
        polynom = bruch.get();
        knoten = bruch->root->left;
    }
    if (gradAusForm(*polynom, knoten, false) > gerundeteSucheGrad) {
        regelZeile("Weitere Nullstellen des Polynoms werden wegen seines Grades über " + anzahl(1000) +
                   " nicht mit gerundeten Koeffizienten gesucht; es können Nullstellen fehlen.");
        return;
    }
    TKoeffizientenLeser leser(polynom->gettermstring(knoten, TZahlDarstellung::alsDezimalZahl) + "=0",
                              ableitung.option);
    leser.build();
    // The text has rounded the numbers to 15 digits; the coefficients are
    // read from their values.
    if (leser.root != nullptr)
        TTermTree::zahlWerteUebernehmen(knoten, leser.root->leftTree());
    std::vector<long double> k;
    if (!leser.noError() || !leser.lesen(k))
        return;
    std::string ergaenzt;
    const long double skala = wurzelSkala(k);
    const std::vector<long double> null = reelleNullstellen(k);
    for (std::size_t j = 0; j < null.size(); ++j) {
        const long double x = null[j];
        long double y = 0;
        if (!funktionsWertBei(ableitung, x, y))
            continue;
        // Coefficients rounded to 80 bits are a different polynomial where
        // a high power was multiplied out ((x-0,7)^150+1 has no real zero,
        // its 80-bit coefficients have many): a zero found on them counts
        // only where the term itself changes its sign right beside it, at
        // 10^(-9) of the size of the zeros, and never beyond halfway to a
        // neighbouring zero (zeros 10^(-12) apart at 10^12 are tested each
        // on its own side). The 10^(-9) only places the test beside x, far
        // above the rounding of the term there; the neighbours bound it, so
        // it cannot merge two zeros or cross one.
        long double d = 1e-9L * std::max(skala, std::fabs(x));
        if (j > 0)
            d = std::min(d, (x - null[j - 1]) / 2);
        if (j + 1 < null.size())
            d = std::min(d, (null[j + 1] - x) / 2);
        long double yl = 0;
        long double yr = 0;
        if (!funktionsWertBei(ableitung, x - d, yl) || !funktionsWertBei(ableitung, x + d, yr) || yl == 0 ||
            yr == 0 || (yl < 0) == (yr < 0))
            continue;
        // A zero found before is the same where it lies within that test
        // stretch or within the solver's digits.
        bool schonDa = false;
        for (int i = 0; i < kandidaten.count() && !schonDa; ++i) {
            const long double c = punktN(kandidaten, i)->punkt.v.x;
            schonDa = gleicherLoeserWert(c, x) || std::fabs(c - x) < d;
        }
        if (schonDa)
            continue;
        kandidaten.insert(new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
        ergaenzt += (ergaenzt.empty() ? "" : " ; ") + zahlToStr(zahlDarstellung, x);
    }
    if (!ergaenzt.empty())
        regelZeile("Weitere Nullstellen des Polynoms wurden numerisch (durch Intervallhalbierung) bestimmt: " +
                   ergaenzt);
}

std::vector<long double> TDiffMethoden::nachbarStellen(TListe& kandidaten, TDiffTermTree* g, TDiffTermTree* g1)
{
    std::vector<long double> stellen;
    for (int i = 0; i < listeVonLuecken.count(); ++i) {
        const TBase* e = listeVonLuecken.getElemN(i);
        const auto* l = dynamic_cast<const TLuecke*>(e);
        stellen.push_back(l != nullptr ? l->wert : static_cast<const TTPunkt*>(e)->punkt.v.x);
    }
    for (int i = 0; i < kandidaten.count(); ++i)
        stellen.push_back(punktN(kandidaten, i)->punkt.v.x);
    if (numerischesIntervall.has_value()) {
        // A zero of g found by Newton's method at an end of the interval
        // may lie some units of its last place inside it (3-2*10^(-17) for
        // the maximum 3 of 1/((x-1)*(x-5)) on [2; 3], where g is 0 within
        // its rounding); the end as its neighbour put the test position on
        // the outer side between the two, on the same side of the zero as
        // the inner one, and the maximum was called a saddle point. Such an
        // end is the candidate's own place: it lies within twice Newton's
        // step from x, or g is 0 (within its rounding) at the end and
        // halfway to it, so that nothing tells the two apart.
        const auto eigeneStelle = [&](long double ende) {
            for (int i = 0; i < kandidaten.count(); ++i) {
                const long double x = punktN(kandidaten, i)->punkt.v.x;
                long double gx = 0;
                long double g1x = 0;
                long double d = nullRegel::schranke(std::fabs(x), 2);
                if (g != nullptr && funktionsWertBei(*g, x, gx) && g1 != nullptr && funktionsWertBei(*g1, x, g1x) &&
                    g1x != 0 && std::isfinite(gx / g1x))
                    d += 2 * std::fabs(gx / g1x);
                if (std::fabs(ende - x) <= d)
                    return true;
                long double ge = 0;
                long double gm = 0;
                if (g != nullptr && gx == 0 && funktionsWertBei(*g, ende, ge) && ge == 0 &&
                    funktionsWertBei(*g, x + (ende - x) / 2, gm) && gm == 0)
                    return true;
            }
            return false;
        };
        for (const long double ende : {numerischesIntervall->first, numerischesIntervall->second})
            if (g == nullptr || !eigeneStelle(ende))
                stellen.push_back(ende);
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end(),
                              [](long double a, long double b) { return gleicheStelle(a, b); }),
                  stellen.end());
    return stellen;
}

int TDiffMethoden::vorzeichenwechsel(const std::vector<long double>& stellen, long double x,
                                     TDiffTermTree& g)
{
    const auto [links, rechts] = testStellen(stellen, x);

    long double yl = 0;
    long double yr = 0;
    if (!wertZwischen(g, x, links, yl) || !wertZwischen(g, x, rechts, yr))
        return 4;
    // (a value within the rounding of its terms is 0 from the evaluation)
    if (yl == 0 || yr == 0)
        return 4;
    if (yl > 0)
        return yr > 0 ? 2 : 0;
    return yr > 0 ? 1 : 3;
}

void TDiffMethoden::extremaKlassifizieren(TDiffTermTree& t, TSortListe& kandidaten,
                                          bool numerisch, bool mitZweiterAbleitung,
                                          bool& anwendbar)
{
    // A dropped candidate stays a neighbour: the test positions lie
    // between the zeros of the derivative as they were found.
    const std::vector<long double> stellen = nachbarStellen(kandidaten, ersterTermTree.get(),
                                                            mitZweiterAbleitung ? zweiterTermTree.get() : nullptr);
    const std::vector<mpq_class> exakteStellenListe = exaktesPolynom(*ersterTermTree) != nullptr || exakterQuotient
                                                          ? exakteNachbarn(kandidaten)
                                                          : std::vector<mpq_class>{};
    int nummer = 0;
    int i = 0;
    while (i < kandidaten.count()) {
        ++nummer;
        TTPunkt& p = *punktN(kandidaten, i);
        const long double x = p.punkt.v.x;
        // Without a second derivative the lines are numbered.
        const std::string stelle = (mitZweiterAbleitung ? "" : anzahl(nummer) + ". ") +
                                   "Da an der Stelle " + floatToDezimalStr(x);
        long double y = 0;
        regelZeile("");
        if (!diskussionsWert(t, p, y)) {
            kandidaten.deleteN(static_cast<TListe::Word>(i));
            continue;
        }
        if (sonderfallErledigt(sonderfallKlassifizieren(1, t, stellen, p, y, nullptr), kandidaten, i))
            continue;
        // f'' decides where it is not 0 within its rounding and the
        // uncertainty of x as a zero of f' (at any size: 10^(-9)*x^2+cos(x)
        // as x^2+cos(x)); else the change of sign of f' does.
        long double f2 = 0;
        if (!mitZweiterAbleitung || !funktionsWertBei(*zweiterTermTree, x, f2) ||
            ableitungNullBei(*zweiterTermTree, x, f2,
                             stellenUnschaerfe(stellen, x, ersterTermTree.get(), zweiterTermTree.get())))
            f2 = 0;
        else
            f2 = f2 > 0 ? 2 * kruemmungsSchranke : -2 * kruemmungsSchranke;
        // On exact polynomials the sign of f'' decides whatever its size.
        const TPolynomProdukt* exakt2 = mitZweiterAbleitung ? exaktesPolynom(*zweiterTermTree) : nullptr;
        const TPolynomProdukt* exakt1 = exaktesPolynom(*ersterTermTree);
        if (exakt2 != nullptr) {
            const int s = exaktNull(*exakt2, p) ? 0 : vorzeichenQ(*exakt2, exakteStelle(p));
            f2 = s > 0 ? 2 * kruemmungsSchranke : s < 0 ? -2 * kruemmungsSchranke : 0;
        } else if (exakterQuotient && mitZweiterAbleitung) {
            const int s = bruchVorzeichen(2, p).value_or(0);
            f2 = s > 0 ? 2 * kruemmungsSchranke : s < 0 ? -2 * kruemmungsSchranke : 0;
        }
        if (!numerisch && f2 > kruemmungsSchranke) {
            klassifizieren(p, y, TPunktArt::Tiefpunkt, clRed);
            regelZeile(stelle + " die zweite Ableitung positiv ist, " +
                       "liegt an dieser Stelle ein Tiefpunkt vor.");
            ++i;
            continue;
        }
        if (!numerisch && f2 < -kruemmungsSchranke) {
            klassifizieren(p, y, TPunktArt::Hochpunkt, clRed);
            regelZeile(stelle + " die zweite Ableitung negativ ist, " +
                       "liegt an dieser Stelle ein Hochpunkt vor.");
            ++i;
            continue;
        }
        const int vzw = exakt1 != nullptr ? exakterVorzeichenwechsel(*exakt1, exakteStellenListe, p)
                        : exakterQuotient    ? bruchVorzeichenwechsel(1, exakteStellenListe, p)
                                          : vorzeichenwechselMitRegeln(&TDiffMethoden::vorzeichenwechsel, stellen, x, *ersterTermTree, getippterBaum(t), 1, getippteForm(1));
        vzwErsteBenutzt = true;
        const std::string kopf = stelle + " die erste Ableitung ";
        switch (vzw) {
        case 0:
            klassifizieren(p, y, TPunktArt::Hochpunkt, clRed);
            regelZeile(kopf + "einen Vorzeichenwechsel " +
                       "von plus nach minus hat (Übergang des Funktionsgraphen vom Steigen zum "
                       "Fallen), liegt an dieser Stelle ein Hochpunkt vor.");
            break;
        case 1:
            klassifizieren(p, y, TPunktArt::Tiefpunkt, clRed);
            regelZeile(kopf + "einen Vorzeichenwechsel " +
                       "von minus nach plus hat (Übergang des Funktionsgraphen vom Fallen zum "
                       "Steigen), liegt an dieser Stelle ein Tiefpunkt vor.");
            break;
        case 2:
            if (!mitZweiterAbleitung) {
                klassifizieren(p, y, TPunktArt::Sattelpunkt, clGreen);
                regelZeile(kopf + "keinen Vorzeichenwechsel " +
                           "hat (durchgehendes Steigen oder Fallen), liegt an dieser Stelle ein "
                           "Sattelpunkt vor.");
                break;
            }
            klassifizieren(p, y, TPunktArt::SattelpunktRL, clGreen);
            regelZeile(kopf + "keinen Vorzeichenwechsel " +
                       "hat (durchgehendes Steigen), liegt an dieser Stelle ein Sattelpunkt vor.");
            regelZeile("Da die positive Steigung zunächst abnimmt, dann 0 ist und dann wieder "
                       "zunimmt, handelt es sich um einen Übergang von einer Rechts- in eine "
                       "Linkskurve.");
            break;
        case 3:
            klassifizieren(p, y, mitZweiterAbleitung ? TPunktArt::SattelpunktLR
                                                     : TPunktArt::Sattelpunkt,
                           clGreen);
            regelZeile(kopf + "keinen Vorzeichenwechsel " +
                       "hat (durchgehendes Steigen oder Fallen), liegt an dieser Stelle ein "
                       "Sattelpunkt vor.");
            if (mitZweiterAbleitung)
                regelZeile("Da die negative Steigung zunächst zunimmt, dann 0 ist und dann "
                           "wieder abnimmt, handelt es sich um einen Übergang von einer Links- "
                           "in eine Rechtskurve.");
            break;
        default:
            anwendbar = false;
            kandidaten.deleteN(static_cast<TListe::Word>(i));
            continue;
        }
        ++i;
    }
}

void TDiffMethoden::wendepunkteKlassifizieren(TDiffTermTree& t, TSortListe& kandidaten,
                                              TSortListe& extrema, bool& anwendbar)
{
    if (!kandidaten.empty())
        regelZeile("Mithilfe des Vorzeichenwechselkriterium wird überprüft, ob tatsächlich "
                   "Wendestellen vorliegen.");
    // A point found here joins the extreme points unless it stands there
    // already: the same exact zero where it is one, else a point with the
    // same coordinates.
    auto zuDenExtrema = [this, &extrema](const TTPunkt& p, long double y, TPunktArt art, TColor farbe) {
        std::unique_ptr<TTPunkt> neu(p.copy());
        neu->punkt.v.y = y;
        neu->punkt.art = art;
        neu->punkt.farbe = farbe;
        if (const TReelleWurzel* w = exakteWurzel(p)) {
            for (int j = 0; j < extrema.count(); ++j)
                if (exakteWurzel(*punktN(extrema, j)) == w)
                    return;
        } else if (extrema.findElem(neu.get()) != nullptr) {
            return;
        }
        extrema.insert(neu.release());
    };
    const std::vector<long double> stellen = nachbarStellen(kandidaten, zweiterTermTree.get());
    // The size of f' is taken beside the extreme points as well: a single
    // inflection candidate between extrema 10^(-13) apart is measured at
    // their scale, not at 1 on either side.
    std::vector<long double> groessenStellen = stellen;
    for (int j = 0; j < extrema.count(); ++j)
        groessenStellen.push_back(punktN(extrema, j)->punkt.v.x);
    std::sort(groessenStellen.begin(), groessenStellen.end());
    groessenStellen.erase(std::unique(groessenStellen.begin(), groessenStellen.end()), groessenStellen.end());
    const TPolynomProdukt* exakt2 = zweiterTermTree != nullptr ? exaktesPolynom(*zweiterTermTree) : exakteAbleitung(2);
    const std::vector<mpq_class> exakteStellenListe =
        exakt2 != nullptr || exakterQuotient ? exakteNachbarn(kandidaten) : std::vector<mpq_class>{};
    const std::optional<TPolynomWurzel> wurzel =
        exakt2 == nullptr && !numerischesIntervall && getippteFunktionSkizziert && &t == funktionsTermtree.get()
            ? getippteWurzel(t, funktionsEingabe)
            : std::nullopt;
    int i = 0;
    while (i < kandidaten.count()) {
        TTPunkt& p = *punktN(kandidaten, i);
        const long double x = p.punkt.v.x;
        const std::string stelle = "Da an der Stelle " + floatToDezimalStr(x);
        long double y = 0;
        regelZeile("");
        if (!diskussionsWert(t, p, y)) {
            kandidaten.deleteN(static_cast<TListe::Word>(i));
            continue;
        }
        if (sonderfallErledigt(sonderfallKlassifizieren(2, t, stellen, p, y, &extrema), kandidaten, i))
            continue;
        const TPolynomProdukt* exakt1 = exaktesPolynom(*ersterTermTree);
        int vzw = exakt2 != nullptr            ? exakterVorzeichenwechsel(*exakt2, exakteStellenListe, p)
                  : exakterQuotient               ? bruchVorzeichenwechsel(2, exakteStellenListe, p)
                  : zweiterTermTree != nullptr ? vorzeichenwechselMitRegeln(&TDiffMethoden::vorzeichenwechsel, stellen, x, *zweiterTermTree, getippterBaum(t), 2, getippteForm(2))
                                               : 4;
        // a typed root of a polynomial: the signs of f'' from its exact
        // polynomials, not from the rounded term
        if (wurzel)
            if (const std::optional<int> v = wurzelVorzeichenwechsel(*wurzel, 2, stellen, x))
                vzw = *v;
        vzwZweiteBenutzt = true;
        // f' at the point, within the rounding of its terms and the
        // uncertainty of x as a zero of f''; on exact polynomials whether
        // the point is a zero of f' as well.
        // (where f' is only its rounding at x and beside it, f' by the
        // rules; f' and f'' of the function as typed where the sketch has
        // them, see calculus/getippteForm.h)
        long double f1 = 0;
        std::unique_ptr<TDiffTermTree> roh1;
        // (a typed quotient: f' from its exact numerator)
        const bool exaktGeteilt = exakterQuotient.has_value();
        const bool exakt = (exakt1 != nullptr && exakt2 != nullptr) || exaktGeteilt;
        TDiffTermTree* form1 = !exakt ? getippteForm(1) : nullptr;
        TDiffTermTree* form2 = form1 != nullptr ? getippteForm(2) : nullptr;
        if (form1 != nullptr && nurRundungBei(*form1, x) && !nurRundungBei(*ersterTermTree, x))
            form1 = nullptr;
        if (form1 == nullptr && !exakt && nurRundungBei(*ersterTermTree, x)) {
            const auto [links, rechts] = testStellen(groessenStellen, x);
            roh1 = regelAbleitungBei(*ersterTermTree, &getippterBaum(t), 1, links, rechts);
        }
        TDiffTermTree& g1 = form1 != nullptr ? *form1 : roh1 != nullptr ? *roh1 : *ersterTermTree;
        const bool waagerecht =
            exaktGeteilt                           ? bruchVorzeichen(1, p) == std::optional<int>(0)
            : exakt1 != nullptr && exakt2 != nullptr ? exaktNull(*exakt1, p)
                : funktionsWertBei(g1, x, f1) &&
                      ableitungNullBei(g1, x, f1,
                                       stellenUnschaerfe(groessenStellen, x,
                                                         form1 != nullptr && form2 != nullptr ? form2 : zweiterTermTree.get(),
                                                         dritterTermTree.get()));
        // No change of sign of f'' and f' not 0: on exact polynomials both
        // are proven (the signs of f'' beside x and f'(x) on the exact
        // values), so there is no inflection point; only where the signs
        // come from rounded values is the verdict left open.
        const std::string ohneWechsel =
            exakt
                ? "f'' wechselt dort nicht das Vorzeichen, also liegt dort kein Wendepunkt vor."
                : "Wegen Rechenungenauigkeiten kann keine Entscheidung getroffen werden.";
        bool bleibt = false;
        switch (vzw) {
        case 0:
            if (waagerecht) {
                regelZeile(stelle +
                           " die 2. Ableitung einen Vorzeichenwechsel von plus nach minus hat und " +
                           "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist," +
                           " liegt ein Sattelpunkt mit einem Übergang von einer Links- in eine "
                           "Rechtskurve vor.");
                zuDenExtrema(p, y, TPunktArt::SattelpunktLR, clGreen);
            } else {
                klassifizieren(p, y, TPunktArt::WendepunktLR, clGreen);
                regelZeile(stelle + " die 2. Ableitung einen Vorzeichenwechsel von plus nach minus hat, " +
                           "liegt ein Wendepunkt mit einem Übergang von einer Links- in eine "
                           "Rechtskurve vor.");
                bleibt = true;
            }
            break;
        case 1:
            if (waagerecht) {
                regelZeile(stelle +
                           " die 2. Ableitung einen Vorzeichenwechsel von minus nach plus hat und " +
                           "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist," +
                           " liegt ein Sattelpunkt mit einem Übergang von einer Rechts- in eine "
                           "Linkskurve vor.");
                zuDenExtrema(p, y, TPunktArt::SattelpunktRL, clGreen);
            } else {
                klassifizieren(p, y, TPunktArt::WendepunktRL, clGreen);
                regelZeile(stelle + " die 2. Ableitung einen Vorzeichenwechsel von minus nach plus hat, " +
                           "liegt ein Wendepunkt mit einem Übergang von einer Rechts- in eine "
                           "Linkskurve vor.");
                bleibt = true;
            }
            break;
        case 2:
            if (waagerecht) {
                regelZeile(stelle + " die 2. Ableitung einen Übergang von plus nach plus hat und " +
                           "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist, "
                           "liegt ein Tiefpunkt vor.");
                zuDenExtrema(p, y, TPunktArt::Tiefpunkt, clRed);
            } else {
                regelZeile("An der Stelle " + floatToDezimalStr(x) +
                           " liegt bei der 2. Ableitung ein Übergang von plus nach plus vor. " + ohneWechsel);
            }
            break;
        case 3:
            if (waagerecht) {
                regelZeile(stelle + " die 2. Ableitung einen Übergang von minus nach minus hat und " +
                           "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist, "
                           "liegt ein Hochpunkt vor.");
                zuDenExtrema(p, y, TPunktArt::Hochpunkt, clRed);
            } else {
                regelZeile("An der Stelle " + floatToDezimalStr(x) +
                           " liegt bei der 2. Ableitung ein Übergang von minus nach minus vor. " + ohneWechsel);
            }
            break;
        default:
            anwendbar = false;
            break;
        }
        if (bleibt)
            ++i;
        else
            kandidaten.deleteN(static_cast<TListe::Word>(i));
    }
}

void TDiffMethoden::konstanteFunktionMelden(TDiffTermTree& t)
{
    if (listeVonLuecken.empty()) {
        loesungsweg("Eine konstante Funktion wird nicht weiter untersucht");
        return;
    }
    std::string stellen;
    for (int i = 0; i < listeVonLuecken.count(); ++i) {
        const TBase* e = listeVonLuecken.getElemN(i);
        const auto* l = dynamic_cast<const TLuecke*>(e);
        const long double x = l != nullptr ? l->wert : static_cast<const TTPunkt*>(e)->punkt.v.x;
        // (a gap is a place of the term, not a computed value that may be
        // what rounding leaves of 0: 10^(-17) is not written as 0)
        stellen += (i == 0 ? "" : " ; ") + zahlToStrGenau(zahlDarstellung, x);
        long double y = 0;
        if (funktionsWertBei(t, x, y))
            punktListe.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clWhite));
    }
    loesungsweg((listeVonLuecken.count() == 1 ? "Die Funktion ist bis auf die Stelle "
                                              : "Die Funktion ist bis auf die Stellen ") +
                stellen + " konstant und wird daher nicht weiter untersucht");
}

namespace {

// A limit rounded to five decimals, or for an amount below 1 to as many
// significant digits: a limit of 10^(-9) is not written as 0 beside the
// result line that names it. (Far below 1 the power-of-ten form carries
// them, as the fixed decimals end.)
std::string grenzwertGerundet(long double x)
{
    if (x != 0 && std::fabs(x) < 1e-4L)
        return floatToStrStellenOderPotenz(5, x);
    int nachkomma = 5;
    if (x != 0 && std::isfinite(x) && std::fabs(x) < 1)
        nachkomma = std::max(5, 4 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
    const long double r = rundeAufStellen(nachkomma, x);
    return floatToDezimalStr(r == 0 ? 0 : r);
}

}  // namespace

void TDiffMethoden::grenzWertBestimmungDiskussion()
{
    if (funktionsTermtree == nullptr)
        return;
    // The limit search simplifies the tree it is given; the task's own tree
    // stays as it is.
    std::unique_ptr<TDiffTermTree> kopie(funktionsTermtree->copy());
    // The result lines name the function as it was typed, not in the form
    // the sketch prepared it (factorised, or as one fraction).
    std::string getippt;
    // The typed text itself, for the limits of terms that are no
    // polynomials or rational terms: its constants stay exact.
    std::string roh;
    if (anzeige != nullptr) {
        TDiffTermTree eingabe(anzeige->text("LabeledEditFunktion"), funktionsTermtree->funktionsVariable, optionen);
        eingabe.build();
        if (eingabe.noError()) {
            getippt = eingabe.gettermstring(zahlDarstellung);
            roh = anzeige->text("LabeledEditFunktion");
        }
    }
    // A typed polynomial of degree n with leading coefficient c tends to
    // the infinity of the sign of c at plus infinity and of (-1)^n * c at
    // minus infinity; the search would multiply out its powers first.
    int vorzeichenPlus = 0;
    int vorzeichenMinus = 0;
    if (const std::optional<TPolynomProdukt> p = getipptesPolynom(*funktionsTermtree).polynom) {
        vorzeichenPlus = sgn(p->faktor);
        bool ungerade = false;
        for (const auto& [f, a] : p->faktoren) {
            vorzeichenPlus *= a % 2 == 0 ? 1 : sgn(f.back());
            ungerade = ungerade != (gradQ(f) % 2 != 0 && a % 2 != 0);
        }
        vorzeichenMinus = ungerade ? -vorzeichenPlus : vorzeichenPlus;
    } else if (polynomUeberGradGrenze) {
        // A polynomial beyond the exact reader's bounds: its leading term,
        // read from the text without multiplying out, decides alike.
        std::string variable;
        if (const std::optional<TFuehrenderTerm> l = fuehrenderTermAusText(funktionsEingabe, variable);
            l && l->grad > 0) {
            vorzeichenPlus = sgn(l->koeffizient);
            vorzeichenMinus = l->grad % 2 != 0 ? -vorzeichenPlus : vorzeichenPlus;
        }
    }
    // A typed rational term: its limits from its exact quotient (see
    // grenzBruch), the same lines as from the tree brought into one
    // fraction, which a sum of eight fractions ran out of work for.
    const std::optional<TBruchFunktion> bruch =
        vorzeichenPlus == 0 ? getippteBruchFunktion(*funktionsTermtree) : std::nullopt;
    struct TGrenzBruchEnde {
        const TBruchFunktion*& b;
        ~TGrenzBruchEnde() { b = nullptr; }
    } grenzBruchEnde{grenzBruch};
    grenzBruch = bruch ? &*bruch : nullptr;
    // (taken before the search below simplifies the copy, which multiplies
    // out its powers)
    if (getippt.empty())
        getippt = kopie->gettermstring(zahlDarstellung);
    for (const bool plus : {false, true}) {
        long double grenzwert = 0;
        bool erledigt = false;
        TGrenzWertArt art = TGrenzWertArt::gnichtbestimmt;
        if (const int vz = plus ? vorzeichenPlus : vorzeichenMinus; vz != 0) {
            // the result line the limit search writes
            art = vz > 0 ? TGrenzWertArt::gPlusUnendlich : TGrenzWertArt::gMinusUnendlich;
            if (kopie->funktionsVariable.empty()) {
                const std::string einzige = kopie->onlyExistingVar();
                kopie->funktionsVariable = einzige.empty() ? "x" : einzige;
            }
            ergebnis(getippt + " strebt für " +
                     kopie->funktionsVariable + (plus ? " gegen plus unendlich" : " gegen minus unendlich") +
                     (vz > 0 ? " gegen plus unendlich" : " gegen minus unendlich"));
        } else
            // (the limit at infinity is decided symbolically: the search
            // takes no tolerance from its epsilon, which is kept for the
            // interface alone and cannot change a verdict)
            ohneNeueRegelZeilen([&] {
                art = grenzWertBestimmungGegenUnendlich(*kopie, plus, 1e-6L, 100, 100, grenzwert,
                                                        erledigt, getippt, roh);
            });
        const std::string v = kopie->funktionsVariable;
        const std::string richtung = plus ? " gegen plus unendlich" : " gegen minus unendlich";
        switch (art) {
        case TGrenzWertArt::gExistiert:
            loesungsweg("Die Funktion strebt für " + v + richtung + " gegen den (gerundeten) Wert " +
                        grenzwertGerundet(grenzwert));
            break;
        case TGrenzWertArt::gPlusUnendlich:
            loesungsweg("Die Funktion strebt für " + v + richtung + " gegen plus unendlich");
            break;
        case TGrenzWertArt::gMinusUnendlich:
            loesungsweg("Die Funktion strebt für " + v + richtung + " gegen minus unendlich");
            break;
        case TGrenzWertArt::gExistiertNicht:
        case TGrenzWertArt::gNichtDefiniert:
            loesungsweg("Ein Grenzwert für " + v + richtung + " existiert nicht");
            break;
        case TGrenzWertArt::gnichtbestimmt:
            loesungsweg("Ob die Funktion für " + v + richtung +
                        " einen Grenzwert hat, lässt sich mit den Verfahren des Programms nicht entscheiden");
            break;
        }
        loesungsweg("");
    }
}

long double gradAusForm(const TTermTree& t, const TBinTreeNode* b, bool sicher)
{
    if (b == nullptr)
        return 0;
    if (b->left == nullptr || b->right == nullptr)
        return t.kind(b) == TKindOfToken::variable ? 1 : 0;
    long double n = 0;
    switch (t.kind(b)) {
    case TKindOfToken::plus:
    case TKindOfToken::minus: return std::max(gradAusForm(t, b->left, sicher), gradAusForm(t, b->right, sicher));
    case TKindOfToken::mal: return gradAusForm(t, b->left, sicher) + gradAusForm(t, b->right, sicher);
    case TKindOfToken::geteilt: return sicher ? 0 : gradAusForm(t, b->left, sicher);
    case TKindOfToken::hoch:
        if (!t.istZahl(b->right, n))
            return 0;
        if (sicher)
            return n >= 0 && n == std::trunc(n) ? n * gradAusForm(t, b->left, sicher) : 0;
        return std::fabs(n) * gradAusForm(t, b->left, sicher);
    default: return 0;
    }
}
