// Loci of the extreme and inflection points of a polynomial family f(x; k),
// computed with exact rationals from the term as typed.
//
// The special points satisfy g(x; k) = 0 with g the first (extreme points)
// or second (inflection points) derivative in x. Instead of solving g = 0
// for x and eliminating k again, g = 0 is solved for k as a function of x:
// each solution k = r(x) is a branch of the locus, y = f(x; r(x)). The
// factor of g that depends on x alone gives vertical lines (or points that
// every member shares). A point is special only where g changes its sign in
// x; a factor of even multiplicity does not (a terrace point f' = f'' = 0
// with f''' != 0 is no extreme point), so only factors of odd multiplicity
// count.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/exakteZahl.h"
#include "core/polynomQ.h"
#include "core/simptermclss.h"
#include "symbolic/Inttermclss.h"

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

using R = TBestimmenRechnung;

namespace {

using Q = mpq_class;
// A polynomial in one variable: entry i is the coefficient of the i-th
// power; no trailing zeros (the zero polynomial is empty).
using P1 = std::vector<Q>;
// A polynomial in x and the parameter: entry j is the coefficient (a
// polynomial in x) of the j-th power of the parameter.
using P2 = std::vector<P1>;

// the arithmetic of one variable is the curve sketch's
using polynomQ::kuerzen;
using polynomQ::normiert;
using polynomQ::produkt;
using polynomQ::summe;
using polynomQ::teilen;

// ---- the work of one locus ---------------------------------------------------

// The exact way gives up (the old way takes the family) once its work,
// counted in products of machine words before each step, is beyond this:
// some tenths of a second. High powers of x alone (t*x^3-x^1000) cost
// little, but the gcd of two long polynomials with large rationals, or the
// search for rational zeros of a long one, would run for seconds.
constexpr long double arbeitGrenze = 2e7L;

struct TZuAufwendig {};

thread_local long double arbeit = 0;

std::size_t worte(const Q& q)
{
    return mpz_size(q.get_num_mpz_t()) + mpz_size(q.get_den_mpz_t()) + 1;
}

std::size_t worte(const std::vector<Q>& p)
{
    std::size_t w = 1;
    for (const Q& q : p)
        w = std::max(w, worte(q));
    return w;
}

// Counts a step of about n products of numbers of w words each; throws
// TZuAufwendig before it where that goes past arbeitGrenze.
void arbeiten(long double n, long double w)
{
    arbeit += n * (w * w + 4);
    if (arbeit > arbeitGrenze)
        throw TZuAufwendig{};
}

void kuerzen(P2& p)
{
    for (P1& c : p)
        kuerzen(c);
    while (!p.empty() && p.back().empty())
        p.pop_back();
}

int grad(const P1& p)
{
    return static_cast<int>(p.size()) - 1;
}

int grad(const P2& p)
{
    return static_cast<int>(p.size()) - 1;
}

// The monic greatest common divisor (empty when both are zero).
P1 ggt(P1 a, P1 b)
{
    while (!b.empty()) {
        arbeiten(static_cast<long double>(a.size()) * static_cast<long double>(b.size()),
                 static_cast<long double>(std::max(worte(a), worte(b))));
        P1 q, r;
        teilen(a, b, q, r);
        a = std::move(b);
        b = std::move(r);
    }
    return normiert(a);
}

P1 potenz(const P1& p, int n)
{
    P1 e{Q(1)};
    for (int i = 0; i < n; ++i) {
        arbeiten(static_cast<long double>(e.size()) * static_cast<long double>(p.size()),
                 static_cast<long double>(worte(e) + worte(p)));
        e = produkt(e, p);
    }
    return e;
}

P2 summe(const P2& a, const P2& b, int vorzeichen = 1)
{
    P2 s(std::max(a.size(), b.size()));
    for (std::size_t j = 0; j < s.size(); ++j)
        s[j] = summe(j < a.size() ? a[j] : P1{}, j < b.size() ? b[j] : P1{}, vorzeichen);
    kuerzen(s);
    return s;
}

P2 produkt(const P2& a, const P2& b)
{
    if (a.empty() || b.empty())
        return {};
    const auto zaehlen = [](const P2& p, std::size_t& monome, std::size_t& w) {
        for (const P1& c : p) {
            monome += c.size();
            w = std::max(w, worte(c));
        }
    };
    std::size_t ma = 0, mb = 0, wa = 1, wb = 1;
    zaehlen(a, ma, wa);
    zaehlen(b, mb, wb);
    arbeiten(static_cast<long double>(ma) * static_cast<long double>(mb), static_cast<long double>(wa + wb));
    P2 p(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            p[i + j] = summe(p[i + j], produkt(a[i], b[j]));
    kuerzen(p);
    return p;
}

P2 ableitungX(const P2& a)
{
    P2 d;
    for (const P1& c : a)
        d.push_back(ableitungQ(c));
    kuerzen(d);
    return d;
}

// The polynomial in x with the parameter replaced by r(x).
P1 einsetzen(const P2& p, const P1& r)
{
    P1 w;
    for (std::size_t j = p.size(); j-- > 0;)
        w = summe(produkt(w, r), p[j]);
    return w;
}

// The polynomial in the parameter at x = x0.
P1 beiX(const P2& p, const Q& x0)
{
    P1 w;
    for (const P1& c : p)
        w.push_back(wertQ(c, x0));
    kuerzen(w);
    return w;
}

// ---- reading the term ----------------------------------------------------

// A term of numbers, x and the parameter with + - * / ^ (whole exponents
// of 0 and more, division by numbers only) and brackets; nullopt for
// anything else.
class TLeser {
public:
    TLeser(const std::string& text, char parameter) : s(text), p(parameter) {}

    std::optional<P2> lesen()
    {
        auto e = summe();
        leer();
        if (!e || i != s.size())
            return std::nullopt;
        return e;
    }

private:
    const std::string& s;
    char p;
    std::size_t i = 0;

    void leer()
    {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
    }
    bool zeichen(char c)
    {
        leer();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool atomFolgt()
    {
        leer();
        if (i >= s.size())
            return false;
        const char c = s[i];
        return c == '(' || c == 'x' || c == p || std::isdigit(static_cast<unsigned char>(c));
    }
    std::optional<P2> summe()
    {
        auto a = vorzeichenFaktor();
        while (a) {
            if (zeichen('+')) {
                auto b = vorzeichenFaktor();
                if (!b)
                    return std::nullopt;
                a = ::summe(*a, *b);
            } else if (zeichen('-')) {
                auto b = vorzeichenFaktor();
                if (!b)
                    return std::nullopt;
                a = ::summe(*a, *b, -1);
            } else {
                break;
            }
        }
        return a;
    }
    std::optional<P2> vorzeichenFaktor()
    {
        if (zeichen('-')) {
            auto a = vorzeichenFaktor();
            if (!a)
                return std::nullopt;
            return ::summe(P2{}, *a, -1);
        }
        if (zeichen('+'))
            return vorzeichenFaktor();
        return produkt();
    }
    std::optional<P2> produkt()
    {
        auto a = potenzTerm();
        while (a) {
            if (zeichen('*')) {
                auto b = vorzeichenFaktor();
                if (!b)
                    return std::nullopt;
                a = ::produkt(*a, *b);
            } else if (zeichen('/')) {
                auto b = potenzTerm();
                if (!b || grad(*b) != 0 || grad((*b)[0]) != 0)
                    return std::nullopt;
                const Q d = (*b)[0][0];
                if (d == 0)
                    return std::nullopt;
                for (P1& c : *a)
                    c = ::produkt(c, Q(1) / d);
            } else if (atomFolgt()) {
                auto b = potenzTerm();
                if (!b)
                    return std::nullopt;
                a = ::produkt(*a, *b);
            } else {
                break;
            }
        }
        return a;
    }
    std::optional<P2> potenzTerm()
    {
        auto a = atom();
        if (!a || !zeichen('^'))
            return a;
        std::optional<P2> e;
        if (zeichen('(')) {
            e = summe();
            if (!e || !zeichen(')'))
                return std::nullopt;
        } else {
            e = atom();
        }
        if (!e || grad(*e) > 0 || (!e->empty() && grad((*e)[0]) > 0))
            return std::nullopt;
        const Q n = e->empty() ? Q(0) : (*e)[0][0];
        if (n.get_den() != 1 || n < 0)
            return std::nullopt;
        // A power of one monomial c*x^i*t^j, of any degree up to that of
        // the simplifier's polynomials, is written down at once (t*x^3-x^1000);
        // the power of a sum is multiplied out up to the 40th.
        std::size_t monome = 0;
        std::size_t j = 0, i = 0;
        for (std::size_t jj = 0; jj < a->size(); ++jj)
            for (std::size_t ii = 0; ii < (*a)[jj].size(); ++ii)
                if ((*a)[jj][ii] != 0) {
                    ++monome;
                    j = jj;
                    i = ii;
                }
        const unsigned long m = n <= 10000 ? n.get_num().get_ui() : 0;
        if (monome == 1 && m > 40 && i * m <= 10000 && j * m <= 40) {
            Q c;
            mpz_pow_ui(c.get_num_mpz_t(), (*a)[j][i].get_num_mpz_t(), m);
            mpz_pow_ui(c.get_den_mpz_t(), (*a)[j][i].get_den_mpz_t(), m);
            arbeiten(static_cast<long double>(m), static_cast<long double>(worte(c)));
            P2 w(j * m + 1);
            w[j * m].assign(i * m + 1, Q(0));
            w[j * m][i * m] = c;
            return w;
        }
        if (n > 40)
            return std::nullopt;
        P2 w{P1{Q(1)}};
        for (long k = 0; k < n.get_num().get_si(); ++k)
            w = ::produkt(w, *a);
        return w;
    }
    std::optional<P2> atom()
    {
        leer();
        if (i >= s.size())
            return std::nullopt;
        const char c = s[i];
        if (c == '(') {
            ++i;
            auto a = summe();
            if (!a || !zeichen(')'))
                return std::nullopt;
            return a;
        }
        if (c == 'x' || c == p) {
            ++i;
            if (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
                return std::nullopt;
            return c == 'x' ? P2{P1{Q(0), Q(1)}} : P2{P1{}, P1{Q(1)}};
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const std::size_t anfang = i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ',' || s[i] == '.'))
            ++i;
        auto q = exakterBruch(s.substr(anfang, i - anfang));
        if (!q)
            return std::nullopt;
        P2 w{P1{*q}};
        kuerzen(w);
        return w;
    }
};

// ---- rational zeros -------------------------------------------------------

// The positive divisors of n (n > 0, at most 10^12).
std::vector<unsigned long long> teiler(unsigned long long n)
{
    std::vector<unsigned long long> t;
    for (unsigned long long d = 1; d * d <= n; ++d)
        if (n % d == 0) {
            t.push_back(d);
            if (d != n / d)
                t.push_back(n / d);
        }
    return t;
}

// The rational zeros of a*v^2+b*v+c (a != 0): those of its discriminant
// when that is the square of a rational.
std::vector<Q> quadratischeNullstellen(const Q& a, const Q& b, const Q& c)
{
    const Q d = b * b - 4 * a * c;
    if (d < 0)
        return {};
    if (d == 0)
        return {-b / (2 * a)};
    if (!mpz_perfect_square_p(d.get_num_mpz_t()) || !mpz_perfect_square_p(d.get_den_mpz_t()))
        return {};
    mpz_class zw, nw;
    mpz_sqrt(zw.get_mpz_t(), d.get_num_mpz_t());
    mpz_sqrt(nw.get_mpz_t(), d.get_den_mpz_t());
    const Q w(zw, nw);
    return {(-b + w) / (2 * a), (-b - w) / (2 * a)};
}

// The distinct rational zeros of p (not zero); nullopt when the numbers are
// too large to search. A linear or quadratic p with such numbers (a family
// typed with 25 digits) has them in closed form.
std::optional<std::vector<Q>> rationaleNullstellen(P1 p)
{
    std::vector<Q> z;
    std::size_t null = 0;
    while (null < p.size() && p[null] == 0)
        ++null;
    if (null > 0) {
        z.push_back(0);
        p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(null));
    }
    if (p.size() <= 1)
        return z;
    mpz_class nenner = 1;
    for (const Q& c : p)
        mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), c.get_den_mpz_t());
    std::vector<mpz_class> g;
    for (const Q& c : p)
        g.push_back(mpz_class(c * nenner));
    mpz_class a0 = abs(g.front()), an = abs(g.back());
    const mpz_class grenze("1000000000000");
    const auto geschlossen = [&]() -> std::optional<std::vector<Q>> {
        if (p.size() == 2)
            z.push_back(-p[0] / p[1]);
        else if (p.size() == 3)
            for (const Q& r : quadratischeNullstellen(p[2], p[1], p[0]))
                z.push_back(r);
        else
            return std::nullopt;
        return z;
    };
    if (a0 > grenze || an > grenze)
        return geschlossen();
    const std::vector<unsigned long long> tu = teiler(a0.get_ui()), tv = teiler(an.get_ui());
    if (tu.size() * tv.size() > 20000)
        return geschlossen();
    arbeiten(2.0L * static_cast<long double>(tu.size() * tv.size()) * static_cast<long double>(p.size()),
             static_cast<long double>(worte(p)));
    for (const unsigned long long u : tu)
        for (const unsigned long long v : tv)
            for (const int s : {1, -1}) {
                mpz_class zaehler(std::to_string(u));
                zaehler *= s;
                Q k(zaehler, mpz_class(std::to_string(v)));
                k.canonicalize();
                if (wertQ(p, k) == 0 && std::find(z.begin(), z.end(), k) == z.end())
                    z.push_back(k);
            }
    return z;
}

// ---- texts ------------------------------------------------------------------

// q rounded once to 15 significant digits, written as the program writes
// a number: 1,47622502657205, and with a power of ten beyond 10^15 and
// below 10^(-4) (1,47622502657205*10^18, 1,47622502657285*10^(-24)).
std::string gerundetText(const Q& q)
{
    const std::string d = exakterDezimalText(aufStellenGerundet(q, 15));
    const bool negativ = !d.empty() && d[0] == '-';
    std::string ziffern;
    long vorKomma = -1;
    for (std::size_t i = negativ ? 1 : 0; i < d.size(); ++i) {
        if (d[i] == ',')
            vorKomma = static_cast<long>(ziffern.size());
        else if (std::isdigit(static_cast<unsigned char>(d[i])))
            ziffern += d[i];
        else
            return d; // a form not read here: as it is
    }
    if (vorKomma < 0)
        vorKomma = static_cast<long>(ziffern.size());
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos)
        return d;
    const long exponent = vorKomma - 1 - static_cast<long>(erste);
    if (exponent >= -4 && exponent < 15)
        return d;
    std::string mantisse = ziffern.substr(erste);
    while (mantisse.size() > 1 && mantisse.back() == '0')
        mantisse.pop_back();
    if (mantisse.size() > 1)
        mantisse.insert(1, ",");
    const std::string potenz = exponent < 0 ? "(" + std::to_string(exponent) + ")" : std::to_string(exponent);
    return (negativ ? "-" : "") + mantisse + "*10^" + potenz;
}

// A rational as the term reader takes it: a whole number, a decimal where
// the denominator has no other factors than 2 and 5, otherwise p/q; a
// quotient of numbers of more than 15 digits (from a family typed with 25)
// is written rounded once to 15 digits, as the program writes a number.
std::string zahlText(const Q& q)
{
    if (q.get_den() == 1)
        return q.get_num().get_str();
    mpz_class n = q.get_den();
    int zwei = 0, fuenf = 0;
    while (n % 2 == 0) {
        n /= 2;
        ++zwei;
    }
    while (n % 5 == 0) {
        n /= 5;
        ++fuenf;
    }
    if (n != 1) {
        if (mpz_sizeinbase(q.get_num_mpz_t(), 10) > 15 || mpz_sizeinbase(q.get_den_mpz_t(), 10) > 15)
            return gerundetText(q);
        return q.get_num().get_str() + "/" + q.get_den().get_str();
    }
    const int stellen = std::max(zwei, fuenf);
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(stellen));
    const mpz_class ganz = abs(mpz_class(q * zehn));
    std::string ziffern = ganz.get_str();
    if (static_cast<int>(ziffern.size()) <= stellen)
        ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
    ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), ",");
    return (q < 0 ? "-" : "") + ziffern;
}

// c*v^i with c != 0 as a summand: its sign apart ('+' or '-') and the text.
std::string summandText(const Q& c, const std::string& v, std::size_t i, bool erster)
{
    const Q b = abs(c);
    std::string potenz = i == 0 ? "" : i == 1 ? v : v + "^" + std::to_string(i);
    std::string s;
    if (i == 0)
        s = zahlText(b);
    else if (b == 1)
        s = potenz;
    else
        s = zahlText(b) + "*" + potenz;
    if (c < 0)
        return "-" + s;
    return erster ? s : "+" + s;
}

// The polynomial in the variable v, by falling powers; c*(v-a)^n where it
// is a power of a shifted variable.
std::string polyText(const P1& p, const std::string& v = "x")
{
    if (p.empty())
        return "0";
    const int n = grad(p);
    // (a power of x itself has no shifted form: x^1000 is not multiplied out
    // for it; every coefficient of a shifted one is nonzero)
    const bool dicht = std::none_of(p.begin(), p.end(), [](const Q& q) { return q == 0; });
    if (n >= 2 && dicht) {
        const Q a = -p[static_cast<std::size_t>(n) - 1] / (p.back() * n);
        P1 potenzForm = produkt(potenz(P1{-a, Q(1)}, n), p.back());
        if (a != 0 && potenzForm == p) {
            const std::string verschoben = "(" + v + (a < 0 ? "+" : "-") + zahlText(abs(a)) + ")^" + std::to_string(n);
            if (p.back() == 1)
                return verschoben;
            if (p.back() == -1)
                return "-" + verschoben;
            return zahlText(p.back()) + "*" + verschoben;
        }
    }
    std::string s;
    for (std::size_t i = p.size(); i-- > 0;)
        if (p[i] != 0)
            s += summandText(p[i], v, i, s.empty());
    return s;
}

bool einfach(const std::string& s)
{
    return s.find_first_of("+-/", 1) == std::string::npos;
}

std::string geklammert(const std::string& s)
{
    return einfach(s) && s[0] != '-' ? s : "(" + s + ")";
}

// A rational function z/n with n monic and gcd(z, n) = 1.
struct TPolyBruch {
    P1 z;
    P1 n{Q(1)};
};

TPolyBruch bruch(const P1& z, const P1& n)
{
    const P1 g = ggt(z, n);
    TPolyBruch b;
    P1 r;
    teilen(z, g, b.z, r);
    teilen(n, g, b.n, r);
    const Q l = b.n.back();
    b.z = produkt(b.z, Q(1) / l);
    b.n = produkt(b.n, Q(1) / l);
    return b;
}

TPolyBruch summe(const TPolyBruch& a, const TPolyBruch& b)
{
    return bruch(summe(produkt(a.z, b.n), produkt(b.z, a.n)), produkt(a.n, b.n));
}

TPolyBruch produkt(const TPolyBruch& a, const TPolyBruch& b)
{
    return bruch(produkt(a.z, b.z), produkt(a.n, b.n));
}

std::string bruchText(const TPolyBruch& b)
{
    if (b.n.size() == 1)
        return polyText(b.z);
    return geklammert(polyText(b.z)) + "/" + geklammert(polyText(b.n));
}

// ---- branches -----------------------------------------------------------------

// A branch of the locus: the parameter as a function of x (a rational
// function, or (a + s*sqrt(d)) with s = ±1), y on it and the condition on x.
struct TAst {
    std::string parameterText;
    std::string yText;
    std::optional<TPolyBruch> y;     // when y is rational in x
    std::optional<P1> parameter; // when k is a polynomial in x
    TIntervall bereich;
    std::string bedingung;
};

long double naeherung(const Q& q)
{
    return gerundet(q);
}

} // namespace

namespace {

using TOrtslinie = R::TOrtslinie;
using TOrtslinienAst = R::TOrtslinienAst;

bool ortslinieExaktRechnen(const std::string& familie, char parameter, int ordnung, const std::string& art,
                           TOrtslinie& o, std::vector<std::string>& regeln,
                           std::vector<std::pair<std::string, std::string>>* punkte);

} // namespace

bool R::ortslinieExakt(const std::string& familie, char parameter, int ordnung, const std::string& art,
                       TOrtslinie& o, std::vector<std::string>& regeln,
                       std::vector<std::pair<std::string, std::string>>* punkte)
{
    arbeit = 0;
    const std::size_t regelnVorher = regeln.size();
    const std::size_t punkteVorher = punkte != nullptr ? punkte->size() : 0;
    try {
        return ortslinieExaktRechnen(familie, parameter, ordnung, art, o, regeln, punkte);
    } catch (const TZuAufwendig&) {
        // (the old way takes the family, as one the rules here do not cover)
        o = TOrtslinie();
        regeln.resize(regelnVorher);
        if (punkte != nullptr)
            punkte->resize(punkteVorher);
        return false;
    }
}

namespace {

bool ortslinieExaktRechnen(const std::string& familie, char parameter, int ordnung, const std::string& art,
                           TOrtslinie& o, std::vector<std::string>& regeln,
                           std::vector<std::pair<std::string, std::string>>* punkte)
{
    std::vector<std::string> l;
    o = TOrtslinie();
    auto gelesen = TLeser(familie, parameter).lesen();
    if (!gelesen)
        return false;
    const P2& f = *gelesen;
    const std::string k(1, parameter);
    P2 g = f;
    for (int i = 0; i < ordnung; ++i)
        g = ableitungX(g);
    if (g.empty() || grad(f) < 1)
        return false;

    // The factor in x alone: the gcd of the coefficients.
    P1 inhalt;
    for (const P1& c : g)
        inhalt = ggt(inhalt, c);
    P2 rest;
    for (const P1& c : g) {
        P1 q, r;
        teilen(c, inhalt, q, r);
        rest.push_back(q);
    }
    kuerzen(rest);
    const std::string ableitungsName = ordnung == 1 ? "f'" : "f''";
    l.push_back("Die Bedingung " + ableitungsName + "(x)=0 wird exakt nach " + k + " aufgelöst.");

    // The zeros of the factor in x, each with its multiplicity.
    struct TSenkrechte {
        Q x;
        int vielfachheit = 0;
    };
    std::vector<TSenkrechte> senkrechte;
    {
        P1 h = inhalt;
        auto nullstellen = rationaleNullstellen(h);
        if (!nullstellen)
            return false;
        for (const Q& r : *nullstellen) {
            TSenkrechte s{r, 0};
            P1 q, rr;
            for (teilen(h, P1{-r, Q(1)}, q, rr); rr.empty(); teilen(h, P1{-r, Q(1)}, q, rr)) {
                h = q;
                ++s.vielfachheit;
            }
            senkrechte.push_back(s);
        }
        if (grad(h) > 0)
            return false; // irrational zeros: the old way
    }

    // The branches k = r(x) with r a polynomial of degree 2 at most.
    std::vector<std::pair<P1, int>> polynomAeste;
    for (bool weiter = grad(rest) >= 1; weiter;) {
        weiter = false;
        std::vector<Q> stellen;
        std::vector<std::vector<Q>> werte;
        for (int j = 0; stellen.size() < 3 && j < 40; ++j) {
            const Q s = j % 2 == 0 ? Q(j / 2) : Q(-(j + 1) / 2);
            if (wertQ(rest.back(), s) == 0)
                continue;
            auto n = rationaleNullstellen(beiX(rest, s));
            if (!n)
                return false;
            stellen.push_back(s);
            werte.push_back(*n);
        }
        if (stellen.size() < 3)
            break;
        std::optional<P1> gefunden;
        for (const Q& w0 : werte[0]) {
            for (const Q& w1 : werte[1]) {
                const Q a = (w1 - w0) / (stellen[1] - stellen[0]);
                P1 r{w0 - a * stellen[0], a};
                kuerzen(r);
                if (einsetzen(rest, r).empty()) {
                    gefunden = r;
                    break;
                }
                for (const Q& w2 : werte[2]) {
                    // the parabola through the three points
                    const Q &s0 = stellen[0], &s1 = stellen[1], &s2 = stellen[2];
                    const Q d1 = (w1 - w0) / (s1 - s0), d2 = (w2 - w1) / (s2 - s1);
                    const Q c = (d2 - d1) / (s2 - s0);
                    // w0 + d1*(x-s0) + c*(x-s0)*(x-s1)
                    const P1 q = summe(summe(P1{w0 - d1 * s0}, P1{Q(0), d1}), produkt(produkt(P1{-s0, Q(1)}, P1{-s1, Q(1)}), c));
                    if (!q.empty() && einsetzen(rest, q).empty()) {
                        gefunden = q;
                        break;
                    }
                }
                if (gefunden)
                    break;
            }
            if (gefunden)
                break;
        }
        if (!gefunden)
            break;
        // Divide k - r(x) out as often as it goes.
        int vielfachheit = 0;
        while (grad(rest) >= 1 && einsetzen(rest, *gefunden).empty()) {
            P2 q(rest.size() - 1);
            P1 b;
            for (std::size_t j = rest.size() - 1; j >= 1; --j) {
                b = summe(rest[j], produkt(b, *gefunden));
                q[j - 1] = b;
            }
            rest = q;
            kuerzen(rest);
            ++vielfachheit;
        }
        polynomAeste.emplace_back(*gefunden, vielfachheit);
        weiter = grad(rest) >= 1;
    }
    if (grad(rest) > 2)
        return false;

    std::vector<TAst> aeste;
    std::vector<std::string> ohneVorzeichenwechsel;
    const auto astAusBruch = [&](const TPolyBruch& r, int vielfachheit) {
        const std::string rText = bruchText(r);
        if (grad(r.z) < 1 && grad(r.n) < 1)
            return; // for one value of k every x: no special point
        if (vielfachheit % 2 == 0) {
            ohneVorzeichenwechsel.push_back(k + "=" + rText);
            return;
        }
        // y = sum f_j(x) * r^j
        TPolyBruch y;
        y.z = {};
        TPolyBruch rp{P1{Q(1)}, P1{Q(1)}};
        for (std::size_t j = 0; j < f.size(); ++j) {
            y = summe(y, produkt(TPolyBruch{f[j], P1{Q(1)}}, rp));
            rp = produkt(rp, r);
        }
        TAst a;
        a.parameterText = rText;
        a.y = y;
        a.yText = bruchText(y);
        if (r.n.size() == 1)
            a.parameter = r.z;
        aeste.push_back(std::move(a));
    };
    for (auto& [r, v] : polynomAeste)
        astAusBruch(TPolyBruch{r, P1{Q(1)}}, v);
    if (grad(rest) == 1) {
        astAusBruch(bruch(produkt(rest[0], Q(-1)), rest[1]), 1);
    } else if (grad(rest) == 2) {
        const P1 &c0 = rest[0], &c1 = rest[1], &c2 = rest[2];
        const P1 d = summe(produkt(c1, c1), produkt(produkt(c2, c0), Q(4)), -1);
        // the roots (-c1 ± sqrt(d)) / (2*c2)
        const TPolyBruch mitte = bruch(produkt(c1, Q(-1)), produkt(c2, Q(2)));
        if (d.empty()) {
            astAusBruch(mitte, 2);
        } else {
            // d = c*s^2 with c a rational square: two rational roots.
            std::optional<P1> wurzel;
            if (grad(d) % 2 == 0) {
                const P1 h = ggt(d, ableitungQ(d));
                P1 q, r;
                teilen(d, produkt(h, h), q, r);
                if (r.empty() && grad(q) == 0 && grad(h) * 2 == grad(d)) {
                    const Q c = q[0];
                    if (c > 0) {
                        mpz_class zw, nw;
                        if (mpz_perfect_square_p(c.get_num_mpz_t()) && mpz_perfect_square_p(c.get_den_mpz_t())) {
                            mpz_sqrt(zw.get_mpz_t(), c.get_num_mpz_t());
                            mpz_sqrt(nw.get_mpz_t(), c.get_den_mpz_t());
                            wurzel = produkt(h, Q(zw, nw));
                        }
                    }
                } else if (grad(d) == 0 && d[0] > 0 && mpz_perfect_square_p(d[0].get_num_mpz_t()) &&
                           mpz_perfect_square_p(d[0].get_den_mpz_t())) {
                    mpz_class zw, nw;
                    mpz_sqrt(zw.get_mpz_t(), d[0].get_num_mpz_t());
                    mpz_sqrt(nw.get_mpz_t(), d[0].get_den_mpz_t());
                    wurzel = P1{Q(zw, nw)};
                }
            }
            if (wurzel) {
                for (const int s : {1, -1})
                    astAusBruch(bruch(summe(produkt(c1, Q(-1)), produkt(*wurzel, Q(s))), produkt(c2, Q(2))), 1);
            } else {
                if (grad(d) > 1)
                    return false;
                // d is linear (a negative constant has no real root).
                if (grad(d) == 0 && d[0] < 0)
                    return false;
                TIntervall bereich;
                std::string bedingung;
                if (grad(d) == 1) {
                    const Q grenze = -d[0] / d[1];
                    if (d[1] > 0) {
                        bereich.minusUnendlich = false;
                        bereich.links = naeherung(grenze);
                        bedingung = "x>=" + zahlText(grenze);
                    } else {
                        bereich.plusUnendlich = false;
                        bereich.rechts = naeherung(grenze);
                        bedingung = "x<=" + zahlText(grenze);
                    }
                }
                const TPolyBruch faktor = bruch(P1{Q(1)}, produkt(c2, Q(2)));
                for (const int s : {1, -1}) {
                    // y = A + B*sqrt(d), with k = mitte + s*faktor*sqrt(d).
                    TPolyBruch ya, yb; // y
                    TPolyBruch ka = mitte, kb = TPolyBruch{produkt(faktor.z, Q(s)), faktor.n};
                    TPolyBruch pa{P1{Q(1)}, P1{Q(1)}}, pb; // k^j
                    for (std::size_t j = 0; j < f.size(); ++j) {
                        const TPolyBruch fj{f[j], P1{Q(1)}};
                        ya = summe(ya, produkt(fj, pa));
                        yb = summe(yb, produkt(fj, pb));
                        const TPolyBruch na = summe(produkt(pa, ka), produkt(produkt(pb, kb), TPolyBruch{d, P1{Q(1)}}));
                        const TPolyBruch nb = summe(produkt(pa, kb), produkt(pb, ka));
                        pa = na;
                        pb = nb;
                    }
                    const std::string wurzelText = "sqrt(" + polyText(d) + ")";
                    TAst a;
                    a.parameterText = bruchText(mitte) + (s > 0 ? "+" : "-") + geklammert(bruchText(faktor)) + "*" + wurzelText;
                    std::string yt = ya.z.empty() ? "" : bruchText(ya);
                    if (!yb.z.empty()) {
                        std::string b = bruchText(yb);
                        const bool negativ = b[0] == '-' && einfach(b);
                        if (negativ)
                            b = b.substr(1);
                        yt += std::string(negativ ? "-" : yt.empty() ? "" : "+") + (b == "1" ? "" : geklammert(b) + "*") + wurzelText;
                    }
                    a.yText = yt.empty() ? "0" : yt;
                    a.bereich = bereich;
                    a.bedingung = bedingung;
                    aeste.push_back(std::move(a));
                }
            }
        }
    }

    // The vertical lines and the points of every member.
    std::vector<std::string> senkrechtenTexte;
    std::vector<std::pair<Q, Q>> festePunkte;
    for (const TSenkrechte& s : senkrechte) {
        if (s.vielfachheit % 2 == 0) {
            ohneVorzeichenwechsel.push_back("x=" + zahlText(s.x));
            continue;
        }
        const P1 yk = beiX(f, s.x);
        if (grad(yk) >= 1) {
            const std::string punkt = "(" + zahlText(s.x) + ";" + polyText(yk, k) + ")";
            senkrechtenTexte.push_back(punkt + ": Die Punkte liegen auf der Senkrechten zur x-Achse: x=" + zahlText(s.x));
            if (punkte != nullptr)
                punkte->emplace_back(zahlText(s.x), polyText(yk, k));
        } else {
            festePunkte.emplace_back(s.x, yk.empty() ? Q(0) : yk[0]);
        }
    }
    for (const std::string& w : ohneVorzeichenwechsel)
        l.push_back("Für " + w + " wechselt " + ableitungsName + " das Vorzeichen nicht: kein " + art + ".");

    // Branches with the same curve and condition are one.
    std::vector<TAst> verschieden;
    for (TAst& a : aeste) {
        const bool doppelt = std::any_of(verschieden.begin(), verschieden.end(), [&a](const TAst& b) {
            return b.yText == a.yText && b.bedingung == a.bedingung;
        });
        l.push_back("Aus " + k + "=" + a.parameterText + " folgt y=f(x)=" + a.yText +
                         (a.bedingung.empty() ? "" : " für " + a.bedingung));
        if (!doppelt)
            verschieden.push_back(std::move(a));
    }
    if (verschieden.empty() && senkrechtenTexte.empty()) {
        if (festePunkte.empty())
            return false;
        // Only points that every member shares: the old way's message.
        return false;
    }
    // The point of a branch k = a*x + b as a function of k, for marking it
    // on the family's member.
    std::vector<std::pair<std::string, std::string>> folgbar;
    for (const TAst& a : verschieden)
        if (punkte != nullptr && a.parameter && grad(*a.parameter) == 1 && a.y && a.y->n.size() == 1) {
            const Q s = (*a.parameter)[1], b = (*a.parameter)[0];
            const P1 xk{-b / s, Q(1) / s};
            P1 yk;
            for (std::size_t i = a.y->z.size(); i-- > 0;)
                yk = summe(produkt(yk, xk), P1{a.y->z[i]});
            folgbar.emplace_back(polyText(xk, k), polyText(yk, k));
        }
    if (punkte != nullptr)
        punkte->insert(punkte->begin(), folgbar.begin(), folgbar.end());

    if (verschieden.size() == 1 && senkrechtenTexte.empty() && verschieden[0].bedingung.empty()) {
        o.term = verschieden[0].yText;
        o.kurve = std::make_unique<TIntTermTree>(o.term, "x");
        o.kurve->build();
        l.push_back("Die Ortslinie der " + art + "e ist y=" + o.term);
    } else {
        if (verschieden.size() + senkrechtenTexte.size() > 1) {
            const std::string kopf =
                "Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:";
            o.memo.push_back(kopf);
            l.push_back(kopf);
        }
        for (TAst& a : verschieden) {
            TOrtslinienAst ast;
            ast.intervall = a.bereich;
            ast.bedingung = a.bedingung;
            ast.term = a.yText;
            ast.kurve = std::make_unique<TIntTermTree>(a.yText, "x");
            ast.kurve->build();
            const std::string zweig = a.yText + (a.bedingung.empty() ? "" : " für " + a.bedingung);
            o.memo.push_back(k + "=" + a.parameterText + ": y=" + zweig);
            l.push_back(k + "=" + a.parameterText + ": y=" + zweig);
            o.term += (o.term.empty() ? "" : "; ") + zweig;
            o.aeste.push_back(std::move(ast));
        }
        for (const std::string& s : senkrechtenTexte) {
            o.memo.push_back(s);
            l.push_back(s);
        }
    }
    // Points that every member shares, unless a branch runs through them.
    for (const auto& [px, py] : festePunkte) {
        bool darauf = false;
        for (const TAst& a : verschieden)
            if (a.y && wertQ(a.y->n, px) != 0)
                darauf = darauf || wertQ(a.y->z, px) / wertQ(a.y->n, px) == py;
        if (!darauf) {
            const std::string text = "Außerdem ist (" + zahlText(px) + ";" + zahlText(py) + ") für jeden Wert von " + k +
                                     " ein (möglicher) " + art + ".";
            o.memo.push_back(text);
            l.push_back(text);
        }
    }
    regeln.insert(regeln.end(), l.begin(), l.end());
    return true;
}

} // namespace
