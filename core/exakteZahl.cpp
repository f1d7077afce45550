#include "core/exakteZahl.h"

#include "core/eingabeZahl.h"
#include "core/termclss.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// The bounds of the exact reader. A typed number whose decimal exponent
// (leading zeros after the comma included) lies beyond 10^±zehnerGrenze, or
// that has more than zifferGrenze significant digits, is far outside what
// the 80-bit type holds or no number a pupil types; a whole power with an
// exponent beyond potenzGrenze, and any result with a numerator or a
// denominator of bitGrenze bits or more (about 10^12000), is not computed.
// Each bound is tested before the work it guards (a power's size is
// estimated from its base and exponent), so that no text makes the reader
// work long or ask GMP for more memory than a few kilobytes.
constexpr long zehnerGrenze = 5000;
constexpr std::size_t zifferGrenze = 2000;
constexpr long potenzGrenze = 20000;
constexpr std::size_t bitGrenze = 40000;

// The walk stops at the depth the term tree allows for walks.
constexpr int tiefenGrenze = 10 * TTermTree::maxTermTiefe;

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t bits(const mpz_class& z)
{
    return z == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2);
}

bool handlich(const mpq_class& q)
{
    return bits(q.get_num()) < bitGrenze && bits(q.get_den()) < bitGrenze;
}

mpq_class zehnerPotenz(long e)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
    mpq_class q = e < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
    q.canonicalize();
    return q;
}

// The result of a step: a value, no value (the text is no literal term or
// its value is not rational), or a value beyond the bounds. ausserhalb
// marks a step (its own value or one on the way to it) whose amount is not
// 0 and lies beyond the amounts the input fields take; it may come with or
// without a value.
struct TSchritt {
    std::optional<mpq_class> wert;
    bool zuGross = false;
    bool ausserhalb = false;
};

// Whether q is not 0 and its amount lies beyond 10^(-300) .. 10^300.
bool ausserhalbDesBereichs(const mpq_class& q)
{
    if (sgn(q) == 0)
        return false;
    static const mpq_class oben = zehnerPotenz(300);
    static const mpq_class unten = zehnerPotenz(-300);
    const mpq_class betrag = abs(q);
    return betrag > oben || betrag < unten;
}

bool literal(const TSchritt& s)
{
    return s.wert || s.zuGross;
}

TSchritt keinWert()
{
    return {};
}

TSchritt zuGross()
{
    return {std::nullopt, true};
}

// A number in the program's format as zahlAusText reads it: blanks, an
// optional sign, digits with at most one decimal comma (",5" and "5,"
// included), an optional exponent E or e with an optional sign, blanks;
// or, as the scanner hands it over, digits with a closing "!".
TSchritt zahlLesen(std::string_view t)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && leer(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && leer(t.back()))
        t.remove_suffix(1);
    bool minus = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        minus = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.size() >= 2 && t.back() == '!') {
        // n! for the n < 1755 the scanner lets through
        std::size_t i = 0;
        unsigned long n = 0;
        for (; i + 1 < t.size() && istZiffer(t[i]) && n < 10000; ++i)
            n = n * 10 + static_cast<unsigned long>(t[i] - '0');
        if (i + 1 != t.size() || n >= 1755)
            return keinWert();
        mpz_class f;
        mpz_fac_ui(f.get_mpz_t(), n);
        return {mpq_class(minus ? mpz_class(-f) : f)};
    }
    std::size_t i = 0;
    // the significant digits: from the first one that is not 0 to the last
    // one that is not 0; the zeros around them go into the exponent
    std::size_t ersteGueltige = std::string_view::npos;
    std::size_t letzteGueltige = 0;
    long stellen = 0;        // digits before the comma
    long nachKomma = 0;      // digits after it
    long ersteStelle = 0;    // place of the first significant digit
    long letzteStelle = 0;
    bool komma = false;
    long ziffernAnzahl = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ',' && !komma) {
            komma = true;
            continue;
        }
        if (!istZiffer(c))
            break;
        ++ziffernAnzahl;
        // the place of the digit as a power of ten, counted from the comma
        // rightwards as -1, -2, ...; before it from the left, fixed below
        const long stelle = komma ? -(++nachKomma) : stellen++;
        if (c != '0') {
            if (ersteGueltige == std::string_view::npos) {
                ersteGueltige = i;
                ersteStelle = stelle;
            }
            letzteGueltige = i;
            letzteStelle = stelle;
        }
    }
    if (ziffernAnzahl == 0)
        return keinWert();
    long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            negativ = t[i++] == '-';
        if (i >= t.size() || !istZiffer(t[i]))
            return keinWert();
        bool gross = false;
        for (; i < t.size() && istZiffer(t[i]); ++i) {
            if (exponent < 100 * zehnerGrenze)
                exponent = exponent * 10 + (t[i] - '0');
            else
                gross = true;
        }
        if (gross)
            exponent = 100 * zehnerGrenze;
        if (negativ)
            exponent = -exponent;
    }
    if (i != t.size())
        return keinWert();
    if (ersteGueltige == std::string_view::npos)
        return {mpq_class(0)};
    // Places before the comma were counted from the left: the digit at
    // count k of `stellen` stands for 10^(stellen - 1 - k).
    const auto wahreStelle = [&](long s) { return s >= 0 ? stellen - 1 - s : s; };
    const long hoechste = wahreStelle(ersteStelle) + exponent;
    const long niedrigste = wahreStelle(letzteStelle) + exponent;
    // The amount lies in [10^hoechste, 10^(hoechste + 1)).
    const bool ausserhalb = hoechste > 300 || hoechste < -300;
    if (hoechste > zehnerGrenze || niedrigste < -zehnerGrenze || hoechste - niedrigste + 1 > static_cast<long>(zifferGrenze)) {
        TSchritt s = zuGross();
        s.ausserhalb = ausserhalb;
        return s;
    }
    std::string ziffern;
    for (std::size_t j = ersteGueltige; j <= letzteGueltige; ++j)
        if (t[j] != ',')
            ziffern += t[j];
    mpq_class w(mpz_class(ziffern, 10));
    w *= zehnerPotenz(niedrigste);
    if (minus)
        w = -w;
    const bool aussen = ausserhalbDesBereichs(w);
    return {std::move(w), false, aussen};
}

// Giving up on b^k for its size: whether the amount lies beyond the range
// is told by its decimal exponent k * log10|b|, estimated in double (for a
// base near 1 from |b| - 1, which keeps its digits). An estimate within a
// decade of the bounds leaves the amount in the range: only its digits are
// too many.
TSchritt potenzZuGross(const mpq_class& b, const mpq_class& k)
{
    const mpq_class betrag = abs(b);
    double lnBetrag = 0;
    if (betrag >= mpq_class(1, 2) && betrag <= 2) {
        lnBetrag = std::log1p(mpq_class(betrag - 1).get_d());
    } else {
        long ez = 0;
        long en = 0;
        const double mz = mpz_get_d_2exp(&ez, betrag.get_num_mpz_t());
        const double mn = mpz_get_d_2exp(&en, betrag.get_den_mpz_t());
        lnBetrag = std::log(mz) - std::log(mn) + static_cast<double>(ez - en) * std::log(2.0);
    }
    const double zehner = k.get_d() * lnBetrag / std::log(10.0);
    TSchritt s = zuGross();
    s.ausserhalb = !(std::fabs(zehner) <= 301);
    return s;
}

// b^k for a whole k, the size estimated first: the numerator of b^|k| has
// at least |k| * (bits - 1) + 1 bits.
TSchritt potenzWert(const mpq_class& b, const mpq_class& e)
{
    if (e.get_den() != 1)
        return keinWert();
    if (b == 0)
        return e > 0 ? TSchritt{mpq_class(0)} : keinWert();
    if (b == 1)
        return {mpq_class(1)};
    if (b == -1)
        return {mpq_class(mpz_odd_p(e.get_num_mpz_t()) ? -1 : 1)};
    if (abs(e.get_num()) > potenzGrenze)
        return potenzZuGross(b, e);
    const long k = e.get_num().get_si();
    const unsigned long n = static_cast<unsigned long>(k < 0 ? -k : k);
    const std::size_t groesser = std::max(bits(b.get_num()), bits(b.get_den()));
    if (n > 0 && (groesser - 1) * n + 1 >= bitGrenze)
        return potenzZuGross(b, e);
    mpz_class z;
    mpz_class m;
    mpz_pow_ui(z.get_mpz_t(), b.get_num().get_mpz_t(), n);
    mpz_pow_ui(m.get_mpz_t(), b.get_den().get_mpz_t(), n);
    mpq_class w = k < 0 ? mpq_class(m, z) : mpq_class(z, m);
    w.canonicalize();
    if (!handlich(w))
        return potenzZuGross(b, e);
    const bool aussen = ausserhalbDesBereichs(w);
    return {std::move(w), false, aussen};
}

// The exact value of the term tree's subtree b: number leaves (as typed,
// where the tree noted it), + - * / and whole powers.
class TBaumLeser {
public:
    TBaumLeser(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }

    TSchritt wert(const TBinTreeNode* b, int tiefe) const
    {
        if (b == nullptr || tiefe > tiefenGrenze)
            return keinWert();
        const std::string& text = TTermTree::knotenText(b);
        if (b->leftTree() == nullptr && b->rightTree() == nullptr) {
            const TKindOfToken art = baum_.kind(b);
            if (art != TKindOfToken::ganzeZahl && art != TKindOfToken::kommaZahl)
                return keinWert();
            const auto it = getippt_.find(b);
            // A number the parser made itself ("-1" for a sign, "1" of
            // 1/cos) is whole and written in full.
            return zahlLesen(it != getippt_.end() ? it->second : text);
        }
        if (text.size() != 1 || b->leftTree() == nullptr || b->rightTree() == nullptr)
            return keinWert();
        const char op = text[0];
        if (op != '+' && op != '-' && op != '*' && op != '/' && op != '^')
            return keinWert();
        const TSchritt l = wert(b->leftTree(), tiefe + 1);
        if (!literal(l))
            return keinWert();
        const TSchritt r = wert(b->rightTree(), tiefe + 1);
        if (!literal(r))
            return keinWert();
        // An operand beyond the range marks the whole, whatever it comes to
        // (1E5000*0, 1E5000/1E4999 - 7).
        const bool aussen = l.ausserhalb || r.ausserhalb;
        if (!l.wert || !r.wert) {
            TSchritt s = zuGross();
            s.ausserhalb = aussen;
            return s;
        }
        TSchritt s;
        switch (op) {
        case '+': s.wert = *l.wert + *r.wert; break;
        case '-': s.wert = *l.wert - *r.wert; break;
        case '*': s.wert = *l.wert * *r.wert; break;
        case '/':
            if (*r.wert == 0)
                return keinWert();
            s.wert = *l.wert / *r.wert;
            break;
        default:
            s = potenzWert(*l.wert, *r.wert);
            s.ausserhalb = s.ausserhalb || aussen;
            return s;
        }
        s.ausserhalb = aussen || ausserhalbDesBereichs(*s.wert);
        if (!handlich(*s.wert)) {
            s.wert.reset();
            s.zuGross = true;
        }
        return s;
    }

private:
    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
};

} // namespace

namespace {

// Whether text holds a number the scanner refuses as beyond the 80-bit
// range (1E5000, a whole number of 5000 digits): the term is then refused
// for a number beyond the range, not for its form.
bool zahlJenseitsDes80BitBereichs(const std::string& text)
{
    // Each run of digits with at most one comma and an exponent "e" or "E"
    // with an optional sign and digits, as the scanner reads a number.
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const bool anfang = istZiffer(text[i]) || (text[i] == ',' && i + 1 < n && istZiffer(text[i + 1]));
        if (!anfang) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool komma = false;
        for (; i < n && (istZiffer(text[i]) || (text[i] == ',' && !komma)); ++i)
            komma = komma || text[i] == ',';
        if (i < n && (text[i] == 'e' || text[i] == 'E')) {
            std::size_t j = i + 1;
            if (j < n && (text[j] == '+' || text[j] == '-'))
                ++j;
            if (j < n && istZiffer(text[j])) {
                while (j < n && istZiffer(text[j]))
                    ++j;
                i = j;
            }
        }
        long double x = 0;
        if (!zahlAusText(std::string_view(text).substr(start, i - start), x))
            return true;
    }
    return false;
}

} // namespace

TExakteLesung exaktLesen(const std::string& text)
{
    long double x = 0;
    if (zahlAusText(text, x)) {
        const TSchritt s = zahlLesen(text);
        return {s.wert, s.zuGross, s.ausserhalb};
    }
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return {std::nullopt, false, zahlJenseitsDes80BitBereichs(text)};
    const TSchritt s = TBaumLeser(baum, getippt).wert(baum.root, 0);
    if (!literal(s))
        return {};
    // The term reader must read the text as a number as well (it refuses
    // a value beyond its range, 10^5000, and 0^0). A text beyond the bounds
    // says so even where it does not. A value below its smallest normal
    // number ((1/2)^20000) is no error of the text: the exact value is kept
    // (and is outside the range).
    baum.treeValue();
    if (!baum.noError() && baum.termTreeError.number != 51)
        return {std::nullopt, s.zuGross, s.ausserhalb};
    return {s.wert, s.zuGross, s.ausserhalb};
}

namespace {

// The walk of bereichVerlassen over a term without variables: each subtree
// of typed numbers is judged on its exact value and its steps, every other
// node on the value the term reader gives it.
class TBereichsWeg {
public:
    TBereichsWeg(TTermTree& baum, const TBaumLeser& leser) : baum_(baum), leser_(leser) {}

    bool verlassen(const TBinTreeNode* b, int tiefe)
    {
        if (b == nullptr || tiefe > tiefenGrenze)
            return false;
        const TSchritt s = leser_.wert(b, 0);
        if (literal(s))
            return s.ausserhalb;
        if (verlassen(b->leftTree(), tiefe + 1) || verlassen(b->rightTree(), tiefe + 1))
            return true;
        const long double v = baum_.treeValue(b);
        const std::string& op = TTermTree::knotenText(b);
        if (!baum_.noError()) {
            // 12 and 50 are overflows, 51 a value below the smallest
            // normal number; 6 is a division by 0.
            const int fehler = baum_.termTreeError.number;
            if (fehler == 12 || fehler == 50 || fehler == 51)
                return true;
            return fehler == 6 && op == "/" && wertOhne0(b->rightTree());
        }
        if (v != 0)
            return !(std::fabs(v) >= kleinsterEingabeBetrag && std::fabs(v) <= groessterEingabeBetrag);
        // A product, quotient or power is 0 from operands other than 0 only
        // where it fell below the smallest number (e^(-12000)).
        if (b->leftTree() == nullptr || b->rightTree() == nullptr)
            return false;
        if (op == "*")
            return wertOhne0(b->leftTree()) && wertOhne0(b->rightTree());
        if (op == "/" || op == "^")
            return wertOhne0(b->leftTree());
        return false;
    }

private:
    bool wertOhne0(const TBinTreeNode* b)
    {
        const long double v = baum_.treeValue(b);
        return baum_.noError() && v != 0;
    }

    TTermTree& baum_;
    const TBaumLeser& leser_;
};

} // namespace

bool bereichVerlassen(const std::string& text)
{
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt) || baum.varCount() != 0)
        return false;
    const TBaumLeser leser(baum, getippt);
    return TBereichsWeg(baum, leser).verlassen(baum.root, 0);
}

std::optional<mpq_class> exakterBruch(const std::string& text)
{
    return exaktLesen(text).wert;
}

std::optional<mpq_class> zahlExakt(std::string_view text)
{
    TSchritt s = zahlLesen(text);
    if (s.zuGross || (!text.empty() && text.back() == '!'))
        return std::nullopt;
    return std::move(s.wert);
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

bool mitGetipptenZahlenBauen(TTermTree& baum, std::unordered_map<const TBinTreeNode*, std::string>& getippt)
{
    baum.getippteZahlen = &getippt;
    // The typed text of each number gives its exact value, so a number too
    // small for the 80-bit type is read as well (its leaf holds 0).
    baum.mathScan.winzigeZahlenLesen = true;
    baum.build();
    baum.getippteZahlen = nullptr;
    return baum.noError() && baum.root != nullptr;
}

long double wurzelGerundet(const mpq_class& q)
{
    if (sgn(q) <= 0)
        return 0;
    mpf_class w(q, 256);
    w = sqrt(w);
    return gerundet(mpq_class(w));
}

long double wurzelDifferenz(const mpq_class& q1, const mpq_class& q2)
{
    if (q1 == q2)
        return 0;
    mpf_class s1(q1, 256), s2(q2, 256);
    s1 = sqrt(s1);
    s2 = sqrt(s2);
    mpf_class w(q1 - q2, 256);
    w /= s1 + s2;
    return gerundet(mpq_class(w));
}

std::string exakterDezimalText(const mpq_class& q, std::size_t maxZiffern)
{
    mpz_class nenner = q.get_den();
    const mp_bitcnt_t zweien = mpz_scan1(nenner.get_mpz_t(), 0);
    if (zweien > 4 * maxZiffern)
        return {};
    mpz_fdiv_q_2exp(nenner.get_mpz_t(), nenner.get_mpz_t(), zweien);
    // (the fives by powers of 5, not one division each: a coefficient of
    // a long product has a thousand of them)
    const mpz_class fuenf = 5;
    const mp_bitcnt_t fuenfen = mpz_remove(nenner.get_mpz_t(), nenner.get_mpz_t(), fuenf.get_mpz_t());
    if (fuenfen > 4 * maxZiffern || nenner != 1)
        return {};
    const unsigned long k = std::max<unsigned long>(zweien, fuenfen);
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
    mpz_class zaehler = q.get_num() * p;
    mpz_divexact(zaehler.get_mpz_t(), zaehler.get_mpz_t(), q.get_den().get_mpz_t());
    const bool negativ = zaehler < 0;
    if (negativ)
        zaehler = -zaehler;
    std::string ziffern = zaehler.get_str(10);
    auto exponent = -static_cast<std::int64_t>(k);
    std::size_t ende = ziffern.size();
    while (ende > 1 && ziffern[ende - 1] == '0') {
        --ende;
        ++exponent;
    }
    ziffern.resize(ende);
    if (ziffern.size() > maxZiffern)
        return {};
    return TTermTree::dezimalText(negativ, ziffern, exponent);
}

mpq_class dezimalWert(const std::string& ziffern, std::int64_t exponent, bool negativ)
{
    if (ziffern.empty())
        return 0;
    mpq_class q(mpz_class(ziffern, 10));
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent < 0)
        q /= zehn;
    else
        q *= zehn;
    q.canonicalize();
    return negativ ? mpq_class(-q) : q;
}

mpq_class bruchHoch(const mpq_class& basis, long e)
{
    const unsigned long n = e < 0 ? 0UL - static_cast<unsigned long>(e) : static_cast<unsigned long>(e);
    mpz_class zaehler;
    mpz_class nenner;
    mpz_pow_ui(zaehler.get_mpz_t(), basis.get_num_mpz_t(), n);
    mpz_pow_ui(nenner.get_mpz_t(), basis.get_den_mpz_t(), n);
    // (powers of coprime numbers are coprime: only the sign may move)
    mpq_class p = e < 0 ? mpq_class(nenner, zaehler) : mpq_class(zaehler, nenner);
    p.canonicalize();
    return p;
}

mpq_class aufStellenGerundet(const mpq_class& q, long n)
{
    if (sgn(q) == 0)
        return q;
    const mpq_class betrag = abs(q);
    // a first guess of the power of ten from the number of digits of
    // numerator and denominator; the loops settle it exactly
    long k = n - static_cast<long>(mpz_sizeinbase(betrag.get_num_mpz_t(), 10)) +
             static_cast<long>(mpz_sizeinbase(betrag.get_den_mpz_t(), 10));
    const mpq_class unten = zehnerPotenz(n - 1);
    const mpq_class oben = zehnerPotenz(n);
    mpq_class s = betrag * zehnerPotenz(k);
    while (s >= oben) {
        --k;
        s = betrag * zehnerPotenz(k);
    }
    while (s < unten) {
        ++k;
        s = betrag * zehnerPotenz(k);
    }
    mpz_class m;
    const mpz_class doppelt = 2 * s.get_num() + s.get_den();
    const mpz_class nenner = 2 * s.get_den();
    mpz_fdiv_q(m.get_mpz_t(), doppelt.get_mpz_t(), nenner.get_mpz_t());
    mpq_class r = mpq_class(m) * zehnerPotenz(-k);
    r.canonicalize();
    return sgn(q) < 0 ? mpq_class(-r) : r;
}

std::pair<mpq_class, mpq_class> dezimalBruchTeile(const mpq_class& q)
{
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, mpz_sizeinbase(q.get_den_mpz_t(), 10));
    mpq_class z(q.get_num(), zehn);
    mpq_class n(q.get_den(), zehn);
    z.canonicalize();
    n.canonicalize();
    while (n < 1) {
        z *= 10;
        n *= 10;
    }
    return {z, n};
}
