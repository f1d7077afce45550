#include "core/exakteZahl.h"

#include <cmath>
#include <cstring>

namespace {

// Exponents of ten and whole powers beyond these bounds give numbers far
// outside the 80-bit range (about 10^±4932); such a text has no exact value
// here, which also keeps a typed 1E999999999 from filling the memory.
constexpr long zehnerGrenze = 5000;
constexpr long potenzGrenze = 20000;
// Brackets nested deeper than this are left to the term reader.
constexpr int tiefenGrenze = 200;

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// |q| is within 10^±(2 * zehnerGrenze), so that products and powers of
// such numbers stay of bounded size.
bool handlich(const mpq_class& q)
{
    const auto bits = [](const mpz_class& z) { return z == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2); };
    return bits(q.get_num()) < 40000 && bits(q.get_den()) < 40000;
}

mpq_class zehnerPotenz(long e)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
    mpq_class q = e < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
    q.canonicalize();
    return q;
}

// A recursive descent over number literals, + - * / ^ and brackets. It
// follows the term reader's order: ^ binds tighter than a sign, which binds
// tighter than * and /; ^ groups from the right.
class Leser {
public:
    explicit Leser(const std::string& t) : text(t) {}

    std::optional<mpq_class> ganzerText()
    {
        auto w = summe(0);
        leerUeberspringen();
        if (!w || pos != text.size())
            return std::nullopt;
        return w;
    }

private:
    const std::string& text;
    std::size_t pos = 0;

    void leerUeberspringen()
    {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    }

    char zeichen()
    {
        leerUeberspringen();
        return pos < text.size() ? text[pos] : '\0';
    }

    std::optional<mpq_class> summe(int tiefe)
    {
        auto w = produkt(tiefe);
        while (w) {
            const char c = zeichen();
            if (c != '+' && c != '-')
                break;
            ++pos;
            const auto r = produkt(tiefe);
            if (!r)
                return std::nullopt;
            *w = c == '+' ? mpq_class(*w + *r) : mpq_class(*w - *r);
            if (!handlich(*w))
                return std::nullopt;
        }
        return w;
    }

    std::optional<mpq_class> produkt(int tiefe)
    {
        auto w = vorzeichen(tiefe);
        while (w) {
            const char c = zeichen();
            if (c != '*' && c != '/')
                break;
            ++pos;
            const auto r = vorzeichen(tiefe);
            if (!r || (c == '/' && *r == 0))
                return std::nullopt;
            *w = c == '*' ? mpq_class(*w * *r) : mpq_class(*w / *r);
            if (!handlich(*w))
                return std::nullopt;
        }
        return w;
    }

    std::optional<mpq_class> vorzeichen(int tiefe)
    {
        const char c = zeichen();
        if (c == '+' || c == '-') {
            ++pos;
            auto w = vorzeichen(tiefe + 1);
            if (w && c == '-')
                *w = -*w;
            return w;
        }
        return potenz(tiefe);
    }

    std::optional<mpq_class> potenz(int tiefe)
    {
        auto basis = grundwert(tiefe);
        if (!basis || zeichen() != '^')
            return basis;
        ++pos;
        const auto e = vorzeichen(tiefe + 1);
        if (!e || e->get_den() != 1 || abs(e->get_num()) > potenzGrenze)
            return std::nullopt;
        const long k = e->get_num().get_si();
        if (*basis == 0 && k <= 0)
            return std::nullopt;
        const unsigned long n = static_cast<unsigned long>(k < 0 ? -k : k);
        mpz_class z;
        mpz_class m;
        mpz_pow_ui(z.get_mpz_t(), basis->get_num().get_mpz_t(), n);
        mpz_pow_ui(m.get_mpz_t(), basis->get_den().get_mpz_t(), n);
        mpq_class w = k < 0 ? mpq_class(m, z) : mpq_class(z, m);
        w.canonicalize();
        if (!handlich(w))
            return std::nullopt;
        return w;
    }

    std::optional<mpq_class> grundwert(int tiefe)
    {
        if (tiefe > tiefenGrenze)
            return std::nullopt;
        const char c = zeichen();
        if (c == '(') {
            ++pos;
            auto w = summe(tiefe + 1);
            if (!w || zeichen() != ')')
                return std::nullopt;
            ++pos;
            return w;
        }
        return zahl();
    }

    // Digits, an optional decimal comma or point with digits after it, and
    // an optional exponent E or e with an optional sign.
    std::optional<mpq_class> zahl()
    {
        std::string ziffern;
        long nachKomma = 0;
        while (pos < text.size() && istZiffer(text[pos]))
            ziffern += text[pos++];
        if (ziffern.empty())
            return std::nullopt;
        if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
            ++pos;
            if (pos >= text.size() || !istZiffer(text[pos]))
                return std::nullopt;
            while (pos < text.size() && istZiffer(text[pos])) {
                ziffern += text[pos++];
                ++nachKomma;
            }
        }
        long exponent = 0;
        if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
            ++pos;
            bool minus = false;
            if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
                minus = text[pos++] == '-';
            if (pos >= text.size() || !istZiffer(text[pos]))
                return std::nullopt;
            while (pos < text.size() && istZiffer(text[pos])) {
                exponent = exponent * 10 + (text[pos++] - '0');
                if (exponent > zehnerGrenze)
                    return std::nullopt;
            }
            if (minus)
                exponent = -exponent;
        }
        const std::size_t erste = ziffern.find_first_not_of('0');
        if (erste == std::string::npos)
            return mpq_class(0);
        // Leading zeros do not count; a run of digits that long is no
        // number a pupil types.
        if (ziffern.size() - erste > 2000)
            return std::nullopt;
        mpq_class w(mpz_class(ziffern.substr(erste), 10));
        w *= zehnerPotenz(exponent - nachKomma);
        return w;
    }
};

} // namespace

std::optional<mpq_class> exakterBruch(const std::string& text)
{
    return Leser(text).ganzerText();
}

mpq_class binaerwert(long double x)
{
    int e = 0;
    const long double m = std::frexp(x, &e);  // |m| in [0,5; 1)
    // The 64 bits of the mantissa as a whole number: m * 2^64 is exact.
    const long double ganz = std::ldexp(std::fabs(m), 64);
    const std::uint64_t bits = ganz >= 18446744073709551616.0L ? ~std::uint64_t{0}
                                                              : static_cast<std::uint64_t>(ganz);
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, -1, sizeof bits, 0, 0, &bits);
    if (m < 0)
        z = -z;
    const long k = static_cast<long>(e) - 64;
    mpq_class q(z);
    if (k > 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(k));
    else if (k < 0)
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-k));
    return q;
}

long double gerundet(const mpq_class& q)
{
    if (q == 0)
        return 0;
    const bool negativ = q < 0;
    const mpz_class n = abs(q.get_num());
    const mpz_class& d = q.get_den();
    // Scale by 2^k so that the quotient has exactly 64 bits.
    long k = 64 - (static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) -
                   static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2)));
    mpz_class zaehler = n;
    mpz_class nenner = d;
    const auto skalieren = [&](long s) {
        zaehler = n;
        nenner = d;
        if (s > 0)
            mpz_mul_2exp(zaehler.get_mpz_t(), zaehler.get_mpz_t(), static_cast<mp_bitcnt_t>(s));
        else if (s < 0)
            mpz_mul_2exp(nenner.get_mpz_t(), nenner.get_mpz_t(), static_cast<mp_bitcnt_t>(-s));
    };
    skalieren(k);
    mpz_class quotient;
    mpz_class rest;
    mpz_tdiv_qr(quotient.get_mpz_t(), rest.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
    if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) {
        --k;
        skalieren(k);
        mpz_tdiv_qr(quotient.get_mpz_t(), rest.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
    } else if (mpz_sizeinbase(quotient.get_mpz_t(), 2) < 64) {
        ++k;
        skalieren(k);
        mpz_tdiv_qr(quotient.get_mpz_t(), rest.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
    }
    // Round to nearest, ties to even.
    const int vergleich = cmp(mpz_class(rest * 2), nenner);
    if (vergleich > 0 || (vergleich == 0 && mpz_odd_p(quotient.get_mpz_t())))
        ++quotient;
    if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) {
        quotient >>= 1;
        --k;
    }
    std::uint64_t bits = 0;
    mpz_export(&bits, nullptr, -1, sizeof bits, 0, 0, quotient.get_mpz_t());
    if (k > 20000)
        return negativ ? -0.0L : 0.0L;
    if (k < -20000)
        return negativ ? -HUGE_VALL : HUGE_VALL;
    const long double w = std::ldexp(static_cast<long double>(bits), static_cast<int>(-k));
    return negativ ? -w : w;
}

TExakteEingaben::Schluessel TExakteEingaben::schluessel(long double x)
{
    if (x == 0)
        x = 0;  // -0 and +0 are one number
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &x, sizeof x);
    std::uint64_t mantisse = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&mantisse, b, 8);
    std::memcpy(&exponent, b + 8, 2);
    return {mantisse, exponent};
}

void TExakteEingaben::merken(long double wert, const mpq_class& exakt)
{
    if (!std::isfinite(wert))
        return;
    const auto [it, neu] = werte.try_emplace(schluessel(wert), Eintrag{exakt, false});
    if (!neu && it->second.wert != exakt)
        it->second.mehrdeutig = true;
}

void TExakteEingaben::merkenText(long double wert, const std::string& text)
{
    // The exact value must be the value the term reader gave: a text that
    // the two read differently has no exact value here.
    const auto q = exakterBruch(text);
    if (!q)
        return;
    const long double r = gerundet(*q);
    if (std::fabs(r - wert) <= 1e-15L * std::fabs(r))
        merken(wert, *q);
}

void TExakteEingaben::leeren()
{
    werte.clear();
}

std::optional<mpq_class> TExakteEingaben::exakt(long double x) const
{
    if (x == 0)
        return mpq_class(0);
    const auto it = werte.find(schluessel(x));
    if (it == werte.end() || it->second.mehrdeutig)
        return std::nullopt;
    return it->second.wert;
}

TExakt exaktAnteil(std::vector<long double> werte, std::vector<std::optional<mpq_class>> q)
{
    auto w = std::make_shared<TExakteWerte>();
    w->werte = std::move(werte);
    w->q = std::move(q);
    w->q.resize(w->werte.size());
    return TExakt{std::move(w)};
}

TExakt exaktGerundet(const std::vector<mpq_class>& q)
{
    std::vector<long double> werte;
    std::vector<std::optional<mpq_class>> exakt;
    for (const auto& r : q) {
        werte.push_back(gerundet(r));
        exakt.emplace_back(r);
    }
    return exaktAnteil(std::move(werte), std::move(exakt));
}

std::vector<long double> gerundetWerte(const TExakt& e)
{
    return e.werte ? e.werte->werte : std::vector<long double>{};
}

std::optional<mpq_class> exaktWert(const TExakt& e, std::size_t i, long double wert)
{
    if (!e.werte || i >= e.werte->werte.size() || !e.werte->q[i])
        return std::nullopt;
    const long double gemerkt = e.werte->werte[i];
    // NaN never matches; +0 and -0 both belong to an exact 0.
    if (!(gemerkt == wert))
        return std::nullopt;
    return e.werte->q[i];
}
