// Zeros and intersections of the analysis engine: algebraically through the
// equation solver and numerically by Newton's method from a grid of start
// values.

#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/toleranz.h"
#include "core/Utils.h"
#include "symbolic/Difftermclss.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Newton's search settles where its step lies within the rounding of x
// (core/nullRegel.h), or where f is 0 within the rounding of its terms (the
// evaluation gives 0 there); there is no absolute bound on f or on the step.
// A zero of higher multiplicity, approached only linearly, is taken where a
// few more steps of the same kind would cross it (see mehrfacheNullstelle).
// Each place found carries the distance its search last moved (the last
// step, or the stretch a bisection ended on): near 0 a place is taken onto
// 0 where f(0) is 0 (a multiple zero at 0, x^3, is approached slowly) or
// undefined, and 0 lies within that distance; two places are one zero where
// each lies within that distance of the other.

// The start values: li, li + h, ... up to re with h = 0,01, and a hundred
// of them at least, so that an interval of 10^(-8) is searched at its own
// scale, and at most 100001 of them (an interval of 1000 in length): a
// longer one, as the integral's bounds allow ([0; 10^12] would take 10^14
// start values and never end), gets a wider step. This only bounds the
// work of the search; it finds places to look at, and decides no gap.
// Where the position is too large for a step h to change it (10^18), the
// next representable number is the next start value.
constexpr long double rasterSchritt = 0.01L;
constexpr long double mindestStartwerte = 100;
constexpr long double hoechstStartwerte = 100000;

long double startSchritt(long double li, long double re)
{
    return std::max(std::min(rasterSchritt, (re - li) / mindestStartwerte), (re - li) / hoechstStartwerte);
}

std::vector<long double> startWerte(long double li, long double re)
{
    const long double h = startSchritt(li, re);
    std::vector<long double> s;
    for (long double x = li; x <= re;) {
        s.push_back(x);
        const long double naechste = x + h;
        x = naechste > x ? naechste : std::nextafter(x, re + 1);
    }
    return s;
}

// Where two zeros were found with no start value between them, start
// values between them are tried as well: zeros at 10^(-9), 2*10^(-9) and
// 3*10^(-9) in [-1; 1] lie between two start values, and the search from
// either side finds only the outer ones. Seven start values split each
// such stretch; the stretches between new zeros are split again. Each new
// zero adds at most two stretches, and the search ends after
// maxNewtonErgebnisse zeros, so the work stays a few hundred start values.
constexpr int zwischenStartwerte = 7;
// The solver's refusal of a polynomial beyond its degree limit, for a term
// without a denominator (its own text speaks of one).
const char* const gradGrenzeText = "Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht größer als 10 "
                                   "sein - außer bei Potenztermen oder multiquadratischen Termen";

bool hatVariable(const TTermTree& t)
{
    TVarSet v;
    return t.varCount(v) > 0;
}

bool hatVariable(const TTermTree& t, const TBinTreeNode* b)
{
    return t.varCount(b) > 0;
}

bool istNull(const TTermTree& t, const TBinTreeNode* b)
{
    long double z = 0;
    return t.istZahl(b, z) && z == 0;
}

// The values of a tree at the start values of the Newton search,
// computed in one pass; wertBei gives what funktionsWertBei gives at the
// k-th of them.
class TRasterWerte {
public:
    TRasterWerte(TTermTree& t, const std::vector<long double>& stellen)
        : stellen_(stellen)
    {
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
    // Where this tree is 0 at a start value, the value of ersatz there,
    // where it has one (see TSteigung).
    void nullenErsetzen(TTermTree& ersatz)
    {
        std::vector<std::size_t> k;
        std::vector<long double> x;
        long double y = 0;
        for (std::size_t i = 0; i < werte_.size(); ++i)
            if (wertBei(i, y) && y == 0) {
                k.push_back(i);
                x.push_back(stellen_[i]);
            }
        std::vector<long double> w(x.size());
        std::vector<int> f(x.size());
        ersatz.treeValues(x, w, f);
        ersatz.resetError();
        for (std::size_t j = 0; j < k.size(); ++j)
            if (f[j] == 0 && std::isfinite(w[j]))
                werte_[k[j]] = w[j];
    }
    bool hatNullen() const
    {
        long double y = 0;
        for (std::size_t i = 0; i < werte_.size(); ++i)
            if (wertBei(i, y) && y == 0)
                return true;
        return false;
    }

    std::size_t size() const { return werte_.size(); }

private:
    std::vector<long double> stellen_;
    std::vector<long double> werte_;
    std::vector<int> fehler_;
};

// The slope f' for Newton's search: the value of the derivative the
// caller gives, and where that is 0, the value of the derivative of f by
// the rules (summandenAbleitung: a sum's summands derived one by one),
// where it has one. The evaluation sets a sum
// within the rounding of its summands to 0: a multiplied-out derivative
// whose summands cancel is 0 where it only tells its rounding
// (3,0000000000001*10^24-6000000000000,1*x+3*x^2 of
// (x-10^12)^2*(x-10^12-0,05) throughout [10^12-5; 10^12+5], as its
// 10^(-9) and 1 counterparts are not), while the factors as typed keep
// their digits there. At a true zero of f' both are 0 (or the rules' value
// its rounding): the slope only guides the steps; whether a place is a
// zero is decided by f alone. The rules' derivative is built only when
// first needed.
class TSteigung {
public:
    TSteigung(const TDiffTermTree& f, TTermTree& ableitung)
        : f_(f)
        , ableitung_(ableitung)
    {
    }
    bool wertBei(long double x, long double& y)
    {
        // (without a value where its multiplied-out denominator is 0 by
        // rounding, as that of 1/((x-10^12)*(x-10^12-4)) beside 10^12+2)
        if (!funktionsWertBei(ableitung_, x, y))
            return regeln() != nullptr && funktionsWertBei(*regeln_, x, y);
        long double r = 0;
        if (y == 0 && regeln() != nullptr && funktionsWertBei(*regeln_, x, r))
            y = r;
        return true;
    }
    // The value of the derivative by the rules at x, where they give one,
    // or else wertBei's.
    bool regelWertBei(long double x, long double& y)
    {
        if (regeln() != nullptr && funktionsWertBei(*regeln_, x, y))
            return true;
        return wertBei(x, y);
    }
    // the derivative by the rules (nullptr where a rule is missing)
    TTermTree* regeln()
    {
        if (!versucht_) {
            versucht_ = true;
            std::unique_ptr<TDiffTermTree> kopie(f_.copy());
            kopie->loesungsVariableInit();
            if (kopie->loesungsVariable != '\0')
                kopie->funktionsVariable = std::string(1, kopie->loesungsVariable);
            regeln_ = summandenAbleitung(*kopie, 1);
        }
        return regeln_.get();
    }

private:
    const TDiffTermTree& f_;
    TTermTree& ableitung_;
    std::unique_ptr<TDiffTermTree> regeln_;
    bool versucht_ = false;
};

// The start values from which Newton's search is run: those where the
// values of f and f' on the grid hint at a zero nearby, and their
// neighbours. A zero lies where f changes its sign between two start
// values, or f is 0 at one; a zero of even multiplicity, or two zeros
// between two start values, where |f| has a least value on the grid or f'
// changes its sign (f has an extreme value between); a zero at the edge of
// f's domain or beside a pole where f or f' has no value at a neighbouring
// start value. From any other start value the search would run through a
// stretch where f keeps its sign and its slope and |f| grows away from it,
// towards a zero one of those hints at as well (or away from the interval,
// as towards the zero at infinity of e^(-x^2)); the zeros around and
// between those found are searched afterwards. On [-500; 500] this is a
// few hundred of the 100001 start values instead of all of them. It only
// chooses where to start: whether a place is a zero is decided by the
// search.
std::vector<char> startHinweise(const TRasterWerte& f, const TRasterWerte& a)
{
    const std::size_t n = f.size();
    std::vector<char> hinweis(n, 0);
    auto vorzeichen = [](long double y) { return y > 0 ? 1 : y < 0 ? -1 : 0; };
    for (std::size_t k = 0; k < n; ++k) {
        long double fk = 0;
        long double ak = 0;
        if (!f.wertBei(k, fk) || !a.wertBei(k, ak) || ak == 0)
            continue;
        bool ja = fk == 0;
        bool kleinster = true;
        for (const std::size_t j : {k - 1, k + 1}) {
            if (ja || j >= n)
                continue;
            long double fj = 0;
            long double aj = 0;
            if (!f.wertBei(j, fj) || !a.wertBei(j, aj)) {
                ja = true;
                continue;
            }
            ja = vorzeichen(fj) != vorzeichen(fk) || vorzeichen(aj) != vorzeichen(ak);
            kleinster = kleinster && std::fabs(fk) <= std::fabs(fj);
        }
        hinweis[k] = ja || kleinster ? 1 : 0;
    }
    // and their neighbours: a search from a little further off settles
    // closer to a zero than one from a start value where f is already 0
    // within its rounding (3x^2-12x+9 at a start value beside 1)
    std::vector<char> mitNachbarn(hinweis);
    for (std::size_t k = 0; k < n; ++k)
        if (hinweis[k] != 0) {
            if (k > 0)
                mitNachbarn[k - 1] = 1;
            if (k + 1 < n)
                mitNachbarn[k + 1] = 1;
        }
    return mitNachbarn;
}

// Whether Newton's step from x1 to x2 lies within the rounding of x (a few
// units of its last place), or within the rounding of the step before (the
// steps have closed in on a zero at or near 0, where x itself shrinks with
// them): the search has settled.
bool schrittGesetzt(long double x1, long double x2, long double vorigerSchritt)
{
    const long double s = std::fabs(x2 - x1);
    return s <= nullRegel::schranke(std::max(std::fabs(x1), std::fabs(x2)), 4) ||
           s <= nullRegel::schranke(std::fabs(vorigerSchritt), 4);
}

// Whether the change of sign of f between a and b (fa, fb of opposite
// signs, a few units of the last place apart) is that across a pole: along
// the bisection to neighbouring numbers each end that moves has a larger
// |f| at its new place, and both end above |f| at a and at b; or f has no
// value on the way. Towards a zero |f| falls; where f is 0 within the
// rounding of its terms its values scatter, and a steady growth over the
// steps is not theirs.
bool polDazwischen(TTermTree& f, long double a, long double b, long double fa, long double fb)
{
    const long double anfang = std::max(std::fabs(fa), std::fabs(fb));
    for (int schritt = 0; schritt < 128; ++schritt) {
        const long double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        long double fm = 0;
        if (!funktionsWertBei(f, m, fm))
            return true;
        if (fm == 0)
            return false;
        long double& ende = (fm < 0) == (fa < 0) ? fa : fb;
        if (!(std::fabs(fm) > std::fabs(ende)))
            return false;
        ((fm < 0) == (fa < 0) ? a : b) = m;
        ende = fm;
    }
    return std::min(std::fabs(fa), std::fabs(fb)) > anfang;
}

// The place between a and b where g changes its sign (ga, gb of opposite
// signs), by bisection to neighbouring numbers or to 2^(-128) of the
// stretch where that holds 0 (the work of a search from one start value
// stays small; a zero at 0 is taken onto 0 afterwards); nullopt where g is
// undefined on the way or stays large there (a pole or a jump, not a
// zero: at a zero |g| at the end is a tiny part of its values at a and b).
std::optional<long double> vorzeichenGrenze(TTermTree& g, long double a, long double b, long double ga,
                                            long double gb)
{
    return vorzeichenWechselStelle(g, a, b, ga, gb, 128, 0, true);
}

std::optional<long double> vorzeichenGrenze(TSteigung& g, long double a, long double b, long double ga,
                                            long double gb)
{
    return vorzeichenWechselStelleMit([&g](long double x, long double& y) { return g.wertBei(x, y); }, a, b, ga,
                                      gb, 128);
}

// A place the search settled on and the distance it last moved there
// (how far the place is known).
struct TGefunden {
    long double x = 0;
    long double unschaerfe = 0;
};

// The distance a bisection of the stretch from a to b ends on: 2^(-128) of
// it, or neighbouring numbers at x.
long double bisektionsUnschaerfe(long double a, long double b, long double x)
{
    return std::max(std::fabs(b - a) * 0x1p-127L, nullRegel::schranke(std::fabs(x), 4));
}

// The place between x1 and z (f keeps the sign of f1 = f(x1) there, with one
// extreme value between) where |f| is least, by thirds down to
// neighbouring numbers or 200 steps (the work of one search stays small;
// the step count only ends the iteration: whether f is 0 there is decided
// by its value), with the stretch it ended on; nullopt where f has no
// value on the way. wechsel is set where f changes its sign on the way.
std::optional<TGefunden> betragsMinimum(TTermTree& f, long double x1, long double z, long double f1, bool& wechsel)
{
    wechsel = false;
    long double a = std::min(x1, z);
    long double b = std::max(x1, z);
    long double beste = x1;
    long double besterWert = std::fabs(f1);
    auto wert = [&](long double x, long double& y) {
        if (!funktionsWertBei(f, x, y))
            return false;
        wechsel = wechsel || (y != 0 && (y < 0) != (f1 < 0));
        if (std::fabs(y) < besterWert) {
            beste = x;
            besterWert = std::fabs(y);
        }
        return true;
    };
    for (int schritt = 0; schritt < 200 && besterWert != 0 && !wechsel; ++schritt) {
        const long double m1 = a + (b - a) / 3;
        const long double m2 = b - (b - a) / 3;
        if (!(m1 > a && m2 < b && m1 < m2))
            break;
        long double y1 = 0;
        long double y2 = 0;
        if (!wert(m1, y1) || !wert(m2, y2))
            return std::nullopt;
        if (std::fabs(y1) < std::fabs(y2))
            b = m2;
        else
            a = m1;
    }
    return TGefunden{beste, std::max(b - a, nullRegel::schranke(std::fabs(beste), 4))};
}

// Whether f, not 0 at x (fx), is 0 there within the rounding of x: |f| is
// least at x among its neighbours, and Newton's step f/f' from x lies
// within the rounding of x, as where the search settles (schrittGesetzt);
// f' is taken by the rules where they give a value (see TSteigung). A
// double zero between two neighbouring numbers is found so: that of
// (x-10^12-1/3)^2*(x-10^12-0,05) lies up to half a unit of the last place
// (3*10^(-8)) beside the nearest number, where the typed factors, exact
// there, give f = 10^(-16) and the evaluation no 0 (beside 1 the sum
// x-1-1/3 is 0 within the rounding of its terms). An extreme value at a
// number where f' is 0 and f is not is no zero ((x-10^12)^2+10^(-20) at
// 10^12, (x-1)^2+10^(-40) at 1), nor one where Newton's step leads beyond
// the rounding of x ((x-10^12-1/3)^2+1).
bool nullImRundungsraum(TTermTree& f, TSteigung& a, long double x, long double fx)
{
    long double ax = 0;
    if (!a.regelWertBei(x, ax) || ax == 0 || !schrittGesetzt(x, x - fx / ax, 0))
        return false;
    for (const long double richtung : {-HUGE_VALL, HUGE_VALL}) {
        long double fn = 0;
        if (!funktionsWertBei(f, std::nextafter(x, richtung), fn) || !(std::fabs(fn) > std::fabs(fx)))
            return false;
    }
    return true;
}

// Newton's steps shrink by the same ratio q (0 < q < 1, in the last two
// steps alike) towards a zero of multiplicity m = 1/(1 - q), which lies
// some m steps ahead of x1 (f1 = f(x1), a1 = f'(x1)): where f changes its
// sign within twice that, the zero lies there (odd m); where f' does, f has
// an extreme value there, a zero (even m) only where f is 0 within the
// rounding of its terms, or where f(0) is 0 and 0 lies within the stretch
// the bisection ended on (x^2). The place found, or nullopt to step on;
// kein is set where the extreme value is no zero (the search from this
// start value ends: 3x^2 + 10^(-25) has none near 0). The ratio only says
// where to look: the change of sign or the value 0 decides.
std::optional<TGefunden> mehrfacheNullstelle(TTermTree& f, TSteigung& a, long double x1, long double f1,
                                             long double a1, const long double (&schritte)[3], bool& kein)
{
    kein = false;
    const long double q = schritte[0] / schritte[1];
    const long double vorher = schritte[1] / schritte[2];
    if (!(q > 0.25L && q < 1 && vorher > 0.25L && vorher < 1))
        return std::nullopt;
    const long double z = x1 - 2 * schritte[0] / (1 - q);
    long double fz = 0;
    long double az = 0;
    if (!funktionsWertBei(f, z, fz) || !a.wertBei(z, az))
        return std::nullopt;
    // (a place where f is 0 is known to the rounding of x)
    if (fz == 0)
        return TGefunden{z, nullRegel::schranke(std::fabs(z), 4)};
    if ((fz < 0) != (f1 < 0)) {
        const std::optional<long double> v = vorzeichenGrenze(f, x1, z, f1, fz);
        if (!v)
            return std::nullopt;
        return TGefunden{*v, bisektionsUnschaerfe(x1, z, *v)};
    }
    if (az != 0 && (az < 0) == (a1 < 0))
        return std::nullopt;
    const std::optional<long double> w = az == 0 ? std::optional(z) : vorzeichenGrenze(a, x1, z, a1, az);
    long double fw = 0;
    if (w) {
        const long double u = az == 0 ? nullRegel::schranke(std::fabs(z), 4) : bisektionsUnschaerfe(x1, z, *w);
        if (funktionsWertBei(f, *w, fw) && fw == 0)
            return TGefunden{*w, u};
        // f changes its sign before its extreme value: a zero lies
        // between, and Newton's steps go on towards it (x^3*(x-10^(-9))
        // from 2*10^(-9), where the steps shrink as towards a multiple zero
        // and the guess passes 10^(-9))
        if (funktionsWertBei(f, *w, fw) && (fw < 0) != (f1 < 0))
            return std::nullopt;
        // f and f' vanish together: f is 0 at its extreme value within the
        // rounding of its terms (the evaluation gives 0 there). The zero of
        // f' places the extreme value only to the digits of f' (that of
        // (x-0,1)^2*(x-0,105) lies 10^(-17) beside 0,1, where f is
        // -6*10^(-37)); |f| itself, least there, places it to the digits
        // of f. Where the zero lies between two neighbouring numbers, f is
        // 0 there within the rounding of x (nullImRundungsraum). An extreme
        // value beyond those roundings is no zero (3*(x-10^12)^2+10^(-25)).
        bool wechsel = false;
        if (const std::optional<TGefunden> m = betragsMinimum(f, x1, z, f1, wechsel)) {
            long double fm = 0;
            if (funktionsWertBei(f, m->x, fm) && (fm == 0 || nullImRundungsraum(f, a, m->x, fm)))
                return m;
        }
        // (f changes its sign on the way: Newton's steps go on towards it)
        if (wechsel)
            return std::nullopt;
        // (an extreme value beside 0 where f(0) is 0: the zero 0, x^2)
        if (std::fabs(*w) <= u && funktionsWertBei(f, 0, fw) && fw == 0)
            return TGefunden{0.0L, u};
    }
    kein = true;
    return std::nullopt;
}

// The exponent beyond which the solver's multiplying out of a power of a
// sum takes longer than the click may: (x-0,7)^200+x costs it half a
// second, (x-0,7)^1000-x half a minute, (x-0,7)^2000+x two and a half.
constexpr long double teureHochzahl = 100;

void summandenSammeln(const TTermTree& t, const TBinTreeNode* b, std::vector<const TBinTreeNode*>& summanden)
{
    const TKindOfToken k = b->left != nullptr && b->right != nullptr ? t.kind(b) : TKindOfToken::ganzeZahl;
    if (k == TKindOfToken::plus || k == TKindOfToken::minus) {
        summandenSammeln(t, b->left, summanden);
        summandenSammeln(t, b->right, summanden);
    } else {
        summanden.push_back(b);
    }
}

// The text of the base u of a power u^n inside b with n > teureHochzahl
// and u a sum with a variable; empty when there is none.
std::string teureBasis(const TTermTree& t, const TBinTreeNode* b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return {};
    if (t.kind(b) == TKindOfToken::hoch) {
        long double n = 0;
        const TBinTreeNode* u = b->left;
        if (t.istZahl(b->right, n) && n > teureHochzahl && u->left != nullptr && u->right != nullptr &&
            (t.kind(u) == TKindOfToken::plus || t.kind(u) == TKindOfToken::minus) && hatVariable(t, u))
            return t.gettermstring(u, TZahlDarstellung::alsDezimalZahl);
    }
    if (t.kind(b) == TKindOfToken::klammerauf)
        return {};
    std::string l = teureBasis(t, b->left);
    return !l.empty() ? l : teureBasis(t, b->right);
}

// Whether b is a number, u, a power of u or a product of those.
bool nurZahlenUndPotenzenVon(const TTermTree& t, const TBinTreeNode* b, const std::string& u)
{
    long double z = 0;
    if (t.istZahl(b, z))
        return true;
    if (t.gettermstring(b, TZahlDarstellung::alsDezimalZahl) == u)
        return true;
    if (b->left == nullptr || b->right == nullptr)
        return false;
    const TKindOfToken k = t.kind(b);
    if (k == TKindOfToken::hoch)
        return t.istZahl(b->right, z) && nurZahlenUndPotenzenVon(t, b->left, u);
    if (k == TKindOfToken::mal || k == TKindOfToken::geteilt)
        return nurZahlenUndPotenzenVon(t, b->left, u) && nurZahlenUndPotenzenVon(t, b->right, u);
    return false;
}

// The texts of the bases of the powers of sums with a variable among the
// factors of the product b.
void summenBasen(const TTermTree& t, const TBinTreeNode* b, std::vector<std::string>& basen)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const TKindOfToken k = t.kind(b);
    if (k == TKindOfToken::mal) {
        summenBasen(t, b->left, basen);
        summenBasen(t, b->right, basen);
        return;
    }
    const TBinTreeNode* u = k == TKindOfToken::hoch ? b->left : b;
    if (u->left != nullptr && u->right != nullptr &&
        (t.kind(u) == TKindOfToken::plus || t.kind(u) == TKindOfToken::minus) && hatVariable(t, u))
        basen.push_back(t.gettermstring(u, TZahlDarstellung::alsDezimalZahl));
}

// The term whose zeros are those of b, with the calls, powers and number
// factors that keep them taken off: sqrt(u), sqrt3(u), abs(u), u^n with a
// number n > 0 and c*u, u*c, u/c with a number c != 0 are 0 just where u
// is, and the solver reaches u by setting them free (to it,
// sqrt3((x-0,7)^1000*(x+0,2)-x) costs as much as the polynomial alone).
const TBinTreeNode* nullstellenKern(const TTermTree& t, const TBinTreeNode* b)
{
    using F = TKindOfFunction;
    while (b != nullptr && b->left != nullptr && b->right != nullptr) {
        const TKindOfToken k = t.kind(b);
        long double n = 0;
        if (k == TKindOfToken::klammerauf) {
            const F f = t.kindOfFunction(b->left);
            if (f != F::sqrt && f != F::sqrt3 && f != F::abs)
                break;
            b = b->right;
        } else if (k == TKindOfToken::hoch && t.istZahl(b->right, n) && n > 0) {
            b = b->left;
        } else if ((k == TKindOfToken::mal || k == TKindOfToken::geteilt) && t.istZahl(b->right, n) && n != 0) {
            b = b->left;
        } else if (k == TKindOfToken::mal && t.istZahl(b->left, n) && n != 0) {
            b = b->right;
        } else {
            break;
        }
    }
    return b;
}

// The check for the term b and, through products and quotients, for each
// factor (the solver sets every factor to 0 and solves each denominator
// for the gaps: x*sqrt3(P) costs what P costs).
bool zuTeuerAb(const TTermTree& t, const TBinTreeNode* b)
{
    b = nullstellenKern(t, b);
    if (b == nullptr)
        return false;
    const TKindOfToken k = t.kind(b);
    if ((k == TKindOfToken::mal || k == TKindOfToken::geteilt) && b->left != nullptr && b->right != nullptr)
        return zuTeuerAb(t, b->left) || zuTeuerAb(t, b->right);
    std::vector<const TBinTreeNode*> summanden;
    summandenSammeln(t, b, summanden);
    for (const TBinTreeNode* s : summanden) {
        const std::string u = teureBasis(t, s);
        if (u.empty())
            continue;
        for (const TBinTreeNode* anderer : summanden)
            if (anderer != s && hatVariable(t, anderer) && !nurZahlenUndPotenzenVon(t, anderer, u))
                return true;
    }
    // A product of powers of several sums multiplies out to the sum of
    // their degrees: (x-0,7)^100*(x+0,3)^100-x costs what (x-0,7)^200-x
    // does. (Where another summand holds one of its bases, the solver may
    // take it out first.)
    for (const TBinTreeNode* s : summanden) {
        std::vector<std::string> basen;
        summenBasen(t, s, basen);
        if (basen.size() < 2 || gradAusForm(t, s, true) <= teureHochzahl)
            continue;
        for (const TBinTreeNode* anderer : summanden) {
            if (anderer == s || !hatVariable(t, anderer))
                continue;
            const std::string text = t.gettermstring(anderer, TZahlDarstellung::alsDezimalZahl);
            if (std::none_of(basen.begin(), basen.end(),
                             [&text](const std::string& u) { return text.find(u) != std::string::npos; }))
                return true;
        }
    }
    return false;
}

// A factor of a numerator (zaehlerFaktoren): the term u whose zeros it
// has, and whether it is u itself (times a number) or a power u^n with
// n > 0, sqrt(u), sqrt3(u) or abs(u) of it, whose value at a zero of u is
// only the rounding of u's (u^2 is 10^(-38) where u is 10^(-19)).
struct ZaehlerFaktor {
    const TBinTreeNode* basis = nullptr;
    bool umhuellt = false;
};

// Whether nullstellenKern took more than number factors off b to reach
// kern.
bool kernUmhuellt(const TTermTree& t, const TBinTreeNode* b, const TBinTreeNode* kern)
{
    while (b != kern && b != nullptr && b->left != nullptr && b->right != nullptr) {
        long double n = 0;
        const TKindOfToken k = t.kind(b);
        if ((k == TKindOfToken::mal || k == TKindOfToken::geteilt) && t.istZahl(b->right, n))
            b = b->left;
        else if (k == TKindOfToken::mal && t.istZahl(b->left, n))
            b = b->right;
        else
            return true;
    }
    return false;
}

// The factors of the numerator of b that hold the variable: through
// products, the numerators of quotients and what keeps the zeros of a
// term (nullstellenKern). nenner tells whether a quotient with the
// variable in its denominator was passed.
void zaehlerFaktoren(const TTermTree& t, const TBinTreeNode* b, std::vector<ZaehlerFaktor>& faktoren,
                     bool& nenner, bool umhuellt = false)
{
    const TBinTreeNode* kern = nullstellenKern(t, b);
    if (kern == nullptr)
        return;
    umhuellt = umhuellt || kernUmhuellt(t, b, kern);
    b = kern;
    if (b->left != nullptr && b->right != nullptr) {
        const TKindOfToken k = t.kind(b);
        if (k == TKindOfToken::mal) {
            zaehlerFaktoren(t, b->left, faktoren, nenner, umhuellt);
            zaehlerFaktoren(t, b->right, faktoren, nenner, umhuellt);
            return;
        }
        if (k == TKindOfToken::geteilt) {
            nenner = nenner || hatVariable(t, b->right);
            zaehlerFaktoren(t, b->left, faktoren, nenner, umhuellt);
            return;
        }
    }
    if (hatVariable(t, b))
        faktoren.push_back({b, umhuellt});
}

// Whether u is 0 at x or changes its sign within 16 units of the last
// place beside x.
bool nullstelleDerBasis(TTermTree& u, long double x)
{
    long double ux = 0;
    if (!funktionsWertBei(u, x, ux))
        return false;
    if (ux == 0)
        return true;
    const long double einheit = std::nextafter(std::fabs(x), HUGE_VALL) - std::fabs(x);
    for (const long double s : {x - 16 * einheit, x + 16 * einheit}) {
        long double us = 0;
        if (funktionsWertBei(u, s, us) && (us == 0 || (us < 0) != (ux < 0)))
            return true;
    }
    return false;
}

// Whether f, with the value fx != 0 at x, changes its sign within 16
// units of the last place beside x, and not across a pole there.
bool vorzeichenWechselOhnePol(TTermTree& f, long double x, long double fx)
{
    const long double einheit = std::nextafter(std::fabs(x), HUGE_VALL) - std::fabs(x);
    for (const long double s : {x - 16 * einheit, x + 16 * einheit}) {
        long double fs = 0;
        if (!funktionsWertBei(f, s, fs))
            continue;
        if (fs == 0 || ((fs < 0) != (fx < 0) && !polDazwischen(f, x, s, fx, fs)))
            return true;
    }
    return false;
}

// x written with the fewest significant digits, from 15 on, at which it
// reads unlike the place neben.
std::string stelleNeben(long double x, long double neben)
{
    std::string text;
    for (long n = 15; n <= 21; ++n) {
        text = TTermTree::zahlTextNormal(exakterDezimalText(aufStellenGerundet(binaerwert(x), n)));
        if (text != TTermTree::zahlTextNormal(exakterDezimalText(aufStellenGerundet(binaerwert(neben), n))))
            break;
    }
    return text;
}

// Whether t is a quotient with the variable in its denominator and in a
// factor of its numerator.
bool zaehlerMitNenner(const TTermTree& t)
{
    if (t.root == nullptr)
        return false;
    std::vector<ZaehlerFaktor> faktoren;
    bool nenner = false;
    zaehlerFaktoren(t, t.root, faktoren, nenner);
    return nenner && !faktoren.empty();
}

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::zaehlerNullstellenNebenLuecken(TDiffTermTree& t, long double li,
                                                                          long double re, TSortListe& nullstellen)
{
    if (!zaehlerMitNenner(t))
        return std::make_unique<TSortListe>();
    std::unique_ptr<TSortListe> luecken = definitionsLueckenNumerisch(t, li, re);
    zaehlerNullstellenErgaenzen(t, li, re, nullstellen, *luecken);
    return luecken;
}

void TDiffMethoden::zaehlerNullstellenErgaenzen(TDiffTermTree& t, long double li, long double re,
                                                TSortListe& nullstellen)
{
    zaehlerNullstellenErgaenzen(t, li, re, nullstellen, listeVonLuecken);
}

void TDiffMethoden::zaehlerNullstellenErgaenzen(TDiffTermTree& t, long double li, long double re,
                                                TSortListe& nullstellen, TListe& lueckenListe)
{
    if (t.root == nullptr || lueckenListe.empty())
        return;
    std::vector<ZaehlerFaktor> faktoren;
    bool nenner = false;
    zaehlerFaktoren(t, t.root, faktoren, nenner);
    if (!nenner)
        return;
    std::vector<long double> luecken;
    for (int i = 0; i < lueckenListe.count(); ++i) {
        const TBase* e = lueckenListe.getElemN(i);
        if (const auto* l = dynamic_cast<const TLuecke*>(e))
            luecken.push_back(l->wert);
        else
            luecken.push_back(static_cast<const TTPunkt*>(e)->punkt.v.x);
    }
    for (const auto& [faktor, umhuellt] : faktoren) {
        const std::string text = t.gettermstring(faktor, TZahlDarstellung::alsDezimalZahl);
        TDiffTermTree z(text, t.funktionsVariable, t.option);
        z.build();
        if (!z.noError() || z.root == nullptr)
            continue;
        TTermTree::zahlWerteUebernehmen(faktor, z.root);
        bool gemeldet = false;
        bool fehler = false;
        bool abgebrochen = false;
        const std::unique_ptr<TSortListe> kandidaten = nullPunkteMitNewton(z, li, re, false, gemeldet, fehler,
                                                                           abgebrochen);
        if (kandidaten == nullptr)
            continue;
        for (int i = 0; i < kandidaten->count(); ++i) {
            const long double x = static_cast<const TTPunkt*>(kandidaten->getElemN(i))->punkt.v.x;
            if (!(x >= li && x <= re))
                continue;
            // the nearest gap: a zero of the factor at it is none of f, one
            // that lies nearer to a zero found than to it is that zero
            const auto naechste = std::min_element(luecken.begin(), luecken.end(), [x](long double a, long double b) {
                return std::fabs(a - x) < std::fabs(b - x);
            });
            const long double abstand = std::fabs(*naechste - x);
            if (!(abstand > 0) || gleicheStelle(*naechste, x))
                continue;
            // The zeros found at the gap's own place or within the rounding
            // of x (1024 units of its last place), nearer to it than the
            // gap, give way to x, where x is a zero of f: the first are
            // the rounding of a pole whose residue is tiny
            // (sin(x-1)^2/(x-1-10^(-17)) is -4*10^(-15) at 1+10^(-17)
            // rounded and changes its sign across the pole), the others
            // where Newton's search on f stopped on the stretch the rounding
            // leaves f 0 (sin((x-10^(-9))*10^9)^2/(x-10^(-9)-10^(-26)) at
            // 10^(-9)-10^(-26)); the search on the factor alone finds x to
            // the last digit.
            // (another zero nearer to x than the gap is x, or one of f of
            // its own, as ever)
            const long double einheit = std::nextafter(std::fabs(x), HUGE_VALL) - std::fabs(x);
            bool gefunden = false;
            std::vector<const TBase*> amPol;
            for (int j = 0; j < nullstellen.count() && !gefunden; ++j) {
                const TBase* e = nullstellen.getElemN(j);
                const long double c = static_cast<const TTPunkt*>(e)->punkt.v.x;
                const long double d = std::fabs(c - x);
                if (gleicheStelle(c, *naechste) || (d > 0 && d <= abstand && d <= 1024 * einheit))
                    amPol.push_back(e);
                else
                    gefunden = d <= abstand;
            }
            // (a power of u, or sqrt(u), abs(u), is 0 where u is, though
            // its value there is only rounding and keeps its sign:
            // (x-1-10^(-17))^2/sin(x-1) is 10^(-21) at the zero of its base)
            long double fx = 0;
            if (gefunden || !funktionsWertBei(t, x, fx) ||
                (fx != 0 && !(umhuellt ? nullstelleDerBasis(z, x) : vorzeichenWechselOhnePol(t, x, fx))))
                continue;
            for (const TBase* e : amPol)
                nullstellen.deleteElem(e);
            auto* p = new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue);
            if (!nullstellen.insert(p)) {
                delete p;
                continue;
            }
            regelZeile("Die Nullstelle " + stelleNeben(x, *naechste) + " des Faktors " + text +
                       " im Zähler ist keine Definitionslücke (die nächste liegt bei " + stelleNeben(*naechste, x) +
                       ") und damit eine Nullstelle der Funktion.");
        }
    }
}

// The work the solver may do for the numeric sketch (frames of the
// simplifier's walks, see TSimpTermTree::maxArbeitsSchritte).
constexpr std::uint64_t numerischeLoeserSchritte = 3000000;
// The same for a solve whose zeros the exact numerators of a typed
// rational term complete.
constexpr std::uint64_t rationaleLoeserSchritte = 3000000;

// Whether the solver would have to multiply out a power of a sum beyond
// teureHochzahl: a sum with such a power in one summand and the variable
// in another that is not a power of the same base ((x-0,7)^2000+x, but
// not (x-0,7)^2000-3, a power term, nor (x-0,7)^200+(x-0,7)^100, which is
// quadratic in x-0,7). Multiplied out, its degree lies far beyond the
// solver's limit, which it would only find after minutes.
bool TDiffMethoden::ausmultiplizierenZuTeuer(const TTermTree& t)
{
    return t.root != nullptr && zuTeuerAb(t, t.root);
}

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
    // What the solver would refuse by the degree of the multiplied-out
    // polynomial after minutes, it is not given.
    if (ausmultiplizierenZuTeuer(t)) {
        t.solveTermTreeError.number = TSolveTermTree::fehlerGradDifferenz;
        t.exponentenFehler = true;
        if (anzeigen) {
            ergebnis(gradGrenzeText);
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
    // In the numeric sketch Newton's method finds the zeros in the
    // interval; the solver only adds exact ones and may not hold up the
    // click: its work is bounded there (past the bound it finds nothing).
    using B = TBerechnungAnalysis;
    const bool numerisch = berechnungAnalysis == B::berechneUntersuchungNumerisch ||
                           berechnungAnalysis == B::berechneExtremwerteNumerisch ||
                           berechnungAnalysis == B::berechneWendetangentenNumerisch;
    // Within a task's shared budget a solve may use half of what is left,
    // so that the steps after it keep their share.
    const std::uint64_t* aufgabe = TSimpTermTree::aufgabenRest();
    std::uint64_t schritte = numerisch ? numerischeLoeserSchritte : TSimpTermTree::maxArbeitsSchritte;
    if (aufgabe != nullptr)
        schritte = std::min(schritte, *aufgabe / 2);
    // A typed rational term has the zeros of f, f' and f'' from the exact
    // numerators after the solve (rationaleNullstellenErgaenzen): the
    // solver keeps its worked steps where it finds them within a tenth of
    // its work (six fractions take half of that), and a sum of seven or
    // more fractions no longer spends most of the click on a solve whose
    // zeros are found exactly anyway. The bound stops work; it cannot
    // change a zero.
    if (rationalerTerm && !numerisch)
        schritte = std::min(schritte, rationaleLoeserSchritte);
    if (baum.noError() && numerisch)
        baum.begrenztAusfuehren(schritte, [&] { baum.solve(false, zahlDarstellung); });
    else if (baum.noError() && aufgabe != nullptr)
        baum.geteiltBegrenztAusfuehren(schritte, [&] { baum.solve(false, zahlDarstellung); });
    else if (baum.noError())
        baum.solve(false, zahlDarstellung);
    if (baum.simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze)
        loeserAbgebrochen = true;
    t.solveTermTreeError.number = baum.solveTermTreeError.number;
    t.exponentenFehler = baum.exponentenFehler;
    // (the error text names them)
    t.haeufungsStellen = baum.haeufungsStellen;
    if (!t.haeufungsStellen.empty() && t.loesungsVariable == '\0')
        t.loesungsVariable = baum.loesungsVariable;
    const auto b = berechnungAnalysis;
    const bool anhaengen = b == B::berechneUntersuchung || (b >= B::berechneUntersuchungNumerisch &&
                                                            b <= B::berechneWendetangentenNumerisch);
    regellisteUebernehmen(baum.solveRegelliste, anhaengen, "");
    auto ergebnisListe =
        stellenListeToPunktListe(baum.loesungsListe, TPunktArt::SchnittpunktXAchse, clBlue);
    if (anzeigen && !baum.noError()) {
        const int fehler = baum.solveTermTreeError.number;
        const bool ohneNenner = (fehler == TSolveTermTree::fehlerGradDifferenz ||
                                 fehler == TSolveTermTree::fehlerPolynomGradZuHoch) &&
                                t.ganzRationalerTerm();
        meldenImMemo(baum, ohneNenner ? gradGrenzeText : "");
        gemeldet = true;
    }
    return ergebnisListe;
}

namespace {

// One argument u of abs(u) or sign(u) in a term: its text as the term
// prints it and a tree of it with the term's number values.
struct TBetragsArgument {
    std::string text;
    std::shared_ptr<TDiffTermTree> baum;
    bool betrag = false;  // abs(u) occurs
    bool signum = false;  // sign(u) occurs
};

// At most this many arguments are split along one case (2^4 = 16 cases),
// and at most maxExakteFallArgumente where every condition is known
// exactly and the cases that cannot occur are left out; at most maxFaelle
// cases that can occur are solved.
constexpr std::size_t maxFallArgumente = 4;
constexpr std::size_t maxExakteFallArgumente = 8;
constexpr std::size_t maxFaelle = 16;

// A condition u > 0 or u < 0 known exactly: u divided by its leading
// coefficient (m) and the sign s with s*m > 0.
struct TExakteBedingung {
    TPolynomQ m;
    int s = 1;
    bool operator==(const TExakteBedingung&) const = default;
};

TExakteBedingung exakteBedingung(const TPolynomQ& u, bool negativ)
{
    TExakteBedingung b;
    const mpq_class fuehrend = u.back();
    for (const mpq_class& k : u)
        b.m.push_back(k / fuehrend);
    b.s = (negativ ? -1 : 1) * sgn(fuehrend);
    return b;
}

// One case of a split: the conditions in the order they were made.
struct TBedingung {
    TBetragsArgument argument;
    bool negativ = false;
    std::optional<TExakteBedingung> exakt;
};

// The sign of u at a zero x of one case: 1 or -1, 0 where u has no value
// at x or is 0 within the uncertainty of x (the solver's results are known
// to 10^(-14) of their size, gleicherLoeserWert): where u changes its sign
// there or changes by as much as it is (ableitungNullBei). No size of the
// data enters: a zero 10^(-12) of its size beside the argument's zero has
// the argument's sign there.
using TNullBei = bool (*)(TDiffTermTree&, long double, long double, long double);

int vorzeichenBei(TDiffTermTree& u, long double x, TNullBei ableitungNullBei)
{
    long double ux = 0;
    if (!funktionsWertBei(u, x, ux) || !std::isfinite(ux) || ux == 0)
        return 0;
    if (ableitungNullBei(u, x, ux, 1e-14L * std::fabs(x)))
        return 0;
    return ux > 0 ? 1 : -1;
}

// The sign of s*m at the zero w, exactly: 0 where w is a zero of m. (An
// irrational w is known within 2^(-128) of its size; m takes its sign
// there.)
int vorzeichenBei(const TExakteBedingung& b, const TReelleWurzel& w)
{
    if (!w.rational && istWurzelVon(w, b.m))
        return 0;
    return b.s * sgn(wertQ(b.m, w.x));
}

// Whether the exact conditions can hold together: decided where every
// real zero of their polynomials is rational (linear arguments always),
// on a position between each two neighbouring zeros and beyond them, where
// no polynomial changes its sign; nullopt otherwise.
std::optional<bool> erfuellbar(const std::vector<TExakteBedingung>& bedingungen)
{
    std::vector<mpq_class> nullstellen;
    for (const TExakteBedingung& b : bedingungen)
        for (const TReelleWurzel& w : reelleWurzeln(b.m)) {
            if (!w.rational)
                return std::nullopt;
            nullstellen.push_back(w.x);
        }
    std::sort(nullstellen.begin(), nullstellen.end());
    nullstellen.erase(std::unique(nullstellen.begin(), nullstellen.end()), nullstellen.end());
    std::vector<mpq_class> proben;
    if (nullstellen.empty()) {
        proben.emplace_back(0);
    } else {
        proben.push_back(nullstellen.front() - 1);
        for (std::size_t i = 0; i + 1 < nullstellen.size(); ++i)
            proben.push_back((nullstellen[i] + nullstellen[i + 1]) / 2);
        proben.push_back(nullstellen.back() + 1);
    }
    for (const mpq_class& x : proben)
        if (std::all_of(bedingungen.begin(), bedingungen.end(),
                        [&x](const TExakteBedingung& b) { return b.s * sgn(wertQ(b.m, x)) > 0; }))
            return true;
    return false;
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

// Whether the subtree b holds a call abs(u) or sign(u).
bool enthaeltBetragsAufruf(const TTermTree& t, const TBinTreeNode* b)
{
    bool betrag = false;
    return b != nullptr &&
        (istBetragsAufruf(t, b, betrag) || enthaeltBetragsAufruf(t, b->left) ||
         enthaeltBetragsAufruf(t, b->right));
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

// The typed function split into its cases, with its typed numbers: in
// each case a polynomial with exact coefficients. Calls abs(u) and sign(u)
// are split from the inside out; u must be a polynomial in each case.
struct TGetippterFall {
    std::vector<TExakteBedingung> bedingungen;
    TPolynomQ p;
};

struct TGetippteFaelle {
    std::vector<TGetippterFall> faelle;
    // the arguments of abs and sign in the typed text (in every case of
    // nested calls), each once
    std::vector<TPolynomQ> argumente;
    // the polynomials that an argument of abs or sign in a derivative may
    // stand for besides those: products of those arguments (the derivative
    // writes abs(u)*abs(v) as abs(u*v)), each polynomial in the brackets of
    // the text and the variable
    std::vector<TPolynomQ> weitere;
};

bool getipptZerlegen(const std::string& s, std::vector<TExakteBedingung>& bisher, TGetippteFaelle& ergebnis)
{
    // the innermost calls: those whose argument holds no further call
    struct TAufruf {
        std::string ganz, argument;
        bool betrag;
    };
    std::vector<TAufruf> aufrufe;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool betrag = s.compare(i, 4, "abs(") == 0;
        if (!betrag && s.compare(i, 5, "sign(") != 0)
            continue;
        if (i > 0 && std::isalpha(static_cast<unsigned char>(s[i - 1])) != 0)
            continue;
        const std::size_t auf = s.find('(', i);
        int tiefe = 0;
        std::size_t zu = auf;
        for (; zu < s.size(); ++zu) {
            tiefe += s[zu] == '(' ? 1 : s[zu] == ')' ? -1 : 0;
            if (tiefe == 0)
                break;
        }
        if (zu >= s.size())
            return false;
        TAufruf a{s.substr(i, zu + 1 - i), s.substr(auf + 1, zu - auf - 1), betrag};
        if (a.argument.find("abs(") != std::string::npos || a.argument.find("sign(") != std::string::npos)
            continue;
        if (std::none_of(aufrufe.begin(), aufrufe.end(), [&a](const TAufruf& b) { return b.ganz == a.ganz; }))
            aufrufe.push_back(std::move(a));
    }
    std::string variable;
    if (aufrufe.empty()) {
        std::optional<TPolynomQ> p = polynomAusText(s, variable);
        if (!p)
            return false;
        ergebnis.faelle.push_back({bisher, std::move(*p)});
        return ergebnis.faelle.size() <= maxFaelle;
    }
    std::vector<TPolynomQ> u;
    for (const TAufruf& a : aufrufe) {
        std::optional<TPolynomQ> p = polynomAusText(a.argument, variable);
        if (!p || gradQ(*p) < 1)
            return false;
        if (std::find(ergebnis.argumente.begin(), ergebnis.argumente.end(), *p) == ergebnis.argumente.end())
            ergebnis.argumente.push_back(*p);
        u.push_back(std::move(*p));
    }
    if (bisher.size() + aufrufe.size() > maxExakteFallArgumente)
        return false;
    for (std::size_t fall = 0; fall < (std::size_t{1} << aufrufe.size()); ++fall) {
        std::string t = s;
        const std::size_t vorher = bisher.size();
        for (std::size_t i = 0; i < aufrufe.size(); ++i) {
            const bool negativ = ((fall >> i) & 1) != 0;
            const std::string& a = aufrufe[i].argument;
            ersetzen(t, aufrufe[i].ganz,
                     aufrufe[i].betrag ? (negativ ? "(-(" + a + "))" : "((" + a + "))")
                                       : (negativ ? "(-1)" : "(1)"));
            bisher.push_back(exakteBedingung(u[i], negativ));
        }
        // (a case that cannot occur has no polynomial)
        const bool gut = erfuellbar(bisher) == false || getipptZerlegen(t, bisher, ergebnis);
        bisher.resize(vorher);
        if (!gut)
            return false;
    }
    return true;
}

// The cases of the typed text where it is split into polynomials (none
// otherwise), and as arguments besides those of its calls every
// polynomial in the variable that stands in its brackets (the u of
// sqrt3(u^2), whose derivative holds abs(u)) and the variable itself.
TGetippteFaelle getippteFaelle(const std::string& text, const std::string& variable)
{
    TGetippteFaelle ergebnis;
    std::vector<TExakteBedingung> bisher;
    if (text.find("abs(") != std::string::npos || text.find("sign(") != std::string::npos) {
        if (!getipptZerlegen(text, bisher, ergebnis))
            ergebnis.faelle.clear();
    }
    auto aufnehmen = [&ergebnis](std::optional<TPolynomQ> p) {
        if (p && gradQ(*p) >= 1 &&
            std::find(ergebnis.weitere.begin(), ergebnis.weitere.end(), *p) == ergebnis.weitere.end())
            ergebnis.weitere.push_back(std::move(*p));
    };
    const std::size_t n = ergebnis.argumente.size();
    if (n >= 2 && n <= maxExakteFallArgumente)
        for (std::size_t auswahl = 1; auswahl < (std::size_t{1} << n); ++auswahl) {
            if ((auswahl & (auswahl - 1)) == 0)
                continue;
            TPolynomProdukt produkt;
            for (std::size_t i = 0; i < n; ++i)
                if (((auswahl >> i) & 1) != 0)
                    produkt.faktoren.emplace_back(ergebnis.argumente[i], 1);
            aufnehmen(ausmultipliziert(produkt));
        }
    std::string v;
    aufnehmen(polynomAusText(variable, v));
    for (std::size_t auf = text.find('('); auf != std::string::npos; auf = text.find('(', auf + 1)) {
        int tiefe = 0;
        for (std::size_t zu = auf; zu < text.size(); ++zu) {
            tiefe += text[zu] == '(' ? 1 : text[zu] == ')' ? -1 : 0;
            if (tiefe == 0) {
                aufnehmen(polynomAusText(text.substr(auf + 1, zu - auf - 1), v));
                break;
            }
        }
    }
    return ergebnis;
}

// The exact argument among the typed ones that the printed argument text
// stands for (its numbers rounded to 15 digits), as a condition; nullopt
// where none or more than one fit.
std::optional<TExakteBedingung> exaktZuordnen(const std::string& text, bool negativ, const TGetippteFaelle& g)
{
    std::string variable;
    const std::optional<TPolynomQ> q = polynomAusText(text, variable);
    if (!q || gradQ(*q) < 1)
        return std::nullopt;
    const TExakteBedingung gedruckt = exakteBedingung(*q, negativ);
    // the arguments of the calls first
    for (const std::vector<TPolynomQ>* liste : {&g.argumente, &g.weitere}) {
        std::optional<TExakteBedingung> treffer;
        for (const TPolynomQ& a : *liste) {
            const TExakteBedingung b = exakteBedingung(a, negativ);
            if (b.m.size() != gedruckt.m.size())
                continue;
            bool gleich = true;
            for (std::size_t k = 0; k < b.m.size() && gleich; ++k)
                gleich = b.m[k] == 0 ? gedruckt.m[k] == 0
                                     : abs(gedruckt.m[k] - b.m[k]) * mpq_class(1000000000000) <= abs(b.m[k]);
            if (!gleich)
                continue;
            if (treffer && !(treffer->m == b.m))
                return std::nullopt;
            treffer = b;
            treffer->s = gedruckt.s;
        }
        if (treffer)
            return treffer;
    }
    return std::nullopt;
}

// Whether the polynomial d stands for the case term: their values at a few
// positions agree within the digits the printed case term carries. The
// case term is the text of the derivative with its numbers printed to 15
// digits (exaktZuordnen matches its arguments to the typed ones to 10^(-12)
// of each coefficient alike); against the sum of the amounts of d's terms
// the values agree to 10^(-12) where d is the polynomial the text stands
// for. This says only how far the printed digits reach, no size of the
// data: the case itself is chosen by its exact conditions, and this check
// only confirms that the printed term is that case's polynomial, else the
// case is solved on the printed term.
bool stimmtUeberein(TDiffTermTree& fallTerm, const TPolynomQ& d)
{
    int verglichen = 0;
    for (const long double x : {-1.625L, 0.375L, 2.5L}) {
        long double y = 0;
        if (!funktionsWertBei(fallTerm, x, y))
            continue;
        long double skala = 0;
        long double potenz = 1;
        for (const mpq_class& k : d) {
            skala += std::fabs(gerundet(k)) * potenz;
            potenz *= std::fabs(x);
        }
        if (!(std::fabs(y - gerundet(wertQ(d, binaerwert(x)))) <= 1e-12L * skala))
            return false;
        ++verglichen;
    }
    return verglichen >= 2;
}

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::nullPunkteFallweise(TDiffTermTree& t, bool& gemeldet, int ordnung)
{
    std::unique_ptr<TSortListe> ergebnisListe;
    ohneNeueRegelZeilen([&] { ergebnisListe = nullPunkte(t, false, gemeldet); });
    if (ergebnisListe == nullptr)
        ergebnisListe = std::make_unique<TSortListe>();
    if (t.root == nullptr || !enthaeltBetragsAufruf(t, t.root))
        return ergebnisListe;

    // Where the typed function is split into polynomials with exact
    // coefficients (abs(x-0,1)*(x+0,2)), or its arguments are polynomials
    // of its typed numbers (sqrt3((x-0,1)^2)), the conditions, and a case's
    // zeros of its ordnung-th derivative, are decided on them.
    std::optional<TGetippteFaelle> getippt;
    if (ordnung > 0)
        getippt = getippteFaelle(funktionsEingabe, t.funktionsVariable);

    // The cases, split from the innermost calls out: each has the term with
    // abs and sign replaced and the conditions that lead to it; a case
    // whose conditions are seen to contradict each other has no term.
    struct TFall {
        std::unique_ptr<TDiffTermTree> term;
        std::vector<TBedingung> bedingungen;
        std::string gleichungen;
    };
    std::vector<TFall> faelle;
    std::size_t moeglich = 0;
    std::string zuViele;  // the arguments of a split that was not made
    bool teilbar = true;
    auto zerlegen = [&](auto& selbst, TDiffTermTree& stufe, std::vector<TBedingung>& bisher,
                        const std::string& gleichungenBisher) -> void {
        if (!teilbar || !zuViele.empty())
            return;
        const std::string text = stufe.gettermstring(TZahlDarstellung::alsDezimalZahl);
        // the innermost arguments, each once
        std::vector<TBetragsArgument> argumente;
        auto besuchen = [&](auto& weiter, const TBinTreeNode* b) -> void {
            if (b == nullptr || !teilbar)
                return;
            bool betrag = false;
            if (istBetragsAufruf(stufe, b, betrag) && !enthaeltBetragsAufruf(stufe, b->right)) {
                std::string a = stufe.gettermstring(b->right, TZahlDarstellung::alsDezimalZahl);
                // a text the term does not print the same way is left to
                // the solver as it stands
                if (text.find((betrag ? "abs(" : "sign(") + a + ")") == std::string::npos) {
                    teilbar = false;
                    return;
                }
                auto gleich = std::find_if(argumente.begin(), argumente.end(),
                                           [&a](const TBetragsArgument& g) { return g.text == a; });
                if (gleich == argumente.end()) {
                    TBetragsArgument neu;
                    neu.text = a;
                    neu.baum = std::make_shared<TDiffTermTree>(a, t.funktionsVariable, t.option);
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
            weiter(weiter, b->left);
            weiter(weiter, b->right);
        };
        besuchen(besuchen, stufe.root);
        if (!teilbar)
            return;
        if (argumente.empty()) {
            if (++moeglich > maxFaelle) {
                for (const TBedingung& b : bisher)
                    zuViele += (zuViele.empty() ? "" : ", ") + b.argument.text;
                return;
            }
            TFall f;
            f.term.reset(stufe.copy());
            TTermTree::zahlWerteUebernehmen(stufe.root, f.term->root);
            f.bedingungen = bisher;
            f.gleichungen = gleichungenBisher;
            faelle.push_back(std::move(f));
            return;
        }
        // each argument's exact conditions u > 0 and u < 0
        std::vector<std::optional<TExakteBedingung>> positiv, negativ;
        for (const TBetragsArgument& a : argumente) {
            positiv.push_back(getippt ? exaktZuordnen(a.text, false, *getippt) : std::nullopt);
            negativ.push_back(getippt ? exaktZuordnen(a.text, true, *getippt) : std::nullopt);
        }
        const bool exakt = std::all_of(bisher.begin(), bisher.end(),
                                       [](const TBedingung& b) { return b.exakt.has_value(); }) &&
            std::all_of(positiv.begin(), positiv.end(), [](const auto& b) { return b.has_value(); });
        // More arguments are split only where the cases that cannot occur
        // are seen and left out.
        if (bisher.size() + argumente.size() > (exakt ? maxExakteFallArgumente : maxFallArgumente)) {
            for (const TBedingung& b : bisher)
                zuViele += (zuViele.empty() ? "" : ", ") + b.argument.text;
            for (const TBetragsArgument& a : argumente)
                zuViele += (zuViele.empty() ? "" : ", ") + a.text;
            return;
        }
        for (std::size_t fall = 0; fall < (std::size_t{1} << argumente.size()) && teilbar && zuViele.empty();
             ++fall) {
            std::string s = text;
            std::string gleichungen = gleichungenBisher;
            const std::size_t vorher = bisher.size();
            for (std::size_t i = 0; i < argumente.size(); ++i) {
                const TBetragsArgument& a = argumente[i];
                const bool kleiner = ((fall >> i) & 1) != 0;
                const std::string minusU = a.baum->root->left == nullptr ? "-" + a.text : "-(" + a.text + ")";
                ersetzen(s, "abs(" + a.text + ")", kleiner ? "(-(" + a.text + "))" : "(" + a.text + ")");
                ersetzen(s, "sign(" + a.text + ")", kleiner ? "(-1)" : "1");
                if (a.betrag)
                    gleichungen += (gleichungen.empty() ? "" : " und ") + ("abs(" + a.text + ") = ") +
                        (kleiner ? minusU : a.text);
                if (a.signum)
                    gleichungen += (gleichungen.empty() ? "" : " und ") + ("sign(" + a.text + ") = ") +
                        (kleiner ? "-1" : "1");
                bisher.push_back({a, kleiner, kleiner ? negativ[i] : positiv[i]});
            }
            std::vector<TExakteBedingung> bedingungen;
            for (const TBedingung& b : bisher)
                if (b.exakt)
                    bedingungen.push_back(*b.exakt);
            if (exakt && erfuellbar(bedingungen) == false) {
                TFall f;
                f.bedingungen = bisher;
                faelle.push_back(std::move(f));
                bisher.resize(vorher);
                continue;
            }
            TDiffTermTree naechste(s, t.funktionsVariable, t.option);
            naechste.build();
            if (!naechste.noError() || naechste.root == nullptr) {
                teilbar = false;
            } else {
                fallWerteUebernehmen(stufe, stufe.root, naechste, naechste.root);
                selbst(selbst, naechste, bisher, gleichungen);
            }
            bisher.resize(vorher);
        }
    };
    std::vector<TBedingung> bisher;
    zerlegen(zerlegen, t, bisher, "");
    if (!teilbar || !zuViele.empty()) {
        // The zeros found on the whole term stay; the worked solution says
        // that those only a split would find may be missing.
        regelZeile(zuViele.empty() ? "Fallunterscheidung: Die Fallunterscheidung nach den "
                                     "Vorzeichen der Argumente von "
                                     "abs und sign wurde nicht vorgenommen; Nullstellen, die "
                                     "sich nur in einzelnen Fällen "
                                     "bestimmen lassen, können fehlen."
                                   : "Fallunterscheidung: Die Fallunterscheidung nach den "
                                     "Vorzeichen von " +
                           zuViele + " wurde nicht vorgenommen, da sie mehr als " +
                           std::to_string(maxFaelle) +
                           " Fälle ergäbe; Nullstellen, die sich nur in "
                           "einzelnen Fällen bestimmen lassen, "
                           "können fehlen.");
        return ergebnisListe;
    }
    // Beyond maxFaelle cases in all, those that cannot occur get one line
    // together.
    const std::size_t unmoeglich = static_cast<std::size_t>(
        std::count_if(faelle.begin(), faelle.end(), [](const TFall& f) { return f.term == nullptr; }));
    const bool einzeln = faelle.size() <= maxFaelle;

    for (TFall& f : faelle) {
        std::string bedingung;
        std::vector<TExakteBedingung> exakt;
        for (const TBedingung& b : f.bedingungen) {
            bedingung += (bedingung.empty() ? "" : " und ") + b.argument.text + (b.negativ ? " < 0" : " > 0");
            if (b.exakt && std::find(exakt.begin(), exakt.end(), *b.exakt) == exakt.end())
                exakt.push_back(*b.exakt);
        }
        if (f.term == nullptr) {
            if (einzeln)
                regelZeile("Fallunterscheidung: Der Fall " + bedingung + " kommt nicht vor.");
            continue;
        }
        const bool alleExakt = std::all_of(f.bedingungen.begin(), f.bedingungen.end(),
                                           [](const TBedingung& b) { return b.exakt.has_value(); });
        // the typed case with just these conditions, and its derivative
        std::optional<TPolynomQ> ableitung;
        if (alleExakt)
            for (const TGetippterFall& g : getippt->faelle) {
                // (where this case's conditions hold, so do those of g)
                if (!std::all_of(g.bedingungen.begin(), g.bedingungen.end(),
                                 [&exakt](const TExakteBedingung& e) {
                                     return std::find(exakt.begin(), exakt.end(), e) != exakt.end();
                                 }))
                    continue;
                TPolynomQ d = g.p;
                for (int k = 0; k < ordnung; ++k)
                    d = ableitungQ(d);
                if (stimmtUeberein(*f.term, d))
                    ableitung = std::move(d);
                break;
            }

        std::vector<long double> stellen;
        bool jedeStelle = false;
        bool bestimmt = true;
        if (ableitung) {
            // every real zero of the exact derivative, kept where every
            // condition holds exactly
            jedeStelle = ableitung->empty();
            for (const TReelleWurzel& w :
                 jedeStelle ? std::vector<TReelleWurzel>{} : reelleWurzeln(*ableitung))
                if (std::all_of(exakt.begin(), exakt.end(),
                                [&w](const TExakteBedingung& b) { return vorzeichenBei(b, w) > 0; }))
                    stellen.push_back(w.gerundet);
        } else {
            std::unique_ptr<TSortListe> loesungen;
            bool fallGemeldet = false;
            ohneNeueRegelZeilen([&] { loesungen = nullPunkte(*f.term, false, fallGemeldet); });
            const int fehler = f.term->solveTermTreeError.number;
            jedeStelle = fehler == TSolveTermTree::fehlerAllgemeingueltig;
            // the solver found no method or its search found nothing: that
            // is not a case without zeros
            bestimmt = fehler == 0 || fehler == TSolveTermTree::fehlerNichtLoesbar || jedeStelle;
            for (int j = 0; loesungen != nullptr && j < loesungen->count(); ++j) {
                const long double x = static_cast<const TTPunkt*>(loesungen->getElemN(j))->punkt.v.x;
                if (std::isfinite(x) &&
                    std::all_of(f.bedingungen.begin(), f.bedingungen.end(), [x](const TBedingung& b) {
                        return vorzeichenBei(*b.argument.baum, x, &TDiffMethoden::ableitungNullBei) ==
                               (b.negativ ? -1 : 1);
                    }))
                    stellen.push_back(x);
            }
        }
        std::string gefunden;
        for (const long double x : stellen) {
            long double y = 0;
            if (!std::isfinite(x) || !funktionsWertBei(t, x, y))
                continue;
            gefunden += (gefunden.empty() ? "" : " ; ") + zahlToStr(zahlDarstellung, x);
            bool schonDa = false;
            for (int k = 0; k < ergebnisListe->count() && !schonDa; ++k)
                schonDa =
                    gleicheStelle(static_cast<const TTPunkt*>(ergebnisListe->getElemN(k))->punkt.v.x, x);
            if (!schonDa)
                ergebnisListe->insert(new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
        }
        // (a term that is 0 throughout a case has no single zeros to list)
        regelZeile("Fallunterscheidung: Für " + bedingung + " gilt " + f.gleichungen +
                   (jedeStelle              ? "; in diesem Fall ist jede Stelle Nullstelle."
                        : !gefunden.empty() ? "; in diesem Fall ist/sind " + gefunden + " Nullstelle/n."
                        : bestimmt          ? "; in diesem Fall gibt es keine Nullstelle."
                                            : "; in diesem Fall konnten keine Nullstellen bestimmt werden."));
    }
    if (!einzeln && unmoeglich > 0)
        regelZeile("Fallunterscheidung: Die übrigen " + std::to_string(unmoeglich) +
                   " Fälle kommen nicht vor, da sich ihre Bedingungen widersprechen.");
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
            melden("Fehler bei der 1. Ableitung: " + ableitung->getErrorText());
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

    TSteigung steigung(t, ableitungsBaum);
    // the places found, ascending, with the distance each search last moved
    std::vector<TGefunden> gefunden;
    auto fehlerMelden = [&](long double x) {
        fehler = true;
        if (anzeigen) {
            t.treeValue(x);
            melden(t.getErrorText());
            t.resetError();
            gemeldet = true;
        }
    };
    // A place a search settled on: taken onto 0 where 0 is a zero, or
    // where f has no value at 0, so that steps settled beside a pole there
    // (x+1/x) are dropped below, when 0 lies within the distance the search
    // last moved; a zero beside 0 where f(0) is not 0 (x-10^(-5)), or that
    // the search tells from 0 (10^(-9) for x*(x-10^(-9))), stays where it
    // is.
    auto abschliessen = [&](TGefunden g) -> std::optional<TGefunden> {
        long double f0 = 0;
        if (std::fabs(g.x) <= g.unschaerfe && (!funktionsWertBei(t, 0, f0) || f0 == 0))
            g.x = 0;
        long double fx = 0;
        if (!funktionsWertBei(t, g.x, fx))
            return std::nullopt;
        return g;
    };
    // Whether a search whose step fell within the rounding of x has come to
    // a zero: f is 0 at x, or changes its sign within a few such steps (or
    // units of the last place of x). Beside the least value of
    // (x-1)^2+10^(-40), where the difference of x and 1 is exact to the
    // last digit, the steps shrink to the rounding of x as well, with f
    // above 0 throughout. A place where f has no value is left to the test
    // of the place itself.
    // A change of sign across a pole is no zero: Newton's step beside a
    // simple pole is the distance to it as well, and leads away from it,
    // so the search settles a few units of the last place beside it
    // (1-2*10^(-18), beside the gap 1 of 1/(sin(x-1)*(x-1-6*10^(-16))),
    // whose sign changes there). The bisection between x and the place
    // beyond the change tells them apart: towards a pole |f| grows at
    // each step and ends above its values at both ends, towards a zero it
    // falls; a place on the way without a value is a gap as well.
    auto nullNahe = [&](long double x, long double schritt) {
        long double fx = 0;
        if (!funktionsWertBei(t, x, fx) || fx == 0)
            return true;
        const long double einheit = std::nextafter(std::fabs(x), HUGE_VALL) - std::fabs(x);
        const long double h = 4 * std::max(std::fabs(schritt), einheit);
        for (const long double s : {x - h, x + h}) {
            long double fs = 0;
            if (!funktionsWertBei(t, s, fs) || fs == 0)
                return true;
            if ((fs < 0) != (fx < 0) && !polDazwischen(t, x, s, fx, fs))
                return true;
        }
        return false;
    };
    // Newton's search from the start value s (fs = f(s), as = f'(s)):
    // the place it settles on in [li; re], if any.
    auto suchen = [&](long double s, long double fs, long double as) -> std::optional<TGefunden> {
        long double x0 = s;
        long double x1 = s - fs / as;
        // Newton's last three steps, the latest first
        long double schritte[3] = {fs / as, 0, 0};
        bool ersterSchritt = true;
        // A start value that has not settled after this many steps counts
        // as settled without a result.
        for (int schritt = 0; schritt < maxNewtonSchritte; ++schritt) {
            long double f1 = 0;
            long double a1 = 0;
            if (!funktionsWertBei(t, x1, f1)) {
                fehlerMelden(x1);
                return std::nullopt;
            }
            if (!steigung.wertBei(x1, a1))
                return std::nullopt;
            // Arrived where f is 0 within the rounding of its terms, or
            // where the step lies within the rounding of x; flat where f is
            // not 0 (e^(-x) at 30), the search from here ends.
            // (a place where f is 0 is known to the rounding of x)
            long double x2 = x1;
            TGefunden g{x1, nullRegel::schranke(std::fabs(x1), 4)};
            bool angekommen = f1 == 0;
            if (!angekommen) {
                if (a1 == 0)
                    return std::nullopt;
                const long double newtonSchritt = f1 / a1;
                x2 = x1 - newtonSchritt;
                if (!std::isfinite(x2))
                    return std::nullopt;
                angekommen = schrittGesetzt(x1, x2, schritte[0]);
                if (angekommen) {
                    if (!nullNahe(x2, newtonSchritt))
                        return std::nullopt;
                    g = {x2, std::fabs(newtonSchritt)};
                }
                schritte[2] = schritte[1];
                schritte[1] = schritte[0];
                schritte[0] = newtonSchritt;
                if (!angekommen && schritt >= 1) {
                    bool kein = false;
                    if (const std::optional<TGefunden> m =
                            mehrfacheNullstelle(t, steigung, x1, f1, a1, schritte, kein)) {
                        angekommen = true;
                        g = *m;
                        x2 = m->x;
                    } else if (kein) {
                        return std::nullopt;
                    }
                }
            }
            if (angekommen) {
                if (x2 < li || x2 > re)
                    return std::nullopt;
                return abschliessen(g);
            }
            if (!ersterSchritt) {
                if (x2 < li || x2 > re)
                    return std::nullopt;
                // A step back the way it came ends the search from here,
                // unless it is a tiny part of the step before (the last
                // steps of a fast convergence may close in from both sides,
                // as at the zeros of sin). This only stops the iteration:
                // whether a place is a zero is decided above.
                if (((x2 > x1 && x1 < x0) || (x2 <= x1 && x1 > x0)) &&
                    !(std::fabs(x2 - x1) <= std::fabs(x1 - x0) * 0x1p-10L))
                    return std::nullopt;
            }
            x0 = x1;
            x1 = x2;
            ersterSchritt = false;
        }
        return std::nullopt;
    };
    // Keeps a place unless it is one found before: its neighbour among them
    // within the distances both searches last moved (each lies that near
    // the zero it stands for), or within the rounding of their size, or
    // where f is no more than its rounding between them: at a quarter,
    // half and three quarters of the way Newton's step |f/f'| reaches no
    // further than a quarter of their distance. f's evaluation sets a sum
    // within the rounding of its terms to 0 on a stretch around a zero
    // (x^2-2 a few units of the last place around sqrt(2); more where the
    // terms cancel, as 3*x^2-3*10^(-18) beside x^4 at 10^(-9)), and the
    // search settles anywhere there; between two zeros f rises at least as
    // far as that step ((x-a)*(x-b) has |f/f'| = 3/8 of the distance at a
    // quarter), and a third zero halfway between two (sin(10*x)) leaves
    // f large at the quarters. A pole between two zeros makes that step
    // small as well (sqrt3(x)*e^x: f'' at -0,91 and 0,24 with its pole at
    // 0): the test is made only on places within 2^(-40) of their size,
    // far above their rounding; it says where to look, the step decides.
    // Returns whether it is new.
    auto nullDazwischen = [&](long double l, long double r) {
        const long double viertel = std::fabs(r - l) / 4;
        if (!(std::fabs(r - l) <= 0x1p-40L * std::max(std::fabs(l), std::fabs(r))))
            return false;
        for (const long double anteil : {0.25L, 0.5L, 0.75L}) {
            long double y = 0;
            long double ay = 0;
            const long double p = l + (r - l) * anteil;
            if (!funktionsWertBei(t, p, y))
                return false;
            if (y != 0 && !(steigung.wertBei(p, ay) && std::fabs(y) <= std::fabs(ay) * viertel))
                return false;
        }
        return true;
    };
    // Two places are one as well where the one leads to the other: |f|
    // falls from the place with the larger value to the other without a
    // hump between (fuehrtZu). A search may settle some of its last step
    // beside a multiple zero (after a long step, at -6*10^(-28) beside the
    // double zero 0 of 4x^3-3*10^(-9)*x^2, where it halves its distance
    // to 0 with each step); the place with the smaller |f| stays. Relative
    // to the data alone: a zero of f or a hump of |f| between makes two
    // places however close (the double zeros 0 and 10^(-28) of the slope
    // of x^3*(x-10^(-28))^3).
    auto eineStelle = [&](long double a, long double b, bool& bBesser) {
        long double fa = 0;
        long double fb = 0;
        if (!funktionsWertBei(t, a, fa) || !funktionsWertBei(t, b, fb))
            return false;
        bBesser = std::fabs(fb) < std::fabs(fa);
        return bBesser ? fuehrtZu(t, a, b, fb == 0) : fuehrtZu(t, b, a, fa == 0);
    };
    auto aufnehmen = [&](const TGefunden& g) {
        const auto oben = std::lower_bound(gefunden.begin(), gefunden.end(), g.x,
                                           [](const TGefunden& a, long double x) { return a.x < x; });
        for (auto i = oben == gefunden.begin() ? oben : oben - 1; i != gefunden.end() && i <= oben; ++i) {
            if (gleicheStelle(i->x, g.x) || std::fabs(i->x - g.x) <= i->unschaerfe + g.unschaerfe ||
                nullDazwischen(i->x, g.x))
                return false;
            bool besser = false;
            if (eineStelle(i->x, g.x, besser)) {
                if (besser) {
                    gefunden.erase(i);
                    gefunden.insert(std::upper_bound(gefunden.begin(), gefunden.end(), g,
                                                     [](const TGefunden& a, const TGefunden& b) { return a.x < b.x; }),
                                    g);
                }
                return false;
            }
        }
        gefunden.insert(std::upper_bound(gefunden.begin(), gefunden.end(), g,
                                         [](const TGefunden& a, const TGefunden& b) { return a.x < b.x; }),
                        g);
        if (static_cast<int>(gefunden.size()) >= maxNewtonErgebnisse)
            abgebrochen = true;
        return true;
    };
    auto weiter = [&]() {
        if (abgebrochen || sucheAbbrechen)
            return false;
        if (anzeige != nullptr)
            anzeige->ereignisseVerarbeiten();
        // The window was closed meanwhile: the search ends with what it
        // found so far.
        return !sucheAbbrechen;
    };

    // The values of f and f' at the start values, all at once: the same
    // values as one by one, at a fraction of the cost.
    const std::vector<long double> starts = startWerte(li, re);
    const TRasterWerte f(t, starts);
    TRasterWerte a(ableitungsBaum, starts);
    if (a.hatNullen())
        if (TTermTree* r = steigung.regeln())
            a.nullenErsetzen(*r);
    const std::vector<char> hinweis = startHinweise(f, a);
    for (std::size_t k = 0; k < starts.size() && weiter(); ++k) {
        long double fs = 0;
        long double as = 0;
        if (!f.wertBei(k, fs)) {
            fehlerMelden(starts[k]);
            continue;
        }
        // (f' is 0 within the rounding of its terms: no step from here)
        if (a.wertBei(k, as) && as != 0 && hinweis[k] != 0)
            if (const std::optional<TGefunden> g = suchen(starts[k], fs, as))
                aufnehmen(*g);
        // Where f changes its sign since the start value before and no
        // zero was found between them, Newton's steps there lead away (a
        // zero like sqrt3(x)'s, where each step doubles the distance): the
        // bisection finds it, or finds a pole or a jump and drops it.
        long double fv = 0;
        if (k == 0 || !f.wertBei(k - 1, fv) || fv == 0 || fs == 0 || (fv < 0) == (fs < 0) || abgebrochen)
            continue;
        const long double l = starts[k - 1];
        const long double r = starts[k];
        if (std::any_of(gefunden.begin(), gefunden.end(),
                        [l, r](const TGefunden& g) { return g.x >= l && g.x <= r; }))
            continue;
        if (const std::optional<long double> v = vorzeichenGrenze(t, l, r, fv, fs))
            if (const std::optional<TGefunden> g = abschliessen({*v, bisektionsUnschaerfe(l, r, *v)}))
                aufnehmen(*g);
    }

    // Newton's search from a start value s between the grid's: the place
    // found, where it is a new one.
    auto versuchen = [&](long double s) -> std::optional<TGefunden> {
        long double fs = 0;
        long double as = 0;
        if (!funktionsWertBei(t, s, fs)) {
            fehlerMelden(s);
            return std::nullopt;
        }
        if (!steigung.wertBei(s, as) || as == 0)
            return std::nullopt;
        const std::optional<TGefunden> g = suchen(s, fs, as);
        return g && aufnehmen(*g) ? g : std::nullopt;
    };

    // Around each zero found, start values at h/4, h/16, ... on either
    // side, down to the rounding of its position: a zero 10^(-9) beside a
    // multiple one at 0 (x^3*(x-10^(-9))), which the search from the grid
    // passes by, is found from there. At most 64 start values per zero.
    const long double h = startSchritt(li, re);
    std::vector<long double> umgebung;
    for (const TGefunden& g : gefunden)
        umgebung.push_back(g.x);
    while (!umgebung.empty() && weiter()) {
        const long double z = umgebung.back();
        umgebung.pop_back();
        long double d = h;
        for (int k = 0; k < 32 && weiter(); ++k) {
            d /= 4;
            if (d <= nullRegel::schranke(std::fabs(z), 4))
                break;
            for (const long double s : {z - d, z + d})
                if (s >= li && s <= re && s != z)
                    if (const std::optional<TGefunden> g = versuchen(s))
                        umgebung.push_back(g->x);
        }
    }

    // Stretches between two zeros without a start value between them.
    std::vector<std::pair<long double, long double>> offen;
    auto ohneStartwert = [&](long double l, long double r) {
        const auto i = std::upper_bound(starts.begin(), starts.end(), l);
        return i == starts.end() || *i >= r;
    };
    for (std::size_t i = 0; i + 1 < gefunden.size(); ++i)
        if (ohneStartwert(gefunden[i].x, gefunden[i + 1].x))
            offen.emplace_back(gefunden[i].x, gefunden[i + 1].x);
    while (!offen.empty() && weiter()) {
        const auto [l, r] = offen.back();
        offen.pop_back();
        std::vector<long double> neu;
        for (int j = 1; j <= zwischenStartwerte && weiter(); ++j) {
            const long double s = l + (r - l) * j / (zwischenStartwerte + 1);
            if (s > l && s < r)
                if (const std::optional<TGefunden> g = versuchen(s); g && g->x > l && g->x < r)
                    neu.push_back(g->x);
        }
        // the stretches on either side of each new zero
        std::sort(neu.begin(), neu.end());
        long double links = l;
        for (const long double x : neu) {
            offen.emplace_back(links, x);
            links = x;
        }
        if (!neu.empty())
            offen.emplace_back(links, r);
    }

    for (const TGefunden& g : gefunden)
        ergebnisListe->insert(new TTPunkt(TVektorR2{g.x, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
    if (anzeige != nullptr)
        anzeige->bedienungSperren(false);
    sucheLaeuft = false;
    return ergebnisListe;
}

namespace {

// Whether the check of the solver's solutions at the equation as typed has
// dropped one.
bool loesungVerworfen(TListe& regeln)
{
    for (int i = 0; i < regeln.count(); ++i)
        if (const auto* z = dynamic_cast<const TString*>(regeln.getElemN(i)))
            if (z->getValue().find(" ist keine Lösung von ") != std::string::npos)
                return true;
    return false;
}

} // namespace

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
        // The check of a solution at the equation as typed measures the
        // difference of the sides against their own size: where the graphs
        // differ by far less than that, the difference of their rounded
        // values says nothing, and a true intersection is dropped (x^2 and
        // x^2+10^(-20)*(x-sqrt(2))*(x-sqrt(3)) at sqrt(2) and sqrt(3)). The
        // equation is then solved as the simplified difference = 0, which
        // the check measures on its own terms.
        TSolveTermTree* geloest = &gleichung;
        std::unique_ptr<TSolveTermTree> differenz;
        if (loesungVerworfen(gleichung.solveRegelliste) && vereinfacht->root != nullptr &&
            istNull(*vereinfacht, vereinfacht->root->rightTree())) {
            differenz.reset(vereinfacht->copy());
            differenz->solve(false, zahlDarstellung);
            if (differenz->loesungsListe.count() > gleichung.loesungsListe.count())
                geloest = differenz.get();
        }
        regellisteUebernehmen(geloest->solveRegelliste, false,
                              text2 == "0" ? "Der Funktionsterm wird gleich 0 gesetzt"
                                           : "Die Funktionsterme werden gleichgesetzt");
        auto liste =
            stellenListeToPunktListe(geloest->loesungsListe, TPunktArt::Schnittpunkt, clRed);
        if (!geloest->noError() && liste->empty()) {
            meldenImMemo(*geloest, "");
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
