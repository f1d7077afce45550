#include "stochastics/verteilungsEinschluss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The terms t_i / t_m of a distribution on whole numbers in units of
// 2^(-bits), m the mode, as lower and upper bounds, summed apart over
// i <= k and i > k. Neither sum needs t_m itself: P(X <= k) is
// le / (le + gt).
struct TSummen {
    mpz_class leUnten, leOben, gtUnten, gtOben;
};

// A cut-off tail is at most this many units: far below the rounding the
// bounds gather over the terms anyway.
constexpr unsigned long restSchranke = 1UL << 16;

long bitsVon(const mpz_class& z)
{
    return static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2));
}

// The ratios of neighbouring terms of a distribution whose terms rise up
// to its mode and fall after it, the ratio from a term to the next one
// outwards shrinking further out. ende is the last value (INT_MAX for
// none); auf gives t_(i+1)/t_i, ab t_(i-1)/t_i as numerator and
// denominator.
struct TBinomialSchritte {
    int n;
    mpz_class a, b; // p = a/(a+b)
    int modus() const
    {
        // floor((n+1) a / d)
        const mpz_class m = (mpz_class(n + 1) * a) / mpz_class(a + b);
        return static_cast<int>(std::min<long>(m.get_si(), n));
    }
    int ende() const { return n; }
    long verhaeltnisBits() const { return std::max(bitsVon(a), bitsVon(b)) + 17; }
    void auf(int i, mpz_class& zaehler, mpz_class& nenner) const
    {
        zaehler = a * static_cast<unsigned long>(n - i);
        nenner = b * static_cast<unsigned long>(i + 1);
    }
    void ab(int i, mpz_class& zaehler, mpz_class& nenner) const
    {
        zaehler = b * static_cast<unsigned long>(i);
        nenner = a * static_cast<unsigned long>(n - i + 1);
    }
};

struct TPoissonSchritte {
    mpz_class a, d; // mue = a/d
    int modus() const
    {
        const mpz_class m = a / d;
        return static_cast<int>(m.get_si());
    }
    int ende() const { return std::numeric_limits<int>::max(); }
    long verhaeltnisBits() const { return std::max(bitsVon(a), bitsVon(d)) + 17; }
    void auf(int i, mpz_class& zaehler, mpz_class& nenner) const
    {
        zaehler = a;
        nenner = d * static_cast<unsigned long>(i + 1);
    }
    void ab(int i, mpz_class& zaehler, mpz_class& nenner) const
    {
        zaehler = d * static_cast<unsigned long>(i);
        nenner = a;
    }
};

template <class Schritte>
class TEinschluss {
public:
    TEinschluss(const Schritte& schritte, int k) : s_(schritte), k_(k), modus_(schritte.modus()), ende_(schritte.ende())
    {
    }

    // The sums at bits fraction bits; none when the pass would take more
    // than hoechstens steps.
    std::optional<TSummen> summen(long bits, double hoechstens)
    {
        summe_ = TSummen{};
        schritte_ = 0;
        hoechstens_ = hoechstens;
        mpz_class eins;
        mpz_ui_pow_ui(eins.get_mpz_t(), 2, static_cast<unsigned long>(bits));
        hinzu(modus_, eins, eins);
        aufwaerts(eins);
        abwaerts(eins);
        if (static_cast<double>(schritte_) > hoechstens_)
            return std::nullopt;
        return summe_;
    }

private:
    void hinzu(int i, const mpz_class& unten, const mpz_class& oben)
    {
        if (i <= k_) {
            summe_.leUnten += unten;
            summe_.leOben += oben;
        } else {
            summe_.gtUnten += unten;
            summe_.gtOben += oben;
        }
    }

    // A bound of the tail t_j (r + r^2 + ...) beyond a term t_j whose upper
    // bound is oben and whose ratio to its next term is zaehler/nenner < 1
    // (the later ratios are smaller still), added to the side(s) the
    // values von to bis fall on.
    bool restAbgeschaetzt(const mpz_class& oben, const mpz_class& zaehler, const mpz_class& nenner, int von,
                          int bis)
    {
        if (mpz_sizeinbase(oben.get_mpz_t(), 2) > 40)
            return false;
        mpz_class rest = oben * zaehler;
        const mpz_class teiler = nenner - zaehler;
        mpz_cdiv_q(rest.get_mpz_t(), rest.get_mpz_t(), teiler.get_mpz_t());
        if (rest > restSchranke)
            return false;
        if (von <= k_)
            summe_.leOben += rest;
        if (bis > k_)
            summe_.gtOben += rest;
        return true;
    }

    bool ueber() const { return static_cast<double>(schritte_) > hoechstens_; }

    void mal(mpz_class& unten, mpz_class& oben, const mpz_class& zaehler, const mpz_class& nenner)
    {
        ++schritte_;
        unten *= zaehler;
        mpz_fdiv_q(unten.get_mpz_t(), unten.get_mpz_t(), nenner.get_mpz_t());
        oben *= zaehler;
        mpz_cdiv_q(oben.get_mpz_t(), oben.get_mpz_t(), nenner.get_mpz_t());
    }

    void aufwaerts(const mpz_class& eins)
    {
        mpz_class unten = eins, oben = eins, zaehler, nenner;
        for (int i = modus_; i < ende_ && !ueber(); ++i) {
            s_.auf(i, zaehler, nenner);
            mal(unten, oben, zaehler, nenner);
            hinzu(i + 1, unten, oben);
            if (i + 1 < ende_) {
                s_.auf(i + 1, zaehler, nenner);
                if (restAbgeschaetzt(oben, zaehler, nenner, i + 2, ende_))
                    return;
            }
        }
    }

    void abwaerts(const mpz_class& eins)
    {
        mpz_class unten = eins, oben = eins, zaehler, nenner;
        for (int i = modus_; i > 0 && !ueber(); --i) {
            s_.ab(i, zaehler, nenner);
            mal(unten, oben, zaehler, nenner);
            hinzu(i - 1, unten, oben);
            if (i - 1 > 0) {
                s_.ab(i - 1, zaehler, nenner);
                if (restAbgeschaetzt(oben, zaehler, nenner, 0, i - 2))
                    return;
            }
        }
    }

public:
    // The steps of the last pass.
    long schritte() const { return schritte_; }

private:
    const Schritte& s_;
    int k_, modus_, ende_;
    long schritte_ = 0;
    double hoechstens_ = 0;
    TSummen summe_;
};

// A pass costs about its steps times the limbs of its bounds times the
// limbs of a ratio (a product and a quotient each). No pass is begun that
// would take the work beyond this many such units, about a third of a
// second: a sum nearer to the level than a thousand digits of p can tell
// (at n = 100000) is left open rather than holding up the click. The next
// pass, at twice the bits and some more terms, is reckoned three times the
// last one. This bounds only the work; a sign it gives is always sure.
constexpr double einschlussAufwand = 2.5e8;

double limbs(long bits)
{
    return static_cast<double>(bits) / 64 + 1;
}

// The sign of P(X <= k) - w on the enclosures, the bits doubled from 128
// up to maxBits.
template <class Schritte>
std::optional<int> gegenStufe(const Schritte& schritte, int k, const mpq_class& w, long maxBits)
{
    // le / (le + gt) against wz / wn: le (wn - wz) against gt wz.
    const mpz_class& wz = w.get_num();
    const mpz_class c = w.get_den() - wz;
    TEinschluss<Schritte> einschluss(schritte, k);
    const long verhaeltnis = schritte.verhaeltnisBits();
    // A level near 0 or 1 asks for a side sum that many bits below the
    // whole from the start.
    const long randBits = std::max(0L, bitsVon(w.get_den()) - std::min(bitsVon(wz), bitsVon(c)));
    long bits = std::min(128L + randBits, maxBits);
    double aufwand = 0;
    for (;;) {
        // A pass that would take the work beyond the budget (a p of many
        // digits makes each step dear) is broken off.
        const double schritt = limbs(bits + verhaeltnis) * limbs(verhaeltnis);
        const std::optional<TSummen> summen = einschluss.summen(bits, (einschlussAufwand - aufwand) / schritt);
        if (!summen)
            return std::nullopt;
        const TSummen& s = *summen;
        if (s.leUnten * c > s.gtOben * wz)
            return 1;
        if (s.leOben * c < s.gtUnten * wz)
            return -1;
        const double pass = static_cast<double>(einschluss.schritte()) * schritt;
        aufwand += pass;
        if (bits >= maxBits || aufwand + 3 * pass > einschlussAufwand)
            return std::nullopt;
        bits = std::min(2 * bits, maxBits);
    }
}

// The partial sums of the binomial terms by binary splitting: over the
// indices [von; bis) the products P = prod (n-j) a and Q = prod (j+1) b
// and T with T/Q = sum over i in [von; bis) of prod over j in [von; i] of
// (n-j) a / ((j+1) b). Halving the range multiplies numbers of like size,
// so the sum of k terms costs a few products of its final size instead of
// k steps on it.
struct TBinomialTeil {
    mpz_class p, q, t;
};

TBinomialTeil binomialTeil(int n, int von, int bis, const mpz_class& a, const mpz_class& b)
{
    if (bis - von == 1) {
        TBinomialTeil e;
        e.p = a * static_cast<unsigned long>(n - von);
        e.q = b * static_cast<unsigned long>(von + 1);
        e.t = e.p;
        return e;
    }
    const int mitte = von + (bis - von) / 2;
    TBinomialTeil links = binomialTeil(n, von, mitte, a, b);
    const TBinomialTeil rechts = binomialTeil(n, mitte, bis, a, b);
    links.t = links.t * rechts.q + links.p * rechts.t;
    links.p *= rechts.p;
    links.q *= rechts.q;
    return links;
}

// The sign of P(X <= k) - w for X ~ B(n; a/d), 0 < a < d, 0 <= k < n,
// exactly: the sum of C(n,i) a^i b^(n-i) over i <= k, b = d - a, against
// d^n w. The sum over i <= k of C(n,i) (a/b)^i is 1 + T/Q of the terms 0
// to k-1 above, so the comparison of w = wz/wn is wn (Q + T) b^n against
// wz d^n Q.
int binomialVerteilungExakt(int n, int k, const mpz_class& a, const mpz_class& d, const mpq_class& w)
{
    const mpz_class b = d - a;
    mpz_class zaehler = 1;
    mpz_class nenner = 1;
    if (k > 0) {
        const TBinomialTeil s = binomialTeil(n, 0, k, a, b);
        zaehler = s.q + s.t;
        nenner = s.q;
    }
    mpz_class bn;
    mpz_pow_ui(bn.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(n));
    mpz_class dn;
    mpz_pow_ui(dn.get_mpz_t(), d.get_mpz_t(), static_cast<unsigned long>(n));
    return cmp(mpz_class(w.get_den() * zaehler * bn), mpz_class(w.get_num() * dn * nenner));
}

// The numbers of the exact sum have about n times the bits of the
// denominator d; up to this many bits the sum takes under a second.
constexpr double exakteSummeBits = 8e6;

bool exakteSummeBezahlbar(int n, const mpz_class& d)
{
    return static_cast<double>(n) * static_cast<double>(mpz_sizeinbase(d.get_mpz_t(), 2)) <= exakteSummeBits;
}

} // namespace

std::optional<int> binomialVerteilungGegenStufe(int n, int k, const mpz_class& a, const mpz_class& d,
                                                const mpq_class& w, long maxBits)
{
    if (k < 0)
        return -1;
    if (k >= n)
        return 1;
    return gegenStufe(TBinomialSchritte{n, a, d - a}, k, w, maxBits);
}

std::optional<int> poissonVerteilungGegenStufe(int k, const mpq_class& mue, const mpq_class& w, long maxBits)
{
    if (k < 0)
        return -1;
    return gegenStufe(TPoissonSchritte{mue.get_num(), mue.get_den()}, k, w, maxBits);
}

long einschlussBits(const mpz_class& d, const mpq_class& w)
{
    // A p or w of L bits moves the difference by about 2^(-L) times a
    // moderate factor; the bounds lose about twice the bits of the number
    // of terms.
    const auto bits = [](const mpz_class& z) { return static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2)); };
    return 2 * (bits(d) + bits(w.get_den())) + 256;
}

std::optional<int> binomialVerteilungVergleich(int n, int k, const mpq_class& p, const mpq_class& w)
{
    const mpz_class& a = p.get_num();
    const mpz_class& d = p.get_den();
    if (const std::optional<int> s = binomialVerteilungGegenStufe(n, k, a, d, w, einschlussBits(d, w)))
        return s;
    if (k < 0 || k >= n)
        return k < 0 ? -1 : 1;
    if (exakteSummeBezahlbar(n, d))
        return binomialVerteilungExakt(n, k, a, d, w);
    return std::nullopt;
}

namespace {

// A non-negative number m 2^e, rounded to a given number of bits of m
// down (a lower bound) or up (an upper bound).
struct TGleit {
    mpz_class m;
    long e = 0;
};

void runden(TGleit& x, long bits, bool auf)
{
    const long ueber = bitsVon(x.m) - bits;
    if (ueber <= 0)
        return;
    const auto s = static_cast<mp_bitcnt_t>(ueber);
    if (auf)
        mpz_cdiv_q_2exp(x.m.get_mpz_t(), x.m.get_mpz_t(), s);
    else
        mpz_fdiv_q_2exp(x.m.get_mpz_t(), x.m.get_mpz_t(), s);
    x.e += ueber;
}

TGleit mal(const TGleit& a, const TGleit& b, long bits, bool auf)
{
    TGleit r{a.m * b.m, a.e + b.e};
    runden(r, bits, auf);
    return r;
}

// A bound of (zaehler/nenner)^k, 0 < zaehler < nenner, with bits bits in
// its m: one rounding for the base and at most two per bit of k.
TGleit potenzSchranke(const mpz_class& zaehler, const mpz_class& nenner, const mpz_class& k, long bits, bool auf)
{
    const long s = bits + bitsVon(nenner) - bitsVon(zaehler) + 1;
    TGleit basis{zaehler << static_cast<mp_bitcnt_t>(s), -s};
    if (auf)
        mpz_cdiv_q(basis.m.get_mpz_t(), basis.m.get_mpz_t(), nenner.get_mpz_t());
    else
        mpz_fdiv_q(basis.m.get_mpz_t(), basis.m.get_mpz_t(), nenner.get_mpz_t());
    runden(basis, bits, auf);
    TGleit ergebnis{mpz_class(1), 0};
    const long kBits = bitsVon(k);
    for (long i = 0; i < kBits; ++i) {
        if (i > 0)
            basis = mal(basis, basis, bits, auf);
        if (mpz_tstbit(k.get_mpz_t(), static_cast<mp_bitcnt_t>(i)) != 0)
            ergebnis = mal(ergebnis, basis, bits, auf);
    }
    return ergebnis;
}

// The sign of x t - c for x = m 2^e and whole t, c = cz/cn: compared on
// the bit lengths where they differ by more than one, else exactly.
int vergleichGleit(const TGleit& x, const mpz_class& t, const mpz_class& cz, const mpz_class& cn)
{
    if (x.m == 0 || t == 0)
        return -sgn(cz);
    const mpz_class links = x.m * t * cn;
    const long linksBits = bitsVon(links) + x.e;
    const long rechtsBits = bitsVon(cz);
    if (linksBits > rechtsBits + 1)
        return 1;
    if (linksBits + 1 < rechtsBits)
        return -1;
    if (x.e >= 0)
        return cmp(mpz_class(links << static_cast<mp_bitcnt_t>(x.e)), cz);
    return cmp(links, mpz_class(cz << static_cast<mp_bitcnt_t>(-x.e)));
}

// Beyond this many bits a pass of the powering (two products per bit of k
// at this size) would hold up the click; for a k of more than 64 bits the
// bits of a pass times those of k stay below potenzArbeitGrenze.
constexpr long potenzBitsGrenze = 1L << 20;
constexpr double potenzArbeitGrenze = 64.0 * static_cast<double>(potenzBitsGrenze);

} // namespace

std::optional<int> negativBinomialVerteilungVergleich(unsigned long long k, int r, const mpq_class& p,
                                                      const mpq_class& w)
{
    mpz_class kz;
    mpz_import(kz.get_mpz_t(), 1, 1, sizeof k, 0, 0, &k);
    return negativBinomialVerteilungVergleich(kz, r, p, w);
}

std::optional<int> negativBinomialVerteilungVergleich(const mpz_class& k, int r, const mpq_class& p,
                                                      const mpq_class& w)
{
    if (k < r)
        return -1;
    // p = a/d, 1 - p = b/d; 1 - w = cz/cn.
    const mpz_class& a = p.get_num();
    const mpz_class& d = p.get_den();
    const mpz_class b = d - a;
    const mpq_class c = 1 - w;
    // The exponent of (b/d)^k, about k log2(d/b), stays far within a long
    // for every k near a bound of a level below 1; beyond 2^40 the
    // comparison is left open rather than risk it.
    const double kD = mpz_get_d(k.get_mpz_t());
    const double log2Basis = 2 * b < d ? static_cast<double>(bitsVon(d) - bitsVon(b) + 1)
                                       : -std::log1p(-mpq_class(a, d).get_d()) / std::numbers::ln2;
    if (kD * log2Basis > 0x1p40)
        return std::nullopt;
    // T = sum over j < r of C(k,j) (a/b)^j = tz / b^(r-1).
    mpz_class tz, binom, ap = 1;
    for (int j = 0; j < r; ++j) {
        mpz_bin_ui(binom.get_mpz_t(), k.get_mpz_t(), static_cast<unsigned long>(j));
        mpz_class bp;
        mpz_pow_ui(bp.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(r - 1 - j));
        tz += binom * ap * bp;
        ap *= a;
    }
    // P(X <= k) - w = c - (b/d)^k T: against c b^(r-1).
    mpz_class bn;
    mpz_pow_ui(bn.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(r - 1));
    const mpz_class cz = c.get_num() * bn;
    const mpz_class& cn = c.get_den();
    // A difference that is not 0 is at least 1 / (d^k b^(r-1) cn); the
    // enclosure, of relative width below 2^(4 + bits of k - bits), is
    // narrower than that at these bits. The first pass starts above the
    // bits of k, where the enclosure begins to tell anything.
    const long kBits = bitsVon(k);
    const double genug = kD * static_cast<double>(bitsVon(d)) + static_cast<double>(bitsVon(bn) + bitsVon(cn)) + 64 + 16;
    const long grenze = std::min(potenzBitsGrenze,
                                 static_cast<long>(potenzArbeitGrenze / static_cast<double>(std::max(kBits, 64L))));
    long bits = std::max(128L, kBits + 64);
    if (bits > grenze)
        return std::nullopt;
    for (;;) {
        const bool letzter = static_cast<double>(bits) >= genug;
        const TGleit unten = potenzSchranke(b, d, k, bits, false);
        if (vergleichGleit(unten, tz, cz, cn) > 0)
            return -1;
        const TGleit oben = potenzSchranke(b, d, k, bits, true);
        if (vergleichGleit(oben, tz, cz, cn) < 0)
            return 1;
        if (letzter)
            return 0;
        if (bits >= grenze)
            return std::nullopt;
        bits = std::min(2 * bits, grenze);
    }
}
