// The plain walk of a term tree: every node read and evaluated where it
// stands, in the order of the rules. The program evaluates through the
// compiled form (termclss_compute.cpp); this walk is the reading of the rules
// that the compiled form must agree with bit for bit, and it decides the
// points where the compiled form has met a value outside the 80-bit range.
//
// The range rule: an intermediate value above the largest 80-bit number
// (too large) or below the smallest normal one, other than 0 (too small), is
// carried on as its sign and the logarithm of its magnitude, so that what
// becomes of it is decided by what the result would be: a quotient by a
// value too small is too large, a value too small beside one whose last
// digit lies far above it drops out of a sum, e^(-x) of a value too large is
// too small. A result outside the range gets the error of its side (12 too
// large, 51 too small). Where the rules cannot tell (two too large values of
// opposite signs added), or where the result comes back into the range
// (its digits would not be those of the rules), the walk stops with the
// error of the first value that left the range: an intermediate outside the
// range gets the range message. So does 0 times such a value.

#include "core/exakteZahl.h"
#include "core/termclss_intern.h"
#include "core/termclss_rechnen.h"
#include "core/winkelKonstante.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// log2 of the smallest normal and of the largest 80-bit number (the latter
// rounded up to the power of 2 above it).
constexpr long double log2Min = LDBL_MIN_EXP - 1;
constexpr long double log2Max = LDBL_MAX_EXP;
// The margin by which a magnitude carried as a logarithm must lie outside
// the range to be called too large or too small: far above the rounding of
// the logarithms, and it only chooses between the two range messages of a
// value that has left the range anyway, never between a value and an error.
constexpr long double log2Rand = 1e-6L;

// The value of a node: a number (aussen false), or a value outside the range
// with the sign of v (1 or -1) and log2 of its magnitude in log2Betrag
// (+-infinity for a magnitude whose logarithm itself overflows).
struct TWert {
    long double v = 0;
    long double log2Betrag = 0;
    bool aussen = false;
    // v is exactly the value the subtree stands for at the point: a datum
    // without rounding (termintern::ohneRundung), or a sum, difference,
    // product or whole power of such values that came out exact
    bool genau = false;

    bool normal() const { return !aussen; }
    bool negativ() const { return v < 0; }
    bool gross() const { return aussen && log2Betrag > 0; }
    bool klein() const { return aussen && log2Betrag < 0; }
    // log2 |value| of a number other than 0, or of a value outside
    long double log2() const { return aussen ? log2Betrag : std::log2(std::fabs(v)); }
};

TWert zahlWert(long double v)
{
    return {v, 0, false};
}

// The error number of a value outside the range.
int bereichsFehler(const TWert& w)
{
    return w.gross() ? 12 : termintern::fehlerZuKlein;
}

// A finite value larger than this has its last digit above every value
// below the smallest normal number: added to such a value, one that is too
// small does not change the rounded sum.
constexpr long double ueberKleinen = LDBL_MIN / LDBL_EPSILON * 2;

// Whether the 80-bit sum s = a + b (or difference, b negated) is exact: the
// error of the rounded sum is 0 (Knuth's two-sum, exact in binary floating
// point with rounding to nearest while nothing overflows).
bool summeGenau(long double a, long double b, long double s)
{
    if (!std::isfinite(s))
        return false;
    const long double bv = s - a;
    const long double av = s - bv;
    return (a - av) + (b - bv) == 0;
}

// Whether the 80-bit value v is exactly the rational q.
bool gleichExakt(long double v, const mpq_class& q)
{
    return std::isfinite(v) && binaerwert(v) == q;
}

struct TWanderung {
    TTermTree& baum;
    const std::function<bool(char, long double&)>& variable;
    // the zero bound per unit of magnitude (termintern::nullFaktor)
    long double faktor;
    int fehler = 0;
    bool abgebrochen = false;
    // the error of the first value that left the range (0: none yet)
    int ersterFehler = 0;

    bool gestoppt() const { return fehler != 0 || abgebrochen; }

    TWert stopp(int nummer)
    {
        fehler = nummer;
        return {};
    }

    // A value of sign `negativ` and magnitude 2^l outside the range; a
    // magnitude that is not clearly outside stops the walk (see the head of
    // the file).
    TWert aussen(bool negativ, long double l)
    {
        if (std::isnan(l))
            return stopp(ersterFehler != 0 ? ersterFehler : 12);
        const bool gross = l >= log2Max + log2Rand;
        const bool klein = l < log2Min - log2Rand;
        if (ersterFehler == 0 && (gross || klein))
            ersterFehler = gross ? 12 : termintern::fehlerZuKlein;
        if (!gross && !klein)
            return stopp(ersterFehler != 0 ? ersterFehler : 12);
        return {negativ ? -1.0L : 1.0L, l, true};
    }

    // The value of a rule for two numbers: its errors 12 and 51 become a
    // value outside the range of sign `negativ` and magnitude 2^log2Wert,
    // the logarithm of the value the rule would have given.
    TWert regel(long double v, int f, bool negativ, long double log2Wert)
    {
        if (f == 12 || f == termintern::fehlerZuKlein) {
            // the side is the rule's: a logarithm near the edge takes it
            if (f == 12)
                log2Wert = std::max(log2Wert, log2Max + 2 * log2Rand);
            else
                log2Wert = std::min(log2Wert, log2Min - 2 * log2Rand);
            return aussen(negativ, log2Wert);
        }
        if (f != 0)
            return stopp(f);
        return zahlWert(v);
    }

    TWert wert(const TBinTreeNode* b, int tiefe)
    {
        if (gestoppt() || b == nullptr)
            return {};
        if (tiefe > termintern::maxWalkTiefe)
            return stopp(termintern::fehlerZuTief);
        const std::string& text = TTermTree::knotenText(b);
        const TKindOfToken art = termintern::artDesTextes(text);
        switch (art) {
        case TKindOfToken::ganzeZahl: {
            std::int32_t z = 0;
            if (!termintern::ganzzahl32(text, z))
                return stopp(50);
            return blatt(zahlWert(z), b);
        }
        case TKindOfToken::kommaZahl:
        case TKindOfToken::konstante:
            return blatt(zahlWert(baum.nodeToFloat(b)), b);
        case TKindOfToken::variable: {
            long double x = 0;
            if (!variable(text[0], x))
                abgebrochen = true;
            return blatt(zahlWert(x), b);
        }
        case TKindOfToken::plus:
        case TKindOfToken::minus:
        case TKindOfToken::mal:
        case TKindOfToken::hoch: {
            const TWert l = wert(b->left, tiefe + 1);
            const TBinTreeNode* r = b->right;
            std::int32_t n = 0;
            if (art == TKindOfToken::hoch && r != nullptr && r->left == nullptr &&
                r->right == nullptr && termintern::ganzzahl32(TTermTree::knotenText(r), n) &&
                n >= 1 && n <= 64)
                return gestoppt() ? TWert{} : ganzePotenz(l, n);
            const TWert rw = wert(r, tiefe + 1);
            if (gestoppt())
                return {};
            switch (art) {
            case TKindOfToken::plus:
            case TKindOfToken::minus:
                return summe(l, rw, art == TKindOfToken::minus, l.genau && rw.genau);
            case TKindOfToken::mal:
                return produkt(l, rw);
            default:
                return potenz(l, rw);
            }
        }
        case TKindOfToken::geteilt: {
            const TWert nenner = wert(b->right, tiefe + 1);
            if (!gestoppt() && nenner.normal() && nenner.v == 0)
                return stopp(6);
            const TWert zaehler = wert(b->left, tiefe + 1);
            if (gestoppt())
                return {};
            return quotient(zaehler, nenner);
        }
        case TKindOfToken::klammerauf: {
            // sin, cos, tan, cot of an argument without a variable, as the
            // compiled form takes them (core/winkelKonstante.h)
            long double w = 0;
            int f = 0;
            const TWinkelArgument wa = winkelWertKonstant(baum, b, w, f);
            if (wa == TWinkelArgument::genau)
                return f != 0 ? stopp(f) : zahlWert(w);
            const TWert a = wert(b->right, tiefe + 1);
            if (gestoppt())
                return {};
            if (a.normal() && winkelArgumentZuGross(a.v) && konstantesWinkelArgument(baum, b))
                return stopp(fehlerWinkelArgument);
            return funktion(baum.kindOfFunction(b->left), a);
        }
        default:
            return {};
        }
    }

    // A leaf's value, exact where the datum carries no rounding.
    TWert blatt(TWert w, const TBinTreeNode* b)
    {
        w.genau = termintern::ohneRundung(baum, b);
        return w;
    }

    // exakt: both operands carry no rounding (TWert::genau): the sum is
    // taken as computed, without the zero bound
    TWert summe(const TWert& l, TWert r, bool differenz, bool exakt)
    {
        if (l.normal() && r.normal()) {
            int f = 0;
            const long double schranke = exakt ? 0 : faktor;
            const long double v = differenz ? termintern::differenzWert(l.v, r.v, schranke, f)
                                            : termintern::summenWert(l.v, r.v, schranke, f);
            // an overflow has the sign of both summands, and at most twice
            // the larger magnitude
            TWert w = regel(v, f, l.v < 0, std::max(l.log2(), r.log2()) + 1);
            w.genau = exakt && f == 0 && w.normal() && summeGenau(l.v, differenz ? -r.v : r.v, v);
            return w;
        }
        if (differenz)
            r.v = -r.v;
        // a value outside the range is no exact one, and neither is what is
        // left of it beside one
        TWert a = l;
        TWert c = r;
        a.genau = false;
        c.genau = false;
        if (a.normal() && a.v == 0)
            return c;
        if (c.normal() && c.v == 0)
            return a;
        // a value too small beside a number far above it
        if (a.klein() && c.normal() && std::fabs(c.v) >= ueberKleinen)
            return c;
        if (c.klein() && a.normal() && std::fabs(a.v) >= ueberKleinen)
            return a;
        // |a| + |c| or ||a| - |c|| from the logarithms: the larger one
        // times 1 +- the ratio
        const bool aGroesser = a.log2() >= c.log2();
        const TWert& g = aGroesser ? a : c;
        const TWert& k = aGroesser ? c : a;
        const long double verhaeltnis = std::exp2(k.log2() - g.log2());
        const bool gleichesVorzeichen = g.negativ() == k.negativ();
        const long double faktorBetrag = gleichesVorzeichen ? 1 + verhaeltnis : 1 - verhaeltnis;
        // a difference of nearly equal magnitudes: its digits are lost
        if (!(faktorBetrag > 0.5L))
            return stopp(ersterFehler != 0 ? ersterFehler : bereichsFehler(g));
        return aussen(g.negativ(), g.log2() + std::log2(faktorBetrag));
    }

    TWert produkt(const TWert& l, const TWert& r)
    {
        if (l.normal() && r.normal()) {
            int f = 0;
            const long double v = termintern::produktWert(l.v, r.v, f);
            TWert w = regel(v, f, (l.v < 0) != (r.v < 0), l.log2() + r.log2());
            w.genau = l.genau && r.genau && f == 0 && w.normal() &&
                      gleichExakt(v, binaerwert(l.v) * binaerwert(r.v));
            return w;
        }
        if ((l.normal() && l.v == 0) || (r.normal() && r.v == 0))
            return stopp(ersterFehler);
        return aussen(l.negativ() != r.negativ(), l.log2() + r.log2());
    }

    TWert quotient(const TWert& z, const TWert& n)
    {
        if (z.normal() && n.normal()) {
            int f = 0;
            const long double v = termintern::quotientWert(z.v, n.v, f);
            return regel(v, f, (z.v < 0) != (n.v < 0), z.log2() - n.log2());
        }
        if (z.normal() && z.v == 0)
            return stopp(ersterFehler);
        return aussen(z.negativ() != n.negativ(), z.log2() - n.log2());
    }

    // basis^n for a whole n from 1 to 64 written as a number
    TWert ganzePotenz(const TWert& basis, std::int32_t n)
    {
        const bool negativ = basis.negativ() && n % 2 != 0;
        if (!basis.normal())
            return aussen(negativ, n * basis.log2Betrag);
        int f = 0;
        const long double v = termintern::ganzePotenzWert(basis.v, n, f);
        TWert w = regel(v, f, negativ, basis.v == 0 ? 0 : n * basis.log2());
        if (basis.genau && f == 0 && w.normal()) {
            const mpq_class b = binaerwert(basis.v);
            w.genau = gleichExakt(v, bruchHoch(b, n));
        }
        return w;
    }

    TWert potenz(const TWert& basis, const TWert& exponent)
    {
        if (basis.normal() && exponent.normal()) {
            int f = 0;
            const long double v = termintern::potenzWert(basis.v, exponent.v, f);
            const bool ungerade = termintern::istGanzzahlExt(exponent.v) &&
                                  std::fabs(std::fmod(exponent.v, 2.0L)) == 1;
            return regel(v, f, basis.v < 0 && ungerade,
                         basis.v == 0 ? 0 : exponent.v * basis.log2());
        }
        if (basis.normal()) {
            const long double b = basis.v;
            if (exponent.klein()) {
                // b^e = e^(e ln b) differs from 1 by far less than its last
                // digit
                if (b > 0)
                    return zahlWert(1);
                return stopp(b < 0 ? 13 : ersterFehler);
            }
            // a too large exponent: a whole number, even for the signs
            if (b < 0)
                return stopp(13);
            if (b == 0)
                return exponent.negativ() ? stopp(6) : zahlWert(0);
            if (b == 1)
                return zahlWert(1);
            // log2 of b^e is e * log2 b, e = +-2^log2Betrag
            const long double e = exponent.v * std::exp2(exponent.log2Betrag);
            return aussen(false, e * std::log2(b));
        }
        if (!exponent.normal() || exponent.v == 0)
            return stopp(ersterFehler);
        const long double e = exponent.v;
        bool negativ = false;
        if (basis.negativ()) {
            if (!termintern::istGanzzahlExt(e))
                return stopp(13);
            negativ = std::fabs(std::fmod(e, 2.0L)) == 1;
        }
        return aussen(negativ, e * basis.log2Betrag);
    }

    TWert funktion(TKindOfFunction art, const TWert& a)
    {
        if (a.normal()) {
            int f = 0;
            const long double v = termintern::funktionsWert(art, a.v, faktor, f);
            if (f != 0)
                return stopp(f);
            return zahlWert(v);
        }
        using F = TKindOfFunction;
        const bool klein = a.klein();
        const bool neg = a.negativ();
        const long double l = a.log2Betrag;
        const long double pi2 = termintern::piZahl / 2;
        // log2 of e^|a| for a value too large: |a| * log2(e)
        auto exponentiell = [l]() { return std::exp2(l) * 1.44269504088896340736L; };
        switch (art) {
        case F::abs:
            return aussen(false, l);
        case F::signum:
            return zahlWert(neg ? -1 : 1);
        case F::arctangens:
            // atan(x) = x near 0, +-pi/2 far out
            return klein ? a : zahlWert(neg ? -pi2 : pi2);
        case F::arccotangens:
            return klein ? zahlWert(neg ? -pi2 : pi2) : aussen(neg, -l);
        case F::tangensh:
            return klein ? a : zahlWert(neg ? -1 : 1);
        case F::cotangensh:
            return klein ? aussen(neg, -l) : zahlWert(neg ? -1 : 1);
        case F::sinush:
            return klein ? a : aussen(neg, exponentiell() - 1);
        case F::cosinush:
            return klein ? zahlWert(1) : aussen(false, exponentiell() - 1);
        case F::sinus:
        case F::tangens:
        case F::arsinush:
        case F::artangensh:
            // x near 0; far out no value the rules could give
            if (klein)
                return a;
            return stopp(art == F::artangensh ? 33 : ersterFehler);
        case F::arcsinus:
            return klein ? a : stopp(22);
        case F::cosinus:
            return klein ? zahlWert(1) : stopp(ersterFehler);
        case F::arccosinus:
            return klein ? zahlWert(pi2) : stopp(23);
        case F::cotangens:
            return klein ? aussen(neg, -l) : stopp(ersterFehler);
        case F::arcotangensh:
            return klein ? stopp(34) : aussen(neg, -l);
        case F::arcosinush:
            if (klein || neg)
                return stopp(32);
            return stopp(ersterFehler);
        case F::ln:
            if (neg)
                return stopp(9);
            if (!std::isfinite(l))
                return stopp(ersterFehler);
            // ln |a| = log2 |a| * ln 2, a number of the range
            return zahlWert(l * 0.693147180559945309417232121458176568L);
        case F::sqrt:
            if (neg)
                return stopp(7);
            return aussen(false, l / 2);
        case F::sqrt3:
            return aussen(neg, l / 3);
        default:
            return stopp(ersterFehler);
        }
    }
};

} // namespace

bool termintern::ohneRundung(const TTermTree& baum, const TBinTreeNode* b)
{
    if (b == nullptr)
        return false;
    const std::string& text = TTermTree::knotenText(b);
    switch (termintern::artDesTextes(text)) {
    case TKindOfToken::variable:
        return b->left == nullptr && b->right == nullptr;
    case TKindOfToken::ganzeZahl: {
        std::int32_t z = 0;
        return b->left == nullptr && b->right == nullptr && termintern::ganzzahl32(text, z);
    }
    case TKindOfToken::kommaZahl: {
        if (b->left != nullptr || b->right != nullptr)
            return false;
        const long double v = baum.nodeToFloat(b);
        if (!std::isfinite(v))
            return false;
        const std::optional<mpq_class> q = zahlExakt(text);
        return q.has_value() && *q == binaerwert(v);
    }
    case TKindOfToken::hoch: {
        // a whole power 1..64 of an exact number, as the evaluation takes
        // it (see hochGanz): exact when 80 bits hold the power, since the
        // partial powers then hold fewer significant bits still
        const TBinTreeNode* r = b->right;
        std::int32_t n = 0;
        if (r == nullptr || r->left != nullptr || r->right != nullptr ||
            !termintern::ganzzahl32(TTermTree::knotenText(r), n) || n < 1 || n > 64)
            return false;
        const TBinTreeNode* l = b->left;
        if (l == nullptr || l->left != nullptr || l->right != nullptr)
            return false;
        const TKindOfToken basisArt = termintern::artDesTextes(TTermTree::knotenText(l));
        if ((basisArt != TKindOfToken::ganzeZahl && basisArt != TKindOfToken::kommaZahl) ||
            !ohneRundung(baum, l))
            return false;
        const mpq_class basis = binaerwert(baum.nodeToFloat(l));
        const mpq_class potenz = bruchHoch(basis, n);
        const long double v = gerundet(potenz);
        return std::isfinite(v) && v != 0 && binaerwert(v) == potenz;
    }
    default:
        return false;
    }
}

bool termintern::exaktMoeglich(const TTermTree& baum, const TBinTreeNode* b,
                               std::unordered_map<const TBinTreeNode*, bool>* cache)
{
    if (b == nullptr)
        return false;
    if (cache != nullptr) {
        const auto i = cache->find(b);
        if (i != cache->end())
            return i->second;
    }
    bool moeglich = ohneRundung(baum, b);
    if (!moeglich) {
        switch (termintern::artDesTextes(TTermTree::knotenText(b))) {
        case TKindOfToken::plus:
        case TKindOfToken::minus:
        case TKindOfToken::mal:
            moeglich = exaktMoeglich(baum, b->left, cache) && exaktMoeglich(baum, b->right, cache);
            break;
        case TKindOfToken::hoch: {
            // a whole exponent 1..64 written as a number (see hochGanz)
            const TBinTreeNode* r = b->right;
            std::int32_t n = 0;
            moeglich = r != nullptr && r->left == nullptr && r->right == nullptr &&
                       termintern::ganzzahl32(TTermTree::knotenText(r), n) && n >= 1 && n <= 64 &&
                       exaktMoeglich(baum, b->left, cache);
            break;
        }
        default:
            break;
        }
    }
    if (cache != nullptr)
        (*cache)[b] = moeglich;
    return moeglich;
}

int termintern::rundungsSchritte(const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr)
        return 0;
    if (tiefe > maxWalkTiefe)
        return 1;
    return 1 + std::max(rundungsSchritte(b->left, tiefe + 1), rundungsSchritte(b->right, tiefe + 1));
}

long double termintern::bereichsWert(TTermTree& baum, const TBinTreeNode* b,
                                     const std::function<bool(char, long double&)>& variable,
                                     int& fehler)
{
    fehler = 0;
    if (b != nullptr && TTermTree::knotenText(b) == "=") {
        fehler = 10;
        return 0;
    }
    TWanderung wanderung{baum, variable, nullFaktor(rundungsSchritte(b))};
    const TWert w = wanderung.wert(b, 0);
    fehler = wanderung.fehler;
    if (fehler == 0 && !wanderung.abgebrochen && !w.normal())
        fehler = bereichsFehler(w);
    return fehler != 0 || wanderung.abgebrochen ? 0 : w.v;
}

long double termintern::baumWert(TTermTree& baum, const TBinTreeNode* b, long double x, int& fehler)
{
    const std::function<bool(char, long double&)> variable = [x](char, long double& wert) {
        wert = x;
        return true;
    };
    return bereichsWert(baum, b, variable, fehler);
}
