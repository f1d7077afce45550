// The real zeros of a rational polynomial: isolation by Descartes' rule
// of signs, refinement by Newton's method and bisection with exact signs,
// and the comparison of zeros.

#include "calculus/exaktesPolynomIntern.h"

#include "core/exakteZahl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace exaktesPolynomIntern {

namespace {

// The bisection of an irrational zero stops at this relative width (in
// bits) or after so many steps.
constexpr long genauigkeit = 128;
constexpr int schrittGrenze = 4000;

// A dyadic point n / 2^k.
struct TDyadisch {
    mpz_class n;
    unsigned long k = 0;
};

mpq_class alsBruch(const TDyadisch& d)
{
    mpq_class q(d.n);
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), d.k);
    return q;
}

TDyadisch mitte(const TDyadisch& a, const TDyadisch& b)
{
    // both to the finer denominator, then one more bit
    const unsigned long k = std::max(a.k, b.k);
    mpz_class na = a.n, nb = b.n;
    mpz_mul_2exp(na.get_mpz_t(), na.get_mpz_t(), k - a.k);
    mpz_mul_2exp(nb.get_mpz_t(), nb.get_mpz_t(), k - b.k);
    return {na + nb, k + 1};
}

// The sign of the whole polynomial z at u / v, by Horner's rule on
// z(u/v) * v^deg, which has the same sign: sum of z[i] * u^i * v^(deg-i).
// The rule runs over the coefficients that are not 0 only, a gap of r of
// them multiplying by u^r at once, so that a sparse polynomial such as
// x^2000-3*x^2+0,1 costs a few powers instead of 2000 products of numbers
// of hundreds of thousands of bits. mitNennerPotenz(t, j) multiplies t by
// v^j.
template <class TNennerPotenz>
int vorzeichenHorner(const std::vector<mpz_class>& z, const mpz_class& u, TNennerPotenz mitNennerPotenz)
{
    if (z.empty())
        return 0;
    const std::size_t d = z.size() - 1;
    mpz_class acc = z.back();
    mpz_class t;
    // the index of the coefficient added last
    std::size_t oben = d;
    for (std::size_t i = d; i-- > 0;) {
        if (z[i] == 0)
            continue;
        if (oben - i == 1) {
            acc *= u;
        } else {
            mpz_pow_ui(t.get_mpz_t(), u.get_mpz_t(), oben - i);
            acc *= t;
        }
        t = z[i];
        mitNennerPotenz(t, d - i);
        acc += t;
        oben = i;
    }
    // the rest of the sum times u^oben
    int s = sgn(acc);
    if (oben > 0 && u == 0)
        return 0;
    if (oben % 2 == 1 && u < 0)
        s = -s;
    return s;
}

// The sign of the whole polynomial z at n / 2^k.
int vorzeichen(const std::vector<mpz_class>& z, const TDyadisch& x)
{
    return vorzeichenHorner(z, x.n, [&x](mpz_class& t, std::size_t j) {
        mpz_mul_2exp(t.get_mpz_t(), t.get_mpz_t(), x.k * j);
    });
}

// The sign of the whole polynomial z at the fraction x = p/q.
int vorzeichen(const std::vector<mpz_class>& z, const mpq_class& x)
{
    if (x.get_den() == 1)
        return vorzeichenHorner(z, x.get_num(), [](mpz_class&, std::size_t) {});
    // q^j for the growing j of the sum, one power at a time
    mpz_class qPotenz = 1;
    std::size_t j = 0;
    mpz_class t;
    return vorzeichenHorner(z, x.get_num(), [&](mpz_class& summand, std::size_t bis) {
        mpz_pow_ui(t.get_mpz_t(), x.get_den_mpz_t(), bis - j);
        qPotenz *= t;
        j = bis;
        summand *= qPotenz;
    });
}

// The number of sign changes of vz over the elements of folge, zeros
// skipped.
template <class TFolge, class TVorzeichen>
int wechselZaehlen(const TFolge& folge, TVorzeichen vz)
{
    int n = 0;
    int vorher = 0;
    for (const auto& e : folge) {
        const int v = vz(e);
        if (v == 0)
            continue;
        if (vorher != 0 && v != vorher)
            ++n;
        vorher = v;
    }
    return n;
}

// The number of sign changes of the Sturm sequence at x (a dyadic point or
// a fraction); members that vanish there are skipped.
template <class TStelle>
int wechsel(const std::vector<std::vector<mpz_class>>& folge, const TStelle& x)
{
    return wechselZaehlen(folge, [&x](const std::vector<mpz_class>& s) { return vorzeichen(s, x); });
}

// Whether the width of (a, b) is at most 2^(-genauigkeit) of the larger
// of |a| and |b|.
bool schmal(const TDyadisch& a, const TDyadisch& b)
{
    const mpq_class qa = alsBruch(a), qb = alsBruch(b);
    mpq_class w = qb - qa;
    mpq_mul_2exp(w.get_mpq_t(), w.get_mpq_t(), static_cast<mp_bitcnt_t>(genauigkeit));
    return w <= std::max(abs(qa), abs(qb));
}

// p(x + 1), in place (n^2/2 additions).
void taylorVerschiebung(std::vector<mpz_class>& p)
{
    const std::size_t n = p.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = n; j-- > i;)
            p[j] += p[j + 1];
}

int vorzeichenWechsel(const std::vector<mpz_class>& p)
{
    return wechselZaehlen(p, [](const mpz_class& c) { return sgn(c); });
}

// The sign changes of p(x + 1), or 2 where there are at least two: the
// shift of taylorVerschiebung finishes the coefficient of x^i in its i-th
// pass, and stops once two changes are among the finished ones (where the
// interval holds two zeros or more, often long before the end).
int wechselNachVerschiebung(std::vector<mpz_class>& p)
{
    const std::size_t n = p.size() - 1;
    int wechsel = 0;
    int vorher = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = n; i < n && j-- > i;)
            p[j] += p[j + 1];
        const int v = sgn(p[i]);
        if (v == 0)
            continue;
        if (vorher != 0 && v != vorher && ++wechsel >= 2)
            return 2;
        vorher = v;
    }
    return wechsel;
}

// Divides every coefficient by the largest power of two they share.
void zweierWeg(std::vector<mpz_class>& p)
{
    mp_bitcnt_t k = std::numeric_limits<mp_bitcnt_t>::max();
    for (const auto& c : p)
        if (c != 0)
            k = std::min(k, mpz_scan1(c.get_mpz_t(), 0));
    if (k > 0 && k != std::numeric_limits<mp_bitcnt_t>::max())
        for (auto& c : p)
            mpz_tdiv_q_2exp(c.get_mpz_t(), c.get_mpz_t(), k);
}

// z divided by (x - r) for a rational zero r = u/v of z: the quotient by
// the whole linear factor v*x - u, which has whole coefficients.
std::vector<mpz_class> ohneLinearfaktor(const std::vector<mpz_class>& z, const mpq_class& r)
{
    const mpz_class& u = r.get_num();
    const mpz_class& v = r.get_den();
    // z = (v*x - u) * q from the top: q[i-1] = (z[i] + u*q[i]) / v
    std::vector<mpz_class> q(z.size() - 1);
    for (std::size_t i = z.size() - 1; i >= 1; --i) {
        mpz_class t = z[i] + (i < q.size() ? mpz_class(u * q[i]) : mpz_class(0));
        mpz_divexact(q[i - 1].get_mpz_t(), t.get_mpz_t(), v.get_mpz_t());
    }
    return q;
}

// The dyadic number c * 2^e (e of either sign).
TDyadisch dyadisch(const mpz_class& c, long e)
{
    if (e >= 0) {
        mpz_class n;
        mpz_mul_2exp(n.get_mpz_t(), c.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
        return {n, 0};
    }
    return {c, static_cast<unsigned long>(-e)};
}

// Isolating intervals (a, b) of the real zeros of the square-free z
// (whole coefficients, degree at least 1, z(0) != 0), each holding exactly
// one zero, by Descartes' rule of signs with bisection: the zeros of q in
// (0, 1) are counted, up to an even number, by the sign changes of
// (y+1)^n * q(1/(y+1)); a count of 0 or 1 is exact. Zeros found exactly at
// a point of bisection go to exakt. Every step works in whole numbers.
// The words of the longest coefficient of p.
double laengsteWorte(const std::vector<mpz_class>& p)
{
    std::size_t w = 0;
    for (const auto& c : p)
        w = std::max(w, mpz_size(c.get_mpz_t()));
    return static_cast<double>(w);
}

// Charges a shift of q (n^2/2 additions of its longest coefficient) to
// aufwand; false once the budget is spent.
bool verschiebungBezahlen(const std::vector<mpz_class>& q, TAufwand* aufwand)
{
    if (aufwand == nullptr)
        return true;
    const double n = static_cast<double>(q.size());
    aufwand->rest -= n * n / 2 * (laengsteWorte(q) + 1);
    if (aufwand->rest < 0)
        aufwand->erschoepft = true;
    return !aufwand->erschoepft;
}

// The exponent m of a bound 2^m above the amount of every zero of z, not
// below mindestens: Fujiwara's 2 * max |z[n-i] / z[n]|^(1/i) with the sizes
// in bits (|c| < 2^bits(c), |z[n]| >= 2^(bits(z[n])-1)).
long schrankenExponent(const std::vector<mpz_class>& z, long mindestens = 0)
{
    const std::size_t n = z.size() - 1;
    long m = mindestens;
    const long fuehrend = static_cast<long>(bits(z.back()));
    for (std::size_t i = 1; i <= n; ++i) {
        if (z[n - i] == 0)
            continue;
        const long d = static_cast<long>(bits(z[n - i])) - fuehrend + 1;
        const long li = static_cast<long>(i);
        // ceil(d / i)
        const long e = d >= 0 ? (d + li - 1) / li : -((-d) / li);
        m = std::max(m, e + 1);
    }
    return m;
}

// The shifts the isolation below is sure to charge before it can end, told
// before any of them is done: on each side whose Descartes count is two or
// more, the whole side and its left half (2^g * q(y/2), made whole, which
// takes no shift to know; not counted where the midpoint is a zero and
// the half is divided by y - 1). Every node taken from the stack is
// charged before its test, and every node pushed is taken unless the
// budget runs out first.
double sichereVerschiebungen(const std::array<std::vector<mpz_class>, 2>& seiten)
{
    double summe = 0;
    const auto zweiVerschiebungen = [](const std::vector<mpz_class>& q) {
        const double n = static_cast<double>(q.size());
        return 2 * (n * n / 2 * (laengsteWorte(q) + 1));
    };
    for (const std::vector<mpz_class>& q : seiten) {
        if (vorzeichenWechsel(q) <= 1)
            continue;
        summe += zweiVerschiebungen(q);
        const std::size_t g = q.size() - 1;
        std::vector<mpz_class> links = q;
        mpz_class mitte = 0;
        for (std::size_t i = 0; i <= g; ++i) {
            mpz_mul_2exp(links[i].get_mpz_t(), links[i].get_mpz_t(), g - i);
            mitte += links[i];
        }
        if (mitte == 0)
            continue;
        zweierWeg(links);
        summe += zweiVerschiebungen(links);
    }
    return summe;
}

void isolieren(const std::vector<mpz_class>& z, std::vector<std::pair<TDyadisch, TDyadisch>>& intervalle,
               std::vector<mpq_class>& exakt, TAufwand* aufwand)
{
    const std::size_t n = z.size() - 1;
    const long m = schrankenExponent(z, std::numeric_limits<long>::min());
    // q(y) = z(seite * 2^m * y), made whole, for seite 1 and -1
    std::array<std::vector<mpz_class>, 2> seiten;
    for (std::size_t s = 0; s < 2; ++s) {
        std::vector<mpz_class>& q = seiten[s];
        q.assign(z.begin(), z.end());
        for (std::size_t i = 0; i <= n; ++i) {
            if (s == 1 && i % 2 == 1)
                q[i] = -q[i];
            const long e = m >= 0 ? m * static_cast<long>(i) : -m * static_cast<long>(n - i);
            mpz_mul_2exp(q[i].get_mpz_t(), q[i].get_mpz_t(), static_cast<mp_bitcnt_t>(e));
        }
        zweierWeg(q);
    }
    // A budget the isolation is sure to overrun is spent at once, without
    // the shifts of some tenths of a second (degree 1000 with coefficients
    // of 200 words) that would come to the same end: no zero.
    if (aufwand != nullptr) {
        const double sicher = sichereVerschiebungen(seiten);
        if (aufwand->rest - sicher < 0) {
            aufwand->rest -= sicher;
            aufwand->erschoepft = true;
            return;
        }
    }
    for (const int seite : {1, -1}) {
        std::vector<mpz_class> q = std::move(seiten[seite > 0 ? 0 : 1]);
        // Descartes' rule on z(seite * x) itself counts the zeros on this
        // side exactly where it counts 0 or 1 (binomials such as the
        // derivatives of x^2000-3*x^2+0,1), without a single shift
        const int aufDerSeite = vorzeichenWechsel(q);
        if (aufDerSeite <= 1) {
            if (aufDerSeite == 1) {
                TDyadisch a = dyadisch(mpz_class(0), 0);
                TDyadisch b = dyadisch(mpz_class(seite), m);
                if (seite < 0)
                    std::swap(a, b);
                intervalle.emplace_back(a, b);
            }
            continue;
        }
        struct TKnoten {
            std::vector<mpz_class> q;
            mpz_class c;
            long k;
        };
        // the zeros of q in (0, 1) stand for the zeros of z in
        // seite * 2^(m-k) * (c, c + 1); the whole side (k = 0), with two
        // sign changes or more, is halved without a test
        std::vector<TKnoten> stapel;
        stapel.push_back({std::move(q), mpz_class(0), 0});
        while (!stapel.empty()) {
            TKnoten k = std::move(stapel.back());
            stapel.pop_back();
            // (a test and a halving: two shifts)
            if (!verschiebungBezahlen(k.q, aufwand) || !verschiebungBezahlen(k.q, aufwand))
                return;
            int v = 2;
            if (k.k > 0) {
                std::vector<mpz_class> t(k.q.rbegin(), k.q.rend());
                v = wechselNachVerschiebung(t);
            }
            if (v == 0)
                continue;
            if (v == 1 || k.k > 100000) {
                TDyadisch a = dyadisch(mpz_class(seite * k.c), m - k.k);
                TDyadisch b = dyadisch(mpz_class(seite * (k.c + 1)), m - k.k);
                if (seite < 0)
                    std::swap(a, b);
                intervalle.emplace_back(a, b);
                continue;
            }
            const std::size_t g = k.q.size() - 1;
            // left half: 2^g * q(y/2); right half: that at y + 1
            std::vector<mpz_class> links = std::move(k.q);
            for (std::size_t i = 0; i <= g; ++i)
                mpz_mul_2exp(links[i].get_mpz_t(), links[i].get_mpz_t(), g - i);
            std::vector<mpz_class> rechts = links;
            taylorVerschiebung(rechts);
            if (rechts[0] == 0) {
                // the midpoint is a zero
                exakt.push_back(alsBruch(dyadisch(mpz_class(seite * (2 * k.c + 1)), m - k.k - 1)));
                rechts.erase(rechts.begin());
                links = ohneLinearfaktor(links, mpq_class(1));
            }
            zweierWeg(links);
            zweierWeg(rechts);
            if (rechts.size() >= 2)
                stapel.push_back({std::move(rechts), 2 * k.c + 1, k.k + 1});
            if (links.size() >= 2)
                stapel.push_back({std::move(links), 2 * k.c, k.k + 1});
        }
    }
}

// A zero of z in (a, b) among the convergents of the continued fraction
// of x, whose denominators divide z's leading coefficient.
std::optional<mpq_class> bruchImIntervall(const std::vector<mpz_class>& z, const mpq_class& a, const mpq_class& b,
                                          const mpq_class& x)
{
    const mpz_class fuehrend = abs(z.back());
    // p(-1)/q(-1) = 1/0, p(-2)/q(-2) = 0/1
    mpz_class p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    mpz_class zaehler = x.get_num(), nenner = x.get_den();
    // the denominators grow at least like the Fibonacci numbers, so the
    // loop ends after about 1,44 times the bits of the leading coefficient
    while (nenner != 0) {
        mpz_class t, rest;
        mpz_fdiv_qr(t.get_mpz_t(), rest.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
        const mpz_class p = t * p1 + p0;
        const mpz_class q = t * q1 + q0;
        if (q > fuehrend)
            break;
        const mpq_class k(p, q);
        if (k > a && k < b && mpz_divisible_p(fuehrend.get_mpz_t(), q.get_mpz_t()) != 0 && vorzeichen(z, k) == 0)
            return k;
        p0 = p1;
        q0 = q1;
        p1 = p;
        q1 = q;
        zaehler = nenner;
        nenner = rest;
    }
    return std::nullopt;
}

// floor(log2 |x|) for x not 0.
long log2Ganz(const mpq_class& x)
{
    long l = static_cast<long>(bits(x.get_num())) - static_cast<long>(bits(x.get_den()));
    // 2^(l-1) < |x| < 2^(l+1)
    mpq_class t = abs(x);
    if (l >= 0)
        mpq_div_2exp(t.get_mpq_t(), t.get_mpq_t(), static_cast<mp_bitcnt_t>(l));
    else
        mpq_mul_2exp(t.get_mpq_t(), t.get_mpq_t(), static_cast<mp_bitcnt_t>(-l));
    return t >= 1 ? l : l - 1;
}

// log2 |x| for a float x not 0, roughly (within 1).
long log2Float(const mpf_class& x)
{
    long e = 0;
    mpf_get_d_2exp(&e, x.get_mpf_t());
    return e;
}

// A guess at the zero of z in (lo, hi) (sign sb at hi) by Newton's method
// on floats of the given bits, from start, safeguarded by bisection of the
// float interval wherever a step would leave it or does not halve the step
// before (far from a zero that lies close to others Newton's method
// creeps). It stops once a step is below 2^(-relativ) of the guess and
// below 2^(-absolut), or once the value is below its rounding error (the
// sign is then not known; the caller sees from the returned sizes whether
// the bits sufficed). ableitung is z' at the guess, summe the sum of
// |z[i]| * |x|^i there, which bounds the rounding error. nullopt where it
// does not stop within twice the bits of steps.
std::optional<mpf_class> newtonSchaetzung(const std::vector<mpz_class>& z, mpf_class lo, mpf_class hi,
                                          const mpf_class& start, int sb, long relativ, long absolut,
                                          mp_bitcnt_t stellen, mpf_class& ableitung, mpf_class& summe)
{
    std::vector<mpf_class> k, betraege;
    k.reserve(z.size());
    betraege.reserve(z.size());
    for (const auto& c : z) {
        k.emplace_back(c, stellen);
        betraege.emplace_back(abs(c), 64);
    }
    // the rounding error of Horner's rule stays below 2n * 2^(-bits) * summe
    const long rauschen = static_cast<long>(bits(mpz_class(static_cast<unsigned long>(z.size())))) + 2 -
                          static_cast<long>(stellen);
    mpf_class x(start, stellen), w(0, stellen), d(0, stellen), schritt(0, stellen), neu(0, stellen);
    mpf_class betrag(0, 64);
    mpf_class vorher(hi - lo, stellen);
    mpf_class letzter(vorher, stellen);
    for (mp_bitcnt_t i = 0; i < 2 * stellen + 200; ++i) {
        w = k.back();
        d = 0;
        betrag = abs(x);
        summe = betraege.back();
        for (std::size_t j = k.size() - 1; j-- > 0;) {
            d = d * x + w;
            w = w * x + k[j];
            summe = summe * betrag + betraege[j];
        }
        ableitung = d;
        const int sw = sgn(w);
        if (sw == 0 || log2Float(w) < log2Float(summe) + rauschen)
            return x;
        if (sw == sb)
            hi = x;
        else
            lo = x;
        bool newton = d != 0;
        if (newton) {
            schritt = w / d;
            neu = x - schritt;
            newton = neu > lo && neu < hi && abs(schritt) * 2 <= abs(vorher);
        }
        if (!newton) {
            neu = (lo + hi) / 2;
            schritt = x - neu;
        }
        vorher = letzter;
        letzter = schritt;
        x = neu;
        if (schritt == 0 ||
            (x != 0 && log2Float(schritt) < log2Float(x) - relativ && log2Float(schritt) < -absolut))
            return x;
    }
    return std::nullopt;
}

// A guess at the zero of the square-free z in (a, b) (of sign sb at b)
// within 2^(-dExp-2), dExp the larger of genauigkeit + 2 - log2 |zero| and
// mindestD: the guess of newtonSchaetzung on floats with as many bits as
// its rounding error needs for that. nullopt where the floats do not get
// there (a zero of z' beside the zero, or more than a million bits).
std::optional<mpf_class> schaetzung(const std::vector<mpz_class>& z, const TDyadisch& a, const TDyadisch& b, int sb,
                                    long mindestD, long& dExp)
{
    const mpq_class qa = alsBruch(a), qb = alsBruch(b);
    const mpq_class groesser = std::max(abs(qa), abs(qb));
    const long eAB = groesser == 0 ? 0 : log2Ganz(groesser);
    const long n = static_cast<long>(bits(mpz_class(static_cast<unsigned long>(z.size()))));
    mp_bitcnt_t stellen = static_cast<mp_bitcnt_t>(std::max(genauigkeit + 8, mindestD + eAB) + 128);
    mpf_class ableitung, summe;
    mpf_class x(mpq_class((qa + qb) / 2), stellen);
    for (int versuch = 0;; ++versuch) {
        // a retry with more bits starts from the guess before
        const mpf_class lo(qa, stellen), hi(qb, stellen);
        if (!(x > lo && x < hi))
            x = (lo + hi) / 2;
        const auto g = newtonSchaetzung(z, lo, hi, mpf_class(x, stellen), sb, genauigkeit + 8, mindestD + 4,
                                        stellen, ableitung, summe);
        if (!g)
            return std::nullopt;
        x.set_prec(stellen);
        x = *g;
        if (x == 0 || ableitung == 0)
            return std::nullopt;
        dExp = std::max(genauigkeit + 2 - log2Float(x), mindestD);
        // the float values' error, about |z| * 2^(-bits) * summe, below
        // the value |z'| * 2^(-dExp) beside the zero
        const long noetig = log2Float(summe) - log2Float(ableitung) + dExp + 2 * n + 32;
        if (noetig <= static_cast<long>(stellen))
            return x;
        if (versuch == 2 || noetig > (1L << 20))
            return std::nullopt;
        stellen = static_cast<mp_bitcnt_t>(noetig + 64);
    }
}

// Narrows (a, b), which holds the one zero of the square-free z there (of
// sign sb at b, -sb at a), to a width of 2^(1-dExp) around the guess of
// schaetzung. The new ends are taken only where their exact signs show the
// zero between them. Where they don't, (a, b) still shrinks to the side
// the signs show; false then. A zero hit by an end exactly goes to
// treffer.
bool newtonEingrenzen(const std::vector<mpz_class>& z, TDyadisch& a, TDyadisch& b, int sb, long mindestD,
                      std::optional<mpq_class>& treffer)
{
    long dExp = 0;
    const std::optional<mpf_class> x = schaetzung(z, a, b, sb, mindestD, dExp);
    if (!x)
        return false;
    const mpq_class qa = alsBruch(a), qb = alsBruch(b);
    // x to a whole multiple of 2^(-dExp-2), the new ends 4 such steps aside
    const long kBits = dExp + 2;
    mpf_class skaliert(*x, x->get_prec());
    if (kBits >= 0)
        mpf_mul_2exp(skaliert.get_mpf_t(), skaliert.get_mpf_t(), static_cast<mp_bitcnt_t>(kBits));
    else
        mpf_div_2exp(skaliert.get_mpf_t(), skaliert.get_mpf_t(), static_cast<mp_bitcnt_t>(-kBits));
    const mpz_class m(skaliert);
    const TDyadisch l = dyadisch(mpz_class(m - 4), -kBits), r = dyadisch(mpz_class(m + 4), -kBits);
    const mpq_class ql = alsBruch(l), qr = alsBruch(r);
    if (!(ql > qa && qr < qb))
        return false;
    const int sl = vorzeichen(z, l);
    if (sl == 0) {
        treffer = ql;
        return true;
    }
    if (sl == sb) {
        // the zero lies left of l
        b = l;
        return false;
    }
    a = l;
    const int sr = vorzeichen(z, r);
    if (sr == 0) {
        treffer = qr;
        return true;
    }
    if (sr != sb) {
        a = r;
        return false;
    }
    b = r;
    return true;
}


// Zeros of a polynomial with few terms, such as 3*x^2000-2*x^1500+x^7-5,
// or of one that has few terms in x - s, such as (x-0,7)^1000-x, where
// Descartes' rule would shift the whole dense polynomial many times. A
// polynomial z with z(0) != 0 is monotone between two neighbouring
// positive zeros of z', and z' divided by its power of y has one term
// fewer: the positive zeros of z are isolated between those of z', found
// the same way, down to a single term. Each zero c of z' is narrowed
// until z has one sign on its whole interval, shown exactly by
// |z(m)| > sup|z'| * w/2 at the midpoint m of an interval of width w (the
// supremum bounded by the sum of the terms' amounts); then z changes its
// sign between two such intervals at most once, and exact signs at their
// ends decide it. A multiple zero never gets such an interval: the path
// then gives up and the dense one works.

// The narrowing of a zero stops at so many bits below its interval's
// width; beyond it the exact values grow to degree times as many bits.
constexpr long duennBitGrenze = 4096;

// The zero x of the square-free factor h (isolated in [links; rechts],
// which is [x; x] for a rational x) with its multiplicity.
TReelleWurzel wurzelDesFaktors(const TPolynomQ& h, int vielfachheit, const mpq_class& x, bool rational,
                               const mpq_class& links, const mpq_class& rechts)
{
    TReelleWurzel w;
    w.x = x;
    w.rational = rational;
    w.vielfachheit = vielfachheit;
    w.gerundet = gerundet(x);
    w.faktor = h;
    w.links = links;
    w.rechts = rechts;
    return w;
}

int termAnzahl(const std::vector<mpz_class>& z)
{
    return static_cast<int>(std::count_if(z.begin(), z.end(), [](const mpz_class& c) { return c != 0; }));
}

// Charges an exact value of z at a point of the given bits: each term
// multiplies numbers of up to deg(z) * bits bits.
bool auswertungBezahlen(const std::vector<mpz_class>& z, std::size_t stellenBits, TAufwand* aufwand)
{
    if (aufwand == nullptr)
        return true;
    const double worte = (static_cast<double>(z.size()) * static_cast<double>(stellenBits + 1)) / 64 +
                         laengsteWorte(z) + 1;
    aufwand->rest -= 4 * termAnzahl(z) * worte;
    if (aufwand->rest < 0)
        aufwand->erschoepft = true;
    return !aufwand->erschoepft;
}

// The sum of c[i] * u^i * 2^(k*(d-i)), d = deg c, over the c[i] that are
// not 0 (Horner's rule with a gap of r terms taken as u^r at once).
mpz_class hornerWert(const std::vector<mpz_class>& c, const mpz_class& u, unsigned long k)
{
    if (c.empty())
        return 0;
    const std::size_t d = c.size() - 1;
    mpz_class acc = c.back(), t;
    std::size_t oben = d;
    for (std::size_t i = d; i-- > 0;) {
        if (c[i] == 0)
            continue;
        mpz_pow_ui(t.get_mpz_t(), u.get_mpz_t(), oben - i);
        acc *= t;
        mpz_mul_2exp(t.get_mpz_t(), c[i].get_mpz_t(), k * (d - i));
        acc += t;
        oben = i;
    }
    mpz_pow_ui(t.get_mpz_t(), u.get_mpz_t(), oben);
    return acc * t;
}


bool kleiner(const TDyadisch& a, const TDyadisch& b)
{
    return alsBruch(a) < alsBruch(b);
}

// A guess at the one zero of z in (lo, hi) (sign sb at hi) by Newton's
// method on floats over the terms that are not 0, safeguarded by
// bisection; only a guess: the caller confirms it by exact signs.
mpf_class newtonDuenn(const std::vector<mpz_class>& z, mpf_class lo, mpf_class hi, int sb, mp_bitcnt_t stellen)
{
    std::vector<std::pair<unsigned long, mpf_class>> terme;
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i] != 0)
            terme.emplace_back(static_cast<unsigned long>(i), mpf_class(z[i], stellen));
    mpf_class x((lo + hi) / 2, stellen), w(0, stellen), d(0, stellen), t(0, stellen), neu(0, stellen);
    mpf_class vorher(hi - lo, stellen);
    for (mp_bitcnt_t i = 0; i < stellen + 100; ++i) {
        w = 0;
        d = 0;
        for (const auto& [k, a] : terme) {
            if (k == 0) {
                w += a;
                continue;
            }
            mpf_pow_ui(t.get_mpf_t(), x.get_mpf_t(), k - 1);
            t *= a;
            d += t * static_cast<double>(k);
            w += t * x;
        }
        const int sw = sgn(w);
        if (sw == 0)
            return x;
        if (sw == sb)
            hi = x;
        else
            lo = x;
        bool newton = d != 0;
        if (newton) {
            neu = x - w / d;
            newton = neu > lo && neu < hi && abs(neu - x) * 2 <= vorher;
        }
        if (!newton)
            neu = (lo + hi) / 2;
        vorher = abs(neu - x);
        x = neu;
        if (vorher == 0 || (x != 0 && log2Float(vorher) < log2Float(x) - static_cast<long>(stellen) + 8))
            return x;
    }
    return x;
}

// Narrows (a, b), in which z changes its sign once (sb at b, -sb at a,
// neither end a zero), until genug(a, b) holds; a zero met exactly at a
// dyadic point goes to treffer (a and b are then that point). false where
// the work or duennBitGrenze runs out.
template <class TGenug>
bool eingrenzenDuenn(const std::vector<mpz_class>& z, TDyadisch& a, TDyadisch& b, int sb, TGenug genug,
                     TAufwand* aufwand)
{
    const auto treffer = [&](const TDyadisch& c) {
        a = c;
        b = c;
        return true;
    };
    const long gradBits = static_cast<long>(bits(mpz_class(static_cast<unsigned long>(z.size()))));
    for (int runde = 0; runde < 200; ++runde) {
        if (genug(a, b))
            return true;
        const mpq_class qa = alsBruch(a), qb = alsBruch(b);
        const long lw = log2Ganz(mpq_class(qb - qa));
        const mpq_class groesser = std::max(abs(qa), abs(qb));
        const long lx = groesser == 0 ? 0 : log2Ganz(groesser);
        // Newton's method doubles the bits of the width
        const long ziel = std::max(-lw + 16, -2 * lw + 32);
        if (ziel - std::min(lx, 0L) > duennBitGrenze)
            return false;
        const auto stellen = static_cast<mp_bitcnt_t>(ziel + std::max(lx, 0L) + gradBits + 64);
        const mpf_class x = newtonDuenn(z, mpf_class(qa, stellen), mpf_class(qb, stellen), sb, stellen);
        mpf_class skaliert(x, stellen);
        mpf_mul_2exp(skaliert.get_mpf_t(), skaliert.get_mpf_t(), static_cast<mp_bitcnt_t>(ziel));
        const mpz_class m(skaliert);
        const TDyadisch l = dyadisch(mpz_class(m - 1), -ziel), r = dyadisch(mpz_class(m + 2), -ziel);
        bool eng = false;
        if (kleiner(a, l) && kleiner(r, b)) {
            if (!auswertungBezahlen(z, bits(l.n), aufwand) || !auswertungBezahlen(z, bits(r.n), aufwand))
                return false;
            const int sl = vorzeichen(z, l);
            if (sl == 0)
                return treffer(l);
            const int sr = vorzeichen(z, r);
            if (sr == 0)
                return treffer(r);
            if (sl != sb && sr == sb) {
                a = l;
                b = r;
                eng = true;
            } else if (sl == sb) {
                b = l;
            } else {
                a = r;
            }
        }
        // where the guess missed, a few halvings bring its start closer
        for (int i = 0; !eng && i < 8; ++i) {
            const TDyadisch c = mitte(a, b);
            if (!auswertungBezahlen(z, bits(c.n), aufwand))
                return false;
            const int sc = vorzeichen(z, c);
            if (sc == 0)
                return treffer(c);
            (sc == sb ? b : a) = c;
        }
    }
    return false;
}

// The positive zeros of z (z[0] != 0), ascending, as intervals (a, b)
// with opposite signs of z at their ends, neither a zero, and one zero
// between; nullopt where the work runs out or a zero of z or of a
// polynomial below it is multiple.
std::optional<std::vector<std::pair<TDyadisch, TDyadisch>>> positiveNullstellen(const std::vector<mpz_class>& z,
                                                                                 TAufwand* aufwand)
{
    std::vector<std::pair<TDyadisch, TDyadisch>> ergebnis;
    if (termAnzahl(z) <= 1)
        return ergebnis;
    // z' divided by its power of y, and the amounts of z' for the bound of
    // its supremum
    std::vector<mpz_class> d, betraege;
    for (std::size_t i = 1; i < z.size(); ++i) {
        d.push_back(z[i] * static_cast<unsigned long>(i));
        betraege.push_back(abs(d.back()));
    }
    std::size_t j = 0;
    while (d[j] == 0)
        ++j;
    d.erase(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(j));
    zweierWeg(d);
    auto kritisch = positiveNullstellen(d, aufwand);
    if (!kritisch)
        return std::nullopt;
    // z has one sign on [a, b] once 2 * |z(m)| > sup|z'| * (b - a), all
    // taken as whole numbers at the denominator 2^k of the midpoint
    const auto eineVorzeichen = [&](const TDyadisch& a, const TDyadisch& b) {
        const unsigned long k = std::max(a.k, b.k) + 1;
        mpz_class na, nb;
        mpz_mul_2exp(na.get_mpz_t(), a.n.get_mpz_t(), k - a.k);
        mpz_mul_2exp(nb.get_mpz_t(), b.n.get_mpz_t(), k - b.k);
        const mpz_class nm = (na + nb) / 2;
        if (!auswertungBezahlen(z, bits(nb), aufwand) || !auswertungBezahlen(z, bits(nb), aufwand))
            return false;
        const mpz_class wert = abs(hornerWert(z, nm, k));
        const mpz_class schranke = hornerWert(betraege, std::max(abs(na), abs(nb)), k);
        return 2 * wert > schranke * (nb - na);
    };
    for (auto [a, b] : *kritisch) {
        const int sb = vorzeichen(d, b);
        bool erschoepft = false;
        const auto genug = [&](const TDyadisch& l, const TDyadisch& r) {
            if (aufwand != nullptr && aufwand->erschoepft) {
                erschoepft = true;
                return true;
            }
            return eineVorzeichen(l, r);
        };
        if (!eingrenzenDuenn(d, a, b, sb, genug, aufwand) || erschoepft)
            return std::nullopt;
        // a zero of z' met exactly: z must not vanish there
        if (alsBruch(a) == alsBruch(b) && vorzeichen(z, a) == 0)
            return std::nullopt;
        ergebnis.emplace_back(a, b);
    }
    // between 0, the intervals of the zeros of z' and the bound, z is
    // monotone: a zero where its signs at the ends differ
    std::vector<std::pair<TDyadisch, TDyadisch>> luecken;
    TDyadisch links = dyadisch(mpz_class(0), 0);
    const TDyadisch schranke = dyadisch(mpz_class(1), schrankenExponent(z));
    for (const auto& [a, b] : ergebnis) {
        luecken.emplace_back(links, a);
        links = b;
    }
    luecken.emplace_back(links, schranke);
    ergebnis.clear();
    for (const auto& [a, b] : luecken) {
        if (!kleiner(a, b))
            continue;
        if (!auswertungBezahlen(z, bits(b.n), aufwand))
            return std::nullopt;
        const int sa = vorzeichen(z, a), sb = vorzeichen(z, b);
        if (sa == 0 || sb == 0)
            return std::nullopt;
        if (sa != sb)
            ergebnis.emplace_back(a, b);
    }
    return ergebnis;
}

// The zeros of the factor h (degree above duennAbGrad) where it has few
// terms in x - s for s = 0 or the s that takes away the term of degree
// deg h - 1; false (ergebnis unchanged) where it has not, or where the
// path gives up.
bool duenneWurzeln(const TPolynomQ& h, int vielfachheit, std::vector<TReelleWurzel>& ergebnis, TAufwand* aufwand,
                   const std::optional<std::pair<mpq_class, TPolynomQ>>& verschoben = std::nullopt)
{
    std::vector<mpz_class> z = ganzzahlig(verschoben ? verschoben->second : h);
    const std::size_t n = z.size() - 1;
    mpq_class s = verschoben ? verschoben->first : mpq_class(0);
    if (termAnzahl(z) > duennTermGrenze) {
        if (z[n - 1] == 0)
            return false;
        s = mpq_class(-z[n - 1], z[n] * static_cast<unsigned long>(n));
        s.canonicalize();
        // z(y + p/q) * q^n = w(q*y + p) with w(t) = q^n * z(t/q): the
        // shift of w by p (n^2/2 products with p), then y = t/q
        const mpz_class& p = s.get_num();
        const mpz_class& q = s.get_den();
        if (aufwand != nullptr) {
            aufwand->rest -= verschiebungsAufwand(h, s);
            if (aufwand->rest < 0) {
                aufwand->erschoepft = true;
                return false;
            }
        }
        mpz_class qPotenz = 1;
        for (std::size_t i = n + 1; i-- > 0;) {
            z[i] *= qPotenz;
            qPotenz *= q;
        }
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = n; j-- > i;)
                mpz_addmul(z[j].get_mpz_t(), p.get_mpz_t(), z[j + 1].get_mpz_t());
        qPotenz = 1;
        for (auto& c : z) {
            c *= qPotenz;
            qPotenz *= q;
        }
        primitiv(z);
        if (termAnzahl(z) > duennTermGrenze)
            return false;
    }
    std::vector<TReelleWurzel> neu;
    const auto fertig = [&](const mpq_class& x, bool rational, const mpq_class& links, const mpq_class& rechts) {
        neu.push_back(wurzelDesFaktors(h, vielfachheit, x, rational, links, rechts));
    };
    // the zero y = 0 with its multiplicity
    std::size_t j = 0;
    while (z[j] == 0)
        ++j;
    if (j > 0) {
        fertig(s, true, s, s);
        neu.back().vielfachheit = vielfachheit * static_cast<int>(j);
        z.erase(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(j));
    }
    const mpz_class fuehrend = abs(z.back());
    for (const int seite : {1, -1}) {
        std::vector<mpz_class> zs = z;
        if (seite < 0)
            for (std::size_t i = 1; i < zs.size(); i += 2)
                zs[i] = -zs[i];
        const auto intervalle = positiveNullstellen(zs, aufwand);
        if (!intervalle)
            return false;
        // the ends in x, ascending
        const auto xEnden = [&](const TDyadisch& a, const TDyadisch& b) {
            mpq_class l = s + seite * alsBruch(a), r = s + seite * alsBruch(b);
            if (seite < 0)
                std::swap(l, r);
            return std::pair(l, r);
        };
        // every digit of the rounded zero is right once both ends round
        // alike; narrower than 1/(4 * lead^2) the interval holds at most
        // one fraction whose denominator divides the leading coefficient,
        // a convergent of any point in it
        const auto genug = [&](const TDyadisch& a, const TDyadisch& b) {
            const auto [l, r] = xEnden(a, b);
            mpq_class w = r - l;
            mpq_mul_2exp(w.get_mpq_t(), w.get_mpq_t(), static_cast<mp_bitcnt_t>(genauigkeit));
            if (w > std::max(abs(l), abs(r)) || gerundet(l) != gerundet(r))
                return false;
            const mpq_class wy = (alsBruch(b) - alsBruch(a)) * 4 * fuehrend * fuehrend;
            return wy < 1;
        };
        for (auto [a, b] : *intervalle) {
            const int sb = vorzeichen(zs, b);
            if (!eingrenzenDuenn(zs, a, b, sb, genug, aufwand))
                return false;
            if (alsBruch(a) == alsBruch(b)) {
                const mpq_class x = s + seite * alsBruch(a);
                fertig(x, true, x, x);
                continue;
            }
            const auto [l, r] = xEnden(a, b);
            const mpq_class ya = alsBruch(a), yb = alsBruch(b);
            if (const auto bruch = bruchImIntervall(zs, ya, yb, mpq_class((ya + yb) / 2))) {
                const mpq_class x = s + seite * *bruch;
                fertig(x, true, x, x);
                continue;
            }
            fertig(mpq_class((l + r) / 2), false, l, r);
        }
    }
    for (auto& w : neu)
        ergebnis.push_back(std::move(w));
    return true;
}

}  // namespace

std::optional<mpq_class> duenneVerschiebung(const TPolynomQ& p)
{
    const std::vector<mpz_class> z = ganzzahlig(p);
    if (termAnzahl(z) <= duennTermGrenze)
        return mpq_class(0);
    const std::size_t n = z.size() - 1;
    if (z[n - 1] == 0)
        return std::nullopt;
    mpq_class s(-z[n - 1], z[n] * static_cast<unsigned long>(n));
    s.canonicalize();
    // p(x + s) modulo the prime 2^61 - 1, where s's denominator is not 0
    constexpr std::uint64_t prim = (std::uint64_t(1) << 61) - 1;
    const std::uint64_t nenner = mpz_fdiv_ui(s.get_den_mpz_t(), prim);
    if (nenner == 0)
        return std::nullopt;
    std::uint64_t e = prim - 2, inv = 1, b = nenner;
    const auto mal = [](std::uint64_t x, std::uint64_t y) {
        return static_cast<std::uint64_t>(static_cast<unsigned __int128>(x) * y % prim);
    };
    for (; e > 0; e >>= 1) {
        if (e & 1)
            inv = mal(inv, b);
        b = mal(b, b);
    }
    const std::uint64_t sm = mal(mpz_fdiv_ui(s.get_num_mpz_t(), prim), inv);
    std::vector<std::uint64_t> r;
    r.reserve(z.size());
    for (const auto& c : z)
        r.push_back(mpz_fdiv_ui(c.get_mpz_t(), prim));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = n; j-- > i;)
            r[j] = (r[j] + mal(sm, r[j + 1])) % prim;
    const auto terme = std::count_if(r.begin(), r.end(), [](std::uint64_t c) { return c != 0; });
    if (terme > duennTermGrenze)
        return std::nullopt;
    return s;
}

double verschiebungsAufwand(const TPolynomQ& p, const mpq_class& s)
{
    if (s == 0)
        return 0;
    const double n = static_cast<double>(p.size());
    const std::vector<mpz_class> z = ganzzahlig(p);
    return n * n / 2 *
           (laengsteWorte(z) + n * static_cast<double>(bits(s.get_num()) + bits(s.get_den())) / 64 + 1);
}

// The zeros of the square-free polynomial h (degree at least 1).
void wurzelnDesFaktors(const TPolynomQ& h, int vielfachheit, std::vector<TReelleWurzel>& ergebnis,
                       TAufwand* aufwand)
{
    const auto fertig = [&](const mpq_class& x, bool rational, const mpq_class& links, const mpq_class& rechts) {
        ergebnis.push_back(wurzelDesFaktors(h, vielfachheit, x, rational, links, rechts));
    };
    if (h.size() == 2) {
        const mpq_class x = -h[0] / h[1];
        fertig(x, true, x, x);
        return;
    }
    std::vector<mpz_class> z = ganzzahlig(h);
    // A zero at 0 or at the midpoint of an interval the isolation splits is
    // exact; it is divided out, so that no end of an isolating interval is a
    // zero of what the bisection below works on.
    std::vector<mpq_class> exakt;
    if (z[0] == 0) {
        exakt.emplace_back(0);
        z.erase(z.begin());
    }
    std::vector<std::pair<TDyadisch, TDyadisch>> intervalle;
    if (z.size() >= 2)
        isolieren(z, intervalle, exakt, aufwand);
    if (aufwand != nullptr && aufwand->erschoepft)
        return;

    for (const mpq_class& r : exakt) {
        fertig(r, true, r, r);
        if (r != 0)
            z = ohneLinearfaktor(z, r);
    }
    const mpz_class& fuehrend = z.back();
    // A rational zero p/q in lowest terms has q dividing the leading
    // coefficient L. With a small L every candidate j/L in an interval
    // narrower than 1/L is tried (Newton's method narrows it so far at
    // once). With a large one (a dense polynomial of decimals) two such
    // fractions lie at least 1/L^2 apart, so that within 1/(4*L^2) of a
    // guess at the zero there is at most one of them, and it is a
    // convergent of the guess: the convergents of a guess on floats are
    // tried, whatever the denominator. A candidate counts only by its
    // exact value, so a poor guess could miss a rational zero (it is then
    // refined like an irrational one) but never invent one.
    const bool wenigeKandidaten = bits(fuehrend) <= 64;
    const long mindestD = wenigeKandidaten ? static_cast<long>(bits(fuehrend)) + 2
                                           : std::numeric_limits<long>::min() / 4;
    for (auto [a, b] : intervalle) {
        const int sb = vorzeichen(z, b);
        if (sb == 0) {
            fertig(alsBruch(b), true, alsBruch(b), alsBruch(b));
            continue;
        }
        bool rationalGeprueft = !wenigeKandidaten;
        bool gefunden = false;
        bool newtonFertig = false;
        for (int schritt = 0; schritt < schrittGrenze && !gefunden; ++schritt) {
            // A rational zero p/q in lowest terms has q dividing the leading
            // coefficient: once the interval is narrower than 1/|lead|, it
            // holds at most one candidate j/|lead|.
            if (!rationalGeprueft) {
                mpq_class breite = alsBruch(b) - alsBruch(a);
                breite *= abs(fuehrend);
                if (breite < 1) {
                    rationalGeprueft = true;
                    const mpq_class l = alsBruch(a) * abs(fuehrend);
                    mpz_class j;
                    mpz_fdiv_q(j.get_mpz_t(), l.get_num_mpz_t(), l.get_den_mpz_t());
                    for (int d = 0; d < 3 && !gefunden; ++d, ++j) {
                        mpq_class kandidat(j, abs(fuehrend));
                        kandidat.canonicalize();
                        if (kandidat > alsBruch(a) && kandidat < alsBruch(b) && vorzeichen(z, kandidat) == 0) {
                            fertig(kandidat, true, kandidat, kandidat);
                            gefunden = true;
                        }
                    }
                    if (gefunden)
                        break;
                }
            }
            // every digit of the rounded zero is right once both ends of
            // its interval round alike
            if (rationalGeprueft && schmal(a, b) && gerundet(alsBruch(a)) == gerundet(alsBruch(b))) {
                if (!wenigeKandidaten) {
                    const mpq_class ql = alsBruch(a), qr = alsBruch(b);
                    long dExp = 0;
                    const auto x = schaetzung(z, a, b, sb, 2 * static_cast<long>(bits(fuehrend)) + 2, dExp);
                    const mpq_class stelle = x ? mpq_class(*x) : mpq_class(mpq_class(ql + qr) / 2);
                    if (const auto r = bruchImIntervall(z, ql, qr, stelle)) {
                        fertig(*r, true, *r, *r);
                        gefunden = true;
                    }
                }
                break;
            }
            // Newton's method first, and again now and then where the
            // bisection has brought its start closer (each bisection step
            // costs an exact value, the narrowing by Newton's method two)
            if (!newtonFertig && schritt % 32 == 0) {
                // (Newton's method on floats and two exact signs)
                if (!auswertungBezahlen(z, 4 * (bits(a.n) + bits(b.n)) + 64, aufwand))
                    return;
                std::optional<mpq_class> treffer;
                newtonFertig = newtonEingrenzen(z, a, b, sb, mindestD, treffer);
                if (treffer) {
                    fertig(*treffer, true, *treffer, *treffer);
                    gefunden = true;
                }
                continue;
            }
            const TDyadisch c = mitte(a, b);
            if (!auswertungBezahlen(z, bits(c.n), aufwand))
                return;
            const int sc = vorzeichen(z, c);
            if (sc == 0) {
                fertig(alsBruch(c), true, alsBruch(c), alsBruch(c));
                gefunden = true;
            } else if (sc == sb) {
                b = c;
            } else {
                a = c;
            }
        }
        if (!gefunden)
            fertig(alsBruch(mitte(a, b)), false, alsBruch(a), alsBruch(b));
    }
}

// The Sturm sequence's count of the zeros of the square-free g in (a, b].
int wurzelnIn(const TPolynomQ& g, const mpq_class& a, const mpq_class& b)
{
    const auto folge = sturmFolge(g);
    return wechsel(folge, a) - wechsel(folge, b);
}

}  // namespace exaktesPolynomIntern

using namespace exaktesPolynomIntern;
using polynomQ::normiert;
using polynomQ::quotient;

std::vector<TReelleWurzel> reelleWurzeln(const TPolynomQ& p, TAufwand* aufwand)
{
    std::vector<TReelleWurzel> ergebnis;
    if (gradQ(p) < 1)
        return ergebnis;
    if (gradQ(p) > duennAbGrad && duenneWurzeln(normiert(p), 1, ergebnis, aufwand)) {
        std::sort(ergebnis.begin(), ergebnis.end(),
                  [](const TReelleWurzel& u, const TReelleWurzel& v) { return u.x < v.x; });
        return ergebnis;
    }
    if (aufwand != nullptr && aufwand->erschoepft)
        return ergebnis;
    const auto faktoren = quadratfreieFaktoren(p, aufwand);
    if (aufwand != nullptr && aufwand->erschoepft)
        return ergebnis;
    for (const auto& [a, i] : faktoren)
        wurzelnDesFaktors(a, i, ergebnis, aufwand);
    if (aufwand != nullptr && aufwand->erschoepft)
        ergebnis.clear();
    std::sort(ergebnis.begin(), ergebnis.end(),
              [](const TReelleWurzel& u, const TReelleWurzel& v) { return u.x < v.x; });
    return ergebnis;
}

std::vector<TReelleWurzel> reelleWurzeln(const TPolynomProdukt& p, TAufwand* aufwand)
{
    std::vector<TReelleWurzel> ergebnis;
    if (gradQ(p) < 1)
        return ergebnis;
    // one factor of high degree with few terms
    if (p.faktoren.size() == 1 && gradQ(p.faktoren[0].first) > duennAbGrad &&
        duenneWurzeln(p.faktoren[0].first, p.faktoren[0].second, ergebnis, aufwand,
                      p.faktoren[0].second == 1 ? p.verschoben : std::nullopt)) {
        std::sort(ergebnis.begin(), ergebnis.end(),
                  [](const TReelleWurzel& u, const TReelleWurzel& v) { return u.x < v.x; });
        return ergebnis;
    }
    if (aufwand != nullptr && aufwand->erschoepft)
        return ergebnis;
    // The square-free parts of every factor with their multiplicities in
    // p, split until no two share a zero: a zero common to two of them is
    // one zero whose multiplicities add up.
    std::vector<std::pair<TPolynomQ, int>> teile;
    for (const auto& [f, a] : p.faktoren)
        for (const auto& [s, i] : quadratfreieFaktoren(f, aufwand))
            teile.emplace_back(s, i * a);
    if (aufwand != nullptr && aufwand->erschoepft)
        return {};
    bool geteilt = true;
    while (geteilt) {
        geteilt = false;
        for (std::size_t i = 0; i < teile.size() && !geteilt; ++i)
            for (std::size_t j = i + 1; j < teile.size() && !geteilt; ++j) {
                if (sicherTeilerfremd(teile[i].first, teile[j].first, aufwand))
                    continue;
                const TPolynomQ g = ggT(teile[i].first, teile[j].first, aufwand);
                if (aufwand != nullptr && aufwand->erschoepft)
                    return {};
                if (gradQ(g) < 1)
                    continue;
                const int m = teile[i].second + teile[j].second;
                teile[i].first = quotient(teile[i].first, g);
                teile[j].first = quotient(teile[j].first, g);
                teile.emplace_back(g, m);
                teile.erase(std::remove_if(teile.begin(), teile.end(),
                                           [](const auto& t) { return gradQ(t.first) < 1; }),
                            teile.end());
                geteilt = true;
            }
    }
    for (const auto& [s, m] : teile)
        wurzelnDesFaktors(s, m, ergebnis, aufwand);
    if (aufwand != nullptr && aufwand->erschoepft)
        ergebnis.clear();
    std::sort(ergebnis.begin(), ergebnis.end(),
              [](const TReelleWurzel& u, const TReelleWurzel& v) { return u.x < v.x; });
    return ergebnis;
}

namespace {

// p divided by its power of x.
TPolynomQ ohneXPotenz(const TPolynomQ& p)
{
    std::size_t k = 0;
    while (k + 1 < p.size() && p[k] == 0)
        ++k;
    return TPolynomQ(p.begin() + static_cast<std::ptrdiff_t>(k), p.end());
}

}  // namespace

bool gleicheWurzel(const TReelleWurzel& a, const TReelleWurzel& b)
{
    if (a.rational && b.rational)
        return a.x == b.x;
    // a rational one lies in the other's interval and is a zero of its
    // factor: it is the one zero of the factor there
    if (a.rational || b.rational) {
        const TReelleWurzel& r = a.rational ? a : b;
        const TReelleWurzel& w = a.rational ? b : a;
        return r.x > w.links && r.x <= w.rechts && vorzeichenQ(w.faktor, r.x) == 0;
    }
    const mpq_class& links = std::max(a.links, b.links);
    const mpq_class& rechts = std::min(a.rechts, b.rechts);
    if (!(links < rechts))
        return false;
    if (a.faktor == b.faktor) {
        // the overlap lies in either interval, which holds one simple zero
        // of the factor: the zero is in it where the factor changes its
        // sign over it
        const int sl = vorzeichenQ(a.faktor, links), sr = vorzeichenQ(a.faktor, rechts);
        return sr == 0 || (sl != 0 && sl != sr);
    }
    const TPolynomQ fa = ohneXPotenz(a.faktor), fb = ohneXPotenz(b.faktor);
    if (gradQ(fa) < 1 || gradQ(fb) < 1 || sicherTeilerfremd(fa, fb))
        return false;
    const TPolynomQ g = ggT(fa, fb);
    return gradQ(g) >= 1 && wurzelnIn(g, links, rechts) > 0;
}

bool istWurzelVon(const TReelleWurzel& w, const TPolynomQ& p)
{
    if (w.rational || gradQ(p) < 1)
        return vorzeichenQ(p, w.x) == 0;
    if (w.faktor == polynomQ::normiert(p))
        return true;
    // an irrational zero is not 0: the powers of x go first (the
    // derivatives of a sparse sum share a high one)
    const TPolynomQ f = ohneXPotenz(w.faktor), q = ohneXPotenz(p);
    if (gradQ(f) < 1 || gradQ(q) < 1)
        return false;
    if (sicherTeilerfremd(f, q))
        return false;
    const TPolynomQ g = ggT(f, q);
    return gradQ(g) >= 1 && wurzelnIn(g, w.links, w.rechts) > 0;
}

bool istWurzelVon(const TReelleWurzel& w, const TPolynomProdukt& p)
{
    if (p.faktor == 0)
        return true;
    return std::any_of(p.faktoren.begin(), p.faktoren.end(),
                       [&w](const auto& f) { return istWurzelVon(w, f.first); });
}

std::optional<long double> quotientBei(const TReelleWurzel& w, const TPolynomQ& z, const TPolynomQ& n)
{
    const auto wert = [&](const mpq_class& x) -> std::optional<long double> {
        const mpq_class nx = wertQ(n, x);
        if (sgn(nx) == 0)
            return std::nullopt;
        return gerundet(mpq_class(wertQ(z, x) / nx));
    };
    if (w.rational)
        return wert(w.x);
    mpq_class links = w.links;
    mpq_class rechts = w.rechts;
    const int sRechts = vorzeichenQ(w.faktor, rechts);
    if (sRechts == 0)
        return wert(rechts);
    // The halvings the value may need: a value that changes on the scale
    // of sqrt(c) beside a coefficient c needs about half the bits of c,
    // and 64 more for its own digits. (A bound on the work only: past it
    // no value is given.)
    std::size_t bits = 0;
    for (const TPolynomQ* q : {&z, &n, &w.faktor})
        for (const mpq_class& k : *q)
            bits = std::max(bits, mpz_sizeinbase(k.get_num_mpz_t(), 2) + mpz_sizeinbase(k.get_den_mpz_t(), 2));
    const std::size_t halbierungen = 2 * bits + 512;
    for (std::size_t i = 0; i < halbierungen; ++i) {
        const std::optional<long double> l = wert(links);
        const std::optional<long double> r = wert(rechts);
        if (l && r && *l == *r && sgn(wertQ(n, links)) == sgn(wertQ(n, rechts)))
            return *r;
        const mpq_class mitte = (links + rechts) / 2;
        const int s = vorzeichenQ(w.faktor, mitte);
        if (s == 0)
            return wert(mitte);
        if (s == sRechts)
            rechts = mitte;
        else
            links = mitte;
    }
    return std::nullopt;
}

std::optional<int> vorzeichenBei(const TReelleWurzel& w, const TPolynomQ& p)
{
    if (w.rational || gradQ(p) < 1)
        return vorzeichenQ(p, w.x);
    if (istWurzelVon(w, p))
        return 0;
    // p's square-free part has the zeros of p, each once, as Sturm's count
    // needs; w's factor has w as its one zero in (links, rechts], where it
    // changes its sign (it is square-free)
    const TPolynomQ frei = quotient(p, ggT(p, ableitungQ(p)));
    mpq_class links = w.links;
    mpq_class rechts = w.rechts;
    const int sRechts = vorzeichenQ(w.faktor, rechts);
    if (sRechts == 0)
        return vorzeichenQ(p, rechts);
    // (a bound on the halvings, not on a sign: it only stops the work,
    // and then no sign is given)
    for (int i = 0; i < 512; ++i) {
        if (wurzelnIn(frei, links, rechts) == 0)
            return vorzeichenQ(p, rechts);
        const mpq_class mitte = (links + rechts) / 2;
        const int s = vorzeichenQ(w.faktor, mitte);
        if (s == 0)
            return vorzeichenQ(p, mitte);
        if (s == sRechts)
            rechts = mitte;
        else
            links = mitte;
    }
    return std::nullopt;
}
