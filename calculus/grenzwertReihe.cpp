// Limits decided by asymptotic expansion of the term as typed (see the header).

#include "calculus/grenzwertReihe.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/mathscanclss.h"
#include "core/termclss.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace grenzwertReihe {

namespace {

using Hp = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<80>,
                                         boost::multiprecision::et_off>;
using F = TKindOfFunction;

// The limit cannot be decided; the term has no value near the point; more
// terms are needed to see the leading one.
struct Unentschieden {};
struct NichtDefiniert {};
struct MehrTerme {};

// ---------------------------------------------------------------------------
// Work

// The work of one limit, counted in steps of the exact arithmetic: a pair
// of terms multiplied or compared, a limb of a coefficient added or
// multiplied, a part of a constant evaluated. The count depends on the term
// alone, never on the speed of the computer, so a term gets the same answer
// everywhere; a limit that needs more than arbeitsBudget is left undecided.
// The budget stops nothing a school limit needs (the costliest of the tests
// stays far below it) and stops the costly expansions (nested functions
// that need many terms, huge coefficients) within a few tenths of a second.
constexpr std::uint64_t arbeitsBudget = 1000000;
// The work counter of the limit in progress; none outside of one.
thread_local std::uint64_t* arbeit = nullptr;
// The work of the last limit decided or given up on this thread.
thread_local std::uint64_t letzteArbeit = 0;

void laden(std::uint64_t einheiten)
{
    if (arbeit == nullptr)
        return;
    *arbeit += einheiten;
    if (*arbeit > arbeitsBudget)
        throw Unentschieden{};
}

std::uint64_t limbs(const mpq_class& q) { return mpz_size(q.get_num_mpz_t()) + mpz_size(q.get_den_mpz_t()); }

// ---------------------------------------------------------------------------
// Exact constants

// An atom of the constants: pi, e, a prime p (whose powers have a
// fractional exponent in [0, 1): sqrt(2) is 2^(1/2)), the logarithm of a
// prime, or a constant subterm that has no form of its own here.
enum class TAtomArt { pi, e, primzahl, lnPrimzahl, sonst };

struct TAtom {
    std::string name;
    TAtomArt art;
    Hp wert;
    mpz_class p;
};

std::vector<TAtom>& atome()
{
    thread_local std::vector<TAtom> liste;
    return liste;
}

int atomHolen(const std::string& name, TAtomArt art, const Hp& wert, const mpz_class& p = 0)
{
    thread_local std::unordered_map<std::string, int> index;
    const auto i = index.find(name);
    if (i != index.end())
        return i->second;
    atome().push_back({name, art, wert, p});
    const int n = static_cast<int>(atome().size()) - 1;
    index.emplace(name, n);
    return n;
}

Hp hpPi() { return boost::math::constants::pi<Hp>(); }
Hp hpE() { return boost::math::constants::e<Hp>(); }

// Powers of atoms, sorted by atom.
using TPotenzen = std::vector<std::pair<int, mpq_class>>;

// A constant: a sum of rationals times powers of atoms.
struct K {
    std::map<TPotenzen, mpq_class> t;
};

mpq_class bruch(long z, long n)
{
    mpq_class q{mpz_class(z), mpz_class(n)};
    q.canonicalize();
    return q;
}

K kZahl(const mpq_class& q)
{
    K k;
    if (q != 0)
        k.t[{}] = q;
    return k;
}

bool istNull(const K& k) { return k.t.empty(); }

bool istRational(const K& k, mpq_class& q)
{
    if (k.t.empty()) {
        q = 0;
        return true;
    }
    if (k.t.size() == 1 && k.t.begin()->first.empty()) {
        q = k.t.begin()->second;
        return true;
    }
    return false;
}

bool gleich(const K& a, const K& b) { return a.t == b.t; }

// A term q*atoms with the integer parts of the prime exponents moved into q.
void normalAdd(K& k, TPotenzen pot, mpq_class q)
{
    TPotenzen rein;
    for (auto& [id, ex] : pot) {
        if (ex == 0)
            continue;
        const TAtom& a = atome()[static_cast<std::size_t>(id)];
        if (a.art == TAtomArt::primzahl) {
            mpz_class ganz;
            mpz_fdiv_q(ganz.get_mpz_t(), ex.get_num_mpz_t(), ex.get_den_mpz_t());
            if (ganz != 0) {
                if (abs(ganz) > 4096)
                    throw Unentschieden{};
                mpz_class pw;
                mpz_pow_ui(pw.get_mpz_t(), a.p.get_mpz_t(), mpz_class(abs(ganz)).get_ui());
                if (ganz > 0)
                    q *= pw;
                else
                    q /= pw;
                ex -= ganz;
                ex.canonicalize();
            }
            if (ex == 0)
                continue;
        }
        rein.emplace_back(id, ex);
    }
    if (q == 0)
        return;
    auto& z = k.t[rein];
    z += q;
    if (z == 0)
        k.t.erase(rein);
}

K plus(const K& a, const K& b)
{
    K r = a;
    for (const auto& [p, q] : b.t) {
        laden(1 + limbs(q) + p.size());
        auto& z = r.t[p];
        z += q;
        if (z == 0)
            r.t.erase(p);
    }
    return r;
}

K mal(const mpq_class& f, const K& a)
{
    if (f == 0)
        return {};
    K r = a;
    for (auto& [p, q] : r.t) {
        laden(1 + limbs(q) + limbs(f));
        q *= f;
    }
    return r;
}

K minus(const K& a, const K& b) { return plus(a, mal(-1, b)); }

K mal(const K& a, const K& b)
{
    K r;
    for (const auto& [p1, q1] : a.t)
        for (const auto& [p2, q2] : b.t) {
            laden(1 + limbs(q1) + limbs(q2) + p1.size() + p2.size());
            TPotenzen p;
            std::size_t i = 0, j = 0;
            while (i < p1.size() || j < p2.size()) {
                if (j >= p2.size() || (i < p1.size() && p1[i].first < p2[j].first))
                    p.push_back(p1[i++]);
                else if (i >= p1.size() || p2[j].first < p1[i].first)
                    p.push_back(p2[j++]);
                else {
                    p.emplace_back(p1[i].first, p1[i].second + p2[j].second);
                    ++i;
                    ++j;
                }
            }
            normalAdd(r, std::move(p), q1 * q2);
        }
    return r;
}

Hp hpQ(const mpq_class& q) { return Hp(q.get_num().get_str()) / Hp(q.get_den().get_str()); }

Hp atomPotenz(int id, const mpq_class& ex)
{
    thread_local std::map<std::pair<int, mpq_class>, Hp> cache;
    const auto key = std::make_pair(id, ex);
    const auto i = cache.find(key);
    if (i != cache.end())
        return i->second;
    const Hp& w = atome()[static_cast<std::size_t>(id)].wert;
    Hp v;
    if (ex.get_den() == 1 && abs(ex) < 64)
        v = boost::multiprecision::pow(w, static_cast<int>(ex.get_num().get_si()));
    else
        v = boost::multiprecision::exp(hpQ(ex) * boost::multiprecision::log(w));
    cache.emplace(key, v);
    return v;
}

Hp termWert(const TPotenzen& p, const mpq_class& q)
{
    // a value of 80 digits: the fraction converted, a product per atom
    laden(16 + 8 * limbs(q) + 8 * p.size());
    Hp v = hpQ(q);
    for (const auto& [id, ex] : p)
        v *= atomPotenz(id, ex);
    return v;
}

Hp wert(const K& k)
{
    Hp v = 0;
    for (const auto& [p, q] : k.t)
        v += termWert(p, q);
    return v;
}

// The sign of k: 0 only for the exact 0; a value too close to 0 against its
// parts for its sign to be sure leaves the limit undecided.
int vorzeichen(const K& k)
{
    if (k.t.empty())
        return 0;
    mpq_class q;
    if (istRational(k, q))
        return sgn(q);
    Hp v = 0;
    Hp s = 0;
    for (const auto& [p, c] : k.t) {
        const Hp w = termWert(p, c);
        v += w;
        s += boost::multiprecision::abs(w);
    }
    if (boost::multiprecision::abs(v) <= s * Hp("1e-60"))
        throw Unentschieden{};
    return v > 0 ? 1 : -1;
}

std::string text(const K& k)
{
    if (k.t.empty())
        return "0";
    std::string s;
    for (const auto& [p, q] : k.t) {
        if (!s.empty())
            s += "+";
        s += q.get_str();
        for (const auto& [id, ex] : p)
            s += "*[" + atome()[static_cast<std::size_t>(id)].name + "]^" + ex.get_str();
    }
    return s;
}

K atomK(int id, const mpq_class& ex = 1)
{
    K k;
    normalAdd(k, {{id, ex}}, 1);
    return k;
}

K kPi() { return atomK(atomHolen("pi", TAtomArt::pi, hpPi())); }

K sonstAtom(const std::string& name, const Hp& w) { return atomK(atomHolen(name, TAtomArt::sonst, w)); }

// The prime factors of n (trial division; a cofactor beyond the bound is
// taken as one factor).
std::vector<std::pair<mpz_class, int>> faktoren(mpz_class n)
{
    std::vector<std::pair<mpz_class, int>> f;
    unsigned long p = 2;
    for (; p <= 100000 && p * p <= n; ++p) {
        int k = 0;
        while (mpz_divisible_ui_p(n.get_mpz_t(), p) != 0) {
            n /= p;
            ++k;
        }
        if (k > 0)
            f.emplace_back(mpz_class(p), k);
    }
    // a trial division is a small step
    laden(1 + p / 8);
    if (n > 1)
        f.emplace_back(n, 1);
    return f;
}

int primAtom(const mpz_class& p)
{
    return atomHolen("p" + p.get_str(), TAtomArt::primzahl, Hp(p.get_str()), p);
}

int lnPrimAtom(const mpz_class& p)
{
    return atomHolen("ln" + p.get_str(), TAtomArt::lnPrimzahl, boost::multiprecision::log(Hp(p.get_str())), p);
}

K inv(const K& k)
{
    if (k.t.empty())
        throw NichtDefiniert{};
    if (k.t.size() == 1) {
        const auto& [p, q] = *k.t.begin();
        TPotenzen n = p;
        for (auto& [id, ex] : n)
            ex = -ex;
        K r;
        normalAdd(r, n, 1 / q);
        return r;
    }
    vorzeichen(k);
    return sonstAtom("1/(" + text(k) + ")", 1 / wert(k));
}

// q^r for a rational q > 0 as exact powers of primes.
K rationalPotenz(const mpq_class& q, const mpq_class& r)
{
    if (q == 1)
        return kZahl(1);
    if (r.get_den() == 1) {
        // the size of the result, estimated before it is computed
        const mpz_class bits = mpz_class(abs(r.get_num())) *
                               (mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2));
        if (bits > 20000)
            throw Unentschieden{};
        mpz_class z, n;
        const unsigned long e = mpz_class(abs(r.get_num())).get_ui();
        mpz_pow_ui(z.get_mpz_t(), q.get_num_mpz_t(), e);
        mpz_pow_ui(n.get_mpz_t(), q.get_den_mpz_t(), e);
        if (mpz_sizeinbase(z.get_mpz_t(), 2) + mpz_sizeinbase(n.get_mpz_t(), 2) > 20000)
            throw Unentschieden{};
        mpq_class w(z, n);
        w.canonicalize();
        return kZahl(r > 0 ? w : mpq_class(1 / w));
    }
    K k = kZahl(1);
    for (const auto& [p, e] : faktoren(q.get_num()))
        k = mal(k, atomK(primAtom(p), r * e));
    for (const auto& [p, e] : faktoren(q.get_den()))
        k = mal(k, atomK(primAtom(p), -r * e));
    return k;
}

// k^r for a rational r.
K potenz(const K& k, const mpq_class& r)
{
    if (r == 0)
        return kZahl(1);
    if (k.t.empty()) {
        if (r > 0)
            return {};
        throw NichtDefiniert{};
    }
    const bool ungeraderNenner = r.get_den() % 2 != 0;
    if (k.t.size() == 1) {
        const auto& [p, q] = *k.t.begin();
        if (q < 0 && !ungeraderNenner)
            throw NichtDefiniert{};
        K e = rationalPotenz(abs(q), r);
        if (q < 0 && r.get_num() % 2 != 0)
            e = mal(-1, e);
        TPotenzen n = p;
        for (auto& [id, ex] : n)
            ex *= r;
        K a;
        normalAdd(a, n, 1);
        return mal(e, a);
    }
    if (r.get_den() == 1 && abs(r) <= 6) {
        K e = kZahl(1);
        for (long i = 0; i < mpq_class(abs(r)).get_num().get_si(); ++i)
            e = mal(e, k);
        return r > 0 ? e : inv(e);
    }
    const int s = vorzeichen(k);
    if (s < 0 && !ungeraderNenner)
        throw NichtDefiniert{};
    const Hp w = boost::multiprecision::abs(wert(k));
    K a = sonstAtom("(" + text(s < 0 ? mal(-1, k) : k) + ")^(" + r.get_str() + ")",
                    boost::multiprecision::exp(hpQ(r) * boost::multiprecision::log(w)));
    return s < 0 && r.get_num() % 2 != 0 ? mal(-1, a) : a;
}

K expK(const K& k)
{
    K r = kZahl(1);
    for (const auto& [p, q] : k.t) {
        if (p.empty()) {
            r = mal(r, atomK(atomHolen("e", TAtomArt::e, hpE()), q));
            continue;
        }
        const TAtom& a = atome()[static_cast<std::size_t>(p[0].first)];
        if (p.size() == 1 && p[0].second == 1 && a.art == TAtomArt::lnPrimzahl) {
            r = mal(r, rationalPotenz(mpq_class(a.p), q));
            continue;
        }
        K t;
        t.t[p] = q;
        r = mal(r, sonstAtom("exp(" + text(t) + ")", boost::multiprecision::exp(termWert(p, q))));
    }
    return r;
}

K lnK(const K& k)
{
    if (vorzeichen(k) <= 0)
        throw NichtDefiniert{};
    if (k.t.size() != 1)
        return sonstAtom("ln(" + text(k) + ")", boost::multiprecision::log(wert(k)));
    const auto& [p, q] = *k.t.begin();
    K r;
    for (const auto& [pr, e] : faktoren(q.get_num()))
        r = plus(r, mal(mpq_class(e), atomK(lnPrimAtom(pr))));
    for (const auto& [pr, e] : faktoren(q.get_den()))
        r = plus(r, mal(mpq_class(-e), atomK(lnPrimAtom(pr))));
    for (const auto& [id, ex] : p) {
        const TAtom& a = atome()[static_cast<std::size_t>(id)];
        if (a.art == TAtomArt::e)
            r = plus(r, kZahl(ex));
        else if (a.art == TAtomArt::primzahl)
            r = plus(r, mal(ex, atomK(lnPrimAtom(a.p))));
        else
            r = plus(r, mal(ex, sonstAtom("ln(" + a.name + ")", boost::multiprecision::log(a.wert))));
    }
    return r;
}

// sin(k) (cosinus false) or cos(k): exact at the multiples of pi/12 that
// have a short form, a symbol of its own elsewhere.
K sinCosK(const K& k, bool cosinus)
{
    mpq_class q;
    bool vonPi = false;
    if (istRational(k, q) && q == 0) {
        vonPi = true;
    } else if (k.t.size() == 1 && k.t.begin()->first.size() == 1 &&
               atome()[static_cast<std::size_t>(k.t.begin()->first[0].first)].art == TAtomArt::pi &&
               k.t.begin()->first[0].second == 1) {
        q = k.t.begin()->second;
        vonPi = true;
    }
    if (vonPi) {
        // q*pi = m*pi/12 with m whole
        mpq_class m = q * 12;
        if (cosinus)
            m += 6;
        if (m.get_den() == 1) {
            mpz_class mm = m.get_num() % 24;
            if (mm < 0)
                mm += 24;
            const long n = mm.get_si();
            const int s = n >= 12 ? -1 : 1;
            const long r = n % 12;
            const long w = std::min(r, 12 - r); // sin(w*pi/12), w in 0..6
            switch (w) {
            case 0:
                return {};
            case 2:
                return kZahl(bruch(s, 2));
            case 3:
                return mal(bruch(s, 2), atomK(primAtom(2), bruch(1, 2)));
            case 4:
                return mal(bruch(s, 2), atomK(primAtom(3), bruch(1, 2)));
            case 6:
                return kZahl(s);
            default:
                break;
            }
        }
    }
    const Hp w = wert(k);
    return sonstAtom(std::string(cosinus ? "cos(" : "sin(") + text(k) + ")",
                     cosinus ? boost::multiprecision::cos(w) : boost::multiprecision::sin(w));
}

K atanK(const K& k)
{
    mpq_class q;
    if (istRational(k, q)) {
        if (q == 0)
            return {};
        if (q == 1 || q == -1)
            return mal(bruch(sgn(q), 4), kPi());
    }
    return sonstAtom("atan(" + text(k) + ")", boost::multiprecision::atan(wert(k)));
}

// ---------------------------------------------------------------------------
// Expansions in t -> 0+

struct TReihe;
using PReihe = std::shared_ptr<const TReihe>;

// exp(phi) * t^e[0] * L1^e[1] * L2^e[2] ..., L1 = ln(1/t), L(k+1) = ln(Lk).
struct TMono {
    std::vector<K> e;
    PReihe phi;
};

// c * m, or c * m * s(u) with s sin or cos of an argument u that grows
// without bound (schwing is the key of s(u), text its term).
struct TTerm {
    K c;
    TMono m;
    std::string schwing;
    std::string schwingText;
};

struct TReihe {
    std::vector<TTerm> terme; // the largest first
    std::optional<TMono> rest; // O(rest); none: exact
};

// Bounds of one computation.
struct TRahmen {
    std::size_t n = 4;
    bool logarithmus = false;
    bool exponential = false;
    std::string schwingText;
};

thread_local TRahmen* rahmen = nullptr;

constexpr std::size_t maxStufe = 6;

int vergleiche(const TMono& a, const TMono& b);
TReihe summe(const TReihe& a, const TReihe& b);
TReihe skaliert(const K& c, const TReihe& a);
bool gleich(const TMono& a, const TMono& b);

void trimmen(TMono& m)
{
    while (!m.e.empty() && istNull(m.e.back()))
        m.e.pop_back();
    if (m.phi && m.phi->terme.empty())
        m.phi.reset();
}

K exponent(const TMono& m, std::size_t i) { return i < m.e.size() ? m.e[i] : K{}; }

TMono monoMal(const TMono& a, const TMono& b)
{
    TMono r;
    const std::size_t n = std::max(a.e.size(), b.e.size());
    for (std::size_t i = 0; i < n; ++i)
        r.e.push_back(plus(exponent(a, i), exponent(b, i)));
    if (a.phi && b.phi)
        r.phi = std::make_shared<TReihe>(summe(*a.phi, *b.phi));
    else
        r.phi = a.phi ? a.phi : b.phi;
    trimmen(r);
    return r;
}

TMono monoPotenz(const TMono& a, const K& q)
{
    TMono r;
    for (const K& e : a.e)
        r.e.push_back(mal(e, q));
    if (a.phi)
        r.phi = std::make_shared<TReihe>(skaliert(q, *a.phi));
    trimmen(r);
    return r;
}

bool istEins(const TMono& m) { return m.e.empty() && !m.phi; }

// Sign of the leading term of an exact expansion (0 for the empty one).
int fuehrendesVorzeichen(const TReihe& r)
{
    if (r.terme.empty())
        return 0;
    return vorzeichen(r.terme.front().c);
}

// > 0: a/b grows without bound; < 0: a/b tends to 0; 0: the same monomial.
int vergleiche(const TMono& a, const TMono& b)
{
    if (a.phi || b.phi) {
        TReihe d;
        if (a.phi)
            d = *a.phi;
        if (b.phi)
            d = summe(d, skaliert(kZahl(-1), *b.phi));
        if (!d.terme.empty())
            return fuehrendesVorzeichen(d);
    }
    const std::size_t n = std::max(a.e.size(), b.e.size());
    for (std::size_t i = 0; i < n; ++i) {
        const K d = minus(exponent(a, i), exponent(b, i));
        if (istNull(d))
            continue;
        const int s = vorzeichen(d);
        return i == 0 ? -s : s;
    }
    return 0;
}

bool gleich(const TMono& a, const TMono& b) { return vergleiche(a, b) == 0; }

const TMono* groesser(const std::optional<TMono>& a, const std::optional<TMono>& b)
{
    if (!a)
        return b ? &*b : nullptr;
    if (!b)
        return &*a;
    return vergleiche(*a, *b) >= 0 ? &*a : &*b;
}

// Drops the terms that do not lie above the remainder, and keeps at most
// the frame's number of terms.
void ordnen(TReihe& r)
{
    {
        // the sort's comparisons and one pass over the terms
        const std::uint64_t n = r.terme.size();
        std::uint64_t log = 1;
        while ((std::uint64_t{1} << log) < n)
            ++log;
        std::uint64_t monome = 0;
        for (const TTerm& t : r.terme)
            monome += t.m.e.size() + (t.m.phi ? t.m.phi->terme.size() : 0);
        laden(n * log + monome);
    }
    std::stable_sort(r.terme.begin(), r.terme.end(),
                     [](const TTerm& a, const TTerm& b) { return vergleiche(a.m, b.m) > 0; });
    // combine equal monomials
    std::vector<TTerm> z;
    for (TTerm& t : r.terme) {
        bool vereint = false;
        for (std::size_t i = z.size(); i-- > 0;) {
            if (!gleich(z[i].m, t.m))
                break;
            if (z[i].schwing == t.schwing) {
                z[i].c = plus(z[i].c, t.c);
                vereint = true;
                break;
            }
        }
        if (!vereint)
            z.push_back(std::move(t));
    }
    std::vector<TTerm> y;
    for (TTerm& t : z)
        if (!istNull(t.c))
            y.push_back(std::move(t));
    if (r.rest) {
        while (!y.empty() && vergleiche(y.back().m, *r.rest) <= 0)
            y.pop_back();
    }
    const std::size_t n = rahmen != nullptr ? rahmen->n : 8;
    if (y.size() > n) {
        // Cut where the monomial changes, so that no monomial is split.
        std::size_t k = n;
        while (k > 0 && gleich(y[k].m, y[k - 1].m))
            --k;
        if (k == 0)
            throw Unentschieden{};
        const TMono m = y[k].m;
        y.resize(k);
        if (!r.rest || vergleiche(m, *r.rest) > 0)
            r.rest = m;
    }
    r.terme = std::move(y);
}

TReihe konstante(const K& c)
{
    TReihe r;
    if (!istNull(c))
        r.terme.push_back({c, {}, {}, {}});
    return r;
}

bool istKonstant(const TReihe& r, K& c)
{
    if (r.rest)
        return false;
    if (r.terme.empty()) {
        c = {};
        return true;
    }
    if (r.terme.size() == 1 && istEins(r.terme[0].m) && r.terme[0].schwing.empty()) {
        c = r.terme[0].c;
        return true;
    }
    return false;
}

TReihe summe(const TReihe& a, const TReihe& b)
{
    TReihe r;
    r.terme = a.terme;
    r.terme.insert(r.terme.end(), b.terme.begin(), b.terme.end());
    if (const TMono* m = groesser(a.rest, b.rest))
        r.rest = *m;
    ordnen(r);
    return r;
}

TReihe skaliert(const K& c, const TReihe& a)
{
    if (istNull(c))
        return {};
    TReihe r = a;
    for (TTerm& t : r.terme)
        t.c = mal(c, t.c);
    return r;
}

// The monomial the expansion is of the order of: its leading one, or its
// remainder.
std::optional<TMono> ordnung(const TReihe& a)
{
    if (!a.terme.empty())
        return a.terme.front().m;
    return a.rest;
}

TReihe produkt(const TReihe& a, const TReihe& b)
{
    TReihe r;
    const std::optional<TMono> oa = ordnung(a);
    const std::optional<TMono> ob = ordnung(b);
    if (!oa || !ob)
        return {}; // one factor is exactly 0
    std::optional<TMono> rest;
    if (a.rest)
        rest = monoMal(*a.rest, *ob);
    if (b.rest) {
        const TMono m = monoMal(*b.rest, *oa);
        if (!rest || vergleiche(m, *rest) > 0)
            rest = m;
    }
    r.rest = rest;
    // each pair: a monomial multiplied and compared with the remainder
    laden(a.terme.size() * b.terme.size());
    for (const TTerm& x : a.terme)
        for (const TTerm& y : b.terme) {
            const TMono m = monoMal(x.m, y.m);
            if (rest && vergleiche(m, *rest) <= 0)
                continue;
            if (!x.schwing.empty() && !y.schwing.empty()) {
                // a product of two oscillating parts is only bounded
                if (!r.rest || vergleiche(m, *r.rest) > 0)
                    r.rest = m;
                continue;
            }
            const TTerm& s = x.schwing.empty() ? y : x;
            r.terme.push_back({mal(x.c, y.c), m, s.schwing, s.schwingText});
        }
    ordnen(r);
    return r;
}

// The leading term must be known and without an oscillating part.
const TTerm& fuehrend(const TReihe& a)
{
    if (a.terme.empty()) {
        if (!a.rest)
            throw NichtDefiniert{}; // exactly 0
        throw MehrTerme{};
    }
    const TTerm& f = a.terme.front();
    if (!f.schwing.empty())
        throw Unentschieden{};
    if (a.terme.size() > 1 && gleich(a.terme[1].m, f.m))
        throw Unentschieden{};
    return f;
}

// sum of koeff[k] * e^k for k = 0.. with e tending to 0; the remainder is
// of the order of the first power left out.
TReihe potenzreihe(const std::vector<K>& koeff, const TReihe& e, bool endlich = false)
{
    TReihe r = konstante(koeff.empty() ? K{} : koeff[0]);
    const std::optional<TMono> oe = ordnung(e);
    if (!oe)
        return r;
    if (vergleiche(*oe, TMono{}) >= 0)
        throw MehrTerme{};
    TReihe p = konstante(kZahl(1));
    std::size_t k = 1;
    for (; k < koeff.size(); ++k) {
        p = produkt(p, e);
        r = summe(r, skaliert(koeff[k], p));
        const std::optional<TMono> op = ordnung(p);
        if (!op)
            return r;
        if (r.rest && vergleiche(*op, *r.rest) <= 0)
            return r;
    }
    if (!endlich) {
        const TMono m = monoPotenz(*oe, kZahl(mpq_class(static_cast<long>(k))));
        TReihe o;
        o.rest = m;
        r = summe(r, o);
    }
    return r;
}

std::size_t reihenLaenge() { return (rahmen != nullptr ? rahmen->n : 8) + 2; }

// (1 + e)^q for e tending to 0 (the binomial series).
TReihe binomial(const TReihe& e, const mpq_class& q)
{
    std::vector<K> k;
    mpq_class c = 1;
    bool endlich = false;
    for (std::size_t i = 0; i < reihenLaenge(); ++i) {
        k.push_back(kZahl(c));
        c = c * (q - static_cast<long>(i)) / static_cast<long>(i + 1);
        if (c == 0) {
            endlich = true;
            break;
        }
    }
    return potenzreihe(k, e, endlich);
}

// Splits a into c0*M0*(1 + e).
void zerlegen(const TReihe& a, K& c0, TMono& m0, TReihe& e)
{
    const TTerm& f = fuehrend(a);
    c0 = f.c;
    m0 = f.m;
    const K ic = inv(c0);
    const TMono im = monoPotenz(m0, kZahl(-1));
    TReihe r;
    for (std::size_t i = 1; i < a.terme.size(); ++i) {
        const TTerm& t = a.terme[i];
        r.terme.push_back({mal(ic, t.c), monoMal(t.m, im), t.schwing, t.schwingText});
    }
    if (a.rest)
        r.rest = monoMal(*a.rest, im);
    ordnen(r);
    e = r;
}

TReihe kehrwert(const TReihe& a)
{
    K c0;
    TMono m0;
    TReihe e;
    zerlegen(a, c0, m0, e);
    TReihe r = binomial(e, -1);
    TReihe f;
    f.terme.push_back({inv(c0), monoPotenz(m0, kZahl(-1)), {}, {}});
    return produkt(f, r);
}

// a^q for a constant rational q.
TReihe rationalPotenz(const TReihe& a, const mpq_class& q)
{
    if (a.terme.empty() && !a.rest) {
        if (q > 0)
            return {};
        throw NichtDefiniert{};
    }
    if (q.get_den() == 1 && q >= 0 && q <= 8) {
        TReihe r = konstante(kZahl(1));
        for (long i = 0; i < q.get_num().get_si(); ++i)
            r = produkt(r, a);
        return r;
    }
    K c0;
    TMono m0;
    TReihe e;
    zerlegen(a, c0, m0, e);
    TReihe f;
    f.terme.push_back({potenz(c0, q), monoPotenz(m0, kZahl(q)), {}, {}});
    return produkt(f, binomial(e, q));
}

TReihe lnReihe(const TReihe& a);

// The monomial exp(phi) with the terms c*Lk of phi taken out as powers.
TMono expMono(TReihe phi)
{
    TMono m;
    std::vector<TTerm> rest;
    for (TTerm& t : phi.terme) {
        // c * L_k with nothing else: L_(k-1)^c (t^(-c) for k = 1)
        std::size_t k = 0;
        bool nurL = !t.m.phi && t.schwing.empty();
        for (std::size_t i = 0; nurL && i < t.m.e.size(); ++i) {
            mpq_class q;
            if (istNull(t.m.e[i]))
                continue;
            if (k != 0 || i == 0 || !istRational(t.m.e[i], q) || q != 1)
                nurL = false;
            else
                k = i;
        }
        if (nurL && k > 0) {
            if (m.e.size() < k)
                m.e.resize(k);
            m.e[k - 1] = plus(m.e[k - 1], k == 1 ? mal(-1, t.c) : t.c);
            continue;
        }
        rest.push_back(std::move(t));
    }
    if (!rest.empty()) {
        auto p = std::make_shared<TReihe>();
        p->terme = std::move(rest);
        m.phi = p;
    }
    trimmen(m);
    return m;
}

// Splits a into its growing terms (into *unendlich; without it they
// throw), its constant, which it returns, and the terms that tend to 0
// (into e). A bounded oscillating part in a term that does not tend to 0
// cannot be decided; a remainder that does not tend to 0 needs more terms.
K aufteilen(const TReihe& a, TReihe* unendlich, TReihe& e)
{
    K c;
    for (const TTerm& t : a.terme) {
        const int v = vergleiche(t.m, TMono{});
        if (v > 0 && unendlich == nullptr)
            throw Unentschieden{};
        if (v >= 0 && !t.schwing.empty())
            throw Unentschieden{};
        if (v > 0)
            unendlich->terme.push_back(t);
        else if (v == 0)
            c = plus(c, t.c);
        else
            e.terme.push_back(t);
    }
    if (a.rest) {
        if (vergleiche(*a.rest, TMono{}) >= 0)
            throw MehrTerme{};
        e.rest = a.rest;
    }
    return c;
}

TReihe expReihe(const TReihe& a)
{
    TReihe unendlich;
    TReihe e;
    const K c0 = aufteilen(a, &unendlich, e);
    if (!unendlich.terme.empty() && rahmen != nullptr)
        rahmen->exponential = true;
    std::vector<K> koeff;
    mpq_class f = 1;
    for (std::size_t i = 0; i < reihenLaenge(); ++i) {
        koeff.push_back(kZahl(f));
        f /= static_cast<long>(i + 1);
    }
    TReihe r;
    r.terme.push_back({expK(c0), expMono(unendlich), {}, {}});
    return produkt(r, potenzreihe(koeff, e));
}

// ln of the monomial m as an exact expansion.
TReihe lnMono(const TMono& m)
{
    TReihe r;
    if (m.phi)
        r = *m.phi;
    for (std::size_t i = 0; i < m.e.size(); ++i) {
        if (istNull(m.e[i]))
            continue;
        if (i + 1 > maxStufe)
            throw Unentschieden{};
        TMono l;
        l.e.resize(i + 2);
        l.e[i + 1] = kZahl(1);
        r.terme.push_back({i == 0 ? mal(-1, m.e[i]) : m.e[i], l, {}, {}});
        if (rahmen != nullptr)
            rahmen->logarithmus = true;
    }
    ordnen(r);
    return r;
}

TReihe lnReihe(const TReihe& a)
{
    K c0;
    TMono m0;
    TReihe e;
    zerlegen(a, c0, m0, e);
    if (vorzeichen(c0) < 0)
        throw NichtDefiniert{};
    std::vector<K> koeff{K{}};
    for (std::size_t i = 1; i < reihenLaenge(); ++i)
        koeff.push_back(kZahl(bruch(i % 2 == 1 ? 1 : -1, static_cast<long>(i))));
    return summe(summe(konstante(lnK(c0)), lnMono(m0)), potenzreihe(koeff, e));
}

// The expansion a - c of a that tends to the constant c; throws when it
// does not tend to a constant.
K grenzKonstante(const TReihe& a, TReihe& e)
{
    e = TReihe{};
    return aufteilen(a, nullptr, e);
}

// > 0: a grows without bound (its leading term); 0: it has a finite part
// only.
int waechst(const TReihe& a)
{
    if (a.terme.empty())
        return a.rest && vergleiche(*a.rest, TMono{}) >= 0 ? 2 : 0;
    return vergleiche(a.terme.front().m, TMono{}) > 0 ? 1 : 0;
}

TReihe sinCosReihe(const TReihe& a, bool cosinus, const std::string& schluessel, const std::string& termText)
{
    const int w = waechst(a);
    if (w == 2)
        throw MehrTerme{};
    if (w == 1) {
        fuehrend(a);
        if (rahmen != nullptr && rahmen->schwingText.empty())
            rahmen->schwingText = termText;
        TReihe r;
        r.terme.push_back({kZahl(1), {}, schluessel, termText});
        return r;
    }
    TReihe e;
    const K c = grenzKonstante(a, e);
    std::vector<K> s, co;
    mpq_class f = 1;
    for (std::size_t i = 0; i < reihenLaenge(); ++i) {
        const int m = static_cast<int>(i % 4);
        s.push_back(kZahl(m == 1 ? f : m == 3 ? mpq_class(-f) : mpq_class(0)));
        co.push_back(kZahl(m == 0 ? f : m == 2 ? mpq_class(-f) : mpq_class(0)));
        f /= static_cast<long>(i + 1);
    }
    const TReihe se = potenzreihe(s, e);
    const TReihe ce = potenzreihe(co, e);
    const K sc = sinCosK(c, false);
    const K cc = sinCosK(c, true);
    if (!cosinus)
        return summe(skaliert(sc, ce), skaliert(cc, se));
    return summe(skaliert(cc, ce), skaliert(mal(-1, sc), se));
}

TReihe atanReihe(const TReihe& a)
{
    const int w = waechst(a);
    if (w == 2)
        throw MehrTerme{};
    const K halbPi = mal(bruch(1, 2), kPi());
    if (w == 1) {
        // arctan(u) = ±pi/2 - arctan(1/u)
        const int s = vorzeichen(fuehrend(a).c);
        return summe(konstante(mal(s, halbPi)), skaliert(kZahl(-1), atanReihe(kehrwert(a))));
    }
    TReihe e;
    const K c = grenzKonstante(a, e);
    if (!istNull(c)) {
        // arctan(c + e) = arctan(c) + arctan(e / (1 + c^2 + c*e))
        const TReihe n = summe(konstante(plus(kZahl(1), mal(c, c))), skaliert(c, e));
        return summe(konstante(atanK(c)), atanReihe(produkt(e, kehrwert(n))));
    }
    std::vector<K> k;
    for (std::size_t i = 0; i < reihenLaenge(); ++i)
        k.push_back(i % 2 == 0 ? K{} : kZahl(bruch(i % 4 == 1 ? 1 : -1, static_cast<long>(i))));
    return potenzreihe(k, e);
}

TReihe einsMinus(const TReihe& a) { return summe(konstante(kZahl(1)), skaliert(kZahl(-1), a)); }
TReihe einsPlus(const TReihe& a) { return summe(konstante(kZahl(1)), a); }

// arccos(u) = 2*arctan(sqrt((1-u)/(1+u))) on (-1, 1].
TReihe arccosReihe(const TReihe& a)
{
    TReihe e;
    const K c = grenzKonstante(a, e);
    if (gleich(c, kZahl(-1))) {
        // arccos(u) = pi - arccos(-u)
        return summe(konstante(kPi()), skaliert(kZahl(-1), arccosReihe(skaliert(kZahl(-1), a))));
    }
    const TReihe q = produkt(einsMinus(a), kehrwert(einsPlus(a)));
    return skaliert(kZahl(2), atanReihe(rationalPotenz(q, bruch(1, 2))));
}

// u -> ±u by the sign of its leading term.
int fuehrendesVorzeichen(const TReihe& a, bool& null)
{
    null = a.terme.empty() && !a.rest;
    if (null)
        return 0;
    return vorzeichen(fuehrend(a).c);
}

// ---------------------------------------------------------------------------
// The term tree

struct TEntwickler {
    const TTermTree& t;
    const std::unordered_map<const TBinTreeNode*, std::string>* getippt;
    // The variable as an expansion (x = a ± t, ±1/t); empty for a constant
    // term.
    std::optional<TReihe> variable;
    // Decimal leaves without a typed number are read from their text (0,1
    // is one tenth), else at their 80-bit value.
    bool zahlenAlsText = false;

    K zahl(const TBinTreeNode* b) const
    {
        if (getippt != nullptr) {
            const auto i = getippt->find(b);
            if (i != getippt->end()) {
                if (const std::optional<mpq_class> q = exakterBruch(i->second))
                    return kZahl(*q);
                throw Unentschieden{};
            }
        }
        if (zahlenAlsText) {
            if (const std::optional<mpq_class> q = exakterBruch(TTermTree::knotenText(b)))
                return kZahl(*q);
        }
        std::int64_t z = 0;
        if (t.kind(b) == TKindOfToken::ganzeZahl && t.tryNodeToInt64(b, z))
            return kZahl(mpq_class(std::to_string(z)));
        const long double w = t.nodeToFloat(b);
        if (!std::isfinite(w))
            throw Unentschieden{};
        return kZahl(binaerwert(w));
    }

    // The subtree b written with the exact values of its numbers: two
    // subtrees with the same text are the same function of the variable.
    std::string schluesselText(const TBinTreeNode* b, int tiefe = 0) const
    {
        if (b == nullptr)
            return {};
        if (tiefe > 300)
            throw Unentschieden{};
        const TKindOfToken art = t.kind(b);
        if (art == TKindOfToken::ganzeZahl || art == TKindOfToken::kommaZahl)
            return "[" + text(zahl(b)) + "]";
        return "(" + schluesselText(b->left, tiefe + 1) + TTermTree::knotenText(b) +
               schluesselText(b->right, tiefe + 1) + ")";
    }

    TReihe funktion(F art, const TReihe& u, const TBinTreeNode* b)
    {
        // sin and cos of one argument share the key after their letter, so
        // that sin(x)+cos(x) is known as one oscillation (see einmal)
        const std::string schluessel = "|" + schluesselText(b->right);
        switch (art) {
        case F::sinus:
        case F::cosinus:
            return sinCosReihe(u, art == F::cosinus, (art == F::cosinus ? "c" : "s") + schluessel,
                               t.gettermstring(b, TZahlDarstellung::alsDezimalZahl));
        case F::tangens:
        case F::cotangens:
        case F::secans:
        case F::cosecans: {
            const std::string text = t.gettermstring(b, TZahlDarstellung::alsDezimalZahl);
            const TReihe s = sinCosReihe(u, false, "s" + schluessel, text);
            const TReihe c = sinCosReihe(u, true, "c" + schluessel, text);
            if (art == F::tangens)
                return produkt(s, kehrwert(c));
            if (art == F::cotangens)
                return produkt(c, kehrwert(s));
            return kehrwert(art == F::secans ? c : s);
        }
        case F::arctangens:
            return atanReihe(u);
        case F::arccotangens:
            return summe(konstante(mal(bruch(1, 2), kPi())), skaliert(kZahl(-1), atanReihe(u)));
        case F::arccosinus:
            return arccosReihe(u);
        case F::arcsinus:
            return summe(konstante(mal(bruch(1, 2), kPi())), skaliert(kZahl(-1), arccosReihe(u)));
        case F::arcsecans:
            return arccosReihe(kehrwert(u));
        case F::arccosecans:
            return summe(konstante(mal(bruch(1, 2), kPi())), skaliert(kZahl(-1), arccosReihe(kehrwert(u))));
        case F::sinush:
        case F::cosinush:
        case F::tangensh:
        case F::cotangensh:
        case F::secansh:
        case F::cosecansh: {
            const TReihe p = expReihe(u);
            const TReihe m = expReihe(skaliert(kZahl(-1), u));
            const TReihe s = skaliert(kZahl(bruch(1, 2)), summe(p, skaliert(kZahl(-1), m)));
            const TReihe c = skaliert(kZahl(bruch(1, 2)), summe(p, m));
            switch (art) {
            case F::sinush:
                return s;
            case F::cosinush:
                return c;
            case F::tangensh:
                return produkt(s, kehrwert(c));
            case F::cotangensh:
                return produkt(c, kehrwert(s));
            case F::secansh:
                return kehrwert(c);
            default:
                return kehrwert(s);
            }
        }
        case F::arsinush: {
            bool null = false;
            const int s = fuehrendesVorzeichen(u, null);
            if (null)
                return {};
            const TReihe v = skaliert(kZahl(s), u);
            const TReihe w = rationalPotenz(summe(produkt(v, v), konstante(kZahl(1))), bruch(1, 2));
            return skaliert(kZahl(s), lnReihe(summe(v, w)));
        }
        case F::arcosinush: {
            const TReihe w = rationalPotenz(summe(produkt(u, u), konstante(kZahl(-1))), bruch(1, 2));
            bool null = false;
            if (fuehrendesVorzeichen(u, null) <= 0)
                throw NichtDefiniert{};
            return lnReihe(summe(u, w));
        }
        case F::artangensh:
            return skaliert(kZahl(bruch(1, 2)), lnReihe(produkt(einsPlus(u), kehrwert(einsMinus(u)))));
        case F::arcotangensh:
            return skaliert(kZahl(bruch(1, 2)),
                            lnReihe(produkt(summe(u, konstante(kZahl(1))), kehrwert(summe(u, konstante(kZahl(-1)))))));
        case F::arsecansh:
            return funktion(F::arcosinush, kehrwert(u), b);
        case F::arcosecansh:
            return funktion(F::arsinush, kehrwert(u), b);
        case F::ln:
            return lnReihe(u);
        case F::lg2:
            return skaliert(inv(lnK(kZahl(2))), lnReihe(u));
        case F::lg10:
            return skaliert(inv(lnK(kZahl(10))), lnReihe(u));
        case F::sqrt:
            return rationalPotenz(u, bruch(1, 2));
        case F::sqrt3: {
            bool null = false;
            const int s = fuehrendesVorzeichen(u, null);
            if (null)
                return {};
            return skaliert(kZahl(s), rationalPotenz(skaliert(kZahl(s), u), bruch(1, 3)));
        }
        case F::abs: {
            bool null = false;
            const int s = fuehrendesVorzeichen(u, null);
            return null ? TReihe{} : skaliert(kZahl(s), u);
        }
        case F::signum: {
            bool null = false;
            const int s = fuehrendesVorzeichen(u, null);
            return konstante(kZahl(s));
        }
        default:
            throw Unentschieden{};
        }
    }

    bool hatVariable(const TBinTreeNode* b, int tiefe = 0) const
    {
        if (b == nullptr || tiefe > 400)
            return false;
        return t.kind(b) == TKindOfToken::variable || hatVariable(b->left, tiefe + 1) ||
               hatVariable(b->right, tiefe + 1);
    }

    TReihe potenzReihe(const TBinTreeNode* b, int tiefe)
    {
        const TReihe basis = entwickeln(b->left, tiefe + 1);
        const TReihe exp = entwickeln(b->right, tiefe + 1);
        K q;
        mpq_class r;
        if (istKonstant(exp, q) && istRational(q, r))
            return rationalPotenz(basis, r);
        K c;
        if (istKonstant(basis, c)) {
            // e^u, and c^u = e^(u*ln c) for c > 0; a negative base to a
            // power that varies with x has no value
            if (istKonstant(exp, q))
                return konstante(expK(mal(q, lnK(c))));
            // 0^u is 0 where u > 0 and has no value elsewhere
            if (istNull(c)) {
                bool null = false;
                if (fuehrendesVorzeichen(exp, null) <= 0)
                    throw NichtDefiniert{};
                return {};
            }
            if (vorzeichen(c) <= 0)
                throw NichtDefiniert{};
            return expReihe(skaliert(lnK(c), exp));
        }
        bool null = false;
        if (fuehrendesVorzeichen(basis, null) <= 0)
            throw NichtDefiniert{};
        return expReihe(produkt(exp, lnReihe(basis)));
    }

    TReihe entwickeln(const TBinTreeNode* b, int tiefe = 0)
    {
        if (b == nullptr)
            return {};
        if (tiefe > 300)
            throw Unentschieden{};
        switch (t.kind(b)) {
        case TKindOfToken::ganzeZahl:
        case TKindOfToken::kommaZahl:
            return konstante(zahl(b));
        case TKindOfToken::konstante:
            if (TTermTree::knotenText(b) == "pi")
                return konstante(kPi());
            return konstante(atomK(atomHolen("e", TAtomArt::e, hpE())));
        case TKindOfToken::variable:
            if (!variable)
                throw Unentschieden{};
            return *variable;
        case TKindOfToken::plus:
            return summe(entwickeln(b->left, tiefe + 1), entwickeln(b->right, tiefe + 1));
        case TKindOfToken::minus:
            return summe(entwickeln(b->left, tiefe + 1), skaliert(kZahl(-1), entwickeln(b->right, tiefe + 1)));
        case TKindOfToken::mal:
            return produkt(entwickeln(b->left, tiefe + 1), entwickeln(b->right, tiefe + 1));
        case TKindOfToken::geteilt:
            return produkt(entwickeln(b->left, tiefe + 1), kehrwert(entwickeln(b->right, tiefe + 1)));
        case TKindOfToken::hoch:
            return potenzReihe(b, tiefe);
        case TKindOfToken::klammerauf:
            return funktion(t.kindOfFunction(b->left), entwickeln(b->right, tiefe + 1), b);
        default:
            throw Unentschieden{};
        }
    }
};

struct TGebaut {
    std::unique_ptr<TTermTree> baum;
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
};

std::optional<TGebaut> bauen(const std::string& text)
{
    TGebaut g;
    g.baum = std::make_unique<TTermTree>(text);
    if (!mitGetipptenZahlenBauen(*g.baum, g.getippt) || !g.baum->noError() || g.baum->root == nullptr)
        return std::nullopt;
    return g;
}

// The exact value of a constant text.
std::optional<K> konstanteLesen(const std::string& text)
{
    std::optional<TGebaut> g = bauen(text);
    if (!g || g->baum->varCount() != 0)
        return std::nullopt;
    try {
        TEntwickler e{*g->baum, &g->getippt, std::nullopt, false};
        K c;
        if (istKonstant(e.entwickeln(g->baum->root), c))
            return c;
    } catch (...) {
    }
    return std::nullopt;
}

// A short exact form of k: q, q*pi, q*sqrt(n), q*e^r, where there is one.
std::string exakteForm(const K& k)
{
    if (k.t.size() != 1)
        return {};
    const auto& [p, q] = *k.t.begin();
    if (p.size() != 1)
        return {};
    const TAtom& a = atome()[static_cast<std::size_t>(p[0].first)];
    const mpq_class& ex = p[0].second;
    std::string kern;
    if (a.art == TAtomArt::pi && ex == 1)
        kern = "π";
    else if (a.art == TAtomArt::e && ex == 1)
        kern = "e";
    else if (a.art == TAtomArt::e)
        kern = ex.get_den() == 1 && ex > 0 ? "e^" + ex.get_str() : "e^(" + ex.get_str() + ")";
    else if (a.art == TAtomArt::primzahl && ex == bruch(1, 2))
        kern = "√" + a.p.get_str();
    else if (a.art == TAtomArt::lnPrimzahl && ex == 1)
        kern = "ln(" + a.p.get_str() + ")";
    else
        return {};
    const mpz_class z = q.get_num();
    const mpz_class n = q.get_den();
    std::string s = z == 1 ? kern : z == -1 ? "-" + kern : z.get_str() + kern;
    if (n != 1)
        s += "/" + n.get_str();
    return s;
}

using TGetippt = std::unordered_map<const TBinTreeNode*, std::string>;

// A coefficient as a factor in front of a term: "", "-", "2*", "-1/2*",
// "√2*"; empty optional where it has no short exact form.
std::optional<std::string> faktorText(const K& c)
{
    mpq_class q;
    std::string s;
    if (istRational(c, q))
        s = q.get_str();
    else
        s = exakteForm(c);
    if (s.empty())
        return std::nullopt;
    if (s == "1")
        return std::string();
    if (s == "-1")
        return std::string("-");
    if (s.find('/') != std::string::npos && s.front() != '-')
        return "(" + s + ")*";
    if (s.find('/') != std::string::npos)
        return "-(" + s.substr(1) + ")*";
    return s + "*";
}

// p*sin(u)+q*cos(u) as a text ("sin(x)+cos(x)", "3*sin(x)-cos(x)").
std::string schwingSumme(const TTerm& sinTerm, const TTerm& cosTerm)
{
    const std::optional<std::string> p = faktorText(sinTerm.c);
    const std::optional<std::string> q = faktorText(cosTerm.c);
    if (!p || !q)
        return sinTerm.schwingText + " und " + cosTerm.schwingText;
    std::string zweiter = *q + cosTerm.schwingText;
    if (zweiter.front() != '-')
        zweiter = "+" + zweiter;
    return *p + sinTerm.schwingText + zweiter;
}

// The amplitude R = sqrt(quadrat) > 0 of an oscillation, exact where it has
// a short form.
void schwingBetragSetzen(TReihenGrenzwert& g, const K& quadrat)
{
    g.schwingBetrag = static_cast<long double>(boost::multiprecision::sqrt(wert(quadrat)));
    g.schwingBetragBruch.reset();
    mpq_class q;
    if (!istRational(quadrat, q))
        return;
    if (mpz_perfect_square_p(q.get_num_mpz_t()) != 0 && mpz_perfect_square_p(q.get_den_mpz_t()) != 0) {
        mpz_class z, n;
        mpz_sqrt(z.get_mpz_t(), q.get_num_mpz_t());
        mpz_sqrt(n.get_mpz_t(), q.get_den_mpz_t());
        g.schwingBetragBruch = mpq_class(z, n);
        g.schwingBetragBruch->canonicalize();
        return;
    }
    // a root of a small fraction as q*√p (the factoring stays cheap)
    if (mpz_sizeinbase(q.get_num_mpz_t(), 2) <= 32 && mpz_sizeinbase(q.get_den_mpz_t(), 2) <= 32)
        g.schwingBetragExakt = exakteForm(rationalPotenz(q, bruch(1, 2)));
}

TReihenGrenzwert einmal(const TTermTree& baum, const TBinTreeNode* knoten, const TGetippt* getippt, bool alsText,
                        TZiel ziel, const K& stelle, std::size_t n, TRahmen& r)
{
    r.n = n;
    r.logarithmus = r.exponential = false;
    r.schwingText.clear();
    TReihe x;
    TMono tMono;
    tMono.e.push_back(kZahl(1));
    switch (ziel) {
    case TZiel::links:
    case TZiel::rechts:
        x = summe(konstante(stelle), TReihe{{{kZahl(ziel == TZiel::rechts ? 1 : -1), tMono, {}, {}}}, {}});
        break;
    case TZiel::plusUnendlich:
    case TZiel::minusUnendlich: {
        TMono inv;
        inv.e.push_back(kZahl(-1));
        x.terme.push_back({kZahl(ziel == TZiel::plusUnendlich ? 1 : -1), inv, {}, {}});
        break;
    }
    }
    TEntwickler e{baum, getippt, x, alsText};
    const TReihe f = e.entwickeln(knoten);
    TReihenGrenzwert g;
    // the limit 0: every term tends to 0 (an oscillating one squeezed)
    const auto null = [&] {
        g.art = TGrenzWertArt::gExistiert;
        g.rational = true;
        g.bruch = 0;
        g.grund = r.schwingText.empty() ? TGrund::taylor : TGrund::eingeschnuert;
        g.schwingTerm = r.schwingText;
        return g;
    };
    if (f.terme.empty()) {
        if (f.rest && vergleiche(*f.rest, TMono{}) >= 0)
            throw MehrTerme{};
        return null();
    }
    const TTerm& a = f.terme.front();
    const int v = vergleiche(a.m, TMono{});
    if (v < 0)
        return null();
    // the terms of the leading monomial: at most one without an oscillating
    // part, and sin(u) and cos(u) of one argument u
    const TTerm* fest = nullptr;
    const TTerm* sinTerm = nullptr;
    const TTerm* cosTerm = nullptr;
    std::size_t fuehrende = 0;
    for (const TTerm& t : f.terme) {
        if (!gleich(t.m, a.m))
            break;
        ++fuehrende;
        if (t.schwing.empty()) {
            fest = &t;
            continue;
        }
        const bool cosinus = t.schwing.front() == 'c';
        const TTerm*& platz = cosinus ? cosTerm : sinTerm;
        const TTerm* anderer = cosinus ? sinTerm : cosTerm;
        if (platz != nullptr || (anderer != nullptr && anderer->schwing.substr(1) != t.schwing.substr(1)))
            throw Unentschieden{};
        platz = &t;
    }
    if (sinTerm != nullptr || cosTerm != nullptr) {
        // p*sin(u) + q*cos(u) = R*sin(u + phi) with R = sqrt(p^2 + q^2) > 0:
        // as u grows without bound it keeps taking the values -R and R
        K quadrat;
        for (const TTerm* t : {sinTerm, cosTerm})
            if (t != nullptr)
                quadrat = plus(quadrat, mal(t->c, t->c));
        if (vorzeichen(quadrat) <= 0)
            throw Unentschieden{};
        if (v > 0 && fest != nullptr) {
            // c + R*sin(u + phi) with |c| > R keeps the sign of c
            const int sc = vorzeichen(fest->c);
            const int d = vorzeichen(minus(mal(fest->c, fest->c), quadrat));
            if (d > 0) {
                g.art = sc > 0 ? TGrenzWertArt::gPlusUnendlich : TGrenzWertArt::gMinusUnendlich;
                g.grund = TGrund::potenzen;
                return g;
            }
            // with |c| = R the leading part keeps coming back to 0, where
            // the smaller terms decide
            if (d == 0 && (f.terme.size() > fuehrende || f.rest))
                throw Unentschieden{};
        }
        g.art = TGrenzWertArt::gExistiertNicht;
        g.grund = TGrund::schwingung;
        if (sinTerm != nullptr && cosTerm != nullptr) {
            g.schwingTerm = schwingSumme(*sinTerm, *cosTerm);
            schwingBetragSetzen(g, quadrat);
        } else {
            const TTerm& t = sinTerm != nullptr ? *sinTerm : *cosTerm;
            g.schwingTerm = t.schwingText;
        }
        return g;
    }
    const int s = vorzeichen(fest->c);
    if (v > 0) {
        g.art = s > 0 ? TGrenzWertArt::gPlusUnendlich : TGrenzWertArt::gMinusUnendlich;
    } else {
        g.art = TGrenzWertArt::gExistiert;
        mpq_class q;
        if (istRational(fest->c, q)) {
            g.rational = true;
            g.bruch = q;
            g.wert = gerundet(q);
        } else {
            g.wert = static_cast<long double>(wert(fest->c));
            g.exakt = exakteForm(fest->c);
        }
        g.konstante = text(fest->c);
        // a limit beyond the range of the program's numbers cannot be
        // written or used
        if (!std::isfinite(g.wert))
            throw Unentschieden{};
    }
    // a bounded part beside a term that grows does not matter: it is not
    // named as squeezed
    g.grund = r.exponential                   ? TGrund::exponential
              : r.logarithmus                 ? TGrund::logarithmus
              : v > 0                         ? TGrund::potenzen
              : !r.schwingText.empty()        ? TGrund::eingeschnuert
                                              : TGrund::taylor;
    g.schwingTerm = r.schwingText;
    return g;
}


// The limit of the subtree knoten with the frame's bounds: the number of
// terms kept doubles while the leading term is lost in the remainder.
TReihenGrenzwert grenzwert(const TTermTree& baum, const TBinTreeNode* knoten, const TGetippt* getippt, bool alsText,
                           TZiel ziel, const K& punkt)
{
    TReihenGrenzwert g;
    if (knoten == nullptr || baum.varCount() > 1)
        return g;
    TRahmen r;
    TRahmen* vorher = rahmen;
    rahmen = &r;
    std::uint64_t getan = 0;
    std::uint64_t* arbeitVorher = arbeit;
    arbeit = &getan;
    for (std::size_t n = 4; n <= 32; n *= 2) {
        try {
            g = einmal(baum, knoten, getippt, alsText, ziel, punkt, n, r);
            break;
        } catch (const MehrTerme&) {
            continue;
        } catch (const NichtDefiniert&) {
            g = {};
            g.art = TGrenzWertArt::gNichtDefiniert;
            break;
        } catch (...) {
            // Unentschieden, and whatever the arithmetic refuses
            g = {};
            break;
        }
    }
    rahmen = vorher;
    arbeit = arbeitVorher;
    letzteArbeit = getan;
    return g;
}

// The point as an exact constant: the exact value given, a simple multiple
// of pi that rounds to stelle, or the value of stelle itself.
K punktAus(long double stelle, const std::optional<mpq_class>& exakt)
{
    if (exakt)
        return kZahl(*exakt);
    for (long q = 1; q <= 12; ++q) {
        const long double pi = 3.14159265358979323846264338327950288L;
        const long double p = std::round(stelle * static_cast<long double>(q) / pi);
        if (p != 0 && std::fabs(p) <= 1000 && p * pi / static_cast<long double>(q) == stelle)
            return mal(bruch(static_cast<long>(p), q), kPi());
    }
    return kZahl(binaerwert(stelle));
}

bool punktZiel(TZiel z) { return z == TZiel::links || z == TZiel::rechts; }

// The indeterminate form of the top operation of the subtree knoten.
std::string form(const TTermTree& t, const TGetippt* getippt, bool alsText, TZiel ziel, const K& punkt)
{
    const TBinTreeNode* w = t.root;
    if (t.varCount() > 1 || w == nullptr || w->left == nullptr || w->right == nullptr)
        return {};
    const TKindOfToken art = t.kind(w);
    if (art != TKindOfToken::geteilt && art != TKindOfToken::mal && art != TKindOfToken::plus &&
        art != TKindOfToken::minus && art != TKindOfToken::hoch)
        return {};
    enum class Kl { null, eins, plus, minus, sonst };
    auto klasse = [&](const TBinTreeNode* b) {
        const TReihenGrenzwert g = grenzwert(t, b, getippt, alsText, ziel, punkt);
        if (g.art == TGrenzWertArt::gPlusUnendlich)
            return Kl::plus;
        if (g.art == TGrenzWertArt::gMinusUnendlich)
            return Kl::minus;
        if (g.art == TGrenzWertArt::gExistiert && g.rational && g.bruch == 0)
            return Kl::null;
        if (g.art == TGrenzWertArt::gExistiert && g.rational && g.bruch == 1)
            return Kl::eins;
        return Kl::sonst;
    };
    const Kl l = klasse(w->left);
    const Kl r = klasse(w->right);
    const auto unendlich = [](Kl k) { return k == Kl::plus || k == Kl::minus; };
    switch (art) {
    case TKindOfToken::geteilt:
        if (l == Kl::null && r == Kl::null)
            return "0/0";
        if (unendlich(l) && unendlich(r))
            return "∞/∞";
        return {};
    case TKindOfToken::mal:
        if ((l == Kl::null && unendlich(r)) || (unendlich(l) && r == Kl::null))
            return "0·∞";
        return {};
    case TKindOfToken::plus:
        if (unendlich(l) && unendlich(r) && l != r)
            return "∞-∞";
        return {};
    case TKindOfToken::minus:
        if (unendlich(l) && unendlich(r) && l == r)
            return "∞-∞";
        return {};
    default:
        if (l == Kl::eins && unendlich(r))
            return "1^∞";
        if (l == Kl::null && r == Kl::null)
            return "0^0";
        if (l == Kl::plus && r == Kl::null)
            return "∞^0";
        return {};
    }
}

// The term text built with its typed numbers, and the point text read.
struct TAufgabe {
    std::optional<TGebaut> term;
    std::optional<K> punkt;
};

TAufgabe lesen(const std::string& term, TZiel ziel, const std::string& stelle)
{
    TAufgabe a;
    a.term = bauen(term);
    if (punktZiel(ziel))
        a.punkt = konstanteLesen(stelle);
    else
        a.punkt = K{};
    return a;
}

} // namespace

std::uint64_t arbeitDesLetztenGrenzwerts() { return letzteArbeit; }

std::uint64_t arbeitsgrenze() { return arbeitsBudget; }

std::string TReihenGrenzwert::schwingWerte(TZahlDarstellung d) const
{
    if (schwingBetragBruch) {
        const std::string r = d == TZahlDarstellung::alsBruch ? schwingBetragBruch->get_str()
                                                              : floatToDezimalStr(gerundet(*schwingBetragBruch));
        return "-" + r + " und " + r;
    }
    if (!schwingBetragExakt.empty())
        return "-" + schwingBetragExakt + " und " + schwingBetragExakt;
    const std::string r = floatToDezimalStr(schwingBetrag);
    return "-r und r mit r ≈ " + r;
}

std::string TReihenGrenzwert::text(TZahlDarstellung d) const
{
    if (rational)
        return d == TZahlDarstellung::alsBruch ? bruch.get_str() : floatToDezimalStr(gerundet(bruch));
    if (d == TZahlDarstellung::alsBruch && !exakt.empty())
        return exakt + " ≈ " + floatToDezimalStr(wert);
    return floatToDezimalStr(wert);
}

TReihenGrenzwert bestimmen(const std::string& term, TZiel ziel, const std::string& stelle)
{
    const TAufgabe a = lesen(term, ziel, stelle);
    if (!a.term || !a.punkt)
        return {};
    return grenzwert(*a.term->baum, a.term->baum->root, &a.term->getippt, false, ziel, *a.punkt);
}

TReihenGrenzwert bestimmen(const TTermTree& t, const TBinTreeNode* b, TZiel ziel, long double stelle,
                           const std::optional<mpq_class>& exakt)
{
    // Decimal leaves are their text where the point is exact or infinite.
    const bool alsText = exakt.has_value() || !punktZiel(ziel);
    return grenzwert(t, b != nullptr ? b : t.root, t.getippteZahlen, alsText, ziel, punktAus(stelle, exakt));
}

std::string unbestimmteForm(const std::string& term, TZiel ziel, const std::string& stelle)
{
    const TAufgabe a = lesen(term, ziel, stelle);
    if (!a.term || !a.punkt)
        return {};
    return form(*a.term->baum, &a.term->getippt, false, ziel, *a.punkt);
}

std::string unbestimmteForm(const TTermTree& t, TZiel ziel, long double stelle, const std::optional<mpq_class>& exakt)
{
    return form(t, t.getippteZahlen, exakt.has_value() || !punktZiel(ziel), ziel, punktAus(stelle, exakt));
}

TFunktionsWert wertAnDerStelle(const std::string& term, const std::string& stelle)
{
    TFunktionsWert w;
    const TAufgabe a = lesen(term, TZiel::rechts, stelle);
    if (!a.term || !a.punkt || a.term->baum->varCount() > 1)
        return w;
    try {
        TEntwickler e{*a.term->baum, &a.term->getippt, konstante(*a.punkt), false};
        K c;
        if (!istKonstant(e.entwickeln(a.term->baum->root), c))
            return w;
        w.entschieden = true;
        w.definiert = true;
        mpq_class q;
        if (istRational(c, q)) {
            w.rational = true;
            w.bruch = q;
            w.wert = gerundet(q);
        } else {
            vorzeichen(c);
            w.wert = static_cast<long double>(wert(c));
        }
        if (!std::isfinite(w.wert))
            w.entschieden = false;
    } catch (const NichtDefiniert&) {
        w.entschieden = true;
        w.definiert = false;
    } catch (...) {
        w.entschieden = false;
    }
    return w;
}

std::optional<long double> konstanterWert(const std::string& text)
{
    const std::optional<K> k = konstanteLesen(text);
    if (!k)
        return std::nullopt;
    mpq_class q;
    if (istRational(*k, q))
        return gerundet(q);
    return static_cast<long double>(wert(*k));
}

} // namespace grenzwertReihe
