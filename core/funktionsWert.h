#pragma once

// The value of a term tree at one position, for the analysis engine's
// searches that step over positions where the function is undefined.

#include "core/nullRegel.h"
#include "core/termclss.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class TDiffTermTree;

// The nr-th derivative of t, each step's new root made by schritt from the
// tree before it; nullptr where a step makes none.
std::unique_ptr<TDiffTermTree> wiederholtAbgeleitet(const TDiffTermTree& t, int nr,
                                                    const std::function<TBinTreeNode*(TDiffTermTree&)>& schritt);

// The nr-th derivative of t by the rules alone, without multiplying out or
// collecting terms: the factors stay as typed, so its value beside a zero
// of one of them keeps its digits (the multiplied-out
// 1,000000001-2,000000001*x+x^2 is only the rounding of its summands
// between 1 and 1,000000001). nullptr where a rule is missing.
std::unique_ptr<TDiffTermTree> roheAbleitung(const TDiffTermTree& t, int nr);

// The nr-th derivative of t by the rules as roheAbleitung, but a sum is
// derived summand by summand and their derivatives are only added: the
// sum rule of the rules multiplies out what it adds, so from the second
// derivative on (the first one of a product is a sum) roheAbleitung's
// value beside a multiple zero of a typed factor is only the rounding of
// its summands again (1,20000000000003*10^25-24000000000000,3*x+12*x^2 of
// (x-10^12)^3*(x-10^12-0,05) between 10^12-5 and 10^12+5), while each
// summand's derivative keeps the typed factors. Products and whole powers
// are derived by the product and power rules the same way, so that a sum
// inside them is not multiplied out either. nullptr where a rule is
// missing or the term grows too large.
std::unique_ptr<TDiffTermTree> summandenAbleitung(const TDiffTermTree& t, int nr);

// t holds a trigonometric function (sin, cos, tan, cot, sec, csc).
inline bool hatTrigonometrischeFunktion(const TTermTree& t)
{
    using F = TKindOfFunction;
    for (const F f : {F::sinus, F::cosinus, F::tangens, F::cotangens, F::secans, F::cosecans})
        if (t.istVorhanden(f))
            return true;
    return false;
}

// The value of t at x in y; false when t is undefined there. The tree's
// error is cleared again either way.
inline bool funktionsWertBei(TTermTree& t, long double x, long double& y)
{
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}

// The rounding of g at x, where g has the value gx: the largest change of
// g within 64 units of the last place beside x (1, 2, 4, ... units away),
// relative to the place and to g's own values.
inline long double rundungBei(TTermTree& g, long double x, long double gx)
{
    long double rundung = 0;
    for (const long double richtung : {-1.0L, 1.0L}) {
        long double p = x;
        for (int schritt = 1; schritt <= 64; ++schritt) {
            p = std::nextafter(p, richtung * HUGE_VALL);
            long double gp = 0;
            if ((schritt & (schritt - 1)) == 0 && funktionsWertBei(g, p, gp))
                rundung = std::max(rundung, std::fabs(gp - gx));
        }
    }
    return rundung;
}

// Whether the value of g at s is only its rounding: 0 (the evaluation sets
// a sum within the rounding of its terms to 0) or no larger than its change
// within 64 units of the last place beside s (rundungBei). Relative to g's
// own values alone: beside a zero of g at any scale its value stands far
// out of that change. False where g has no value at s.
inline bool nurRundungBei(TTermTree& g, long double s)
{
    long double y = 0;
    return funktionsWertBei(g, s, y) && std::fabs(y) <= rundungBei(g, s, y);
}

// The nr-th derivative of t by the rules (summandenAbleitung), where the
// multiplied-out one g is only its rounding at both positions a and b
// (nurRundungBei) and the rules' one is not at one of them (3,0000000000001*10^24-6000000000000,1*x+3*x^2
// of (x-10^12)^2*(x-10^12-0,05) between 10^12-5 and 10^12+5, as its 10^(-9)
// and 1 counterparts are not); else nullptr. Build it only there: its
// simplification uses up draws of the simplifier that later steps would
// draw otherwise.
std::unique_ptr<TDiffTermTree> regelAbleitungBei(TDiffTermTree& g, const TDiffTermTree* t, int nr, long double a,
                                                 long double b);

// Whether c is an approximation of the place x: |g| does not grow beyond
// |g(c)| anywhere on the way from c to x (taken at c + (x - c)/2^k and
// x + (c - x)/2^k down to the neighbours of c and x), so that x is the
// place the slope at c leads to. Where x is a zero of g (nullBeiX), |g(x)|
// and the rounding of g there (rundungBei) count as the room of every
// value on the way (c may be a value 0 of the evaluation within that
// rounding, which sets a sum within the rounding of its terms to 0);
// elsewhere a c where g is 0 is a place of its own. Relative to the data alone: a zero of g between them,
// a place where g has no value or a hump of |g| makes two places, however
// close (0 and 10^(-9) as 1 and 2).
inline bool fuehrtZu(TTermTree& g, long double c, long double x, bool nullBeiX)
{
    long double gc = 0;
    if (c == x || !funktionsWertBei(g, c, gc) || (gc == 0 && !nullBeiX))
        return false;
    long double gx = 0;
    const long double rauschen = nullBeiX && funktionsWertBei(g, x, gx) ? std::fabs(gx) + rundungBei(g, x, gx) : 0;
    const long double grenze = std::fabs(gc) + rauschen;
    for (int k = 1; k <= 64; ++k) {
        const long double h = std::ldexp(x - c, -k);
        for (const long double p : {c + h, x - h}) {
            if (p == c || p == x)
                continue;
            long double gp = 0;
            if (!funktionsWertBei(g, p, gp) || std::fabs(gp) > grenze)
                return false;
        }
        if (c + h == c && x - h == x)
            break;
    }
    return true;
}

// Two values of functions (or one function at two places) are the same:
// their difference lies within the rounding their evaluations carry,
// relative to their size (the evaluator itself sets a sum within the
// rounding of its terms to 0). No absolute bound: 10^(-17) and 2*10^(-17)
// are two values, as 1 and 2 are.
inline constexpr long double auswertungsSchritte = 16;

inline bool gleicheFunktionswerte(long double a, long double b)
{
    return nullRegel::istNull(a - b, std::fabs(a) + std::fabs(b), auswertungsSchritte);
}

// The place between a and b where g changes its sign (ga, gb of opposite
// signs and g continuous there), by bisection to neighbouring numbers, in
// at most schritte steps and not below a stretch of kleinsteBreite;
// nullopt where g is undefined on the way or stays large at the end (a
// pole or a jump, not a zero: at a zero |g| at the end is a tiny part of
// its values at a and b), or where |g| grows towards the end as towards a
// pole.
// Each step moves one end nearer to the sign change on its side: towards
// a zero |g| there falls, towards a pole it grows, so the smaller |g| at
// the two ends falls along a bisection that closes in on a zero and grows
// along one that closes in on a pole. A start value right beside a pole
// leaves the larger start value far above what the bisection reaches
// within its steps (1/((x-2)*((x-0,7)^100*(x+0,3)^100-x)) is -3*10^67 at
// 0, its pole 1,7*10^(-68) away, and 10^40 at 2,9*10^(-41), where 128
// steps from [0; 0,01] end); there the smaller |g| at the end lies above
// the smaller start value and above its value eight steps before. A zero
// so steep beside a pole that the steps end far from it keeps its place
// ((x-10^(-30))/((x-10^(-40))^2*(x-1)) after 128 steps from [0; 0,01]
// lies 2,9*10^(-41) wide with |g| near 10^19, above the start value 1, but
// falling: on the way the bisection passed the double pole). Values of g are compared with
// values of g: no bound of its own size enters.
// bisNachbarnAbseitsNull: past the steps, a stretch that keeps away from 0
// is halved on to neighbouring numbers, so that a zero beside 0 is placed
// to the last digit (10^(-30) of (x-10^(-30))/((x-10^(-40))^2*(x-1)),
// whose 128 steps from [0; 0,01] end 2,9*10^(-41) wide, 3*10^(-12) of its
// size); one that holds 0 or ends on it stops there. Each step halves
// the stretch: it ends within 64 steps beyond the ratio of its width to
// its distance from 0, at most the exponent range of the numbers.
// wert(x, y) gives g's value at x in y, false where it has none.
template <class Wert>
std::optional<long double> vorzeichenWechselStelleMit(Wert&& wert, long double a, long double b, long double ga,
                                                      long double gb, int schritte, long double kleinsteBreite = 0,
                                                      bool bisNachbarnAbseitsNull = false)
{
    constexpr int nachbarnSchritte = 16448;
    auto weiter = [&](int schritt) {
        return schritt < schritte ||
               (bisNachbarnAbseitsNull && schritt < schritte + nachbarnSchritte && a != 0 && b != 0 &&
                (a < 0) == (b < 0));
    };
    const long double ende = std::max(std::fabs(ga), std::fabs(gb));
    const long double anfang = std::min(std::fabs(ga), std::fabs(gb));
    // the smaller |g| at the ends after the last steps: after step s at
    // s % 9, so that the one eight steps before the last is still there
    constexpr int rueckblick = 8;
    long double bisher[rueckblick + 1];
    bisher[0] = anfang;
    int schritt = 0;
    for (; weiter(schritt) && std::fabs(b - a) >= kleinsteBreite; ++schritt) {
        const long double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        long double gm = 0;
        if (!wert(m, gm))
            return std::nullopt;
        if (gm == 0)
            return m;
        if ((gm < 0) == (ga < 0)) {
            a = m;
            ga = gm;
        } else {
            b = m;
            gb = gm;
        }
        bisher[(schritt + 1) % (rueckblick + 1)] = std::min(std::fabs(ga), std::fabs(gb));
    }
    const long double rest = std::min(std::fabs(ga), std::fabs(gb));
    const long double vorher = schritt >= rueckblick ? bisher[(schritt - rueckblick) % (rueckblick + 1)] : anfang;
    if (!(rest <= ende / 256) || (rest > anfang && rest > vorher))
        return std::nullopt;
    return std::fabs(ga) <= std::fabs(gb) ? a : b;
}

inline std::optional<long double> vorzeichenWechselStelle(TTermTree& g, long double a, long double b,
                                                          long double ga, long double gb, int schritte,
                                                          long double kleinsteBreite = 0,
                                                          bool bisNachbarnAbseitsNull = false)
{
    return vorzeichenWechselStelleMit([&g](long double x, long double& y) { return funktionsWertBei(g, x, y); },
                                      a, b, ga, gb, schritte, kleinsteBreite, bisNachbarnAbseitsNull);
}

// Whether the term reader's error number is an overflow (12, 50): a value
// too large for the 80-bit range, not a point outside the domain.
inline bool ueberlaufFehler(int fehler)
{
    return fehler == 12 || fehler == 50;
}

// The message where the values at the sample points, which cancel in the
// term, could not all be made exact within the work of one click: the
// sum is not shown, since its digits may be wrong.
inline const std::string ungenaueWerteMeldung =
    "Die Funktionswerte lassen sich nicht an allen Stützstellen mit vertretbarem Aufwand genau genug "
    "berechnen, da sich Teile des Funktionsterms dort fast aufheben. Wählen Sie weniger Teilintervalle.";

// The message for a sample point without a value: praefix says that the
// function is undefined there; a value too small to compute with (51) is
// no gap in the domain and its text stands alone, as does
// ungenaueWerteMeldung.
inline std::string ohneWertMeldung(const std::string& praefix, const std::string& fehler)
{
    const std::string zuKlein = TTermTree::errorText(51);
    return fehler.compare(0, zuKlein.size(), zuKlein) == 0 || fehler == ungenaueWerteMeldung ? fehler
                                                                                             : praefix + fehler;
}

// Whether the function has a value at every real argument (abs, sign, sin,
// cos, arctan, sinh, cosh, tanh, arsinh and the cube root): a term built of
// those, sums, products and whole powers has no gap.
inline bool ueberallDefiniert(TKindOfFunction f)
{
    using F = TKindOfFunction;
    switch (f) {
    case F::abs:
    case F::signum:
    case F::sinus:
    case F::cosinus:
    case F::arctangens:
    case F::sinush:
    case F::cosinush:
    case F::tangensh:
    case F::arsinush:
    case F::sqrt3: return true;
    default: return false;
    }
}

// Whether the term reader's error number is a value other than 0 below the
// smallest normal 80-bit number (51): too small to compute with, not a
// point outside the domain and not 0.
inline bool unterlaufFehler(int fehler)
{
    return fehler == 51;
}

// Whether t has no value at x only because the value overflows. The
// tree's error is cleared again.
inline bool wertZuGross(TTermTree& t, long double x)
{
    t.treeValue(x);
    const bool ueberlauf = ueberlaufFehler(t.termTreeError.number);
    t.resetError();
    return ueberlauf;
}

// Whether t has no value at x only because the value is too small (see
// unterlaufFehler). The tree's error is cleared again.
inline bool wertZuKlein(TTermTree& t, long double x)
{
    t.treeValue(x);
    const bool unterlauf = unterlaufFehler(t.termTreeError.number);
    t.resetError();
    return unterlauf;
}
