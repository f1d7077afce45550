#include "calculus/nullEntwicklung.h"

#include "calculus/exaktesPolynomIntern.h"
#include "core/mathscanclss.h"
#include "core/termclss.h"
#include "symbolic/rationalePolynome.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The work one proof may spend, in insertions of a product into a
// polynomial (about a microsecond each with their fractions): some
// 50 ms, a small part of a click, over all passes together.
constexpr std::uint64_t maxArbeit = 60000;
// Terms of one polynomial.
constexpr std::size_t maxGlieder = 2000;
// Characters of the key of one atom (nested functions of long arguments).
constexpr std::size_t maxSchluessel = 20000;
// The largest multiple of a base angle and the largest whole power that
// are expanded.
constexpr long maxVielfaches = 64;
// Depth of the walk through the tree.
constexpr int maxTiefe = 2000;
// Passes: a pass that meets an angle that is no whole multiple of the base
// chosen for its part starts again with the common base of both.
constexpr int maxDurchlaeufe = 4;
// Whole numbers under logarithms and roots are split into primes up to
// this bound; the part beyond stays one factor.
constexpr unsigned long maxPrimzahl = 1000;
// The highest degree of a polynomial in the variable under a logarithm
// that is split into its square-free factors, and the work (additions of
// machine words, some milliseconds) one split may spend.
constexpr long maxLnGrad = 64;
constexpr double lnFaktorArbeit = 2e7;

// The proof gives up (beyond the work, a form it does not expand, a
// divisor 0).
struct Abbruch {};
// A base angle changed: the pass starts again.
struct Neustart {};

// frei: a real number of whole powers >= 0 without known relations (the
// variable, pi, ln|u|, arctan(u), ...);
// sinus, cosinus: sin and cos of one angle, each the other's partner, with
// S^2 + C^2 = 1 (C^k, k >= 2, is always rewritten);
// positiv: a number > 0 of any rational power: e^u, or a whole number
// zahl > 1 whose exponent stays in [0; 1) with the whole powers in the
// coefficient;
// wurzel: sqrt(u) of a u >= 0, R^2 = u.
enum class AtomArt { frei, sinus, cosinus, positiv, wurzel };

using Monom = std::vector<std::pair<int, mpq_class>>;
using Polynom = std::map<Monom, mpq_class>;

struct Bruch {
    Polynom z;
    Polynom n;
};

struct Atom {
    AtomArt art = AtomArt::frei;
    std::string schluessel;
    int partner = -1;
    // wurzel: the radicand
    Polynom quadrat;
    // positiv: the whole number (0 for e^u); frei: the whole number of
    // ln(zahl) (0 for any other)
    mpz_class zahl;
    // positiv with zahl 0: the exponent u of e^u
    Bruch hoch;
};

Monom produkt(const Monom& a, const Monom& b)
{
    Monom m;
    m.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i].first < b[j].first)) {
            m.push_back(a[i++]);
        } else if (i == a.size() || b[j].first < a[i].first) {
            m.push_back(b[j++]);
        } else {
            mpq_class e = a[i].second + b[j].second;
            if (e != 0)
                m.emplace_back(a[i].first, e);
            ++i;
            ++j;
        }
    }
    return m;
}

mpq_class ggT(const mpq_class& a, const mpq_class& b)
{
    mpz_class z;
    mpz_class n;
    mpz_gcd(z.get_mpz_t(), a.get_num_mpz_t(), b.get_num_mpz_t());
    mpz_lcm(n.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
    mpq_class g(z, n);
    g.canonicalize();
    return g;
}

mpq_class hoch(const mpz_class& basis, const mpz_class& e)
{
    mpz_class p;
    mpz_pow_ui(p.get_mpz_t(), basis.get_mpz_t(), mpz_get_ui(mpz_class(abs(e)).get_mpz_t()));
    return sgn(e) < 0 ? mpq_class(1, 1) / mpq_class(p) : mpq_class(p);
}

// The interval of the variable where the proof may take the sign of a
// polynomial in it (none: every real number).
using Bereich = std::optional<std::pair<mpq_class, mpq_class>>;

// The highest degree of a polynomial whose sign on the interval is asked.
constexpr long maxVorzeichenGrad = 32;

class Entwicklung {
public:
    Entwicklung(TTermTree& t, std::map<std::string, mpq_class>& basis, std::uint64_t& arbeit, const Bereich& bereich)
        : t_(t), basis_(basis), arbeit_(arbeit), bereich_(bereich)
    {
    }

    Bruch lesen(const TBinTreeNode* b, int tiefe);
    // The variable read as this number (nullptr: as the variable).
    void stelleSetzen(const mpq_class* x) { stelle_ = x; }
    bool gleich(const Bruch& a, const Bruch& b) { return summe(a, b, -1).z.empty(); }
    // b as a polynomial in the variable of a degree up to maxGrad, its
    // coefficients by degree; nothing for any other b.
    std::optional<std::vector<mpq_class>> polynom(const Bruch& b, long maxGrad)
    {
        const std::optional<mpq_class> n = alsKonstante(b.n);
        if (!n || *n == 0)
            return std::nullopt;
        std::optional<std::vector<mpq_class>> k = koeffizienten(b.z, maxGrad);
        if (k)
            for (mpq_class& c : *k)
                c /= *n;
        return k;
    }

private:
    TTermTree& t_;
    // the base angle of each part of an argument (by the text of its
    // monomial), kept from pass to pass
    std::map<std::string, mpq_class>& basis_;
    std::uint64_t& arbeit_;
    const Bereich& bereich_;
    const mpq_class* stelle_ = nullptr;
    std::vector<Atom> atome_;
    std::map<std::string, int> nachSchluessel_;

    void arbeiten()
    {
        if (++arbeit_ > maxArbeit)
            throw Abbruch{};
    }

    int atom(AtomArt art, const std::string& schluessel)
    {
        if (schluessel.size() > maxSchluessel)
            throw Abbruch{};
        const std::string k = std::to_string(static_cast<int>(art)) + schluessel;
        if (const auto it = nachSchluessel_.find(k); it != nachSchluessel_.end())
            return it->second;
        Atom a;
        a.art = art;
        a.schluessel = schluessel;
        atome_.push_back(std::move(a));
        const int i = static_cast<int>(atome_.size()) - 1;
        nachSchluessel_.emplace(k, i);
        return i;
    }
    // the atoms sin and cos of one angle (the index of sin; cos follows)
    int winkel(const std::string& schluessel)
    {
        const std::string k = "sin" + schluessel;
        if (const auto it = nachSchluessel_.find(k); it != nachSchluessel_.end())
            return it->second;
        const int s = atom(AtomArt::sinus, schluessel);
        const int c = atom(AtomArt::cosinus, schluessel);
        atome_[static_cast<std::size_t>(s)].partner = c;
        atome_[static_cast<std::size_t>(c)].partner = s;
        nachSchluessel_.emplace(k, s);
        return s;
    }

    // c*m added to p in normal form
    void einfuegen(Polynom& p, Monom m, mpq_class c);
    Polynom summe(const Polynom& a, const Polynom& b, int vorzeichen = 1)
    {
        Polynom p = a;
        for (const auto& [m, c] : b)
            einfuegen(p, m, vorzeichen * c);
        return p;
    }
    Polynom produkt(const Polynom& a, const Polynom& b)
    {
        Polynom p;
        for (const auto& [ma, ca] : a)
            for (const auto& [mb, cb] : b)
                einfuegen(p, ::produkt(ma, mb), ca * cb);
        return p;
    }
    static Polynom konstante(const mpq_class& q)
    {
        Polynom p;
        if (q != 0)
            p.emplace(Monom{}, q);
        return p;
    }
    static Polynom vonMonom(const Monom& m, const mpq_class& c = 1)
    {
        Polynom p;
        if (c != 0)
            p.emplace(m, c);
        return p;
    }
    static Polynom vonAtom(int a, const mpq_class& e = 1) { return vonMonom(Monom{{a, e}}); }
    static std::optional<mpq_class> alsKonstante(const Polynom& p)
    {
        if (p.empty())
            return mpq_class(0);
        if (p.size() == 1 && p.begin()->first.empty())
            return p.begin()->second;
        return std::nullopt;
    }
    static std::optional<mpq_class> alsKonstante(const Bruch& b)
    {
        const std::optional<mpq_class> z = alsKonstante(b.z);
        const std::optional<mpq_class> n = alsKonstante(b.n);
        if (!z || !n || *n == 0)
            return std::nullopt;
        return *z / *n;
    }
    static Bruch bruch(Polynom z) { return {std::move(z), konstante(1)}; }

    std::string text(const Monom& m) const
    {
        std::string s;
        for (const auto& [a, e] : m)
            s += "[" + atome_[static_cast<std::size_t>(a)].schluessel + "]^" + e.get_str();
        return s;
    }
    // the same with its factors in the order of their keys, which does not
    // depend on the order the atoms were met in
    std::string basisText(const Monom& m) const
    {
        std::vector<std::string> teile;
        for (const auto& [a, e] : m)
            teile.push_back("[" + atome_[static_cast<std::size_t>(a)].schluessel + "]^" + e.get_str());
        std::sort(teile.begin(), teile.end());
        std::string s;
        for (const std::string& t : teile)
            s += t;
        return s;
    }
    std::string text(const Polynom& p) const
    {
        std::string s;
        for (const auto& [m, c] : p) {
            s += "+" + c.get_str() + text(m);
            if (s.size() > maxSchluessel)
                throw Abbruch{};
        }
        return s.empty() ? "0" : s;
    }
    std::string text(const Bruch& b) const { return "(" + text(b.z) + ")/(" + text(b.n) + ")"; }

    Bruch kuerzen(Bruch b);
    Bruch summe(const Bruch& a, const Bruch& b, int vorzeichen);
    Bruch produkt(const Bruch& a, const Bruch& b) { return kuerzen({produkt(a.z, b.z), produkt(a.n, b.n)}); }
    // A divisor (or the argument of a logarithm) that may be 0 at a
    // rational point although the evaluator's value there is not: an angle
    // of pi or of an arc function (tan(pi*x) at 1/2, cos(arcsin(x)) at 1),
    // whose value the evaluator has only rounded. The proof gives up on it:
    // the term is undefined there, whatever its expansion.
    void teilerPruefen(const Polynom& p) const
    {
        for (const auto& [m, c] : p)
            for (const auto& f : m) {
                const std::string& k = atome_[static_cast<std::size_t>(f.first)].schluessel;
                // (pi itself, or an atom built on it or on an arc function:
                // their keys hold the keys of their parts)
                for (const char* gefahr : {"pi", "f8(", "f9(", "f10(", "f11("})
                    if (k.find(gefahr) != std::string::npos)
                        throw Abbruch{};
            }
    }
    Bruch quotient(const Bruch& a, const Bruch& b)
    {
        teilerPruefen(b.z);
        if (b.z.empty())
            throw Abbruch{};
        return kuerzen({produkt(a.z, b.n), produkt(a.n, b.z)});
    }
    Bruch potenz(const Bruch& a, const mpz_class& k);

    // c = vorzeichen * content * monomial * rest: the rational content
    // (> 0), the greatest monomial dividing every term, and the rest
    // (content 1, its first coefficient > 0)
    struct Zerlegung {
        mpq_class inhalt;
        int vorzeichen = 1;
        Monom monom;
        Polynom rest;
    };
    Zerlegung zerlegen(const Polynom& p);

    std::pair<Polynom, Polynom> sinCos(const Bruch& winkel);
    Polynom expMonom(const Bruch& u);
    Polynom lnGanz(mpz_class n);
    Polynom lnKonstante(const mpq_class& q) { return summe(lnGanz(q.get_num()), lnGanz(q.get_den()), -1); }
    Polynom lnBetrag(const Polynom& p);
    std::optional<Polynom> lnQuadratfrei(const Polynom& rest);
    Polynom wurzelKonstante(const mpq_class& q);
    Bruch wurzel(const Bruch& u);
    Bruch funktion(TKindOfFunction f, const Bruch& u);

    // The sign of p (of u) where it is the same at every point the term is
    // asked at: a polynomial of numbers > 0 whose coefficients have one
    // sign, or a polynomial in the variable without a zero in the
    // interval; nothing for any other.
    std::optional<int> vorzeichen(const Polynom& p);
    std::optional<int> vorzeichen(const Bruch& u)
    {
        const std::optional<int> z = vorzeichen(u.z);
        const std::optional<int> n = z ? vorzeichen(u.n) : std::nullopt;
        if (!n)
            return std::nullopt;
        return *z * *n;
    }
    // The sign of the polynomial with the coefficients k (by degree) on
    // the interval where it has no zero there (Sturm's sequence).
    std::optional<int> vorzeichenImBereich(std::vector<mpq_class> k);
    // p as a polynomial in the variable of a degree up to maxGrad (its
    // coefficients by degree, the highest not 0); nothing for any other p.
    std::optional<std::vector<mpq_class>> koeffizienten(const Polynom& p, long maxGrad);
    // pi * q
    Bruch piMal(const mpq_class& q) { return bruch(produkt(vonAtom(atom(AtomArt::frei, "pi")), konstante(q))); }
    // arcsin(u) or arctan(u) (f), with the rules of the header
    Bruch arcus(TKindOfFunction f, const Bruch& u);

    // The value of a subtree that is a rational number.
    std::optional<mpq_class> zahl(const TBinTreeNode* b);
    // The argument u of a node ln(u) (nullptr for any other node).
    const TBinTreeNode* lnArgument(const TBinTreeNode* b) const;
    // The factor r and the argument u of a node r*ln(u) (ln(u), r*ln(u),
    // ln(u)*r, ln(u)/r with a rational r).
    std::optional<std::pair<mpq_class, const TBinTreeNode*>> lnVielfaches(const TBinTreeNode* b);
    // e^(v + r*ln(u)) = u^r * e^v for a whole or half r, for each such
    // summand of the exponent: ln(u) is defined only where u > 0
    // (e^(ln(x)) = x, where the expansion of ln(x) alone has only ln|x|,
    // whose e-power is |x|); nothing for an exponent without one.
    std::optional<Bruch> expLn(const TBinTreeNode* exponent, int tiefe);
    // sqrt(u^k) = sqrt(u)^k for an odd whole k (sqrt(x^3) = x*sqrt(x)):
    // u^k >= 0 holds only where u >= 0; nothing for another radicand.
    std::optional<Bruch> wurzelUngeraderPotenz(const TBinTreeNode* radikand, int tiefe);
};

void Entwicklung::einfuegen(Polynom& p, Monom m, mpq_class c)
{
    arbeiten();
    if (c == 0)
        return;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const Atom& a = atome_[static_cast<std::size_t>(m[i].first)];
        const mpq_class e = m[i].second;
        if ((a.art == AtomArt::cosinus || a.art == AtomArt::wurzel) && e >= 2) {
            Monom r = m;
            r[i].second -= 2;
            if (r[i].second == 0)
                r.erase(r.begin() + static_cast<std::ptrdiff_t>(i));
            if (a.art == AtomArt::cosinus) {
                // C^2 = 1 - S^2
                einfuegen(p, r, c);
                einfuegen(p, ::produkt(r, Monom{{a.partner, 2}}), -c);
            } else {
                // R^2 = u
                const Polynom u = a.quadrat;
                for (const auto& [mu, cu] : u)
                    einfuegen(p, ::produkt(r, mu), c * cu);
            }
            return;
        }
        if (a.art == AtomArt::positiv && a.zahl != 0 && (e < 0 || e >= 1)) {
            mpz_class ganz;
            mpz_fdiv_q(ganz.get_mpz_t(), e.get_num_mpz_t(), e.get_den_mpz_t());
            if (abs(ganz) > 4 * maxVielfaches)
                throw Abbruch{};
            c *= hoch(a.zahl, ganz);
            m[i].second -= ganz;
            if (m[i].second == 0)
                m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
            einfuegen(p, std::move(m), std::move(c));
            return;
        }
    }
    const auto [it, neu] = p.emplace(std::move(m), c);
    if (!neu) {
        it->second += c;
        if (it->second == 0)
            p.erase(it);
    }
    if (p.size() > maxGlieder)
        throw Abbruch{};
}

Bruch Entwicklung::kuerzen(Bruch b)
{
    if (b.z.empty())
        return {{}, konstante(1)};
    if (b.z == b.n)
        return bruch(konstante(1));
    // a denominator of one term of numbers > 0 (and a coefficient) goes
    // into the numerator
    if (b.n.size() == 1) {
        const auto& [m, c] = *b.n.begin();
        if (std::all_of(m.begin(), m.end(), [this](const std::pair<int, mpq_class>& f) {
                return atome_[static_cast<std::size_t>(f.first)].art == AtomArt::positiv;
            })) {
            Monom kehrwert = m;
            for (auto& f : kehrwert)
                f.second = -f.second;
            return bruch(produkt(b.z, vonMonom(kehrwert, 1 / c)));
        }
    }
    return b;
}

Bruch Entwicklung::summe(const Bruch& a, const Bruch& b, int vorzeichen)
{
    if (a.n == b.n)
        return kuerzen({summe(a.z, b.z, vorzeichen), a.n});
    return kuerzen({summe(produkt(a.z, b.n), produkt(b.z, a.n), vorzeichen), produkt(a.n, b.n)});
}

Bruch Entwicklung::potenz(const Bruch& a, const mpz_class& k)
{
    if (abs(k) > maxVielfaches)
        throw Abbruch{};
    long n = k.get_si();
    Bruch basis = a;
    if (n < 0) {
        teilerPruefen(a.z);
        if (a.z.empty())
            throw Abbruch{};
        basis = {a.n, a.z};
        n = -n;
    }
    Bruch p = bruch(konstante(1));
    for (long i = 0; i < n; ++i)
        p = produkt(p, basis);
    return p;
}

Entwicklung::Zerlegung Entwicklung::zerlegen(const Polynom& p)
{
    Zerlegung z;
    z.inhalt = abs(p.begin()->second);
    z.vorzeichen = sgn(p.begin()->second);
    // each atom with its least exponent over the terms (0 where a term
    // lacks it)
    std::map<int, mpq_class> kleinste;
    for (const auto& [m, c] : p)
        for (const auto& f : m)
            kleinste.emplace(f.first, f.second);
    for (const auto& [m, c] : p) {
        z.inhalt = ggT(z.inhalt, abs(c));
        for (auto& [a, e] : kleinste) {
            const auto it = std::find_if(m.begin(), m.end(),
                                         [a](const std::pair<int, mpq_class>& f) { return f.first == a; });
            e = std::min(e, it == m.end() ? mpq_class(0) : it->second);
        }
    }
    for (const auto& [a, e] : kleinste)
        if (e != 0)
            z.monom.emplace_back(a, e);
    Monom kehrwert = z.monom;
    for (auto& f : kehrwert)
        f.second = -f.second;
    // (the rest is divided exactly: no reduction applies to it)
    for (const auto& [m, c] : p) {
        Monom r = ::produkt(m, kehrwert);
        z.rest.emplace(std::move(r), c / (z.vorzeichen * z.inhalt));
    }
    return z;
}

std::pair<Polynom, Polynom> Entwicklung::sinCos(const Bruch& u)
{
    const std::optional<mpq_class> nenner = alsKonstante(u.n);
    if (!nenner || *nenner == 0) {
        const int s = winkel(text(u));
        return {vonAtom(s), vonAtom(s + 1)};
    }
    Polynom sinus;
    Polynom cosinus = konstante(1);
    for (const auto& [m, c] : u.z) {
        const mpq_class r = c / *nenner;
        Polynom s;
        Polynom k;
        if (m.size() == 1 && atome_[static_cast<std::size_t>(m[0].first)].schluessel == "pi" &&
            atome_[static_cast<std::size_t>(m[0].first)].art == AtomArt::frei && m[0].second == 1 &&
            mpq_class(12 * r).get_den() == 1) {
            // a multiple of pi/12, from sin(pi/12) = (sqrt(6)-sqrt(2))/4 and
            // cos(pi/12) = (sqrt(6)+sqrt(2))/4
            mpz_class zwoelftel = mpq_class(12 * r).get_num() % 24;
            if (zwoelftel < 0)
                zwoelftel += 24;
            const Polynom w2 = wurzelKonstante(2);
            const Polynom w6 = wurzelKonstante(6);
            const Polynom s1 = produkt(summe(w6, w2, -1), konstante(mpq_class(1, 4)));
            const Polynom c1 = produkt(summe(w6, w2), konstante(mpq_class(1, 4)));
            s = Polynom{};
            k = konstante(1);
            for (long i = 0; i < zwoelftel.get_si(); ++i) {
                Polynom sNeu = summe(produkt(s, c1), produkt(k, s1));
                k = summe(produkt(k, c1), produkt(s, s1), -1);
                s = std::move(sNeu);
            }
        } else {
            const std::string schluessel = basisText(m);
            auto [it, neu] = basis_.emplace(schluessel, abs(r));
            const mpq_class vielfaches = r / it->second;
            if (vielfaches.get_den() != 1) {
                it->second = ggT(it->second, abs(r));
                throw Neustart{};
            }
            if (abs(vielfaches) > maxVielfaches)
                throw Abbruch{};
            const int w = winkel(it->second.get_str() + "*" + schluessel);
            const Polynom s1 = vonAtom(w);
            const Polynom c1 = vonAtom(w + 1);
            s = Polynom{};
            k = konstante(1);
            const long n = std::abs(vielfaches.get_num().get_si());
            for (long i = 0; i < n; ++i) {
                Polynom sNeu = summe(produkt(s, c1), produkt(k, s1));
                k = summe(produkt(k, c1), produkt(s, s1), -1);
                s = std::move(sNeu);
            }
            if (sgn(vielfaches) < 0)
                s = summe(Polynom{}, s, -1);
        }
        Polynom sNeu = summe(produkt(sinus, k), produkt(cosinus, s));
        cosinus = summe(produkt(cosinus, k), produkt(sinus, s), -1);
        sinus = std::move(sNeu);
    }
    return {sinus, cosinus};
}

// e^u as a monomial of numbers > 0
Polynom Entwicklung::expMonom(const Bruch& u)
{
    const std::optional<mpq_class> nenner = alsKonstante(u.n);
    if (!nenner || *nenner == 0) {
        const int a = atom(AtomArt::positiv, "exp" + text(u));
        atome_[static_cast<std::size_t>(a)].hoch = u;
        return vonAtom(a);
    }
    Polynom p = konstante(1);
    for (const auto& [m, c] : u.z) {
        const mpq_class r = c / *nenner;
        // e^(r*ln(n)) = n^r
        if (m.size() == 1 && m[0].second == 1 && atome_[static_cast<std::size_t>(m[0].first)].zahl != 0 &&
            atome_[static_cast<std::size_t>(m[0].first)].art == AtomArt::frei) {
            const mpz_class n = atome_[static_cast<std::size_t>(m[0].first)].zahl;
            const int a = atom(AtomArt::positiv, "#" + n.get_str());
            atome_[static_cast<std::size_t>(a)].zahl = n;
            p = produkt(p, vonAtom(a, r));
            continue;
        }
        const int a = atom(AtomArt::positiv, "exp" + text(m));
        atome_[static_cast<std::size_t>(a)].hoch = bruch(vonMonom(m));
        p = produkt(p, vonAtom(a, r));
    }
    return p;
}

Polynom Entwicklung::lnGanz(mpz_class n)
{
    Polynom p;
    mpz_class rest = n;
    auto faktor = [&](const mpz_class& q, unsigned long k) {
        const int a = atom(AtomArt::frei, "ln#" + q.get_str());
        atome_[static_cast<std::size_t>(a)].zahl = q;
        einfuegen(p, Monom{{a, 1}}, k);
    };
    for (unsigned long q = 2; q <= maxPrimzahl && rest > 1; ++q) {
        unsigned long k = 0;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), q) != 0) {
            mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), q);
            ++k;
        }
        if (k > 0)
            faktor(mpz_class(q), k);
    }
    if (rest > 1)
        faktor(rest, 1);
    return p;
}

// ln|p| of a polynomial that is not 0 where the term is defined
Polynom Entwicklung::lnBetrag(const Polynom& p)
{
    teilerPruefen(p);
    if (p.empty())
        throw Abbruch{};
    const Zerlegung z = zerlegen(p);
    Polynom l = lnKonstante(z.inhalt);
    for (const auto& [i, e] : z.monom) {
        const Atom& a = atome_[static_cast<std::size_t>(i)];
        Polynom teil;
        if (a.art == AtomArt::positiv && a.zahl == 0) {
            // ln(e^u) = u, of a u without denominator
            const Bruch u = a.hoch;
            const std::optional<mpq_class> n = alsKonstante(u.n);
            if (!n || *n == 0)
                teil = vonAtom(atom(AtomArt::frei, "ln|" + a.schluessel + "|"));
            else
                teil = produkt(u.z, konstante(1 / *n));
        } else if (a.art == AtomArt::positiv) {
            teil = lnGanz(a.zahl);
        } else if (a.art == AtomArt::wurzel) {
            const Polynom u = a.quadrat;
            teil = produkt(lnBetrag(u), konstante(mpq_class(1, 2)));
        } else {
            teil = vonAtom(atom(AtomArt::frei, "ln|" + std::to_string(static_cast<int>(a.art)) + a.schluessel + "|"));
        }
        l = summe(l, produkt(teil, konstante(e)));
    }
    if (alsKonstante(z.rest) != mpq_class(1)) {
        if (const std::optional<Polynom> faktoren = lnQuadratfrei(z.rest))
            l = summe(l, *faktoren);
        else
            l = summe(l, vonAtom(atom(AtomArt::frei, "ln|" + text(z.rest) + "|")));
    }
    return l;
}

// ln|rest| of a polynomial in the variable with a repeated factor, as the
// sum of the logarithms of its square-free factors: rest = c * a1 * a2^2
// * ... gives ln|c| + ln|a1| + 2*ln|a2| + ..., where rest is not 0 (so
// that ln((x-1)^2), multiplied out to ln|x^2-2x+1|, is 2*ln|x-1|). Nothing
// for another polynomial, one without a repeated factor, or beyond the work.
std::optional<Polynom> Entwicklung::lnQuadratfrei(const Polynom& rest)
{
    const std::optional<std::vector<mpq_class>> k = koeffizienten(rest, maxLnGrad);
    if (!k || k->size() < 3)
        return std::nullopt;
    TAufwand aufwand;
    aufwand.rest = lnFaktorArbeit;
    const std::vector<std::pair<TPolynomQ, int>> faktoren = exaktesPolynomIntern::quadratfreieFaktoren(*k, &aufwand);
    arbeiten();
    if (aufwand.erschoepft || faktoren.empty() ||
        std::none_of(faktoren.begin(), faktoren.end(), [](const auto& f) { return f.second > 1; }))
        return std::nullopt;
    // the factors are monic: c is the leading coefficient of rest
    Polynom l = lnKonstante(abs(k->back()));
    long grad = 0;
    for (const auto& [a, e] : faktoren) {
        Polynom p;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != 0)
                einfuegen(p, i == 0 ? Monom{} : Monom{{atom(AtomArt::frei, "x"), static_cast<long>(i)}}, a[i]);
        l = summe(l, produkt(lnBetrag(p), konstante(e)));
        grad += static_cast<long>(a.size() - 1) * e;
    }
    // (incomplete factors would not give rest back)
    if (grad != static_cast<long>(k->size() - 1))
        return std::nullopt;
    return l;
}

// sqrt(q) of a rational q > 0
Polynom Entwicklung::wurzelKonstante(const mpq_class& q)
{
    mpz_class rest = q.get_num() * q.get_den();
    mpz_class ganz = 1;
    Polynom p = konstante(mpq_class(1) / mpq_class(q.get_den()));
    auto faktor = [&](const mpz_class& f) {
        const int a = atom(AtomArt::positiv, "#" + f.get_str());
        atome_[static_cast<std::size_t>(a)].zahl = f;
        p = produkt(p, vonAtom(a, mpq_class(1, 2)));
    };
    for (unsigned long f = 2; f <= maxPrimzahl && rest > 1; ++f) {
        unsigned long k = 0;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), f) != 0) {
            mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), f);
            ++k;
        }
        for (unsigned long i = 0; i < k / 2; ++i)
            ganz *= f;
        if (k % 2 == 1)
            faktor(mpz_class(f));
    }
    if (rest > 1) {
        if (mpz_perfect_square_p(rest.get_mpz_t()) != 0) {
            mpz_class w;
            mpz_sqrt(w.get_mpz_t(), rest.get_mpz_t());
            ganz *= w;
        } else {
            faktor(rest);
        }
    }
    return produkt(p, konstante(mpq_class(ganz)));
}

// sqrt(u) of a u >= 0
Bruch Entwicklung::wurzel(const Bruch& u)
{
    if (u.z.empty())
        return bruch({});
    const std::optional<mpq_class> nenner = alsKonstante(u.n);
    if (!nenner || *nenner == 0)
        return bruch(vonAtom(atom(AtomArt::frei, "sqrt" + text(u))));
    const Zerlegung z = zerlegen(produkt(u.z, konstante(1 / *nenner)));
    // sqrt(c*m*rest) = sqrt(c) * sqrt(the numbers > 0 of m) * sqrt(the
    // other factors), each of them >= 0
    Monom halb;
    Monom uebrig;
    for (const auto& f : z.monom) {
        if (atome_[static_cast<std::size_t>(f.first)].art == AtomArt::positiv)
            halb.emplace_back(f.first, f.second / 2);
        else
            uebrig.push_back(f);
    }
    Polynom w = produkt(wurzelKonstante(z.inhalt), vonMonom(halb));
    const Polynom radikand = produkt(z.rest, vonMonom(uebrig, z.vorzeichen));
    if (alsKonstante(radikand) == mpq_class(1))
        return bruch(w);
    if (alsKonstante(radikand) == mpq_class(-1))
        throw Abbruch{};
    const int a = atom(AtomArt::wurzel, text(radikand));
    atome_[static_cast<std::size_t>(a)].quadrat = radikand;
    return bruch(produkt(w, vonAtom(a)));
}

// ---- signs of polynomials on the interval ----

void hoechsteNullenWeg(std::vector<mpq_class>& p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

mpq_class wertBei(const std::vector<mpq_class>& p, const mpq_class& x)
{
    mpq_class w = 0;
    for (auto it = p.rbegin(); it != p.rend(); ++it)
        w = w * x + *it;
    return w;
}

// The number of changes of sign in the values of the sequence at x (zeros
// left out).
int wechsel(const std::vector<std::vector<mpq_class>>& folge, const mpq_class& x)
{
    int n = 0;
    int vorher = 0;
    for (const std::vector<mpq_class>& p : folge) {
        const int s = sgn(wertBei(p, x));
        if (s == 0)
            continue;
        if (vorher != 0 && s != vorher)
            ++n;
        vorher = s;
    }
    return n;
}

std::optional<int> Entwicklung::vorzeichen(const Polynom& p)
{
    if (p.empty())
        return std::nullopt;
    const int s = sgn(p.begin()->second);
    const bool positiv = std::all_of(p.begin(), p.end(), [&](const std::pair<const Monom, mpq_class>& g) {
        return sgn(g.second) == s && std::all_of(g.first.begin(), g.first.end(), [&](const auto& f) {
                   return atome_[static_cast<std::size_t>(f.first)].art == AtomArt::positiv;
               });
    });
    if (positiv)
        return s;
    if (!bereich_)
        return std::nullopt;
    std::optional<std::vector<mpq_class>> k = koeffizienten(p, maxVorzeichenGrad);
    if (!k)
        return std::nullopt;
    return vorzeichenImBereich(std::move(*k));
}

std::optional<std::vector<mpq_class>> Entwicklung::koeffizienten(const Polynom& p, long maxGrad)
{
    std::vector<mpq_class> k;
    for (const auto& [m, c] : p) {
        long grad = 0;
        if (!m.empty()) {
            const Atom& a = atome_[static_cast<std::size_t>(m[0].first)];
            if (m.size() != 1 || a.art != AtomArt::frei || a.schluessel != "x" || m[0].second.get_den() != 1 ||
                m[0].second <= 0 || m[0].second > maxGrad)
                return std::nullopt;
            grad = m[0].second.get_num().get_si();
        }
        if (k.size() <= static_cast<std::size_t>(grad))
            k.resize(static_cast<std::size_t>(grad) + 1);
        k[static_cast<std::size_t>(grad)] += c;
    }
    hoechsteNullenWeg(k);
    return k;
}

std::optional<int> Entwicklung::vorzeichenImBereich(std::vector<mpq_class> k)
{
    hoechsteNullenWeg(k);
    if (k.empty())
        return std::nullopt;
    const mpq_class& a = bereich_->first;
    const mpq_class& b = bereich_->second;
    const int sa = sgn(wertBei(k, a));
    if (k.size() == 1 || sa == 0 || sgn(wertBei(k, b)) == 0)
        return k.size() == 1 ? std::optional<int>(sgn(k[0])) : std::nullopt;
    // p, p', and each the negative remainder of the two before it: the
    // changes of sign at a less those at b count the zeros in (a; b]
    std::vector<std::vector<mpq_class>> folge{k, {}};
    for (std::size_t i = 1; i < k.size(); ++i)
        folge[1].push_back(k[i] * static_cast<unsigned long>(i));
    while (folge.back().size() > 1) {
        std::vector<mpq_class> r = folge[folge.size() - 2];
        const std::vector<mpq_class>& d = folge.back();
        while (r.size() >= d.size()) {
            arbeiten();
            const mpq_class f = r.back() / d.back();
            const std::size_t v = r.size() - d.size();
            for (std::size_t i = 0; i + 1 < d.size(); ++i)
                r[v + i] -= f * d[i];
            r.pop_back();
            hoechsteNullenWeg(r);
        }
        if (r.empty())
            break;
        for (mpq_class& c : r)
            c = -c;
        folge.push_back(std::move(r));
    }
    if (wechsel(folge, a) != wechsel(folge, b))
        return std::nullopt;
    return sa;
}

Bruch Entwicklung::arcus(TKindOfFunction f, const Bruch& u)
{
    using F = TKindOfFunction;
    if (u.z.empty())
        return bruch({});
    auto negativ = [this](const Polynom& p) { return produkt(p, konstante(-1)); };
    // odd: the argument with the first coefficients of its numerator and
    // its denominator > 0
    Bruch v = u;
    if (sgn(v.n.begin()->second) < 0)
        v = {negativ(v.z), negativ(v.n)};
    const bool minus = sgn(v.z.begin()->second) < 0;
    if (minus)
        v.z = negativ(v.z);
    auto mitVorzeichen = [&](Bruch b) {
        if (minus)
            b.z = negativ(b.z);
        return b;
    };
    if (const std::optional<mpq_class> c = alsKonstante(v)) {
        if (f == F::arcsinus && (*c == 1 || *c == mpq_class(1, 2)))
            return mitVorzeichen(piMal(*c == 1 ? mpq_class(1, 2) : mpq_class(1, 6)));
        if (f == F::arctangens && *c == 1)
            return mitVorzeichen(piMal(mpq_class(1, 4)));
    }
    if (f == F::arctangens) {
        // arctan(v) = sgn(v)*pi/2 - arctan(1/v) where v is nowhere 0: of
        // the two, the argument with a number as its denominator is kept,
        // else the one with the smaller key
        Bruch w = kuerzen({v.n, v.z});
        if (sgn(w.n.begin()->second) < 0)
            w = {negativ(w.z), negativ(w.n)};
        const bool wZahl = alsKonstante(w.n).has_value();
        const bool vZahl = alsKonstante(v.n).has_value();
        if (wZahl != vZahl ? wZahl : text(w) < text(v))
            if (const std::optional<int> s = vorzeichen(v))
                return mitVorzeichen(summe(piMal(mpq_class(*s, 2)), arcus(f, w), -1));
    }
    return mitVorzeichen(bruch(vonAtom(atom(AtomArt::frei, "f" + std::to_string(static_cast<int>(f)) + text(v)))));
}

Bruch Entwicklung::funktion(TKindOfFunction f, const Bruch& u)
{
    using F = TKindOfFunction;
    switch (f) {
    case F::sinus: return bruch(sinCos(u).first);
    case F::cosinus: return bruch(sinCos(u).second);
    case F::tangens: {
        auto [s, c] = sinCos(u);
        return quotient(bruch(s), bruch(c));
    }
    case F::cotangens: {
        auto [s, c] = sinCos(u);
        return quotient(bruch(c), bruch(s));
    }
    case F::sinush:
    case F::cosinush:
    case F::tangensh:
    case F::cotangensh: {
        const Polynom e = expMonom(u);
        Monom kehrwert = e.begin()->first;
        for (auto& h : kehrwert)
            h.second = -h.second;
        Polynom k;
        einfuegen(k, kehrwert, 1 / e.begin()->second);
        const Bruch differenz = bruch(produkt(summe(e, k, -1), konstante(mpq_class(1, 2))));
        const Bruch summe2 = bruch(produkt(summe(e, k), konstante(mpq_class(1, 2))));
        if (f == F::sinush)
            return differenz;
        if (f == F::cosinush)
            return summe2;
        return f == F::tangensh ? quotient(differenz, summe2) : quotient(summe2, differenz);
    }
    case F::ln:
        if (u.z.empty())
            throw Abbruch{};
        return bruch(summe(lnBetrag(u.z), lnBetrag(u.n), -1));
    case F::sqrt: return wurzel(u);
    case F::arcsinus:
    case F::arctangens: return arcus(f, u);
    case F::arccosinus:
        // arccos(u) = pi/2 - arcsin(u) on all of [-1; 1]
        return summe(piMal(mpq_class(1, 2)), arcus(F::arcsinus, u), -1);
    case F::arccotangens:
        // the evaluator's arccot(u) is arctan(1/u) where u is not 0, and
        // pi/2 at 0
        if (u.z.empty())
            return piMal(mpq_class(1, 2));
        if (vorzeichen(u))
            return arcus(F::arctangens, kuerzen({u.n, u.z}));
        break;
    case F::abs:
    case F::signum:
        if (const std::optional<mpq_class> c = alsKonstante(u))
            return bruch(konstante(f == F::abs ? abs(*c) : mpq_class(sgn(*c))));
        break;
    default: break;
    }
    return bruch(vonAtom(atom(AtomArt::frei, "f" + std::to_string(static_cast<int>(f)) + text(u))));
}

std::optional<mpq_class> Entwicklung::zahl(const TBinTreeNode* b)
{
    if (b == nullptr || t_.varCount(b) != 0)
        return std::nullopt;
    const std::optional<mpq_class> q = rationalesPolynom::zahlWert(t_, b);
    t_.resetError();
    return q;
}

const TBinTreeNode* Entwicklung::lnArgument(const TBinTreeNode* b) const
{
    if (b == nullptr || t_.kind(b) != TKindOfToken::klammerauf || b->left == nullptr || b->right == nullptr ||
        t_.kindOfFunction(b->left) != TKindOfFunction::ln)
        return nullptr;
    return b->right;
}

std::optional<std::pair<mpq_class, const TBinTreeNode*>> Entwicklung::lnVielfaches(const TBinTreeNode* b)
{
    // ln(u), r*ln(u), ln(u)*r or ln(u)/r with a rational r
    if (const TBinTreeNode* u = lnArgument(b))
        return std::pair{mpq_class(1), u};
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return std::nullopt;
    const TKindOfToken art = t_.kind(b);
    if (art == TKindOfToken::mal) {
        for (const auto& [faktor, l] : {std::pair{b->left, b->right}, std::pair{b->right, b->left}}) {
            const TBinTreeNode* u = lnArgument(l);
            if (u == nullptr)
                continue;
            if (const std::optional<mpq_class> q = zahl(faktor))
                return std::pair{*q, u};
        }
    } else if (art == TKindOfToken::geteilt) {
        const TBinTreeNode* u = lnArgument(b->left);
        const std::optional<mpq_class> q = u != nullptr ? zahl(b->right) : std::nullopt;
        if (q && *q != 0)
            return std::pair{1 / *q, u};
    }
    return std::nullopt;
}

std::optional<Bruch> Entwicklung::expLn(const TBinTreeNode* exponent, int tiefe)
{
    // the summands of the exponent with their signs
    std::vector<std::pair<int, const TBinTreeNode*>> summanden;
    std::vector<std::pair<int, const TBinTreeNode*>> offen{{1, exponent}};
    while (!offen.empty()) {
        const auto [vorzeichen, b] = offen.back();
        offen.pop_back();
        arbeiten();
        if (b != nullptr && (t_.kind(b) == TKindOfToken::plus || t_.kind(b) == TKindOfToken::minus) &&
            b->right != nullptr) {
            // (a missing left operand is the sign of -u)
            if (b->left != nullptr)
                offen.emplace_back(vorzeichen, b->left);
            offen.emplace_back(t_.kind(b) == TKindOfToken::plus ? vorzeichen : -vorzeichen, b->right);
        } else {
            summanden.emplace_back(vorzeichen, b);
        }
    }
    Bruch ergebnis = bruch(konstante(1));
    Bruch rest = bruch({});
    bool mitLn = false;
    for (const auto& [vorzeichen, b] : summanden) {
        const std::optional<std::pair<mpq_class, const TBinTreeNode*>> l = lnVielfaches(b);
        const mpq_class r = l ? mpq_class(vorzeichen * l->first) : mpq_class(0);
        if (!l || (r.get_den() != 1 && r.get_den() != 2) || abs(r.get_num()) > maxVielfaches) {
            rest = summe(rest, lesen(b, tiefe + 2), vorzeichen);
            continue;
        }
        mitLn = true;
        const Bruch u = lesen(l->second, tiefe + 3);
        // ln(u) itself, for what it asks of u (a divisor that may be 0
        // where the evaluator's value is not ends the proof)
        funktion(TKindOfFunction::ln, u);
        // e^(r*ln(u)) = u^r where ln(u) is defined, u > 0
        ergebnis = produkt(ergebnis, r.get_den() == 1 ? potenz(u, r.get_num()) : potenz(wurzel(u), r.get_num()));
    }
    if (!mitLn)
        return std::nullopt;
    if (!rest.z.empty())
        ergebnis = produkt(ergebnis, bruch(expMonom(rest)));
    return ergebnis;
}

std::optional<Bruch> Entwicklung::wurzelUngeraderPotenz(const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr || t_.kind(b) != TKindOfToken::hoch || b->left == nullptr || b->right == nullptr)
        return std::nullopt;
    const std::optional<mpq_class> k = zahl(b->right);
    if (!k || k->get_den() != 1 || mpz_odd_p(k->get_num_mpz_t()) == 0 || abs(k->get_num()) > maxVielfaches)
        return std::nullopt;
    // sqrt(u^k) = sqrt(u)^k: u^k >= 0 for an odd k only where u >= 0
    return potenz(wurzel(lesen(b->left, tiefe + 2)), k->get_num());
}

Bruch Entwicklung::lesen(const TBinTreeNode* b, int tiefe)
{
    if (tiefe > maxTiefe)
        throw Abbruch{};
    // the missing left operand of a sign (-x)
    if (b == nullptr)
        return bruch({});
    arbeiten();
    const TKindOfToken art = t_.kind(b);
    if (art == TKindOfToken::variable && b->left == nullptr && b->right == nullptr)
        return stelle_ != nullptr ? bruch(konstante(*stelle_)) : bruch(vonAtom(atom(AtomArt::frei, "x")));
    if (t_.varCount(b) == 0) {
        const std::optional<mpq_class> q = rationalesPolynom::zahlWert(t_, b);
        t_.resetError();
        if (q)
            return bruch(konstante(*q));
        if (art == TKindOfToken::konstante) {
            const std::string& text = TTermTree::knotenText(b);
            if (text == "pi")
                return bruch(vonAtom(atom(AtomArt::frei, "pi")));
            if (text == "e")
                return bruch(expMonom(bruch(konstante(1))));
            throw Abbruch{};
        }
    }
    switch (art) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt: {
        const Bruch l = lesen(b->left, tiefe + 1);
        const Bruch r = lesen(b->right, tiefe + 1);
        if (art == TKindOfToken::plus || art == TKindOfToken::minus)
            return summe(l, r, art == TKindOfToken::plus ? 1 : -1);
        return art == TKindOfToken::mal ? produkt(l, r) : quotient(l, r);
    }
    case TKindOfToken::hoch: {
        if (b->left == nullptr || b->right == nullptr)
            throw Abbruch{};
        if (t_.kind(b->left) == TKindOfToken::konstante && TTermTree::knotenText(b->left) == "e") {
            if (const std::optional<Bruch> p = expLn(b->right, tiefe))
                return *p;
            return bruch(expMonom(lesen(b->right, tiefe + 1)));
        }
        const Bruch basis = lesen(b->left, tiefe + 1);
        const Bruch exponent = lesen(b->right, tiefe + 1);
        const std::optional<mpq_class> e = alsKonstante(exponent);
        if (e && e->get_den() == 1)
            return potenz(basis, e->get_num());
        // (u^k)^(j/2) = sqrt(u)^(k*j) for an odd k: u^k >= 0 only where u >= 0
        if (e && e->get_den() == 2)
            if (const std::optional<Bruch> w = wurzelUngeraderPotenz(b->left, tiefe))
                return potenz(*w, e->get_num());
        // c^u = e^(u*ln(c)) for a number c > 0
        if (const std::optional<mpq_class> c = alsKonstante(basis); c && sgn(*c) > 0)
            return bruch(expMonom(produkt(exponent, bruch(lnKonstante(*c)))));
        if (e && e->get_den() == 2)
            return potenz(wurzel(basis), e->get_num());
        return bruch(vonAtom(atom(AtomArt::frei, "pow" + text(basis) + "," + text(exponent))));
    }
    case TKindOfToken::klammerauf:
        if (b->left == nullptr || b->right == nullptr)
            throw Abbruch{};
        if (t_.kindOfFunction(b->left) == TKindOfFunction::sqrt)
            if (const std::optional<Bruch> w = wurzelUngeraderPotenz(b->right, tiefe))
                return *w;
        return funktion(t_.kindOfFunction(b->left), lesen(b->right, tiefe + 1));
    default: throw Abbruch{};
    }
}

// schritt(e) through the passes, within the work of one proof; nothing
// where the proof gives up.
template <typename Ergebnis, typename Schritt>
std::optional<Ergebnis> durchlaufen(TTermTree& t, const Bereich& bereich, Schritt schritt)
{
    if (t.root == nullptr)
        return std::nullopt;
    std::map<std::string, mpq_class> basis;
    std::uint64_t arbeit = 0;
    for (int durchlauf = 0; durchlauf < maxDurchlaeufe; ++durchlauf) {
        Entwicklung e(t, basis, arbeit, bereich);
        try {
            Ergebnis r = schritt(e);
            t.resetError();
            return r;
        } catch (const Neustart&) {
            t.resetError();
        } catch (const Abbruch&) {
            t.resetError();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool nullIm(TTermTree& t, const Bereich& bereich)
{
    return durchlaufen<bool>(t, bereich, [&t](Entwicklung& e) { return e.lesen(t.root, 0).z.empty(); })
        .value_or(false);
}

Bereich bereich(const mpq_class& von, const mpq_class& bis)
{
    return von <= bis ? std::pair{von, bis} : std::pair{bis, von};
}

} // namespace

bool entwickeltNull(TTermTree& t)
{
    return nullIm(t, std::nullopt);
}

bool entwickeltNull(TTermTree& t, const mpq_class& von, const mpq_class& bis)
{
    return nullIm(t, bereich(von, bis));
}

bool differenzNull(TTermTree& t, const mpq_class& von, const mpq_class& bis)
{
    return durchlaufen<bool>(t, std::nullopt,
                             [&](Entwicklung& e) {
                                 e.stelleSetzen(&bis);
                                 const Bruch oben = e.lesen(t.root, 0);
                                 e.stelleSetzen(&von);
                                 const Bruch unten = e.lesen(t.root, 0);
                                 return e.gleich(oben, unten);
                             })
        .value_or(false);
}

std::optional<std::vector<mpq_class>> entwickeltesPolynom(TTermTree& t, const mpq_class& von, const mpq_class& bis,
                                                          long maxGrad)
{
    return durchlaufen<std::optional<std::vector<mpq_class>>>(
               t, bereich(von, bis), [&](Entwicklung& e) { return e.polynom(e.lesen(t.root, 0), maxGrad); })
        .value_or(std::nullopt);
}
