#include "stochastics/diskreteAufgaben.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/verteilungsEinschluss.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>

namespace {

const std::string k1GroesserK2 = "k1 darf nicht größer als k2 sein";

long double l(int n)
{
    return static_cast<long double>(n);
}

// Probabilities: P as the general text, P6 with six decimals.
std::string P(long double w)
{
    return floatToDezimalStr(w);
}
std::string P6(long double w)
{
    return floatToStrGerundet(6, w);
}
std::string ganz(long double k)
{
    return floatToDezimalStr(k);
}

// A typed number in [a; b] or in (a; b), decided on its typed value.
bool inGeschlossen(const TGetippteZahl& x, int a, int b)
{
    return getipptZwischen(x, a, true, b, true);
}
// Open at an end: the 80-bit value the task computes with lies inside as
// well (1 - 10^(-20) is computed as 1, where the distributions end).
bool inOffen(const TGetippteZahl& x, int a, int b)
{
    return getipptZwischen(x, a, false, b, false) && x.wert > a && x.wert < b;
}

bool lesen(const std::string& text, long double& x)
{
    return strToFloatOderTerm(text, x);
}

// Reads a typed number with its exact value; x is its 80-bit value.
bool lesen(const std::string& text, TGetippteZahl& z, long double& x)
{
    if (!getipptLesen(text, z))
        return false;
    x = z.wert;
    return true;
}

TDiskretErgebnis fehler(const std::string& text)
{
    TDiskretErgebnis e;
    e.fehler = text;
    return e;
}

// The whole part of faktor times the non-negative number typed as text
// (read as wert), and whether the product is whole: on the typed number's
// exact value where it has one, so that a product whose 80-bit value
// rounds to a whole number is not taken for it.
long double ganzerTeilDesVielfachen(int faktor, const std::string& text, long double wert, bool& ganz)
{
    if (const std::optional<mpq_class> q = getipptExakt(text)) {
        const mpq_class r = *q * faktor;
        ganz = r.get_den() == 1;
        mpz_class t;
        mpz_fdiv_q(t.get_mpz_t(), r.get_num_mpz_t(), r.get_den_mpz_t());
        return static_cast<long double>(t.get_d());
    }
    const long double r = faktor * wert;
    ganz = istGanzGetippt(r);
    return ganz ? rundeGetippt(r) : ganzerTeilGetippt(r);
}

// A count of a task and its limits; the first one outside them is the
// task's message. Nothing is computed (and no table is sized) with it.
struct TAnzahl {
    const char* name;
    int wert;
    int von;
    int bis;
};

std::string anzahlenPruefen(std::initializer_list<TAnzahl> anzahlen)
{
    for (const TAnzahl& a : anzahlen)
        if (a.wert < a.von || a.wert > a.bis)
            return anzahlFehler(a.name, a.von, a.bis);
    return {};
}

// The largest counts the tasks accept (the limits of their controls).
constexpr int maxVersuche = 100000;
constexpr int maxKugeln = 20000;
constexpr int maxAusfaelle = 20;
constexpr int maxAusfaelleErwartung = 1000000;
constexpr int maxVersucheSerie = 100;
constexpr int maxPoissonK = 10000;
constexpr int maxErfolge = 10;

// m balls, s of them black, n drawn: 2 <= m, 1 <= s, n <= m - 1.
std::string hyperAnzahlenPruefen(int m, int s, int n)
{
    if (const std::string f = anzahlenPruefen({{"Anzahl Kugeln m", m, 2, maxKugeln}}); !f.empty())
        return f;
    return anzahlenPruefen({{"Anzahl schwarze Kugeln s", s, 1, m - 1}, {"Anzahl Ziehungen n", n, 1, m - 1}});
}

// The two bound texts of the inverse tasks that give the largest k with
// P(X<=k)<=w and the next one.
void inversTexte(TDiskretErgebnis& e, long double a, long double w)
{
    e.inversBereich1 = ganz(a) + " ist das größte k mit P(X<=k)<=" + P6(w);
    e.inversBereich2 = ganz(a + 1) + " ist das kleinste k mit P(X<=k)>=" + P6(w);
}
void inversTexte(TDiskretErgebnis& e, const TGeometrischeGrenze& g, long double w)
{
    e.inversBereich1 = geometrischeGrenzeText(g) + " ist das größte k mit P(X<=k)<=" + P6(w);
    e.inversBereich2 = geometrischeGrenzeText(g, 1) + " ist das kleinste k mit P(X<=k)>=" + P6(w);
}

long double normalDichte(long double x, long double e, long double s)
{
    const long double z = (x - e) / s;
    return std::exp(-z * z / 2) / (s * std::sqrt(2 * std::numbers::pi_v<long double>));
}

// ---- the three parts of the binomial task ----

// The sign of P(X <= k) - 1/2 for X ~ B(n; p), none when it cannot be
// decided. A sum that is 1/2 within rounding is decided on the exact value
// of the typed p where there is one: by exact bounds first, which settle
// every sum that is not 1/2 itself within the typed digits, then by the
// exact sum where it is cheap enough. A p without an exact value (a root,
// pi) is decided within the default tolerance.
std::optional<int> binomialGegenHalb(TStochastikMethoden& st, int n, int k, long double p,
                                     const std::optional<mpq_class>& exakt)
{
    if (k >= n)
        return 1;
    const long double f = st.binomialBereichsWahrscheinlichkeit(n, 0, k, p);
    // Only a path choice: a sum in [0; 1] whose rounding is far below
    // 10^(-9) has its sign against 1/2 beyond that distance; nearer, the
    // exact bounds or the exact sum decide.
    if (std::fabs(f - 0.5L) > 1e-9L)
        return f > 0.5L ? 1 : -1;
    if (exakt && sgn(*exakt) > 0 && *exakt < 1)
        return binomialVerteilungVergleich(n, k, *exakt, mpq_class(1, 2));
    return gleichGerechnet(f, 0.5L) ? 0 : (f > 0.5L ? 1 : -1);
}

// A bound of the inverse task found in 80 bits moved to where the exact
// comparisons put it: a step or two at most, as only a sum within the
// rounding of the level can be misjudged; none when a comparison is open
// (or the 80-bit bound was off by more than a few steps).
constexpr int grenzeSchritte = 64;

// The largest k for which bisHoechstens(k) holds (it holds up to a bound
// and not beyond it), walked to from the 80-bit bound g; obere is the
// largest k there is. None when a comparison is open or the walk takes
// more than grenzeSchritte steps.
template <class Z, class F>
std::optional<Z> groessteGrenzeAb(Z g, Z obere, const F& bisHoechstens)
{
    for (int i = 0; i <= grenzeSchritte; ++i) {
        const std::optional<bool> hier = bisHoechstens(g);
        if (!hier)
            return std::nullopt;
        if (!*hier) {
            --g;
            continue;
        }
        if (g >= obere)
            return g;
        const std::optional<bool> weiter = bisHoechstens(g + 1);
        if (!weiter)
            return std::nullopt;
        if (!*weiter)
            return g;
        ++g;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> linkeBinomialGrenzeExakt(int n, const mpq_class& p, const mpq_class& w, int grenze)
{
    const auto bisHoechstens = [&](int k) -> std::optional<bool> {
        if (k < 0)
            return true;
        const std::optional<int> s = binomialVerteilungVergleich(n, k, p, w);
        return s ? std::optional<bool>(*s <= 0) : std::nullopt;
    };
    return groessteGrenzeAb(std::clamp(grenze, -1, n - 1), n - 1, bisHoechstens);
}

// P(X >= k) <= w is P(X <= k - 1) >= 1 - w.
std::optional<int> rechteBinomialGrenzeExakt(int n, const mpq_class& p, const mpq_class& w, int grenze)
{
    const mpq_class rest = 1 - w;
    const auto abHoechstens = [&](int k) -> std::optional<bool> {
        if (k > n)
            return true;
        if (k <= 0)
            return false;
        const std::optional<int> s = binomialVerteilungVergleich(n, k - 1, p, rest);
        return s ? std::optional<bool>(*s >= 0) : std::nullopt;
    };
    int g = std::clamp(grenze, 1, n + 1);
    for (int i = 0; i <= grenzeSchritte; ++i) {
        const std::optional<bool> hier = abHoechstens(g);
        if (!hier)
            return std::nullopt;
        if (!*hier) {
            ++g;
            continue;
        }
        if (g - 1 <= 0)
            return g;
        const std::optional<bool> davor = abHoechstens(g - 1);
        if (!davor)
            return std::nullopt;
        if (!*davor)
            return g;
        --g;
    }
    return std::nullopt;
}

namespace {

// The largest k with P(X <= k) <= w (-1 when there is none) for the
// Poisson distribution of the rational mean mue, from a bound found in 80
// bits. No sum equals w, so it is the value below the smallest k with
// P(X <= k) > w.
std::optional<int> poissonGrenzeExakt(const mpq_class& mue, const mpq_class& w, int grenze)
{
    const long bits = einschlussBits(mue.get_den(), w);
    const auto bisHoechstens = [&](int k) -> std::optional<bool> {
        const std::optional<int> s = poissonVerteilungGegenStufe(k, mue, w, bits);
        return s ? std::optional<bool>(*s <= 0) : std::nullopt;
    };
    return groessteGrenzeAb(std::max(grenze, -1), std::numeric_limits<int>::max(), bisHoechstens);
}

// The largest k with P(X <= k) <= w (r - 1 at least) for X the trial of
// the r-th success, walked to from the 80-bit bound g; obere is the
// largest k the walk may give. None when a comparison is open.
std::optional<long long> negativBinomialGrenzeExakt(const mpq_class& p, const mpq_class& w, int r, long long g,
                                                    long long obere)
{
    const auto bisHoechstens = [&](long long k) -> std::optional<bool> {
        if (k < r)
            return true;
        const std::optional<int> s = negativBinomialVerteilungVergleich(static_cast<unsigned long long>(k), r, p, w);
        return s ? std::optional<bool>(*s <= 0) : std::nullopt;
    };
    return groessteGrenzeAb(std::clamp(g, static_cast<long long>(r - 1), obere), obere, bisHoechstens);
}

// The bound of the hypergeometric inverse task on the exact sums: with j
// the smallest k with P(X <= k) >= w, j itself where the sum is w and
// else the value below j (0 at least). The counts C(s,i) C(m-s,n-i) of
// the draws with i black balls are whole numbers, one from the next by a
// ratio of small factors, against w C(m,n).
int hypergeometrischInversExakt(int m, int s, int n, const mpq_class& w)
{
    const int unten = std::max(0, n - (m - s));
    const int oben = std::min(n, s);
    const auto ul = [](int x) { return static_cast<unsigned long>(x); };
    mpz_class alle;
    mpz_bin_uiui(alle.get_mpz_t(), ul(m), ul(n));
    const mpz_class stufe = w.get_num() * alle;
    mpz_class anzahl, summe;
    mpz_class faktor1, faktor2;
    mpz_bin_uiui(faktor1.get_mpz_t(), ul(s), ul(unten));
    mpz_bin_uiui(faktor2.get_mpz_t(), ul(m - s), ul(n - unten));
    anzahl = faktor1 * faktor2;
    int j = unten;
    for (;; ++j) {
        summe += anzahl;
        const int c = cmp(mpz_class(summe * w.get_den()), stufe);
        if (c == 0)
            return j;
        if (c > 0 || j >= oben)
            break;
        // C(s,j+1) C(m-s,n-j-1) = C(s,j) C(m-s,n-j) (s-j)(n-j) / ((j+1)(m-s-n+j+1)).
        anzahl *= ul(s - j);
        anzahl *= ul(n - j);
        mpz_divexact_ui(anzahl.get_mpz_t(), anzahl.get_mpz_t(), ul(j + 1));
        mpz_divexact_ui(anzahl.get_mpz_t(), anzahl.get_mpz_t(), ul(m - s - n + j + 1));
    }
    return j == 0 ? 0 : j - 1;
}

// The median of B(n; p): the smallest k with P(X <= k) >= 1/2; when
// P(X <= k) is 1/2 exactly, every value between k and k + 1 is one. It
// lies between the whole numbers below and above n*p, so a few sums near
// n*p decide it.
std::string binomialMedianText(TStochastikMethoden& st, int n, long double p, const std::string& pText)
{
    if (p <= 0)
        return "0";
    if (p >= 1)
        return ganz(l(n));
    const std::optional<mpq_class> exakt = getipptExakt(pText);
    // One below the rounded n*p, in case its rounding crossed a whole number.
    int k = std::clamp(static_cast<int>(std::floor(l(n) * p)) - 1, 0, n);
    std::optional<int> vergleich = binomialGegenHalb(st, n, k, p, exakt);
    while (vergleich && *vergleich < 0 && k < n)
        vergleich = binomialGegenHalb(st, n, ++k, p, exakt);
    if (!vergleich)
        return "nicht entscheidbar (" + ganz(l(k)) + ", " + ganz(l(k + 1)) + " oder dazwischen): P(X<=" +
               ganz(l(k)) + ") liegt zu nah bei 0,5";
    if (*vergleich == 0)
        return "zwischen " + ganz(l(k)) + " und " + ganz(l(k + 1));
    return ganz(l(k));
}

// The whole numbers of [e - c sigma; e + c sigma] for e = n p and
// sigma^2 = n p (1 - p) on the exact p: m lies within c sigma of e where
// (m - e)^2 <= c^2 sigma^2, all rational. Walked to from the 80-bit ends.
TGanzeGrenzen sigmaIntervallExakt(int n, const mpq_class& p, const mpq_class& c, TGanzeGrenzen g)
{
    const mpq_class e = p * n;
    const mpq_class v = c * c * e * (1 - p);
    const auto innen = [&](long double m) {
        const mpq_class d = mpq_class(static_cast<long>(m)) - e;
        return d * d <= v;
    };
    // e itself lies inside, so each walk ends at it at the latest.
    for (int i = 0; i <= n && !innen(g.oben); ++i)
        g.oben -= 1;
    for (int i = 0; i <= n && innen(g.oben + 1); ++i)
        g.oben += 1;
    for (int i = 0; i <= n && !innen(g.unten); ++i)
        g.unten += 1;
    for (int i = 0; i <= n && innen(g.unten - 1); ++i)
        g.unten -= 1;
    return g;
}

void binomialSigmaIntervalleAusgeben(TDiskretErgebnis& e, int n, const TGetippteZahl& p, long double erwartung,
                                     long double sigma)
{
    // sigma >= 3 is n p (1 - p) >= 9 on the exact p.
    if (p.exakt ? *p.exakt * n * (1 - *p.exakt) < 9 : sigma < 3) {
        e.sigma[0] = "Angabe nur für sigma>=3";
        return;
    }
    const long double faktoren[6] = {1.64L, 1.96L, 2.58L, 1, 2, 3};
    for (std::size_t i = 0; i < 6; ++i) {
        const TGanzeGrenzen g = binomialSigmaIntervall(n, p, erwartung, sigma, faktoren[i]);
        e.sigma[i] = "[" + ganz(g.unten) + " ; " + ganz(g.oben) + "]";
    }
}

void binomialAnnaeherungAusgeben(const TStochastikMethoden& st, TDiskretErgebnis& e, int n, int k1,
                                 int k2, const TGetippteZahl& pZahl, long double erwartung, long double sigma)
{
    const long double p = pZahl.wert;
    const std::string L = k1 == k2 ? "P(X=" + ganz(l(k1)) + ")="
                                   : "P(" + ganz(l(k1)) + "<=X<=" + ganz(l(k2)) + ")=";
    e.memo.emplace_back();
    e.memo.push_back("Annäherung durch die Normalverteilung - (hinreichend genau, falls n>=" +
                     ganz(l(rundeGetippt(9 / ((1 - p) * p)))) + "):");
    if (k1 == k2)
        e.memo.push_back("Dichtefunktionswert:\t" + L + P(normalDichte(l(k1), erwartung, sigma)));
    else
        e.memo.push_back("Ohne Stetigkeitskorrektur:\t" + L +
                         P(st.glockenKurvenInhalt(erwartung, sigma, l(k1), l(k2))));
    e.memo.push_back("Mit Stetigkeitskorrektur:\t" + L +
                     P(st.glockenKurvenInhalt(erwartung, sigma, l(k1) - 0.5L, l(k2) + 0.5L)));
    e.memo.emplace_back();
    // n*p below 1000, on the typed p.
    mpq_class grenze(1000, static_cast<unsigned long>(n));
    grenze.canonicalize();
    if (getipptVergleich(pZahl, grenze) < 0) {
        e.memo.push_back("Annäherung durch die Poisson-Verteilung - (hinreichend genau, falls n groß und 0 < p < 0,1):");
        e.memo.push_back(L + P(st.poissonBereichsWahrscheinlichkeit(l(n) * p, k1, k2)));
    }
}

// The smallest k with P(X <= k) >= 1/2 for X on {1, 2, ...}.
// P(X <= k) = 1 - (1-p)^k as -expm1(k*ln(1-p)), which neither cancels nor
// stays 0 for a p far below the rounding of 1 - p (10^(-4000)).
long double geometrischBis(long double p, long double k)
{
    return -std::expm1(k * std::log1p(-p));
}

long double geometrischerMedian(long double p)
{
    long double k = std::ceil(std::log(0.5L) / std::log1p(-p));
    if (!(k >= 1))
        k = 1;
    // The quotient is the median up to its rounding: a step or two at
    // most, and none where k is too large for a step of 1 to change it.
    for (int i = 0; i < 64 && k > 1 && k - 1 != k && geometrischBis(p, k - 1) >= 0.5L; ++i)
        k -= 1;
    for (int i = 0; i < 64 && k + 1 != k && geometrischBis(p, k) < 0.5L; ++i)
        k += 1;
    return k;
}

// The whole number of trials at or below a finite x >= 0: the 80-bit
// value is a whole number beyond 2^64, taken with all its bits.
mpz_class ganzeZahlAus(long double x)
{
    if (x < 0x1p63L)
        return mpz_class(std::to_string(static_cast<long long>(x)));
    int e = 0;
    const long double m = std::frexp(x, &e);
    const auto mantisse = static_cast<unsigned long long>(std::ldexp(m, 64));
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof mantisse, 0, 0, &mantisse);
    return z << static_cast<mp_bitcnt_t>(e - 64);
}

// The largest k >= 0 with P(X <= k) = 1 - (1-p)^k <= w, searched from the
// estimate s by steps that double until they pass it, then halved: a few
// hundred comparisons for the 80-bit quotient's error of a k up to 10^100.
// None when a comparison is open.
std::optional<mpz_class> geometrischeGrenzeGesucht(const mpq_class& p, const mpq_class& w, const mpz_class& s)
{
    const auto bisHoechstens = [&](const mpz_class& k) -> std::optional<bool> {
        if (k < 1)
            return true;
        const std::optional<int> v = negativBinomialVerteilungVergleich(k, 1, p, w);
        return v ? std::optional<bool>(*v <= 0) : std::nullopt;
    };
    // unten holds, oben does not.
    mpz_class unten = s < 0 ? mpz_class(0) : s;
    mpz_class oben;
    mpz_class schritt = 1;
    const std::optional<bool> hier = bisHoechstens(unten);
    if (!hier)
        return std::nullopt;
    if (*hier) {
        for (;;) {
            oben = unten + schritt;
            const std::optional<bool> b = bisHoechstens(oben);
            if (!b)
                return std::nullopt;
            if (!*b)
                break;
            unten = oben;
            schritt *= 2;
        }
    } else {
        oben = unten;
        for (;;) {
            unten = oben - schritt;
            if (unten <= 0) {
                unten = 0;
                break;
            }
            const std::optional<bool> b = bisHoechstens(unten);
            if (!b)
                return std::nullopt;
            if (*b)
                break;
            oben = unten;
            schritt *= 2;
        }
    }
    while (oben - unten > 1) {
        const mpz_class mitte = (unten + oben) / 2;
        const std::optional<bool> b = bisHoechstens(mitte);
        if (!b)
            return std::nullopt;
        (*b ? unten : oben) = mitte;
    }
    return unten;
}

// 2^n ln 2 enclosed in [unten; oben]: ln 2 = 2 atanh(1/3), the sum over j
// of 2 / ((2j+1) 3^(2j+1)). Each term is taken down to a whole number
// (floor(floor(y)/m) = floor(y/m), so the running quotient is exact) and
// is off by less than 1; the terms after the first that is 0 add up to
// less than 2.
void ln2Schranken(unsigned long n, mpz_class& unten, mpz_class& oben)
{
    mpz_class t = mpz_class(1) << (n + 1);
    mpz_fdiv_q_ui(t.get_mpz_t(), t.get_mpz_t(), 3);
    mpz_class summe = 0, s;
    unsigned long j = 0;
    for (; t != 0; ++j) {
        mpz_fdiv_q_ui(s.get_mpz_t(), t.get_mpz_t(), 2 * j + 1);
        summe += s;
        mpz_fdiv_q_ui(t.get_mpz_t(), t.get_mpz_t(), 9);
    }
    unten = summe;
    oben = summe + j + 2;
}

// 2^n u enclosed for u = -ln(1-p)/p = sum over m >= 1 of p^(m-1)/m,
// p = a/d < 1/2. The powers 2^n p^(m-1) are carried with n bits, each
// step cut down: off by less than 1 + p + p^2 + ... < 2 in all, as a step
// multiplies the error before it by p, so a p of thousands of digits
// costs no more than its bits times n. Each term is then off by less than
// 2, and the terms after the first that is 0 (itself below 2) add up to
// less than 4, each less than p < 1/2 times the one before.
void reihenSchranken(unsigned long n, const mpz_class& a, const mpz_class& d, mpz_class& unten, mpz_class& oben)
{
    mpz_class potenz = mpz_class(1) << n;
    mpz_class q;
    unten = potenz;
    unsigned long anzahl = 0;
    for (unsigned long m = 2;; ++m) {
        potenz *= a;
        mpz_fdiv_q(potenz.get_mpz_t(), potenz.get_mpz_t(), d.get_mpz_t());
        mpz_fdiv_q_ui(q.get_mpz_t(), potenz.get_mpz_t(), m);
        if (q == 0)
            break;
        unten += q;
        ++anzahl;
    }
    oben = unten + 2 * anzahl + 4;
}

// A whole number of more than 15 digits in the power-of-ten form of the
// number texts, rounded once from all its digits: halves go up, so the
// 16th digit alone decides, and the first 18 digits carry it.
std::string grosseZahlText(const mpz_class& z)
{
    std::string ziffern = z.get_str();
    TDezimalform d;
    d.exponent = static_cast<int>(ziffern.size());
    ziffern.resize(18, '0');
    d.ziffern = ziffern;
    return potenzZahlText(d, 15);
}

// The median of a p below about 10^(-100): beyond 10^100 in the
// power-of-ten form.
std::string geometrischerMedianGross(const mpq_class& p)
{
    const std::optional<mpz_class> m = geometrischerMedianGanz(p);
    if (!m)
        return "nicht entscheidbar: P(X<=k) liegt für ein k zu nah bei 0,5";
    mpz_class grenze;
    mpz_ui_pow_ui(grenze.get_mpz_t(), 10, 100);
    return *m < grenze ? m->get_str() : grosseZahlText(*m);
}

// The median found in 80 bits walked to on the exact p: one below it is
// the largest j with P(X <= j) < 1/2. No k gives 1/2 exactly but k = 1 at
// p = 1/2. None when a comparison is open. Beyond geometrischeGrenzeGross
// trials, where the walk from the 80-bit median would be too long, the
// median comes from an enclosure of its quotient.
std::optional<std::string> geometrischerMedianExakt(long double k, const mpq_class& p)
{
    if (!(k >= 1))
        return ganz(k);
    const mpq_class halb(1, 2);
    if (k > 0x1p53L) {
        if (!(k < 1e100L))
            return geometrischerMedianGross(p);
        // p is far below 1/2: P(X <= j) is 1/2 for no j, so the median is
        // one above the largest j with P(X <= j) <= 1/2.
        const std::optional<mpz_class> g = geometrischeGrenzeGesucht(p, halb, ganzeZahlAus(k) - 1);
        if (!g)
            return std::nullopt;
        return mpz_class(*g + 1).get_str();
    }
    const auto unterHalb = [&](long long j) -> std::optional<bool> {
        if (j < 1)
            return true;
        const std::optional<int> s = negativBinomialVerteilungVergleich(static_cast<unsigned long long>(j), 1, p, halb);
        return s ? std::optional<bool>(*s < 0) : std::nullopt;
    };
    const std::optional<long long> g =
        groessteGrenzeAb(static_cast<long long>(k) - 1, static_cast<long long>(1) << 54, unterHalb);
    if (!g)
        return std::nullopt;
    return ganz(static_cast<long double>(*g + 1));
}

// The number text of t 10^(-s), t a whole number of at least 18 digits
// that are the value's own first digits, cut off: they carry the rounding
// half up at the 15th (the 16th digit alone decides it), so the value is
// rounded once. Within the 80-bit range the 15-digit decimal is written
// through its 80-bit value, which holds all its digits; beyond it in the
// power-of-ten form.
std::string ziffernText(const mpz_class& t, long s)
{
    std::string ziffern = t.get_str();
    TDezimalform d;
    d.exponent = static_cast<int>(static_cast<long>(ziffern.size()) - s);
    ziffern.resize(18, '0');
    d.ziffern = ziffern;
    if (std::abs(d.exponent) > 4900)
        return potenzZahlText(d, 15);
    mpz_class m(ziffern.substr(0, 15), 10);
    if (ziffern[15] >= '5')
        ++m;
    const long k = d.exponent - 15;
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(k)));
    mpq_class wert = k >= 0 ? mpq_class(m * zehn) : mpq_class(m, zehn);
    wert.canonicalize();
    return P(gerundet(wert));
}

// The power s of ten that gives z/n (both > 0) 18 to 21 digits before the
// comma: the digit counts may each be one too large, so z/n lies in
// [10^(e-2); 10^(e+2)) with e their difference.
long ziffernStelle(const mpz_class& z, const mpz_class& n)
{
    const long e = static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 10)) -
                   static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 10));
    return 19 - e;
}

// z/n >= 0 rounded once to the number text.
std::string bruchText(const mpz_class& z, const mpz_class& n)
{
    if (sgn(z) == 0)
        return "0";
    const long s = ziffernStelle(z, n);
    mpz_class zehn, t;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(s)));
    if (s >= 0) {
        const mpz_class oben = z * zehn;
        mpz_fdiv_q(t.get_mpz_t(), oben.get_mpz_t(), n.get_mpz_t());
    } else {
        const mpz_class unten = n * zehn;
        mpz_fdiv_q(t.get_mpz_t(), z.get_mpz_t(), unten.get_mpz_t());
    }
    return ziffernText(t, s);
}

// sqrt(z/n) rounded once to the number text: sqrt(z n)/n, its digits cut
// off by whole-number roots (floor(floor(sqrt(x))/n) = floor(sqrt(x)/n)).
std::string wurzelText(const mpz_class& z, const mpz_class& n)
{
    if (sgn(z) == 0)
        return "0";
    // the root of z/n has half the digits of z/n
    const long s = (ziffernStelle(z, n) + 19) / 2 + 1;
    mpz_class zehn, x, t;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(2 * std::labs(s)));
    x = z * n;
    if (s >= 0)
        x *= zehn;
    else
        mpz_fdiv_q(x.get_mpz_t(), x.get_mpz_t(), zehn.get_mpz_t());
    mpz_sqrt(t.get_mpz_t(), x.get_mpz_t());
    mpz_fdiv_q(t.get_mpz_t(), t.get_mpz_t(), n.get_mpz_t());
    return ziffernText(t, s);
}

// The range probabilities of the trial X of the r-th success on the typed
// p = a/d, exact and rounded once: d^k grows with k, so beyond this many
// bits of d^k2 the 80-bit values stand.
constexpr double exakteBereichsBits = 1 << 19;

bool exaktBezahlbar(const mpq_class& p, int bis)
{
    return static_cast<double>(bis) * static_cast<double>(mpz_sizeinbase(p.get_den_mpz_t(), 2)) <=
           exakteBereichsBits;
}

// P(von <= X <= bis) = the sum of C(k-1, r-1) a^r b^(k-r) / d^k, b = d - a,
// over a common denominator d^bis; the terms are summed by Horner's rule
// in b and d.
std::string negBinBereichText(const mpq_class& p, int r, int von, int bis)
{
    von = std::max(von, r);
    if (von > bis)
        return "0";
    const mpz_class& a = p.get_num();
    const mpz_class& d = p.get_den();
    const mpz_class b = d - a;
    mpz_class v = 0, bPotenz = 1, binom;
    for (int k = von; k <= bis; ++k) {
        v *= d;
        mpz_bin_uiui(binom.get_mpz_t(), static_cast<unsigned long>(k - 1), static_cast<unsigned long>(r - 1));
        v += binom * bPotenz;
        bPotenz *= b;
    }
    mpz_class faktor, nenner;
    mpz_pow_ui(faktor.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(r));
    mpz_pow_ui(bPotenz.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(von - r));
    mpz_pow_ui(nenner.get_mpz_t(), d.get_mpz_t(), static_cast<unsigned long>(bis));
    return bruchText(mpz_class(faktor * bPotenz * v), nenner);
}

// P(X > k): fewer than r successes in the first k trials, the sum of
// C(k, j) a^j b^(k-j) / d^k over j < r; each term positive, so nothing
// cancels.
std::string negBinOberhalbText(const mpq_class& p, int r, int k)
{
    const mpz_class& a = p.get_num();
    const mpz_class& d = p.get_den();
    const mpz_class b = d - a;
    mpz_class summe = 0, binom, ap, bp;
    for (int j = 0; j < r && j <= k; ++j) {
        mpz_bin_uiui(binom.get_mpz_t(), static_cast<unsigned long>(k), static_cast<unsigned long>(j));
        mpz_pow_ui(ap.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(j));
        mpz_pow_ui(bp.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(k - j));
        summe += binom * ap * bp;
    }
    mpz_class nenner;
    mpz_pow_ui(nenner.get_mpz_t(), d.get_mpz_t(), static_cast<unsigned long>(k));
    return bruchText(summe, nenner);
}

// The three range texts of the trial of the r-th success on the typed p
// where it has an exact value and its powers are small enough; false
// otherwise (the 80-bit values stand then).
bool bereicheExakt(TDiskretErgebnis& e, const TGetippteZahl& pZahl, int r, int k1, int k2)
{
    if (!pZahl.exakt || !exaktBezahlbar(*pZahl.exakt, k2))
        return false;
    const mpq_class& p = *pZahl.exakt;
    e.bereich = negBinBereichText(p, r, k1, k2);
    e.kleiner = negBinBereichText(p, r, 1, k1 - 1);
    e.groesser = negBinOberhalbText(p, r, k2);
    return true;
}

// The expected value r/p, the standard deviation sqrt(r(1-p))/p and the
// skewness (2-p)/sqrt(r(1-p)) of the trial of the r-th success: on the
// exact p each is rounded once (a p of 10^(-20) has the expected value
// 10^20 itself), else computed in 80 bits.
void momenteAusgeben(TDiskretErgebnis& e, const TGetippteZahl& pZahl, int r)
{
    long double erwartung = 0, abweichung = 0, schiefe = 0;
    std::string erwartungText, abweichungText, schiefeText;
    if (pZahl.exakt) {
        const mpq_class& p = *pZahl.exakt;
        const mpq_class q = 1 - p;
        const mpq_class rq = r * q;
        erwartungText = bruchText(mpz_class(r * p.get_den()), p.get_num());
        const mpq_class varianz = rq / (p * p);
        const mpq_class schiefeQuadrat = (1 + q) * (1 + q) / rq;
        abweichungText = wurzelText(varianz.get_num(), varianz.get_den());
        schiefeText = wurzelText(schiefeQuadrat.get_num(), schiefeQuadrat.get_den());
    } else {
        const long double p = pZahl.wert;
        const long double t = l(r);
        erwartung = t / p;
        abweichung = std::sqrt((1 - p) * t) / p;
        schiefe = (2 - p) / std::sqrt((1 - p) * t);
    }
    e.memo.push_back("Erwartungswert:\t\t" + (erwartungText.empty() ? floatToDezimalStr(erwartung) : erwartungText));
    e.memo.push_back("Standardabweichung:\t" +
                     (abweichungText.empty() ? floatToDezimalStr(abweichung) : abweichungText));
    e.memo.push_back("Schiefe:\t\t\t" + (schiefeText.empty() ? floatToDezimalStr(schiefe) : schiefeText));
}

const std::string trefferText = "Die Trefferwahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
const std::string inversGeoText =
    "Die Bereichswahrscheinlichkeit muss mindestens so groß wie p und kleiner als 1 sein";
const std::string zwischenText = "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";

} // namespace

TDiskretErgebnis binomialAufgabe(TStochastikMethoden& st, int n, int k1, int k2, const std::string& pText)
{
    if (const std::string f = anzahlenPruefen({{"n Versuche", n, 1, maxVersuche}, {"k1", k1, 0, n}, {"k2", k2, 0, n}});
        !f.empty())
        return fehler(f);
    if (k1 > k2)
        return fehler(k1GroesserK2);
    TGetippteZahl pZahl;
    long double p = 0;
    if (!lesen(pText, pZahl, p) || !inGeschlossen(pZahl, 0, 1))
        return fehler(feldMeldung(pText, "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"));
    // A term within the rounding of an end is computed on [0; 1].
    p = std::clamp(p, 0.0L, 1.0L);
    // p = 0 and p = 1 on the typed value; 1 - p from the typed value as
    // well, so that p = 1 - 10^(-20) has its deviation 10^(-10)*sqrt(n).
    const bool pNull = getipptVergleich(pZahl, 0) == 0;
    const bool pEins = getipptVergleich(pZahl, 1) == 0;
    const long double q = pEins ? 0 : pZahl.exakt ? gerundet(mpq_class(1 - *pZahl.exakt)) : 1 - p;
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(p * 100);
    long double w = 0, erwartung = 0, sigma = 0;
    st.binomialBerechnung(n, k1, k2, p, w, erwartung, sigma);
    sigma = std::sqrt(l(n) * p * q);
    e.bereich = wahrscheinlichkeitsText(st.binomialBereichsWahrscheinlichkeitDezimal(n, k1, k2, p));
    e.kleiner =
        k1 == 0 ? P(0) : wahrscheinlichkeitsText(st.binomialBereichsWahrscheinlichkeitDezimal(n, 0, k1 - 1, p));
    // The upper tail is summed itself: beyond n it is empty, so exactly 0.
    e.groesser = wahrscheinlichkeitsText(st.binomialBereichsWahrscheinlichkeitDezimal(n, k2 + 1, n, p));

    e.memo.push_back("Erwartungswert:\t\t" + floatToDezimalStr(erwartung));
    e.memo.push_back("Standardabweichung (sigma):\t" + floatToDezimalStr(sigma));
    e.memo.push_back("Median:\t\t\t" + binomialMedianText(st, n, p, pText));
    // sigma is 0 exactly when p is 0 or 1.
    if (pNull || pEins)
        e.memo.push_back("Schiefe:\t\t\texistiert nicht");
    else
        e.memo.push_back("Schiefe:\t\t\t" + P((q - p) / sigma));
    e.memo.push_back("Größte Wahrscheinlichkeit:\t" + P(st.groessteBinomialWahrscheinlichkeit(n, p)));
    std::string modus;
    if (pEins) {
        modus = ganz(l(n));
    } else if (pNull) {
        modus = "0";
    } else {
        bool ganzesR = false;
        const long double t = ganzerTeilDesVielfachen(n + 1, pText, p, ganzesR);
        modus = ganzesR ? ganz(t - 1) + " und " + ganz(t) : ganz(t);
    }
    e.memo.push_back("Maximalstelle:\t\t" + modus);
    if (!pNull && !pEins && p > 0 && p < 1)
        binomialAnnaeherungAusgeben(st, e, n, k1, k2, pZahl, erwartung, sigma);
    e.zeichnenMoeglich = n <= 500;
    binomialSigmaIntervalleAusgeben(e, n, pZahl, erwartung, sigma);
    return e;
}

TDiskretErgebnis binomialInversAufgabe(TStochastikMethoden& st, int n, const std::string& pText,
                                       const std::string& wText, bool linksseitig)
{
    if (const std::string f = anzahlenPruefen({{"n Versuche", n, 1, maxVersuche}}); !f.empty())
        return fehler(f);
    TGetippteZahl pZahl, wZahl;
    long double p = 0;
    if (!lesen(pText, pZahl, p) || !inGeschlossen(pZahl, 0, 1))
        return fehler(feldMeldung(pText, "Die Erfolgswahrscheinlichkeit p muss eine Zahl von 0 bis 1 sein"));
    p = std::clamp(p, 0.0L, 1.0L);
    long double w = 0;
    if (!lesen(wText, wZahl, w) || !inOffen(wZahl, 0, 1))
        return fehler(feldMeldung(wText, "Die Bereichswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"));
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(p * 100);
    e.balken2 = rundeGetippt(w * 100);
    int grenze = 0;
    const TInversTexte t = binomialInversEntschieden(st, n, {p, pZahl.exakt}, wZahl, linksseitig, grenze);
    e.inversBereich1 = t.bereich1;
    e.inversBereich2 = t.bereich2;
    e.zeichnenMoeglich = n <= 500;
    return e;
}

TDiskretErgebnis hyperGeometrischAufgabe(TStochastikMethoden& st, int m, int s, int n, int k1, int k2)
{
    if (const std::string f = hyperAnzahlenPruefen(m, s, n); !f.empty())
        return fehler(f);
    if (const std::string f = anzahlenPruefen({{"k1", k1, 0, std::min(s, n)}, {"k2", k2, 0, std::min(s, n)}});
        !f.empty())
        return fehler(f);
    if (k1 > k2)
        return fehler(k1GroesserK2);
    TDiskretErgebnis e;
    long double w = 0, erwartung = 0, abweichung = 0, schiefe = 0;
    int max = 0;
    bool schiefeVorhanden = false;
    st.hyperGeometrischeBerechnung(m, s, n, k1, k2, w, erwartung, abweichung, schiefe, max, schiefeVorhanden);
    const long double q1 = k1 <= 0 ? 0 : st.hyperGeometrischeBereichsWahrscheinlichkeit(m, s, n, 0, k1 - 1);
    const long double g = st.groessteHypergeometrischeWahrscheinlichkeit(m, s, n);
    e.bereich = P(w);
    e.groesser = P(st.hyperGeometrischeBereichsWahrscheinlichkeit(m, s, n, k2 + 1, std::min(n, s)));
    e.kleiner = P(q1);
    e.memo.push_back("Erwartungswert:\t\t" + floatToDezimalStr(erwartung));
    e.memo.push_back("Standardabweichung:\t" + floatToDezimalStr(abweichung));
    e.memo.push_back(schiefeVorhanden ? "Schiefe:\t\t\t" + floatToDezimalStr(schiefe)
                                      : std::string("Schiefe existiert nicht"));
    e.memo.push_back("Maximalstelle:\t\t" + (TStochastikMethoden::hyperZweiModi(m, s, n)
                                                   ? ganz(l(max - 1)) + " und " + ganz(l(max))
                                                   : ganz(l(max))));
    e.memo.push_back("Größte Wahrscheinlichkeit:\t" + P(g));
    e.memo.emplace_back();
    e.memo.push_back("Annäherung durch die Binomialverteilung - (hinreichend genau, falls m>=" +
                     ganz(l(rundeGetippt(l(n) / 0.05L))) + " bei n=" + ganz(l(n)) + " bzw. n<=" +
                     ganz(l(rundeGetippt(l(m) * 0.05L))) + " bei m=" + ganz(l(m)) + "):");
    e.memo.push_back("P(k1<=X<=k2)=\t\t" + P(st.binomialBereichsWahrscheinlichkeit(n, k1, k2, l(s) / l(m))));
    e.zeichnenMoeglich = s <= 100;
    return e;
}

TDiskretErgebnis hyperGeometrischInversAufgabe(TStochastikMethoden& st, int m, int s, int n,
                                               const std::string& wText)
{
    if (const std::string f = hyperAnzahlenPruefen(m, s, n); !f.empty())
        return fehler(f);
    TGetippteZahl wZahl;
    long double w = 0;
    if (!lesen(wText, wZahl, w) || !inOffen(wZahl, 0, 1))
        return fehler(feldMeldung(wText, zwischenText));
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(w * 100);
    inversTexte(e, l(hypergeometrischInversGrenze(st, m, s, n, wZahl)), w);
    e.zeichnenMoeglich = s <= 100;
    return e;
}

TDiskretErgebnis geometrischAufgabe(TStochastikMethoden& st, const std::string& pText, int k1, int k2)
{
    if (const std::string f = anzahlenPruefen({{"k1", k1, 1, maxVersucheSerie}, {"k2", k2, 1, maxVersucheSerie}});
        !f.empty())
        return fehler(f);
    TGetippteZahl pZahl;
    long double p = 0;
    if (!lesen(pText, pZahl, p) || !inOffen(pZahl, 0, 1) || !(p < 1))
        return fehler(feldMeldung(pText, trefferText));
    if (k1 > k2)
        return fehler(k1GroesserK2);
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(p * 100);
    st.k1 = k1;
    st.k2 = k2;
    e.bereich = P(st.geometrischeBereichsWahrscheinlichkeit(k1, k2, p));
    e.groesser = P(std::exp(l(k2) * std::log1p(-p)));
    e.kleiner = P(geometrischBis(p, l(k1 - 1)));
    bereicheExakt(e, pZahl, 1, k1, k2);
    momenteAusgeben(e, pZahl, 1);
    const long double median = geometrischerMedian(p);
    const std::optional<std::string> m = pZahl.exakt ? geometrischerMedianExakt(median, *pZahl.exakt) : ganz(median);
    e.memo.push_back("Median:\t\t\t" + (m ? *m
                                              : "nicht entscheidbar (" + ganz(median - 1) + " oder " + ganz(median) +
                                                    "): P(X<=" + ganz(median - 1) + ") liegt zu nah bei 0,5"));
    e.memo.push_back("Maximalstelle:\t\t1");
    e.memo.push_back("Größte Wahrscheinlichkeit:\t" +
                     (pZahl.exakt ? bruchText(pZahl.exakt->get_num(), pZahl.exakt->get_den()) : P(p)));
    e.zeichnenMoeglich = true;
    return e;
}

namespace {

// The checks and scroll bars of the inverse geometric and negative
// binomial tasks; false with the message in e.fehler.
bool geoInversLesen(const std::string& pText, const std::string& wText, TGetippteZahl& pZahl,
                    TGetippteZahl& wZahl, long double& p, long double& w, TDiskretErgebnis& e)
{
    if (!lesen(pText, pZahl, p) || !inOffen(pZahl, 0, 1) || !(p < 1)) {
        e.fehler = feldMeldung(pText, trefferText);
        return false;
    }
    // p <= w < 1 on the typed values.
    if (!lesen(wText, wZahl, w) || getipptVergleich(wZahl, pZahl) < 0 || getipptVergleich(wZahl, 1) >= 0 ||
        !(w < 1)) {
        e.fehler = feldMeldung(wText, inversGeoText);
        return false;
    }
    e.balken1 = rundeGetippt(p * 100);
    e.balken2 = rundeGetippt(w * 100);
    return true;
}

} // namespace

TDiskretErgebnis geometrischInversAufgabe(TStochastikMethoden&, const std::string& pText,
                                          const std::string& wText)
{
    TDiskretErgebnis e;
    TGetippteZahl pZahl, wZahl;
    long double p = 0, w = 0;
    if (!geoInversLesen(pText, wText, pZahl, wZahl, p, w, e))
        return fehler(e.fehler);
    const TGeometrischeGrenze k = geometrischeInversGrenze(pZahl, wZahl);
    if (k.zuGross)
        return fehler(geometrischZuGrossText);
    if (k.k)
        inversTexte(e, k, w);
    else
        e.inversBereich1 = inversOffenText(w);
    e.zeichnenMoeglich = true;
    return e;
}

TDiskretErgebnis negativBinomialAufgabe(TStochastikMethoden& st, const std::string& pText, int k1,
                                        int k2, int erfolge)
{
    if (const std::string f = anzahlenPruefen({{"k1", k1, 1, maxVersucheSerie},
                                               {"k2", k2, 1, maxVersucheSerie},
                                               {"Erfolge", erfolge, 1, maxErfolge}});
        !f.empty())
        return fehler(f);
    TGetippteZahl pZahl;
    long double p = 0;
    if (!lesen(pText, pZahl, p) || !inOffen(pZahl, 0, 1) || !(p < 1))
        return fehler(feldMeldung(pText, trefferText));
    if (k1 > k2)
        return fehler(k1GroesserK2);
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(p * 100);
    st.k1 = k1;
    st.k2 = k2;
    st.negBinomialErfolge = erfolge;
    const long double d = st.negativeBinomialBereichsWahrscheinlichkeit(p, k1, k2, erfolge);
    const long double g = st.negativeBinomialBereichsWahrscheinlichkeit(p, 1, k1 - 1, erfolge);
    e.bereich = P(d);
    e.groesser = P(st.negativeBinomialOberhalb(p, k2, erfolge));
    e.kleiner = P(g);
    bereicheExakt(e, pZahl, erfolge, k1, k2);
    momenteAusgeben(e, pZahl, erfolge);
    e.zeichnenMoeglich = true;
    return e;
}

TDiskretErgebnis negativBinomialInversAufgabe(TStochastikMethoden& st, const std::string& pText,
                                              const std::string& wText, int erfolge)
{
    if (const std::string f = anzahlenPruefen({{"Erfolge", erfolge, 1, maxErfolge}}); !f.empty())
        return fehler(f);
    TDiskretErgebnis e;
    TGetippteZahl pZahl, wZahl;
    long double p = 0, w = 0;
    if (!geoInversLesen(pText, wText, pZahl, wZahl, p, w, e))
        return fehler(e.fehler);
    // Beyond the walk's limit the answer would not be found (a tiny p
    // with a level near 1 would need hundreds of millions of trials).
    const int grenze = erfolge + TStochastikMethoden::negativBinomialInversGrenze;
    const bool exakt = pZahl.exakt && wZahl.exakt;
    // P(X <= grenze) < w: on the typed p and w where they decide it.
    const std::optional<int> amEnde =
        exakt ? negativBinomialVerteilungVergleich(static_cast<unsigned long long>(grenze), erfolge, *pZahl.exakt,
                                                   *wZahl.exakt)
              : std::nullopt;
    if (amEnde ? *amEnde < 0 : st.negativeBinomialVerteilung(p, l(grenze), erfolge) < w)
        return fehler("Das gesuchte k ist größer als " + ganz(l(grenze)) +
                      " - die Trefferwahrscheinlichkeit ist zu klein");
    st.negBinomialErfolge = erfolge;
    if (const std::optional<int> k = negativBinomialInversGrenze(st, pZahl, wZahl, erfolge))
        inversTexte(e, l(*k), w);
    else
        e.inversBereich1 = inversOffenText(w);
    e.zeichnenMoeglich = true;
    return e;
}

TDiskretErgebnis poissonAufgabe(TStochastikMethoden& st, const std::string& erwartung, int k1, int k2)
{
    // A readable mean is kept even when it is out of range (the draw
    // button's rule reads it); an unreadable text stores nothing.
    TGetippteZahl mueZahl;
    long double mue = 0;
    const bool gelesen = lesen(erwartung, mueZahl, mue);
    if (gelesen)
        st.erwartungswert = mue;
    if (!gelesen || !getipptZwischen(mueZahl, 0, false, 1000, true) || !(mue > 0))
        return fehler(
            feldMeldung(erwartung, "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 1000 sein"));
    if (const std::string f = anzahlenPruefen({{"k1", k1, 0, maxPoissonK}, {"k2", k2, 0, maxPoissonK}}); !f.empty())
        return fehler(f);
    st.k1 = k1;
    st.k2 = k2;
    if (k1 > k2)
        return fehler(k1GroesserK2);
    TDiskretErgebnis e;
    e.bereich = wahrscheinlichkeitsText(st.poissonBereichsWahrscheinlichkeitDezimal(mue, k1, k2));
    // The terms above k2 until they no longer count.
    e.groesser = wahrscheinlichkeitsText(
        st.poissonBereichsWahrscheinlichkeitDezimal(mue, k2 + 1, std::numeric_limits<int>::max()));
    e.kleiner =
        k1 < 1 ? P(0) : wahrscheinlichkeitsText(st.poissonBereichsWahrscheinlichkeitDezimal(mue, 0, k1 - 1));
    const long double sigma = std::sqrt(mue);
    e.memo.push_back("Erwartungswert:\t\t" + floatToDezimalStr(mue));
    e.memo.push_back("Standardabweichung:\t" + floatToDezimalStr(sigma));
    e.memo.push_back("Schiefe:\t\t\t" + floatToDezimalStr(1 / sigma));
    bool ganzerMue = false;
    const long double k = ganzerTeilDesVielfachen(1, erwartung, mue, ganzerMue);
    const int ki = static_cast<int>(k);
    if (!ganzerMue) {
        e.memo.push_back("Maximalstelle:\t\t" + ganz(k));
        e.memo.push_back("Größte Wahrscheinlichkeit:\t" + P(st.poissonBereichsWahrscheinlichkeit(mue, ki, ki)));
    } else {
        e.memo.push_back("Maximalstelle:\t\t" + ganz(k - 1) + " und " + ganz(k));
        const long double vorher = st.poissonBereichsWahrscheinlichkeit(mue, ki - 1, ki - 1);
        const long double dort = st.poissonBereichsWahrscheinlichkeit(mue, ki, ki);
        e.memo.push_back("Größte Wahrscheinlichkeit:\t" + P(vorher > dort ? vorher : dort));
    }
    e.memo.emplace_back();
    e.memo.push_back("Annäherung durch die Normalverteilung - (hinreichend genau, falls der Erwartungswert größer als 9 ist):");
    e.memo.push_back("Ohne Stetigkeitskorrektur:");
    e.memo.push_back("P(k1<=X<=k2)=" + P(st.glockenKurvenInhalt(mue, sigma, l(k1), l(k2))));
    e.memo.push_back("Mit Stetigkeitskorrektur:");
    e.memo.push_back("P(k1<=X<=k2)=" + P(st.glockenKurvenInhalt(mue, sigma, l(k1) - 0.5L, l(k2) + 0.5L)));
    e.zeichnenMoeglich = true;
    return e;
}

TDiskretErgebnis poissonInversAufgabe(TStochastikMethoden& st, const std::string& erwartung,
                                      const std::string& wText)
{
    TGetippteZahl mueZahl;
    long double mue = 0;
    const bool gelesen = lesen(erwartung, mueZahl, mue);
    if (gelesen)
        st.erwartungswert = mue;
    if (!gelesen || !getipptZwischen(mueZahl, 0, false, 50, true) || !(mue > 0))
        return fehler(
            feldMeldung(erwartung, "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 50 sein"));
    TGetippteZahl wZahl;
    long double w = 0;
    if (!lesen(wText, wZahl, w) || !inOffen(wZahl, 0, 1))
        return fehler(feldMeldung(wText, zwischenText));
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(w * 100);
    if (const std::optional<int> k = poissonInversGrenze(st, mueZahl, wZahl))
        inversTexte(e, l(*k), w);
    else
        e.inversBereich1 = inversOffenText(w);
    e.zeichnenMoeglich = true;
    return e;
}

TDiskretErgebnis vollstaendigAufgabe(TStochastikMethoden& st, bool nurErwartung, TVollstaendigeSerie typ,
                                     int n, int k1, int k2, int t)
{
    TDiskretErgebnis e;
    if (nurErwartung) {
        if (const std::string f = anzahlenPruefen({{"Anzahl Ausfälle n", n, 2, maxAusfaelleErwartung}}); !f.empty())
            return fehler(f);
        e.memo.push_back("Erwartungswert:\t\t" +
                         floatToDezimalStr(st.erwartungswertVollstaendigeSerie(
                             TVollstaendigeSerie::serieVollstaendig, n, 0)));
        return e;
    }
    if (const std::string f = anzahlenPruefen({{"Anzahl Ausfälle n", n, 2, maxAusfaelle},
                                               {"k1", k1, 1, maxVersucheSerie},
                                               {"k2", k2, 1, maxVersucheSerie}});
        !f.empty())
        return fehler(f);
    st.anzAusfaelle = n;
    st.k1 = k1;
    st.k2 = k2;
    if (k1 > k2)
        return fehler(k1GroesserK2);
    if (typ == TVollstaendigeSerie::serieVollstaendig)
        t = 0;
    else if (t >= n)
        return fehler("Die Anzahl der Teilerfolge muss kleiner als die Anzahl der Ausfälle sein");
    else if (t < 1)
        return fehler(anzahlFehler("Anzahl Teilerfolge", 1, n - 1));
    const long double b = st.vollstaendigeSerieBereichsWahrscheinlichkeit(typ, n, t, k1, k2);
    const long double d = st.vollstaendigeSerieBereichsWahrscheinlichkeit(typ, n, t, 1, k1 - 1);
    e.bereich = P(b);
    e.groesser = P(st.vollstaendigeSerieOberhalb(typ, n, t, k2));
    e.kleiner = P(d);
    e.memo.push_back("Erwartungswert:\t\t" + floatToDezimalStr(st.erwartungswertVollstaendigeSerie(typ, n, t)));
    e.zeichnenMoeglich = true;
    return e;
}

TDiskretErgebnis vollstaendigInversAufgabe(TStochastikMethoden& st, int n, const std::string& wText)
{
    if (const std::string f = anzahlenPruefen({{"Anzahl Ausfälle n", n, 2, maxAusfaelle}}); !f.empty())
        return fehler(f);
    TGetippteZahl wZahl;
    long double w = 0;
    if (!lesen(wText, wZahl, w) || !getipptZwischen(wZahl, 0, true, 1, false) || !(w < 1))
        return fehler(feldMeldung(wText, zwischenText));
    w = std::max(w, 0.0L);
    wZahl.wert = w;
    TDiskretErgebnis e;
    e.balken1 = rundeGetippt(w * 100);
    st.anzAusfaelle = n;
    if (const std::optional<int> k = vollstaendigInversGrenze(st, n, wZahl))
        inversTexte(e, l(*k), w);
    else
        e.inversBereich1 = inversOffenText(w);
    e.zeichnenMoeglich = true;
    return e;
}

TGetippteZahl feldZahl(long double wert, const std::optional<mpq_class>& exakt)
{
    TGetippteZahl z;
    z.wert = wert;
    if (exakt && gerundet(*exakt) == wert)
        z.exakt = exakt;
    return z;
}

std::string inversOffenText(long double w)
{
    return "nicht entscheidbar: P(X<=k) liegt für ein k zu nah bei " + P(w);
}

TInversTexte binomialInversEntschieden(const TStochastikMethoden& st, int n, const TGetippteZahl& pZahl,
                                       const TGetippteZahl& wZahl, bool links, int& grenze)
{
    const long double p = pZahl.wert;
    const long double w = wZahl.wert;
    TInversTexte t = links ? st.ausgabeBinomialInversLinks(p, w, n, grenze)
                           : st.ausgabeBinomialInversRechts(p, w, n, grenze);
    // The bound found in 80 bits, checked on the typed p and w.
    if (pZahl.exakt && wZahl.exakt && sgn(*pZahl.exakt) > 0 && *pZahl.exakt < 1 && p > 0 && p < 1) {
        const std::optional<int> g = links ? linkeBinomialGrenzeExakt(n, *pZahl.exakt, *wZahl.exakt, grenze)
                                           : rechteBinomialGrenzeExakt(n, *pZahl.exakt, *wZahl.exakt, grenze);
        if (!g) {
            t = TInversTexte{};
            t.bereich1 = inversOffenText(w);
            t.ergebnis = t.bereich1;
        } else if (*g != grenze) {
            grenze = *g;
            t = links ? TStochastikMethoden::binomialInversLinksTexte(w, *g)
                      : TStochastikMethoden::binomialInversRechtsTexte(w, n, *g);
        }
    }
    return t;
}

int hypergeometrischInversGrenze(const TStochastikMethoden& st, int m, int s, int n, const TGetippteZahl& w)
{
    return w.exakt ? hypergeometrischInversExakt(m, s, n, *w.exakt) : st.hypergeometrischInvers(m, s, n, w.wert);
}

std::optional<int> negativBinomialInversGrenze(const TStochastikMethoden& st, const TGetippteZahl& p,
                                               const TGetippteZahl& w, int erfolge)
{
    const int g = st.negativBinomialInvers(p.wert, w.wert, erfolge);
    if (!p.exakt || !w.exakt)
        return g;
    const std::optional<long long> k = negativBinomialGrenzeExakt(
        *p.exakt, *w.exakt, erfolge, g, erfolge + TStochastikMethoden::negativBinomialInversGrenze);
    if (!k)
        return std::nullopt;
    return static_cast<int>(*k);
}

std::optional<int> vollstaendigInversGrenze(const TStochastikMethoden& st, int n, const TGetippteZahl& w)
{
    const int g = st.vollstaendigeSerieInvers(n, w.wert);
    if (!w.exakt || n < 1)
        return g;
    // P(X <= k) = sum over j of (-1)^j C(n,j) (n-j)^k / n^k, whole numbers
    // of about k log2(n) bits; beyond this size a comparison is left open.
    constexpr double potenzBits = 2e6;
    const mpq_class& stufe = *w.exakt;
    const auto bisHoechstens = [&](int k) -> std::optional<bool> {
        if (k < n)
            return true;
        if (static_cast<double>(k) * std::log2(static_cast<double>(n)) > potenzBits)
            return std::nullopt;
        mpz_class summe, binom, potenz;
        for (int j = 0; j < n; ++j) {
            mpz_bin_uiui(binom.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(j));
            mpz_ui_pow_ui(potenz.get_mpz_t(), static_cast<unsigned long>(n - j), static_cast<unsigned long>(k));
            if (j % 2 == 0)
                summe += binom * potenz;
            else
                summe -= binom * potenz;
        }
        mpz_class nk;
        mpz_ui_pow_ui(nk.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
        return summe * stufe.get_den() <= stufe.get_num() * nk;
    };
    return groessteGrenzeAb(std::max(g, n - 1), n + 1000000, bisHoechstens);
}

std::optional<int> poissonInversGrenze(const TStochastikMethoden& st, const TGetippteZahl& mue,
                                       const TGetippteZahl& w)
{
    const int grenze = st.poissonInvers(mue.wert, w.wert) - 1;
    // On the typed mean and level; a sum is never the level itself.
    if (mue.exakt && w.exakt && sgn(*mue.exakt) > 0)
        return poissonGrenzeExakt(*mue.exakt, *w.exakt, grenze);
    return grenze;
}

bool istGanzGetippt(long double x)
{
    return gleichGerechnet(x, std::round(x));
}

const char* const geometrischZuGrossText =
    "Das gesuchte k ist größer als 10^100 - die Trefferwahrscheinlichkeit ist zu klein";

const mpz_class& geometrischeGrenzeGross()
{
    static const mpz_class g = [] {
        mpz_class z;
        mpz_ui_pow_ui(z.get_mpz_t(), 10, 100);
        return z;
    }();
    return g;
}

// P(X <= k) >= 1/2 means k ln(1/(1-p)) >= ln 2, or k >= x = ln 2 / (p u)
// with u = ln(1/(1-p))/p. x is a whole number only at p = 1/2 ((1-p)^k =
// 1/2 has no other rational solution), so the median is floor(x) + 1,
// decided once an enclosure of x holds no whole number: ln 2 and u
// enclosed in whole numbers at 2^n, n raised until both ends of x have
// the same whole part.
std::optional<mpz_class> geometrischerMedianGanz(const mpq_class& p)
{
    const mpz_class& a = p.get_num();
    const mpz_class& d = p.get_den();
    if (sgn(a) <= 0 || 2 * a >= d)
        return std::nullopt;
    const long xBits = std::max(1L, static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2)) -
                                        static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) + 1);
    mpz_class lnUnten, lnOben, uUnten, uOben, xUnten, xOben, z, t;
    for (long mehr = 64; mehr <= (1L << 16); mehr *= 2) {
        const auto n = static_cast<unsigned long>(xBits + mehr);
        ln2Schranken(n, lnUnten, lnOben);
        reihenSchranken(n, a, d, uUnten, uOben);
        z = lnUnten * d;
        t = a * uOben;
        mpz_fdiv_q(xUnten.get_mpz_t(), z.get_mpz_t(), t.get_mpz_t());
        z = lnOben * d;
        t = a * uUnten;
        mpz_fdiv_q(xOben.get_mpz_t(), z.get_mpz_t(), t.get_mpz_t());
        if (xUnten == xOben)
            return mpz_class(xOben + 1);
    }
    return std::nullopt;
}

TGeometrischeGrenze geometrischeInversGrenze(const TGetippteZahl& p, const TGetippteZahl& w)
{
    const long double x = std::log1p(-w.wert) / std::log1p(-p.wert);
    TGeometrischeGrenze g;
    if (p.exakt && w.exakt && std::isfinite(x) && x >= 0) {
        g.exakt = true;
        // On the typed values the bound is walked to from the 80-bit
        // quotient: the largest k with P(X <= k) = 1 - (1-p)^k <= w.
        if (x <= 0x1p53L) {
            constexpr long long obere = 1LL << 54;
            if (const std::optional<long long> k =
                    negativBinomialGrenzeExakt(*p.exakt, *w.exakt, 1, static_cast<long long>(x), obere))
                g.k = mpz_class(std::to_string(*k));
            return g;
        }
        // Beyond 10^100 trials when P(X <= 10^100) <= w.
        const std::optional<int> amEnde =
            negativBinomialVerteilungVergleich(geometrischeGrenzeGross(), 1, *p.exakt, *w.exakt);
        if (amEnde ? *amEnde <= 0 : !(x < 1e100L)) {
            g.zuGross = true;
            return g;
        }
        g.k = geometrischeGrenzeGesucht(*p.exakt, *w.exakt, ganzeZahlAus(x));
        return g;
    }
    if (!std::isfinite(x) || !(x < 1e100L)) {
        g.zuGross = true;
        return g;
    }
    g.wert = ganzerTeilGetippt(std::max(x, 0.0L));
    g.k = ganzeZahlAus(g.wert);
    return g;
}

std::string geometrischeGrenzeText(const TGeometrischeGrenze& g, long mehr)
{
    if (!g.k)
        return {};
    if (g.exakt)
        return mpz_class(*g.k + mehr).get_str();
    return ganz(g.wert + static_cast<long double>(mehr));
}

long double ganzerTeilGetippt(long double x)
{
    return istGanzGetippt(x) ? std::round(x) : std::trunc(x);
}

int rundeGetippt(long double x)
{
    const long double betrag = ganzerTeilGetippt(std::fabs(x) + 0.5L);
    return rundeInteger(x < 0 ? -betrag : betrag);
}

TGanzeGrenzen binomialSigmaIntervall(int n, const TGetippteZahl& p, long double erwartung, long double sigma,
                                     long double c)
{
    TGanzeGrenzen g = sigmaIntervall(erwartung, sigma, c);
    if (p.exakt && sgn(*p.exakt) > 0 && *p.exakt < 1 && g.unten <= g.oben) {
        mpq_class faktor(rundeInteger(c * 100), 100);
        faktor.canonicalize();
        g = sigmaIntervallExakt(n, *p.exakt, faktor, g);
    }
    return g;
}

TGanzeGrenzen sigmaIntervall(long double erwartung, long double sigma, long double c)
{
    const long double unten = erwartung - c * sigma;
    return {istGanzGetippt(unten) ? std::round(unten) : std::trunc(unten) + 1,
            ganzerTeilGetippt(erwartung + c * sigma)};
}

std::string anzahlFehler(const std::string& name, int von, int bis)
{
    return "\"" + name + "\" muss eine ganze Zahl von " + ganz(l(von)) + " bis " + ganz(l(bis)) + " sein";
}

std::string kombinatorikErgebnis(int n, int k, bool zuruecklegen, bool reihenfolge)
{
    long double anzahl = 0;
    if (zuruecklegen)
        anzahl = reihenfolge ? std::pow(l(n), l(k)) : binomialKoeffizient(n + k - 1, k);
    else if (k <= n)
        anzahl = reihenfolge ? fallendesProdukt(n, k) : binomialKoeffizient(n, k);
    return floatToDezimalStr(anzahl);
}

std::string vonBisPruefen(const std::string& von, const std::string& bis, const TErlaubterBereich& bereich,
                          TIntervall& intervall)
{
    const std::string L = floatToDezimalStr(bereich.links);
    const std::string R = floatToDezimalStr(bereich.rechts);
    intervall.minusUnendlich = false;
    intervall.plusUnendlich = false;
    const std::string vonFehler = "Ungültige Eingabe bei \"Von\"";
    const std::string bisFehler = "Ungültige Eingabe bei \"Bis\"";
    if (!von.empty()) {
        if (!lesen(von, intervall.links))
            return feldMeldung(von, vonFehler);
    } else if (bereich.minusUnendlich) {
        intervall.minusUnendlich = true;
    } else {
        return vonFehler;
    }
    if (!bis.empty()) {
        if (!lesen(bis, intervall.rechts))
            return feldMeldung(bis, bisFehler);
    } else if (bereich.plusUnendlich) {
        intervall.plusUnendlich = true;
    } else {
        return bisFehler;
    }
    const auto vonPruefen = [&]() -> std::string {
        const long double v = intervall.links;
        if (bereich.minusUnendlich) {
            if (bereich.linksBegrenzt && v < bereich.links)
                return "\"Von\" darf nicht kleiner als " + L + " sein - außer es ist minus unendlich";
            if (bereich.rechtsBegrenzt && v > bereich.rechts)
                return "\"Von\" darf nicht größer als " + R + " sein";
        } else if (v < bereich.links) {
            return "\"Von\" muss größer oder gleich " + L + " sein";
        }
        return {};
    };
    const auto bisPruefen = [&]() -> std::string {
        const long double b = intervall.rechts;
        if (bereich.plusUnendlich) {
            if (bereich.rechtsBegrenzt && b > bereich.rechts)
                return "\"Bis\" darf nicht größer als " + R + " sein - außer es ist plus unendlich";
            if (bereich.linksBegrenzt && b < bereich.links)
                return "\"Bis\" darf nicht kleiner als " + L + " sein";
        } else if (b > bereich.rechts) {
            return "\"Bis\" muss kleiner oder gleich " + R + " sein";
        }
        return {};
    };
    if (intervall.minusUnendlich && intervall.plusUnendlich)
        return {};
    if (intervall.minusUnendlich)
        return bisPruefen();
    if (intervall.plusUnendlich)
        return vonPruefen();
    if (intervall.links > intervall.rechts)
        return "\"Von\" darf nicht größer als \"Bis\" sein";
    const std::string v = vonPruefen();
    return v.empty() ? bisPruefen() : v;
}
