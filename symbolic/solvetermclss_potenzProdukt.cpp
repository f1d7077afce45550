// Equations k*(a1*x+b1)^n1*...*(am*x+bm)^nm = d of high degree, with
// exact numbers and at least two different zeros of the factors.
//
// Multiplied out they are polynomials of a degree no closed method and no
// trial search reaches (and the work of multiplying out alone may run
// out). Their form tells more: with h(x) = (x-r1)^e1*...*(x-rm)^em the
// logarithmic derivative h'/h = e1/(x-r1)+...+em/(x-rm) falls strictly
// between two neighbouring zeros r(j) < r(j+1) from +infinity to
// -infinity, so it has there exactly one zero s(j) and none outside. h is
// monotone on every piece between the points r and s; on each a solution
// is found by halving an interval whose ends have different signs of
// h(x) - c, each sign decided exactly (a ball of 256 bits, exact rational
// arithmetic where the ball holds 0), until both ends round to the same
// 80-bit number.

#include "symbolic/solvetermclss.h"

#include "symbolic/rationalePolynome.h"

#include "core/exakteZahl.h"
#include "core/kugelZahl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using K = TKindOfToken;

// A product this many factors long and of this degree is still read (the
// work of a sign grows with the degree; at this one a solution takes some
// hundredths of a second).
constexpr std::size_t maxFaktoren = 12;
constexpr std::uint64_t maxGrad = 20000;

struct TNullstelle {
    mpq_class r;
    unsigned long e = 0;
};

// The value of x as a float text for the worked steps: rounded once.
long double alsZahl(const mpq_class& q)
{
    return gerundet(q);
}

// floor(log2 |q|) within one, for q other than 0.
long zweierExponent(const mpq_class& q)
{
    return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

mpq_class zweierPotenz(long k)
{
    mpq_class p = 1;
    if (k >= 0)
        mpq_mul_2exp(p.get_mpq_t(), p.get_mpq_t(), static_cast<mp_bitcnt_t>(k));
    else
        mpq_div_2exp(p.get_mpq_t(), p.get_mpq_t(), static_cast<mp_bitcnt_t>(-k));
    return p;
}

// A point strictly between u < v to halve at: 0 where the interval holds
// it, the middle binade where the ends lie many binades apart (a solution
// near 0 or far out is reached in few steps), else the middle.
mpq_class teilpunkt(const mpq_class& u, const mpq_class& v)
{
    if (sgn(u) < 0 && sgn(v) > 0)
        return 0;
    const bool negativ = sgn(v) <= 0;
    const mpq_class a = negativ ? mpq_class(-v) : u; // the end nearer 0
    const mpq_class b = negativ ? mpq_class(-u) : v;
    // (below the smallest 80-bit number everything rounds to 0)
    const long ea = sgn(a) == 0 ? -16500 : zweierExponent(a);
    const long eb = zweierExponent(b);
    if (eb - ea > 4) {
        mpq_class m = zweierPotenz((ea + eb) / 2);
        if (negativ)
            m = -m;
        if (u < m && m < v)
            return m;
    }
    mpq_class m = (u + v) / 2;
    return m;
}

// h(x) = (x-r1)^e1*...*(x-rm)^em against a constant c.
class TPotenzProdukt {
public:
    TPotenzProdukt(std::vector<TNullstelle> n, mpq_class c) : n_(std::move(n)), c_(std::move(c))
    {
        for (const TNullstelle& z : n_)
            rKugel_.push_back(kugel_.zahl(z.r));
        cKugel_ = kugel_.zahl(c_);
    }

    // The sign of h(x) - c; nullopt where the exact value is too long to
    // form (x very near a zero of a factor at a huge degree).
    std::optional<int> vorzeichen(const mpq_class& x)
    {
        TKugelZahl h = kugel_.zahl(1);
        bool ok = true;
        const TKugelZahl xk = kugel_.zahl(x);
        for (std::size_t i = 0; i < n_.size() && ok; ++i) {
            TKugelZahl d = xk;
            ok = kugel_.minus(d, rKugel_[i]) && kugel_.potenz(d, static_cast<long>(n_[i].e)) &&
                 kugel_.mal(h, d);
        }
        if (ok && kugel_.minus(h, cKugel_) && !TKugelRechner::enthaeltNull(h))
            return sgn(h.m);
        return exaktesVorzeichen(x);
    }

    // Whether |h| stays below |c| on [lo; hi] (no zero r inside): each
    // |x - r| is monotone there, so |h| is at most the product of the
    // larger distances of the ends to the zeros. nullopt where that
    // cannot be decided (the bound equals |c|, or the exact value is too
    // long).
    std::optional<bool> unterC(const mpq_class& lo, const mpq_class& hi)
    {
        std::vector<mpq_class> d;
        for (const TNullstelle& z : n_)
            d.push_back(std::max(abs(lo - z.r), abs(hi - z.r)));
        TKugelZahl h = kugel_.zahl(1);
        bool ok = true;
        for (std::size_t i = 0; i < n_.size() && ok; ++i) {
            TKugelZahl k = kugel_.zahl(d[i]);
            ok = kugel_.potenz(k, static_cast<long>(n_[i].e)) && kugel_.mal(h, k);
        }
        TKugelZahl betragC = kugel_.zahl(abs(c_));
        if (ok && kugel_.minus(h, betragC) && !TKugelRechner::enthaeltNull(h))
            return sgn(h.m) < 0;
        return std::nullopt;
    }

    // The value of h(x) (for the worked steps), rounded; nullopt beyond the
    // 80-bit range.
    std::optional<long double> wert(const mpq_class& x)
    {
        TKugelZahl h = kugel_.zahl(1);
        const TKugelZahl xk = kugel_.zahl(x);
        for (std::size_t i = 0; i < n_.size(); ++i) {
            TKugelZahl d = xk;
            if (!kugel_.minus(d, rKugel_[i]) || !kugel_.potenz(d, static_cast<long>(n_[i].e)) ||
                !kugel_.mal(h, d))
                return std::nullopt;
        }
        mpq_class q;
        mpq_set_f(q.get_mpq_t(), h.m.get_mpf_t());
        const long double w = gerundet(q);
        if (!std::isfinite(w))
            return std::nullopt;
        return w;
    }

    // The sign of h'/h = e1/(x-r1)+...+em/(x-rm) at x (no zero r).
    int ableitungsVorzeichen(const mpq_class& x) const
    {
        mpq_class s = 0;
        for (const TNullstelle& z : n_)
            s += mpq_class(z.e) / (x - z.r);
        return sgn(s);
    }

    // The solution of h(x) = c between u < v, where h(x) - c has the sign
    // su at u and -su at v and one change of sign between; rounded once.
    std::optional<long double> halbieren(mpq_class u, int su, mpq_class v)
    {
        for (int schritt = 0; schritt < 800; ++schritt) {
            const long double gu = gerundet(u);
            if (gu == gerundet(v))
                return gu;
            const mpq_class m = teilpunkt(u, v);
            const std::optional<int> s = vorzeichen(m);
            if (!s)
                return std::nullopt;
            if (*s == 0)
                return gerundet(m);
            if (*s == su)
                u = m;
            else
                v = m;
        }
        // (a solution exactly halfway between two 80-bit numbers)
        return gerundet((u + v) / 2);
    }

    const std::vector<TNullstelle>& nullstellen() const { return n_; }
    const mpq_class& c() const { return c_; }

private:
    std::optional<int> exaktesVorzeichen(const mpq_class& x) const
    {
        // (about 2^26 bits in all: some tenths of a second)
        constexpr std::uint64_t maxBits = std::uint64_t{1} << 26;
        std::uint64_t bits = 0;
        mpz_class zaehler = 1;
        mpz_class nenner = 1;
        mpz_class p;
        for (const TNullstelle& z : n_) {
            const mpq_class d = x - z.r;
            bits += static_cast<std::uint64_t>(mpz_sizeinbase(d.get_num_mpz_t(), 2) +
                                               mpz_sizeinbase(d.get_den_mpz_t(), 2)) *
                    z.e;
            if (bits > maxBits)
                return std::nullopt;
            mpz_pow_ui(p.get_mpz_t(), d.get_num_mpz_t(), z.e);
            zaehler *= p;
            mpz_pow_ui(p.get_mpz_t(), d.get_den_mpz_t(), z.e);
            nenner *= p;
        }
        const mpz_class links = zaehler * c_.get_den();
        const mpz_class rechts = c_.get_num() * nenner;
        return links > rechts ? 1 : (links < rechts ? -1 : 0);
    }

    std::vector<TNullstelle> n_;
    mpq_class c_;
    TKugelRechner kugel_{256};
    std::vector<TKugelZahl> rKugel_;
    TKugelZahl cKugel_;
};

} // namespace

bool TSolveTermTree::potenzProduktGleichungLoesen(const TBinTreeNode* t)
{
    if (t == nullptr || loesungsVariable == '\0' || (kind(t) != K::plus && kind(t) != K::minus))
        return false;
    const std::string variable(1, loesungsVariable);
    // t = P - d, P + d, d + P or d - P with the number d: P = C
    const TBinTreeNode* produkt = nullptr;
    const TBinTreeNode* konstante = nullptr;
    bool produktNegativ = false;
    bool konstanteNegativ = false;
    const auto produktArt = [this](const TBinTreeNode* b) {
        return b != nullptr && (kind(b) == K::mal || kind(b) == K::hoch);
    };
    if (produktArt(t->left) && varCount(t->right) == 0) {
        produkt = t->left;
        konstante = t->right;
        konstanteNegativ = kind(t) == K::plus;
    } else if (produktArt(t->right) && varCount(t->left) == 0) {
        produkt = t->right;
        konstante = t->left;
        produktNegativ = kind(t) == K::minus;
        konstanteNegativ = !produktNegativ;
    } else {
        return false;
    }
    // The factors, each read before the next: the walk ends at the first
    // that does not fit, whatever the size of the rest.
    mpq_class faktor = 1;
    std::vector<TNullstelle> nullstellen;
    std::uint64_t grad = 0;
    std::vector<const TBinTreeNode*> offen{produkt};
    std::size_t faktoren = 0;
    while (!offen.empty()) {
        const TBinTreeNode* f = offen.back();
        offen.pop_back();
        if (f == nullptr || ++faktoren > 2 * maxFaktoren)
            return false;
        if (kind(f) == K::mal) {
            offen.push_back(f->right);
            offen.push_back(f->left);
            continue;
        }
        if (varCount(f) == 0) {
            const std::optional<mpq_class> w = rationalesPolynom::zahlWert(*this, f);
            if (!w || sgn(*w) == 0)
                return false;
            faktor *= *w;
            continue;
        }
        std::int64_t e = 1;
        const TBinTreeNode* basis = f;
        if (kind(f) == K::hoch) {
            if (!istPositiveGanzeZahl(f->right, e) || e < 1 ||
                static_cast<std::uint64_t>(e) > maxGrad)
                return false;
            basis = f->left;
        }
        rationalesPolynom::PolynomQ p;
        if (!rationalesPolynom::lesen(*this, basis, variable, p))
            return false;
        rationalesPolynom::kuerzen(p);
        if (p.size() != 2)
            return false;
        // a*x + b = a*(x - r)
        const mpq_class r = -p[0] / p[1];
        mpq_class ae;
        mpz_class z;
        mpz_pow_ui(z.get_mpz_t(), p[1].get_num_mpz_t(), static_cast<unsigned long>(e));
        ae.get_num() = z;
        mpz_pow_ui(z.get_mpz_t(), p[1].get_den_mpz_t(), static_cast<unsigned long>(e));
        ae.get_den() = z;
        ae.canonicalize();
        faktor *= ae;
        grad += static_cast<std::uint64_t>(e);
        if (grad > maxGrad)
            return false;
        const auto gleich = std::find_if(nullstellen.begin(), nullstellen.end(),
                                         [&](const TNullstelle& n) { return n.r == r; });
        if (gleich != nullstellen.end())
            gleich->e += static_cast<unsigned long>(e);
        else
            nullstellen.push_back({r, static_cast<unsigned long>(e)});
        if (nullstellen.size() > maxFaktoren)
            return false;
    }
    // Low degrees keep the closed methods and the trial search.
    if (nullstellen.size() < 2 || grad < potenzProduktAbGrad)
        return false;
    std::optional<mpq_class> d = rationalesPolynom::zahlWert(*this, konstante);
    if (!d || sgn(*d) == 0)
        return false;
    // P = C
    mpq_class C = konstanteNegativ ? mpq_class(-*d) : *d;
    if (produktNegativ)
        C = -C;
    std::sort(nullstellen.begin(), nullstellen.end(),
              [](const TNullstelle& a, const TNullstelle& b) { return a.r < b.r; });
    TPotenzProdukt h(nullstellen, C / faktor);
    const mpq_class& c = h.c();
    const int sc = sgn(c);

    const std::string P = formText(produkt);
    const std::string cText = zahlText(alsZahl(C));
    zeile("Die Gleichung hat die Form \"Produkt von Potenzen linearer Faktoren = Zahl\": " + P + "=" +
          cText);
    zeile("Ausmultipliziert entstünde ein Polynom vom Grad " + std::to_string(grad) +
          "; stattdessen wird f(" + variable + ")=" + P + " dort untersucht, wo f monoton ist.");
    std::string ableitung;
    std::string stellen;
    for (const TNullstelle& n : nullstellen) {
        const std::string r = zahlText(alsZahl(n.r));
        const std::string nenner = sgn(n.r) == 0   ? variable
                                   : sgn(n.r) > 0 ? variable + "-" + r
                                                  : variable + "+" + zahlText(-alsZahl(n.r));
        ableitung += (ableitung.empty() ? "" : "+") + std::to_string(n.e) + "/(" + nenner + ")";
        stellen += (stellen.empty() ? "" : "; ") + r;
    }
    zeile("Die Ableitung f'(" + variable + ")=f(" + variable + ")*(" + ableitung +
          ") hat den Wert 0 an den Nullstellen der Faktoren (" + stellen + ")");
    zeile("und zwischen je zwei benachbarten von ihnen genau einmal: dort fällt " + ableitung +
          " streng monoton von +∞ nach -∞.");

    std::vector<long double> loesungen;
    bool gescheitert = false;
    const auto loesungMerken = [&](std::optional<long double> x) {
        if (!x || !std::isfinite(*x))
            gescheitert = true;
        else
            loesungen.push_back(*x);
    };
    const std::size_t m = nullstellen.size();
    // the sign of h on each piece: (-1) to the sum of the exponents of the
    // zeros right of it
    std::uint64_t rechtsDavon = grad;
    // left of r1: |h| falls from infinity to 0; h has the sign (-1)^grad
    if ((grad % 2 == 0 ? 1 : -1) == sc) {
        // an end far enough out: h(r1 - 2^k) - c has the sign of c
        mpq_class u;
        std::optional<int> s;
        for (long k = 0; k <= 16384; k = k == 0 ? 1 : 2 * k) {
            u = nullstellen.front().r - zweierPotenz(k);
            s = h.vorzeichen(u);
            if (!s || *s == sc || *s == 0)
                break;
        }
        if (s && *s == 0)
            loesungen.push_back(gerundet(u));
        else if (s && *s == sc)
            loesungMerken(h.halbieren(u, sc, nullstellen.front().r));
        else
            gescheitert = true;
    }
    std::vector<std::string> extremZeilen;
    for (std::size_t j = 0; j + 1 < m && !gescheitert; ++j) {
        rechtsDavon -= nullstellen[j].e;
        const int vorzeichen = rechtsDavon % 2 == 0 ? 1 : -1;
        const mpq_class& links = nullstellen[j].r;
        const mpq_class& rechts = nullstellen[j + 1].r;
        // s(j): exactly for two zeros, else enclosed by halving on the sign
        // of h'/h
        std::optional<mpq_class> s;
        mpq_class lo = links;
        mpq_class hi = rechts;
        if (m == 2) {
            const mpq_class e1(nullstellen[0].e);
            const mpq_class e2(nullstellen[1].e);
            s = (e1 * rechts + e2 * links) / (e1 + e2);
        }
        // |h| at s against |c|: above (two solutions), equal (one double),
        // below (none); an enclosure decides where h at one of its ends is
        // above |c| (ueber 1), or where the larger distances of its ends to
        // the zeros bound |h| below |c| (ueber -1)
        int ueber = 0;
        mpq_class oben; // a point where |h| > |c|
        for (int schritt = 0; schritt < 400 && !s; ++schritt) {
            const mpq_class mitte = teilpunkt(lo, hi);
            const int a = h.ableitungsVorzeichen(mitte);
            if (a == 0)
                s = mitte;
            else if (a > 0)
                lo = mitte;
            else
                hi = mitte;
            // (where c lies on the other side, s(j) is only shown)
            if (!s && vorzeichen != sc && schritt >= 80)
                break;
            if (!s && vorzeichen == sc && schritt >= 80 && schritt % 40 == 0) {
                if (const std::optional<bool> unter = h.unterC(lo, hi); unter && *unter) {
                    ueber = -1;
                    break;
                }
                for (const mpq_class* ende : {&lo, &hi}) {
                    const std::optional<int> v = h.vorzeichen(*ende);
                    if (!v) {
                        gescheitert = true;
                        break;
                    }
                    if (*v == sc) {
                        ueber = 1;
                        oben = *ende;
                        break;
                    }
                }
                if (ueber != 0 || gescheitert)
                    break;
            }
        }
        if (gescheitert)
            break;
        const mpq_class stelle = s ? *s : (lo + hi) / 2;
        const std::string sText = zahlText(alsZahl(stelle));
        std::string zeileS = "Zwischen " + zahlText(alsZahl(links)) + " und " +
                             zahlText(alsZahl(rechts)) + ": f'(" + variable + ")=0 für " + variable +
                             (s ? "=" : "≈") + sText;
        if (const auto w = h.wert(stelle))
            zeileS += "; f(" + sText + ")" + (s ? "=" : "≈") + zahlText(*w * alsZahl(faktor));
        extremZeilen.push_back(zeileS);
        if (vorzeichen != sc || ueber < 0)
            continue;
        if (s) {
            const std::optional<int> v = h.vorzeichen(*s);
            if (!v) {
                gescheitert = true;
                break;
            }
            if (*v == 0) {
                // a double solution where f touches c
                loesungen.push_back(gerundet(*s));
                loesungen.push_back(gerundet(*s));
                continue;
            }
            if (*v != sc)
                continue;
            oben = *s;
            ueber = 1;
        } else if (ueber == 0) {
            // the maximum of |h| and |c| agree to beyond 256 bits: whether
            // they touch cannot be decided here
            gescheitert = true;
            break;
        }
        loesungMerken(h.halbieren(links, -sc, oben));
        loesungMerken(h.halbieren(oben, sc, rechts));
    }
    // right of rm: h rises from 0 to infinity
    if (!gescheitert && sc > 0) {
        mpq_class v;
        std::optional<int> s;
        for (long k = 0; k <= 16384; k = k == 0 ? 1 : 2 * k) {
            v = nullstellen.back().r + zweierPotenz(k);
            s = h.vorzeichen(v);
            if (!s || *s >= 0)
                break;
        }
        if (s && *s == 0)
            loesungen.push_back(gerundet(v));
        else if (s && *s > 0)
            loesungMerken(h.halbieren(nullstellen.back().r, -1, v));
        else
            gescheitert = true;
    }
    if (gescheitert) {
        zeile("Die Lösungen konnten auf diesem Weg nicht bestimmt werden");
        solveFehlerSetzen(fehlerKeinVerfahren);
        erledigt = true;
        return true;
    }
    for (const std::string& z : extremZeilen)
        zeile(z);
    zeile("Auf jedem Monotonieintervall, auf dem f den Wert " + cText +
          " annimmt, wird die Lösung durch fortgesetztes Halbieren des Intervalls bestimmt");
    zeile("(das Vorzeichen von f(" + variable + ")-" + cText + " wird dabei exakt entschieden):");
    std::sort(loesungen.begin(), loesungen.end());
    if (loesungen.empty())
        zeile("f nimmt den Wert " + cText + " nicht an: Die Gleichung hat keine Lösung");
    for (const long double x : loesungen) {
        zeile(variable + "=" + zahlText(x));
        loesungsListe.insert(new TExtended(x, loesungsToleranzBei(x)));
    }
    erledigt = true;
    return true;
}
