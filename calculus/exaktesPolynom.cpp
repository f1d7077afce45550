#include "calculus/exaktesPolynom.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>

namespace {

// The size of a coefficient beyond which the polynomial is not worked on
// exactly.
constexpr std::size_t bitGrenze = 20000;
// The walk stops at the depth the term tree allows for walks.
constexpr int tiefenGrenze = 10 * TTermTree::maxTermTiefe;
// The bisection of an irrational zero stops at this relative width (in
// bits) or after so many steps.
constexpr long genauigkeit = 128;
constexpr int schrittGrenze = 4000;

std::size_t bits(const mpz_class& z)
{
    return z == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2);
}

void kuerzen(TPolynomQ& p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

bool handlich(const TPolynomQ& p)
{
    return std::all_of(p.begin(), p.end(), [](const mpq_class& q) {
        return bits(q.get_num()) < bitGrenze && bits(q.get_den()) < bitGrenze;
    });
}

TPolynomQ summe(const TPolynomQ& a, const TPolynomQ& b, int vorzeichen)
{
    TPolynomQ s(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i < a.size())
            s[i] += a[i];
        if (i < b.size())
            s[i] += vorzeichen * b[i];
    }
    kuerzen(s);
    return s;
}

TPolynomQ produkt(const TPolynomQ& a, const TPolynomQ& b)
{
    if (a.empty() || b.empty())
        return {};
    TPolynomQ p(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            p[i + j] += a[i] * b[j];
    kuerzen(p);
    return p;
}

// a = q*b + r with deg r < deg b; b is not zero.
void teilen(const TPolynomQ& a, const TPolynomQ& b, TPolynomQ& q, TPolynomQ& r)
{
    r = a;
    q.assign(a.size() >= b.size() ? a.size() - b.size() + 1 : 0, mpq_class(0));
    while (r.size() >= b.size() && !r.empty()) {
        const std::size_t k = r.size() - b.size();
        const mpq_class c = r.back() / b.back();
        q[k] = c;
        for (std::size_t i = 0; i < b.size(); ++i)
            r[k + i] -= c * b[i];
        r.pop_back();
        kuerzen(r);
    }
    kuerzen(q);
}

TPolynomQ normiert(TPolynomQ p)
{
    if (p.empty())
        return p;
    const mpq_class l = p.back();
    for (auto& c : p)
        c /= l;
    return p;
}

TPolynomQ quotient(const TPolynomQ& a, const TPolynomQ& b)
{
    TPolynomQ q, r;
    teilen(a, b, q, r);
    return q;
}

// The coefficients multiplied by the positive common denominator and
// divided by their positive gcd: whole numbers with the signs of p's values.
std::vector<mpz_class> ganzzahlig(const TPolynomQ& p)
{
    mpz_class nenner = 1;
    for (const auto& c : p)
        mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), c.get_den().get_mpz_t());
    std::vector<mpz_class> z;
    mpz_class g = 0;
    for (const auto& c : p) {
        z.push_back(c.get_num() * (nenner / c.get_den()));
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), z.back().get_mpz_t());
    }
    if (g > 1)
        for (auto& c : z)
            mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
    return z;
}

void kuerzenZ(std::vector<mpz_class>& p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

// p divided by the positive gcd of its coefficients.
void primitiv(std::vector<mpz_class>& p)
{
    mpz_class g = 0;
    for (const auto& c : p) {
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
        if (g == 1)
            return;
    }
    if (g > 1)
        for (auto& c : p)
            mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
}

// A positive multiple of the remainder of a divided by b (not zero), in
// whole numbers: each step multiplies a by |lead(b)| instead of dividing
// by lead(b), so no fraction is ever reduced.
std::vector<mpz_class> pseudoRest(std::vector<mpz_class> a, const std::vector<mpz_class>& b)
{
    const mpz_class l = abs(b.back());
    const int s = sgn(b.back());
    mpz_class c;
    while (a.size() >= b.size() && !a.empty()) {
        c = a.back();
        if (s < 0)
            c = -c;
        const std::size_t k = a.size() - b.size();
        for (auto& ai : a)
            ai *= l;
        for (std::size_t i = 0; i < b.size(); ++i)
            mpz_submul(a[k + i].get_mpz_t(), c.get_mpz_t(), b[i].get_mpz_t());
        a.pop_back();
        kuerzenZ(a);
    }
    return a;
}

// The monic gcd, by the primitive remainder sequence over the whole
// numbers.
TPolynomQ ggT(const TPolynomQ& a, const TPolynomQ& b)
{
    std::vector<mpz_class> x = ganzzahlig(a);
    std::vector<mpz_class> y = ganzzahlig(b);
    kuerzenZ(x);
    kuerzenZ(y);
    while (!y.empty()) {
        std::vector<mpz_class> r = pseudoRest(x, y);
        primitiv(r);
        x = std::move(y);
        y = std::move(r);
    }
    TPolynomQ g(x.begin(), x.end());
    return normiert(std::move(g));
}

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

// The sign of the whole polynomial z at n / 2^k (Horner's rule on
// z(n/2^k) * 2^(k*deg), which has the same sign).
int vorzeichen(const std::vector<mpz_class>& z, const TDyadisch& x)
{
    if (z.empty())
        return 0;
    mpz_class acc = z.back();
    mpz_class t;
    const std::size_t d = z.size() - 1;
    for (std::size_t i = d; i-- > 0;) {
        acc *= x.n;
        t = z[i];
        mpz_mul_2exp(t.get_mpz_t(), t.get_mpz_t(), x.k * (d - i));
        acc += t;
    }
    return sgn(acc);
}

// The Sturm sequence of a square-free polynomial, each member made whole.
std::vector<std::vector<mpz_class>> sturmFolge(const TPolynomQ& h)
{
    std::vector<std::vector<mpz_class>> folge;
    std::vector<mpz_class> a = ganzzahlig(h);
    std::vector<mpz_class> b = ganzzahlig(ableitungQ(h));
    folge.push_back(a);
    while (!b.empty()) {
        folge.push_back(b);
        // minus the remainder, up to a positive factor
        std::vector<mpz_class> r = pseudoRest(a, b);
        for (auto& c : r)
            c = -c;
        primitiv(r);
        a = std::move(b);
        b = std::move(r);
    }
    return folge;
}

// The sign of the whole polynomial z at the fraction x = p/q (Horner's rule
// on q^deg * z(p/q), which has the same sign).
int vorzeichen(const std::vector<mpz_class>& z, const mpq_class& x)
{
    if (z.empty())
        return 0;
    mpz_class acc = z.back();
    mpz_class qPotenz = 1;
    for (std::size_t i = z.size() - 1; i-- > 0;) {
        qPotenz *= x.get_den();
        acc = acc * x.get_num() + z[i] * qPotenz;
    }
    return sgn(acc);
}

// The number of sign changes of the Sturm sequence at x (a dyadic point or
// a fraction); members that vanish there are skipped.
template <class TStelle>
int wechsel(const std::vector<std::vector<mpz_class>>& folge, const TStelle& x)
{
    int n = 0;
    int vorher = 0;
    for (const auto& s : folge) {
        const int v = vorzeichen(s, x);
        if (v == 0)
            continue;
        if (vorher != 0 && v != vorher)
            ++n;
        vorher = v;
    }
    return n;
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

// The zeros of the square-free polynomial h (degree at least 1).
void wurzelnDesFaktors(const TPolynomQ& h, int vielfachheit, std::vector<TReelleWurzel>& ergebnis)
{
    const auto fertig = [&](const mpq_class& x, bool rational, const mpq_class& links, const mpq_class& rechts) {
        TReelleWurzel w;
        w.x = x;
        w.rational = rational;
        w.vielfachheit = vielfachheit;
        w.gerundet = gerundet(x);
        w.faktor = h;
        w.links = links;
        w.rechts = rechts;
        ergebnis.push_back(std::move(w));
    };
    if (h.size() == 2) {
        const mpq_class x = -h[0] / h[1];
        fertig(x, true, x, x);
        return;
    }
    const std::vector<mpz_class> z = ganzzahlig(h);
    const auto folge = sturmFolge(h);
    // Cauchy's bound, raised to a power of two.
    mpq_class schranke = 0;
    for (std::size_t i = 0; i + 1 < h.size(); ++i)
        schranke = std::max(schranke, mpq_class(abs(h[i] / h.back())));
    schranke += 1;
    unsigned long m = 0;
    for (mpq_class p = 1; p < schranke; p *= 2)
        ++m;
    mpz_class grenze = 1;
    mpz_mul_2exp(grenze.get_mpz_t(), grenze.get_mpz_t(), m);
    // isolating intervals (a, b], each holding exactly one zero
    std::vector<std::pair<TDyadisch, TDyadisch>> intervalle;
    std::function<void(const TDyadisch&, const TDyadisch&, int, int, int)> isolieren =
        [&](const TDyadisch& a, const TDyadisch& b, int va, int vb, int tiefe) {
            const int anzahl = va - vb;
            if (anzahl <= 0)
                return;
            if (anzahl == 1 || tiefe > schrittGrenze) {
                intervalle.emplace_back(a, b);
                return;
            }
            const TDyadisch c = mitte(a, b);
            const int vc = wechsel(folge, c);
            isolieren(a, c, va, vc, tiefe + 1);
            isolieren(c, b, vc, vb, tiefe + 1);
        };
    const TDyadisch links{-grenze, 0}, rechts{grenze, 0};
    isolieren(links, rechts, wechsel(folge, links), wechsel(folge, rechts), 0);

    const mpz_class& fuehrend = z.back();
    for (auto [a, b] : intervalle) {
        const int sb = vorzeichen(z, b);
        if (sb == 0) {
            fertig(alsBruch(b), true, alsBruch(b), alsBruch(b));
            continue;
        }
        bool rationalGeprueft = false;
        bool gefunden = false;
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
                        if (kandidat > alsBruch(a) && kandidat < alsBruch(b) && wertQ(h, kandidat) == 0) {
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
            if (rationalGeprueft && schmal(a, b) && gerundet(alsBruch(a)) == gerundet(alsBruch(b)))
                break;
            const TDyadisch c = mitte(a, b);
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

// Yun's square-free factorisation of p (degree at least 1):
// p = c * a1 * a2^2 * a3^3 * ..., as the monic ai of degree at least 1
// with their exponents.
std::vector<std::pair<TPolynomQ, int>> quadratfreieFaktoren(const TPolynomQ& p)
{
    std::vector<std::pair<TPolynomQ, int>> faktoren;
    const TPolynomQ f = normiert(p);
    const TPolynomQ f1 = ableitungQ(f);
    const TPolynomQ a0 = ggT(f, f1);
    TPolynomQ b = quotient(f, a0);
    TPolynomQ c = quotient(f1, a0);
    TPolynomQ d = summe(c, ableitungQ(b), -1);
    for (int i = 1; gradQ(b) >= 1 && i <= gradQ(f); ++i) {
        const TPolynomQ a = ggT(b, d);
        b = quotient(b, a);
        c = quotient(d, a);
        d = summe(c, ableitungQ(b), -1);
        if (gradQ(a) >= 1)
            faktoren.emplace_back(a, i);
    }
    return faktoren;
}

TPolynomProdukt ausDicht(TPolynomQ p)
{
    kuerzen(p);
    TPolynomProdukt e;
    if (p.empty()) {
        e.faktor = 0;
        return e;
    }
    e.faktor = p.back();
    if (p.size() > 1)
        e.faktoren.emplace_back(normiert(std::move(p)), 1);
    return e;
}

// The sum of the degrees of the distinct factors: the degree of the
// polynomial that derivatives multiply out.
int faktorGrad(const TPolynomProdukt& p)
{
    int g = 0;
    for (const auto& [f, a] : p.faktoren)
        g += gradQ(f);
    return g;
}

// The degree of p, counted without overflow.
long long gesamtGrad(const TPolynomProdukt& p)
{
    long long g = 0;
    for (const auto& [f, a] : p.faktoren)
        g += static_cast<long long>(gradQ(f)) * a;
    return g;
}

bool zulaessig(const TPolynomProdukt& p)
{
    if (faktorGrad(p) > dichteGradGrenze || gesamtGrad(p) > gradGrenzeProdukt)
        return false;
    if (bits(p.faktor.get_num()) >= bitGrenze || bits(p.faktor.get_den()) >= bitGrenze)
        return false;
    return std::all_of(p.faktoren.begin(), p.faktoren.end(), [](const auto& f) { return handlich(f.first); });
}

// Reads the term tree's subtree as a polynomial.
class TPolynomLeser {
public:
    TPolynomLeser(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }
    std::string variable;

    std::optional<TPolynomProdukt> lesen(const TBinTreeNode* b, int tiefe)
    {
        if (b == nullptr || tiefe > tiefenGrenze)
            return std::nullopt;
        const std::string& text = TTermTree::knotenText(b);
        const TKindOfToken art = baum_.kind(b);
        if (b->leftTree() == nullptr && b->rightTree() == nullptr) {
            if (art == TKindOfToken::variable) {
                if (text == "e" || (!variable.empty() && variable != text))
                    return std::nullopt;
                variable = text;
                return ausDicht(TPolynomQ{mpq_class(0), mpq_class(1)});
            }
            if (art != TKindOfToken::ganzeZahl && art != TKindOfToken::kommaZahl)
                return std::nullopt;
            const auto it = getippt_.find(b);
            const auto w = exakterBruch(it != getippt_.end() ? it->second : text);
            if (!w)
                return std::nullopt;
            return ausDicht(TPolynomQ{*w});
        }
        if (text.size() != 1 || b->leftTree() == nullptr || b->rightTree() == nullptr)
            return std::nullopt;
        const auto l = lesen(b->leftTree(), tiefe + 1);
        if (!l)
            return l;
        const auto r = lesen(b->rightTree(), tiefe + 1);
        if (!r)
            return r;
        std::optional<TPolynomProdukt> p;
        switch (text[0]) {
        case '+':
        case '-':
            // a sum is multiplied out
            if (gradQ(*l) > dichteGradGrenze || gradQ(*r) > dichteGradGrenze)
                return std::nullopt;
            p = ausDicht(summe(ausmultipliziert(*l), ausmultipliziert(*r), text[0] == '+' ? 1 : -1));
            break;
        case '*':
            p = *l;
            if (p->faktor == 0 || r->faktor == 0) {
                p = ausDicht({});
                break;
            }
            p->faktor *= r->faktor;
            p->faktoren.insert(p->faktoren.end(), r->faktoren.begin(), r->faktoren.end());
            break;
        case '/':
            if (!r->faktoren.empty() || r->faktor == 0)
                return std::nullopt;
            p = *l;
            p->faktor /= r->faktor;
            break;
        case '^': p = potenz(*l, *r); break;
        default: return std::nullopt;
        }
        if (!p || !zulaessig(*p))
            return std::nullopt;
        return p;
    }

private:
    // q^k, nullopt when its numerator or denominator would reach bitGrenze.
    static std::optional<mpq_class> zahlPotenz(const mpq_class& q, unsigned long k)
    {
        if (abs(q) != 1 && static_cast<double>(std::max(bits(q.get_num()), bits(q.get_den()))) *
                                   static_cast<double>(k) >=
                               static_cast<double>(bitGrenze) + 64)
            return std::nullopt;
        mpq_class w;
        mpz_pow_ui(w.get_num_mpz_t(), q.get_num_mpz_t(), k);
        mpz_pow_ui(w.get_den_mpz_t(), q.get_den_mpz_t(), k);
        return w;
    }

    static std::optional<TPolynomProdukt> potenz(const TPolynomProdukt& basis, const TPolynomProdukt& exponent)
    {
        if (!exponent.faktoren.empty())
            return std::nullopt;
        const mpq_class& e = exponent.faktor;
        if (e.get_den() != 1 || abs(e.get_num()) > gradGrenzeProdukt)
            return std::nullopt;
        const long k = e.get_num().get_si();
        const unsigned long betrag = static_cast<unsigned long>(k < 0 ? -k : k);
        if (basis.faktoren.empty()) {
            // a number term (0^0 and 0^(-k) are left to the term reader's
            // refusal)
            if (basis.faktor == 0)
                return k > 0 ? std::optional<TPolynomProdukt>(ausDicht({})) : std::nullopt;
            auto w = zahlPotenz(basis.faktor, betrag);
            if (!w)
                return std::nullopt;
            if (k < 0)
                *w = 1 / *w;
            return ausDicht(TPolynomQ{*w});
        }
        if (k < 0 || static_cast<long long>(gradQ(basis)) * k > gradGrenzeProdukt)
            return std::nullopt;
        const auto c = zahlPotenz(basis.faktor, betrag);
        if (!c)
            return std::nullopt;
        TPolynomProdukt p;
        p.faktor = *c;
        if (k == 0)
            return p;
        for (const auto& [f, a] : basis.faktoren) {
            if (static_cast<long long>(a) * k > gradGrenzeProdukt)
                return std::nullopt;
            p.faktoren.emplace_back(f, static_cast<int>(a * k));
        }
        return p;
    }

    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
};

}  // namespace

int gradQ(const TPolynomQ& p)
{
    return static_cast<int>(p.size()) - 1;
}

TPolynomQ ableitungQ(const TPolynomQ& p)
{
    TPolynomQ d;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.push_back(p[i] * static_cast<unsigned long>(i));
    kuerzen(d);
    return d;
}

mpq_class wertQ(const TPolynomQ& p, const mpq_class& x)
{
    mpq_class y = 0;
    for (std::size_t i = p.size(); i-- > 0;)
        y = y * x + p[i];
    return y;
}

int gradQ(const TPolynomProdukt& p)
{
    if (p.faktor == 0)
        return -1;
    int g = 0;
    for (const auto& [f, a] : p.faktoren)
        g += gradQ(f) * a;
    return g;
}

TPolynomQ ausmultipliziert(const TPolynomProdukt& p)
{
    TPolynomQ e{p.faktor};
    kuerzen(e);
    for (const auto& [f, a] : p.faktoren)
        for (int i = 0; i < a; ++i)
            e = produkt(e, f);
    return e;
}

// (c * g1^a1 * ... * gk^ak)' = g1^(a1-1) * ... * gk^(ak-1) * r with
// r = c * sum of ai * gi' * (the other gj): the factors stay, r is
// multiplied out.
TPolynomProdukt ableitungQ(const TPolynomProdukt& p)
{
    if (p.faktor == 0 || p.faktoren.empty())
        return ausDicht({});
    TPolynomQ r;
    for (std::size_t i = 0; i < p.faktoren.size(); ++i) {
        TPolynomQ s = ableitungQ(p.faktoren[i].first);
        for (auto& k : s)
            k *= p.faktoren[i].second;
        for (std::size_t j = 0; j < p.faktoren.size(); ++j)
            if (j != i)
                s = produkt(s, p.faktoren[j].first);
        r = summe(r, s, 1);
    }
    for (auto& k : r)
        k *= p.faktor;
    TPolynomProdukt d = ausDicht(std::move(r));
    if (d.faktor == 0)
        return d;
    for (const auto& [f, a] : p.faktoren)
        if (a > 1)
            d.faktoren.emplace_back(f, a - 1);
    return d;
}

mpq_class wertQ(const TPolynomProdukt& p, const mpq_class& x)
{
    mpq_class y = p.faktor;
    for (const auto& [f, a] : p.faktoren) {
        if (y == 0)
            break;
        const mpq_class w = wertQ(f, x);
        mpq_class potenz;
        mpz_pow_ui(potenz.get_num_mpz_t(), w.get_num_mpz_t(), static_cast<unsigned long>(a));
        mpz_pow_ui(potenz.get_den_mpz_t(), w.get_den_mpz_t(), static_cast<unsigned long>(a));
        y *= potenz;
    }
    return y;
}

long double wertGerundet(const TPolynomProdukt& p, const mpq_class& x)
{
    if (p.faktor == 0)
        return 0;
    // the factors' values and the size of the exact product in bits
    std::vector<std::pair<mpq_class, int>> werte;
    double groesse = static_cast<double>(bits(p.faktor.get_num()) + bits(p.faktor.get_den()));
    for (const auto& [f, a] : p.faktoren) {
        mpq_class w = wertQ(f, x);
        if (w == 0)
            return 0;
        groesse += static_cast<double>(bits(w.get_num()) + bits(w.get_den())) * a;
        werte.emplace_back(std::move(w), a);
    }
    constexpr double exaktBits = 1 << 20;
    if (groesse <= exaktBits)
        return gerundet(wertQ(p, x));
    // log2 of the amount, to see the 80-bit range's ends
    const auto log2Betrag = [](const mpq_class& q) {
        long ez = 0, en = 0;
        const double mz = mpz_get_d_2exp(&ez, q.get_num_mpz_t());
        const double mn = mpz_get_d_2exp(&en, q.get_den_mpz_t());
        return static_cast<double>(ez - en) + std::log2(std::fabs(mz)) - std::log2(mn);
    };
    int vorzeichen = sgn(p.faktor);
    double l = log2Betrag(p.faktor);
    for (const auto& [w, a] : werte) {
        l += a * log2Betrag(w);
        if (a % 2 != 0 && w < 0)
            vorzeichen = -vorzeichen;
    }
    if (l > 16400)
        return vorzeichen * std::numeric_limits<long double>::infinity();
    if (l < -16500)
        return 0;
    constexpr mp_bitcnt_t stellen = 320;
    mpf_class y(p.faktor, stellen);
    mpf_class t(0, stellen);
    for (const auto& [w, a] : werte) {
        const mpf_class b(w, stellen);
        mpf_pow_ui(t.get_mpf_t(), b.get_mpf_t(), static_cast<unsigned long>(a));
        y *= t;
    }
    return gerundet(mpq_class(y));
}

int vorzeichenQ(const TPolynomProdukt& p, const mpq_class& x)
{
    int s = sgn(p.faktor);
    for (const auto& [f, a] : p.faktoren) {
        if (s == 0)
            break;
        const int v = sgn(wertQ(f, x));
        s *= a % 2 == 0 ? v * v : v;
    }
    return s;
}

std::optional<TPolynomProdukt> polynomProduktAusText(const std::string& text, std::string& variable)
{
    variable.clear();
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return std::nullopt;
    TPolynomLeser leser(baum, getippt);
    auto p = leser.lesen(baum.root, 0);
    variable = leser.variable;
    return p;
}

std::optional<TPolynomQ> polynomAusText(const std::string& text, std::string& variable)
{
    const auto p = polynomProduktAusText(text, variable);
    if (!p || gradQ(*p) > dichteGradGrenze)
        return std::nullopt;
    return ausmultipliziert(*p);
}

std::vector<TReelleWurzel> reelleWurzeln(const TPolynomQ& p)
{
    std::vector<TReelleWurzel> ergebnis;
    if (gradQ(p) < 1)
        return ergebnis;
    for (const auto& [a, i] : quadratfreieFaktoren(p))
        wurzelnDesFaktors(a, i, ergebnis);
    std::sort(ergebnis.begin(), ergebnis.end(),
              [](const TReelleWurzel& u, const TReelleWurzel& v) { return u.x < v.x; });
    return ergebnis;
}

std::vector<TReelleWurzel> reelleWurzeln(const TPolynomProdukt& p)
{
    std::vector<TReelleWurzel> ergebnis;
    if (gradQ(p) < 1)
        return ergebnis;
    // The square-free parts of every factor with their multiplicities in
    // p, split until no two share a zero: a zero common to two of them is
    // one zero whose multiplicities add up.
    std::vector<std::pair<TPolynomQ, int>> teile;
    for (const auto& [f, a] : p.faktoren)
        for (const auto& [s, i] : quadratfreieFaktoren(f))
            teile.emplace_back(s, i * a);
    bool geteilt = true;
    while (geteilt) {
        geteilt = false;
        for (std::size_t i = 0; i < teile.size() && !geteilt; ++i)
            for (std::size_t j = i + 1; j < teile.size() && !geteilt; ++j) {
                const TPolynomQ g = ggT(teile[i].first, teile[j].first);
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
        wurzelnDesFaktors(s, m, ergebnis);
    std::sort(ergebnis.begin(), ergebnis.end(),
              [](const TReelleWurzel& u, const TReelleWurzel& v) { return u.x < v.x; });
    return ergebnis;
}

bool istWurzelVon(const TReelleWurzel& w, const TPolynomQ& p)
{
    if (w.rational || gradQ(p) < 1)
        return wertQ(p, w.x) == 0;
    const TPolynomQ g = ggT(w.faktor, p);
    return gradQ(g) >= 1 && wurzelnIn(g, w.links, w.rechts) > 0;
}

bool istWurzelVon(const TReelleWurzel& w, const TPolynomProdukt& p)
{
    if (p.faktor == 0)
        return true;
    return std::any_of(p.faktoren.begin(), p.faktoren.end(),
                       [&w](const auto& f) { return istWurzelVon(w, f.first); });
}
