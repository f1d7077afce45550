#include "calculus/genauerWert.h"

#include "calculus/nullEntwicklung.h"

#include "core/kugelZahl.h"

#include "core/exakteZahl.h"
#include "core/funktionsWert.h"
#include "core/nullRegel.h"
#include "core/simptermclss.h"
#include "core/termclss.h"
#include "symbolic/rationalePolynome.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

// The unit roundoff of 80-bit values.
constexpr long double einheit = 0x1p-64L;
// A checked value stands where its error bound is within 2^8 units of the
// 64th bit: it keeps about 17 digits, more than any shown value. The bound
// only chooses between the evaluator's value and the exact one rounded
// once, which agree within it; it decides nothing of its own.
constexpr long double sichereGrenze = 0x1p-56L;
// The work one list of points may spend on exact values, in the units of
// kostenBei (about a nanosecond each): a small part of a second.
constexpr double aufwandJeListe = 2e8;
// A point whose exact value costs more than this (in the units of
// kostenBei) is first tried with balls: x^400 far out costs some 5*10^4
// as a fraction, a few thousand as balls.
constexpr double kugelZuerstAb = 2e4;
// A term whose one exact value costs more than this is not read.
constexpr double aufwandJeWert = 1e6;
// Walks deeper than this are not read (the evaluator's own depth bound
// lies far below).
constexpr int maxTiefe = 2000;
// Whole exponents up to this size are powers of the walk.
constexpr long maxExponent = 100000;
// A term with functions of more steps than this is not read: one ball
// evaluation of it would cost a sizeable part of a click.
constexpr std::size_t maxKugelSchritte = 400;
// The work one list of points may spend on ball values, in limb products
// (TKugelRechner::arbeit, about a nanosecond each): a fifth of a second.
constexpr double kugelArbeitJeListe = 1.5e8;
// The precisions of the balls, in bits: at the last one a ball that still
// holds 0 is 0 (its radius lies some 2^(-1000) below the parts of the
// term, no rounding of theirs could tell it from 0).
constexpr unsigned long kugelStufen[] = {128, 256, 512, 1088};

double bitsVon(const mpq_class& q)
{
    return static_cast<double>(mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// The cost of one operation of the exact walk, in units of about a
// nanosecond: the handling of a rational (its memory and the gcd of its
// canonical form) and the limb products of its numbers, as GMP's
// multiplication grows with them (schoolbook, then Toom). a, b and r are
// the bits of the operands and of the result.
constexpr double jeOperation = 500;

double limbs(double bits)
{
    return bits / 64 + 1;
}

double produktKosten(double a, double b)
{
    const double la = limbs(a);
    const double lb = limbs(b);
    const double l = la + lb;
    return jeOperation + std::min(la * lb, l * std::sqrt(l));
}

double summenKosten(double r)
{
    return jeOperation + 4 * limbs(r);
}

// a power by repeated squaring: the last squaring costs most, the ones
// before it together about as much again
double potenzKosten(double r)
{
    const double l = limbs(r) / 2;
    return jeOperation + 3 * l * std::sqrt(l);
}

} // namespace

TGenauerWert::~TGenauerWert() = default;

std::unique_ptr<TGenauerWert> TGenauerWert::lesen(TTermTree& t)
{
    if (t.root == nullptr)
        return nullptr;
    // a rational term as fractions, else (with functions) as balls
    for (const bool mitFunktionen : {false, true}) {
        std::unique_ptr<TGenauerWert> g(new TGenauerWert());
        g->mitFunktionen_ = mitFunktionen;
        const bool ok = g->lesenAb(t, t.root, 0);
        t.resetError();
        if (!ok || g->programm_.empty())
            continue;
        // a term without the variable has one value everywhere
        if (std::none_of(g->programm_.begin(), g->programm_.end(),
                         [](const Schritt& s) { return s.art == Art::variable; }))
            return nullptr;
        if (!mitFunktionen && !(g->kostenBei(64) <= aufwandJeWert))
            return nullptr;
        if (mitFunktionen && g->programm_.size() > maxKugelSchritte)
            return nullptr;
        g->teileMerken();
        return g;
    }
    return nullptr;
}

bool TGenauerWert::lesenAb(TTermTree& t, const TBinTreeNode* b, int tiefe)
{
    if (tiefe > maxTiefe)
        return false;
    Schritt s;
    if (b == nullptr) {
        // the missing left operand of a sign (-x)
        programm_.push_back(s);
        return true;
    }
    const TKindOfToken art = t.kind(b);
    if (art == TKindOfToken::variable && b->left == nullptr && b->right == nullptr) {
        s.art = Art::variable;
        programm_.push_back(s);
        return true;
    }
    if (t.varCount(b) == 0) {
        if (const std::optional<mpq_class> q = rationalesPolynom::zahlWert(t, b)) {
            s.q = *q;
            s.v = gerundet(*q);
            // (a number beyond the 80-bit range, which the evaluator
            // cannot read either)
            if (!std::isfinite(s.v) || (sgn(*q) != 0 && std::fabs(s.v) < LDBL_MIN))
                return false;
            s.relFehler = binaerwert(s.v) == *q ? 0 : einheit;
            programm_.push_back(s);
            return true;
        }
        t.resetError();
        if (!mitFunktionen_) {
            // pi, sqrt(2), sin(1): the 80-bit value, with the few units
            // of its last place that library functions are off
            t.resetError();
            s.v = t.treeValue(b);
            const bool ok = t.noError() && std::isfinite(s.v);
            t.resetError();
            if (!ok)
                return false;
            s.q = binaerwert(s.v);
            s.relFehler = 8 * einheit;
            programm_.push_back(s);
            return true;
        }
        // with functions: pi, e and constant subterms (sqrt(2)) at the
        // precision of the balls, read below as the rest of the term
        if (art == TKindOfToken::konstante) {
            const std::string& text = TTermTree::knotenText(b);
            if (text != "pi" && text != "e")
                return false;
            s.art = text == "pi" ? Art::pi : Art::euler;
            programm_.push_back(s);
            return true;
        }
    }
    switch (art) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
        if (!lesenAb(t, b->left, tiefe + 1) || !lesenAb(t, b->right, tiefe + 1))
            return false;
        s.art = art == TKindOfToken::plus    ? Art::plus
                : art == TKindOfToken::minus ? Art::minus
                : art == TKindOfToken::mal   ? Art::mal
                                             : Art::geteilt;
        programm_.push_back(s);
        return true;
    case TKindOfToken::hoch: {
        if (b->right == nullptr || (!mitFunktionen_ && t.varCount(b->right) != 0))
            return false;
        const std::optional<mpq_class> e =
            t.varCount(b->right) == 0 ? rationalesPolynom::zahlWert(t, b->right) : std::nullopt;
        t.resetError();
        if (!e || e->get_den() != 1 || sgn(*e) == 0 || mpz_cmpabs_ui(e->get_num_mpz_t(), maxExponent) > 0) {
            // a power of any other exponent: with functions, as a^b, or
            // e^u as exp(u)
            if (!mitFunktionen_)
                return false;
            const bool exp = t.kind(b->left) == TKindOfToken::konstante && TTermTree::knotenText(b->left) == "e";
            if (!(exp || lesenAb(t, b->left, tiefe + 1)) || !lesenAb(t, b->right, tiefe + 1))
                return false;
            s.art = exp ? Art::exp : Art::hoch;
            programm_.push_back(s);
            return true;
        }
        if (!lesenAb(t, b->left, tiefe + 1))
            return false;
        s.art = Art::potenz;
        s.n = mpz_get_si(e->get_num_mpz_t());
        programm_.push_back(s);
        return true;
    }
    case TKindOfToken::klammerauf: {
        using F = TKindOfFunction;
        if (!mitFunktionen_ || b->left == nullptr || b->right == nullptr)
            return false;
        const F f = t.kindOfFunction(b->left);
        switch (f) {
        case F::abs:
        case F::sinus:
        case F::cosinus:
        case F::tangens:
        case F::cotangens:
        case F::ln:
        case F::sqrt:
        case F::sqrt3:
        case F::sinush:
        case F::cosinush:
        case F::tangensh:
        case F::cotangensh:
        case F::signum:
        case F::arcsinus:
        case F::arccosinus:
        case F::arctangens:
        case F::arccotangens:
        case F::arsinush:
        case F::arcosinush:
        case F::artangensh:
        case F::arcotangensh: break;
        default: return false;
        }
        if (!lesenAb(t, b->right, tiefe + 1))
            return false;
        s.art = Art::funktion;
        s.funktion = static_cast<int>(f);
        programm_.push_back(s);
        return true;
    }
    default: return false;
    }
}

void TGenauerWert::teileMerken()
{
    // (anfang, rational) of the operands on the stack
    std::vector<std::pair<std::size_t, bool>> teile;
    for (std::size_t i = 0; i < programm_.size(); ++i) {
        Schritt& s = programm_[i];
        switch (s.art) {
        case Art::zahl:
        case Art::variable: teile.emplace_back(i, true); continue;
        case Art::pi:
        case Art::euler: teile.emplace_back(i, false); continue;
        case Art::potenz:
        case Art::exp:
        case Art::funktion:
            s.anfang = teile.back().first;
            s.rational = teile.back().second;
            teile.back().second = teile.back().second && s.art == Art::potenz;
            continue;
        default: break;
        }
        const bool rechts = teile.back().second;
        teile.pop_back();
        s.anfang = teile.back().first;
        s.rational = teile.back().second && rechts;
        teile.back().second = s.rational && s.art != Art::hoch;
    }
}

bool TGenauerWert::exaktTeil(const mpq_class& x, std::size_t von, std::size_t bis, mpq_class& q)
{
    std::vector<mpq_class> stapel;
    for (std::size_t i = von; i < bis; ++i) {
        const Schritt& s = programm_[i];
        switch (s.art) {
        case Art::zahl: stapel.push_back(s.q); continue;
        case Art::variable: stapel.push_back(x); continue;
        case Art::potenz: {
            mpq_class& a = stapel.back();
            if (sgn(a) == 0) {
                if (s.n < 0)
                    return false;
                continue;
            }
            const unsigned long n = static_cast<unsigned long>(std::labs(s.n));
            mpz_class z;
            mpz_class m;
            mpz_pow_ui(z.get_mpz_t(), a.get_num_mpz_t(), n);
            mpz_pow_ui(m.get_mpz_t(), a.get_den_mpz_t(), n);
            a = s.n > 0 ? mpq_class(z, m) : mpq_class(m, z);
            a.canonicalize();
            continue;
        }
        case Art::plus:
        case Art::minus:
        case Art::mal:
        case Art::geteilt: break;
        default: return false;
        }
        mpq_class b = std::move(stapel.back());
        stapel.pop_back();
        mpq_class& a = stapel.back();
        switch (s.art) {
        case Art::plus: a += b; break;
        case Art::minus: a -= b; break;
        case Art::mal: a *= b; break;
        default:
            if (sgn(b) == 0)
                return false;
            a /= b;
            break;
        }
    }
    if (stapel.size() != 1)
        return false;
    q = std::move(stapel.back());
    return true;
}

double TGenauerWert::kostenBei(double bx) const
{
    std::vector<double> bits;
    double kosten = 0;
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl: bits.push_back(bitsVon(s.q)); continue;
        case Art::variable: bits.push_back(bx); continue;
        case Art::potenz:
            bits.back() *= static_cast<double>(std::labs(s.n));
            kosten += potenzKosten(bits.back());
            continue;
        default: break;
        }
        const double b = bits.back();
        bits.pop_back();
        const double a = bits.back();
        // a sum of fractions multiplies across as a product does
        bits.back() = a + b;
        kosten += s.art == Art::plus || s.art == Art::minus ? summenKosten(a + b) : produktKosten(a, b);
    }
    return kosten;
}

namespace {

// The value of the function f at a, off from the argument by up to ea,
// and the bound of its error: what the slope of f makes of ea and the few
// units of the last place the library functions are off. false where the
// bound cannot be given (a pole or the end of the domain within ea).
// 1/a with its error bound (a rounded quotient unless it is exact)
bool kehrwertMitFehler(long double& a, long double& ea)
{
    if (!(std::fabs(a) > ea))
        return false;
    const long double v = 1 / a;
    long double e = ea == 0 ? 0 : ea / (std::fabs(a) * (std::fabs(a) - ea));
    if (ea != 0 || std::fma(v, a, -1.0L) != 0)
        e += einheit * std::fabs(v);
    a = v;
    ea = e;
    return std::isfinite(v) && std::isfinite(e);
}

// The same for sgn and the inverse functions, whose slopes are bounded
// on the side of the argument away from their edges: the bound of the
// slope within the argument's error is taken at its end nearest the edge
// (the function's value at the edge itself, with an argument that is
// exact, carries only the library's rounding).
bool umkehrMitFehler(TKindOfFunction f, long double& a, long double& ea)
{
    using F = TKindOfFunction;
    constexpr long double bibliothek = 4 * einheit;
    // a little more than the bounds computed in 80 bits may lose
    constexpr long double mehr = 1 + 0x1p-50L;
    long double v = 0;
    long double e = 0;
    switch (f) {
    case F::signum:
        // exact where the argument's error cannot reach 0
        if (!(std::fabs(a) > ea) && !(a == 0 && ea == 0))
            return false;
        v = a == 0 ? 0 : (a < 0 ? -1 : 1);
        break;
    case F::arccotangens:
        if (a == 0 && ea == 0) {
            v = 1.57079632679489661923132169163975144L;
            e = bibliothek * v;
            break;
        }
        // arccot a = atan(1/a), as the evaluator takes it
        if (!kehrwertMitFehler(a, ea))
            return false;
        [[fallthrough]];
    case F::arctangens: {
        // the slope 1/(1 + x^2) at the end nearest 0
        const long double u = std::fabs(a) - ea;
        v = std::atan(a);
        e = (u > 0 ? ea / (1 + u * u) : ea) * mehr + bibliothek * std::fabs(v);
        break;
    }
    case F::arcsinus:
    case F::arccosinus: {
        if (!(std::fabs(a) <= 1))
            return false;
        v = f == F::arcsinus ? std::asin(a) : std::acos(a);
        e = bibliothek * std::fabs(v);
        if (ea == 0)
            break;
        // the slope 1/sqrt((1 - s)(1 + s)) at s = |a| + ea
        const long double d = (1 - std::fabs(a)) - ea;
        if (!(d > 0))
            return false;
        e += ea / std::sqrt(d * (2 - d)) * mehr;
        break;
    }
    case F::arsinush: {
        // the slope 1/sqrt(1 + x^2) <= min(1, 1/|x|)
        const long double u = std::fabs(a) - ea;
        v = std::asinh(a);
        e = (u > 1 ? ea / u : ea) * mehr + bibliothek * std::fabs(v);
        break;
    }
    case F::arcosinush: {
        if (!(a >= 1))
            return false;
        v = std::acosh(a);
        e = bibliothek * std::fabs(v);
        if (ea == 0)
            break;
        // the slope 1/sqrt((x - 1)(x + 1)) at x = a - ea
        const long double d = (a - 1) - ea;
        if (!(d > 0))
            return false;
        e += ea / std::sqrt(d * (d + 2)) * mehr;
        break;
    }
    case F::arcotangensh:
        // artanh(1/a), as the evaluator takes it
        if (!(std::fabs(a) > 1) || !kehrwertMitFehler(a, ea))
            return false;
        [[fallthrough]];
    case F::artangensh: {
        if (!(std::fabs(a) < 1))
            return false;
        v = std::atanh(a);
        e = bibliothek * std::fabs(v);
        if (ea == 0)
            break;
        // the slope 1/((1 - s)(1 + s)) at s = |a| + ea
        const long double d = (1 - std::fabs(a)) - ea;
        if (!(d > 0))
            return false;
        e += ea / (d * (2 - d)) * mehr;
        break;
    }
    default: return false;
    }
    a = v;
    ea = e;
    return std::isfinite(v) && std::isfinite(e);
}

bool funktionMitFehler(TKindOfFunction f, long double& a, long double& ea)
{
    using F = TKindOfFunction;
    constexpr long double bibliothek = 4 * einheit;
    switch (f) {
    case F::signum:
    case F::arcsinus:
    case F::arccosinus:
    case F::arctangens:
    case F::arccotangens:
    case F::arsinush:
    case F::arcosinush:
    case F::artangensh:
    case F::arcotangensh: return umkehrMitFehler(f, a, ea);
    default: break;
    }
    if (!(ea < 1))
        return false;
    long double v = 0;
    long double e = 0;
    switch (f) {
    case F::abs:
        v = std::fabs(a);
        e = ea;
        break;
    case F::sinus:
    case F::cosinus:
        v = f == F::sinus ? std::sin(a) : std::cos(a);
        e = ea + bibliothek * std::fabs(v);
        break;
    case F::tangens:
    case F::cotangens: {
        // the slope 1 + tan^2 (1 + cot^2), doubled for its growth within ea
        const long double t = std::tan(a);
        v = f == F::tangens ? t : 1 / t;
        const long double steigung = 1 + v * v;
        if (!(ea * steigung < 0x1p-20L))
            return false;
        e = 2 * ea * steigung + bibliothek * std::fabs(v);
        break;
    }
    case F::ln:
        if (!(a > 0) || !(ea < a / 2))
            return false;
        v = std::log(a);
        e = 2 * (ea / a) + bibliothek * std::fabs(v);
        break;
    case F::sqrt:
        if (a == 0 && ea == 0) {
            v = 0;
            break;
        }
        if (!(a > ea))
            return false;
        v = std::sqrt(a);
        e = ea / v + bibliothek * v;
        break;
    case F::sqrt3:
        if (a == 0 && ea == 0) {
            v = 0;
            break;
        }
        if (!(ea < std::fabs(a) / 2))
            return false;
        v = std::cbrt(a);
        e = ea / (v * v) + bibliothek * std::fabs(v);
        break;
    case F::sinush:
    case F::cosinush:
        v = f == F::sinush ? std::sinh(a) : std::cosh(a);
        e = ea * std::cosh(std::fabs(a) + ea) + bibliothek * std::fabs(v);
        break;
    case F::tangensh:
        v = std::tanh(a);
        e = ea + bibliothek * std::fabs(v);
        break;
    case F::cotangensh: {
        // 1/tanh, as the evaluator takes it (two roundings of a few units);
        // the slope 1/sinh^2 at the end of a's error nearest the pole 0
        const long double u = std::fabs(a) - ea;
        if (!(u > 0))
            return false;
        v = 1 / std::tanh(a);
        const long double s = std::sinh(u);
        e = ea / (s * s) * (1 + 0x1p-50L) + 2 * bibliothek * std::fabs(v);
        break;
    }
    default: return false;
    }
    a = v;
    ea = e;
    return std::isfinite(v) && std::isfinite(e);
}

} // namespace

bool TGenauerWert::unsicher(long double x, long double ex, long double y, long double massstab)
{
    v_.clear();
    e_.clear();
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl:
            v_.push_back(s.v);
            e_.push_back(s.relFehler * std::fabs(s.v));
            continue;
        case Art::variable:
            v_.push_back(x);
            e_.push_back(ex);
            continue;
        case Art::pi:
        case Art::euler: {
            const long double k = s.art == Art::pi ? 3.14159265358979323846264338327950288L
                                                   : 2.71828182845904523536028747135266250L;
            v_.push_back(k);
            e_.push_back(einheit * k);
            continue;
        }
        case Art::funktion:
            if (!funktionMitFehler(static_cast<TKindOfFunction>(s.funktion), v_.back(), e_.back()))
                return true;
            continue;
        case Art::exp: {
            // |e^(a+t) - e^a| <= e^a |t| (1 + 2|t|) for |t| <= 1
            const long double ea = e_.back();
            if (!(ea < 1))
                return true;
            const long double v = std::exp(v_.back());
            v_.back() = v;
            e_.back() = v * (ea * (1 + 2 * ea) + 4 * einheit);
            continue;
        }
        case Art::potenz: {
            const long double a = v_.back();
            const long double ea = e_.back();
            const long n = s.n;
            const long double betrag = static_cast<long double>(std::labs(n));
            if (a == 0) {
                if (n < 0 || ea != 0)
                    return true;
                continue;
            }
            const long double r = ea / std::fabs(a);
            if (n < 0 && !(r < 1))
                return true;
            const long double v = std::pow(a, static_cast<long double>(n));
            const long double rel =
                n > 0 ? std::expm1(betrag * std::log1p(r)) : std::expm1(-betrag * std::log1p(-r));
            v_.back() = v;
            e_.back() = std::fabs(v) * (rel + (std::min(betrag, 64.0L) + 1) * einheit);
            continue;
        }
        default: break;
        }
        const long double b = v_.back();
        const long double eb = e_.back();
        v_.pop_back();
        e_.pop_back();
        const long double a = v_.back();
        const long double ea = e_.back();
        long double v = 0;
        long double e = 0;
        switch (s.art) {
        case Art::plus:
        case Art::minus: {
            v = s.art == Art::plus ? a + b : a - b;
            e = ea + eb;
            // (the rounding of a sum of exact operands, where there is
            // one: an argument on the edge of a domain, arcsin(x-1) at 2,
            // stays on it)
            const long double bb = s.art == Art::plus ? b : -b;
            const long double z = v - a;
            if (ea != 0 || eb != 0 || (a - (v - z)) + (bb - z) != 0)
                e += einheit * std::fabs(v);
            break;
        }
        case Art::mal:
            v = a * b;
            e = std::fabs(a) * eb + std::fabs(b) * ea + ea * eb;
            if (ea != 0 || eb != 0 || std::fma(a, b, -v) != 0)
                e += einheit * std::fabs(v);
            break;
        case Art::hoch: {
            // a^b = e^(b ln a) for a > 0: ln a off by q/(1 - q), q = ea/a
            if (!(a > 0) || !(ea < a / 2))
                return true;
            const long double l = std::log(a);
            const long double d = std::fabs(l) * eb + std::fabs(b) * 2 * (ea / a) + eb * 2 * (ea / a);
            if (!(d < 1))
                return true;
            v = std::pow(a, b);
            e = std::fabs(v) * (d * (1 + 2 * d) + 4 * einheit);
            break;
        }
        default:
            if (!(eb < std::fabs(b)))
                return true;
            v = a / b;
            e = (ea + std::fabs(v) * eb) / (std::fabs(b) - eb);
            if (ea != 0 || eb != 0 || std::fma(v, b, -a) != 0)
                e += einheit * std::fabs(v);
            break;
        }
        v_.back() = v;
        e_.back() = e;
    }
    const long double v = v_.back();
    const long double e = e_.back();
    if (!std::isfinite(v) || !std::isfinite(e))
        return true;
    const long double grenze = sichereGrenze * std::max(std::fabs(v), massstab);
    return !(e <= grenze && std::fabs(y - v) <= 2 * grenze);
}

int TGenauerWert::exakt(const mpq_class& x, bool gelesen, long double& y, long double* rest)
{
    q_.clear();
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl: q_.push_back(gelesen ? binaerwert(s.v) : s.q); continue;
        case Art::variable: q_.push_back(x); continue;
        case Art::potenz: {
            mpq_class& a = q_.back();
            const unsigned long n = static_cast<unsigned long>(std::labs(s.n));
            if (sgn(a) == 0) {
                if (s.n < 0)
                    return 6;
                continue;
            }
            mpz_class z;
            mpz_class m;
            mpz_pow_ui(z.get_mpz_t(), a.get_num_mpz_t(), n);
            mpz_pow_ui(m.get_mpz_t(), a.get_den_mpz_t(), n);
            // numerator and denominator stay without a common factor
            if (s.n > 0)
                a = mpq_class(z, m);
            else
                a = mpq_class(m, z);
            a.canonicalize();
            continue;
        }
        default: break;
        }
        mpq_class b = std::move(q_.back());
        q_.pop_back();
        mpq_class& a = q_.back();
        switch (s.art) {
        case Art::plus: a += b; break;
        case Art::minus: a -= b; break;
        case Art::mal: a *= b; break;
        default:
            if (sgn(b) == 0)
                return 6;
            a /= b;
            break;
        }
    }
    const mpq_class& q = q_.back();
    const long double r = gerundet(q);
    if (!std::isfinite(r))
        return 12;
    if (sgn(q) != 0 && std::fabs(r) < LDBL_MIN)
        return 51;
    y = r;
    if (rest != nullptr)
        *rest = gerundet(q - binaerwert(r));
    return 0;
}

namespace {

// the bits of x as a fraction: its 64 bits and the power of 2 it is scaled
// by
double bitsBei(long double x)
{
    return 64 + (x == 0 ? 0 : std::fabs(static_cast<double>(std::ilogb(x))));
}

} // namespace

long double TGenauerWert::steigung(long double x, std::vector<long double>* sgnSteigungen) const
{
    using F = TKindOfFunction;
    // value and slope of each step
    std::vector<std::pair<long double, long double>> st;
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl: st.emplace_back(s.v, 0); continue;
        case Art::variable: st.emplace_back(x, 1); continue;
        case Art::pi: st.emplace_back(3.14159265358979323846264338327950288L, 0); continue;
        case Art::euler: st.emplace_back(2.71828182845904523536028747135266250L, 0); continue;
        case Art::potenz: {
            auto& [a, da] = st.back();
            const long double v = std::pow(a, static_cast<long double>(s.n));
            da = a == 0 ? (s.n == 1 ? da : 0) : static_cast<long double>(s.n) * (v / a) * da;
            a = v;
            continue;
        }
        case Art::exp: {
            auto& [a, da] = st.back();
            a = std::exp(a);
            da *= a;
            continue;
        }
        case Art::funktion: {
            auto& [a, da] = st.back();
            long double v = 0;
            long double f = 0;
            switch (static_cast<F>(s.funktion)) {
            case F::abs: v = std::fabs(a), f = a < 0 ? -1 : 1; break;
            case F::sinus: v = std::sin(a), f = std::cos(a); break;
            case F::cosinus: v = std::cos(a), f = -std::sin(a); break;
            case F::tangens: v = std::tan(a), f = 1 + v * v; break;
            case F::cotangens: v = 1 / std::tan(a), f = -(1 + v * v); break;
            case F::ln: v = std::log(a), f = 1 / a; break;
            case F::sqrt: v = std::sqrt(a), f = 1 / (2 * v); break;
            case F::sqrt3: v = std::cbrt(a), f = 1 / (3 * v * v); break;
            case F::sinush: v = std::sinh(a), f = std::cosh(a); break;
            case F::cosinush: v = std::cosh(a), f = std::sinh(a); break;
            case F::tangensh: v = std::tanh(a), f = 1 - v * v; break;
            case F::cotangensh: v = 1 / std::tanh(a), f = 1 - v * v; break;
            case F::signum:
                if (sgnSteigungen != nullptr)
                    sgnSteigungen->push_back(std::isfinite(da) ? da : 0);
                v = a == 0 ? 0 : (a < 0 ? -1 : 1), f = 0;
                break;
            case F::arcsinus: v = std::asin(a), f = 1 / std::sqrt(1 - a * a); break;
            case F::arccosinus: v = std::acos(a), f = -1 / std::sqrt(1 - a * a); break;
            case F::arctangens: v = std::atan(a), f = 1 / (1 + a * a); break;
            case F::arccotangens:
                v = a == 0 ? 1.57079632679489661923132169163975144L : std::atan(1 / a), f = -1 / (1 + a * a);
                break;
            case F::arsinush: v = std::asinh(a), f = 1 / std::sqrt(a * a + 1); break;
            case F::arcosinush: v = std::acosh(a), f = 1 / std::sqrt(a * a - 1); break;
            case F::artangensh: v = std::atanh(a), f = 1 / (1 - a * a); break;
            case F::arcotangensh: v = std::atanh(1 / a), f = 1 / (1 - a * a); break;
            default:
                // (the slopes of the arguments of sgn are still wanted)
                if (sgnSteigungen == nullptr)
                    return 0;
                v = a, f = 0;
                break;
            }
            a = v;
            da *= f;
            continue;
        }
        default: break;
        }
        const auto [b, db] = st.back();
        st.pop_back();
        auto& [a, da] = st.back();
        switch (s.art) {
        case Art::plus: a += b, da += db; break;
        case Art::minus: a -= b, da -= db; break;
        case Art::mal: da = a * db + b * da, a *= b; break;
        case Art::geteilt: da = (da * b - a * db) / (b * b), a /= b; break;
        default: {
            const long double v = std::pow(a, b);
            da = v * (db * std::log(a) + b * da / a);
            a = v;
            break;
        }
        }
    }
    const long double d = st.back().second;
    return std::isfinite(d) ? d : 0;
}

namespace {

// The error number of the evaluator for f at the exact argument q where q
// lies outside f's domain or on an edge that does not belong to it
// (artanh(10*x) at the row 0,1, whose 80-bit argument lies a unit below
// 1); 0 inside it.
int bereichsFehler(TKindOfFunction f, const mpq_class& q)
{
    using F = TKindOfFunction;
    const int betragZuEins = cmp(abs(q), 1);
    switch (f) {
    case F::ln: return sgn(q) <= 0 ? 9 : 0;
    case F::sqrt: return sgn(q) < 0 ? 7 : 0;
    case F::cotangens: return sgn(q) == 0 ? 21 : 0;
    case F::cotangensh: return sgn(q) == 0 ? 31 : 0;
    case F::arcsinus: return betragZuEins > 0 ? 22 : 0;
    case F::arccosinus: return betragZuEins > 0 ? 23 : 0;
    case F::arcosinush: return q < 1 ? 32 : 0;
    case F::artangensh: return betragZuEins >= 0 ? 33 : 0;
    case F::arcotangensh: return betragZuEins <= 0 ? 34 : 0;
    default: return 0;
    }
}

// the function f of the ball a
bool kugelFunktion(TKugelRechner& k, TKindOfFunction f, TKugelZahl& a)
{
    using F = TKindOfFunction;
    switch (f) {
    case F::abs: return k.abs(a);
    case F::sinus: return k.sin(a);
    case F::cosinus: return k.cos(a);
    case F::tangens: return k.tan(a);
    case F::cotangens: return k.cot(a);
    case F::ln: return k.ln(a);
    case F::sqrt: return k.sqrt(a);
    case F::sqrt3: return k.cbrt(a);
    case F::sinush: return k.sinh(a);
    case F::cosinush: return k.cosh(a);
    case F::tangensh: return k.tanh(a);
    case F::cotangensh: return k.coth(a);
    case F::signum: return k.signum(a);
    case F::arctangens: return k.atan(a);
    case F::arcsinus: return k.asin(a);
    case F::arccosinus: return k.acos(a);
    case F::arsinush: return k.asinh(a);
    case F::arcosinush: return k.acosh(a);
    case F::artangensh: return k.atanh(a);
    case F::arccotangens:
    case F::arcotangensh: {
        // atan(1/a), pi/2 at 0; artanh(1/a)
        if (f == F::arccotangens && sgn(a.m) == 0 && sgn(a.r) == 0) {
            a = k.pi();
            mpf_div_2exp(a.m.get_mpf_t(), a.m.get_mpf_t(), 1);
            mpf_div_2exp(a.r.get_mpf_t(), a.r.get_mpf_t(), 1);
            return true;
        }
        TKugelZahl eins = k.exakt(1);
        if (!k.geteilt(eins, a) || !(f == F::arccotangens ? k.atan(eins) : k.atanh(eins)))
            return false;
        a = std::move(eins);
        return true;
    }
    default: return false;
    }
}

} // namespace

int TGenauerWert::kugelWert(const mpq_class& x, long double& y, double& arbeit, double grenze, long double nullBis,
                            bool nullFrueh, std::span<const long double> sgnNullBis, long double* rest)
{
    if (rest != nullptr)
        *rest = 0;
    // a value whose ball was too wide to tell its remainder, kept while a
    // finer ball is tried (its value is right; only the remainder is not)
    std::optional<std::pair<long double, long double>> grob;
    auto grobOder = [&](int sonst) {
        if (!grob)
            return sonst;
        y = grob->first;
        if (rest != nullptr)
            *rest = grob->second;
        return 0;
    };
    using F = TKindOfFunction;
    // a point of at most 64 bits (a binary node) enters the balls exactly
    const bool binaer = mpz_popcount(x.get_den_mpz_t()) == 1 && mpz_sizeinbase(x.get_num_mpz_t(), 2) <= 64;
    std::vector<TKugelZahl> stapel;
    if (rechner_.empty())
        rechner_.resize(std::size(kugelStufen));
    // Where the evaluator gave 0, the ball at the first precision tells
    // nothing the second does not: a value it rounds, the second rounds to
    // the same, and a 0 is confirmed only by the second (an identity,
    // sin(x)^2+cos(x)^2-1, costs then one ball per point, not two).
    for (std::size_t stufe = nullFrueh ? 1 : 0; stufe < std::size(kugelStufen); ++stufe) {
        const bool letzte = stufe + 1 == std::size(kugelStufen);
        if (rechner_[stufe] == nullptr)
            rechner_[stufe] = std::make_unique<TKugelRechner>(kugelStufen[stufe]);
        TKugelRechner& k = *rechner_[stufe];
        k.nullUrteil(letzte);
        const double vorher = k.arbeit();
        stapel.clear();
        bool ok = true;
        std::size_t sgnNummer = 0;
        for (std::size_t schritt = 0; schritt < programm_.size(); ++schritt) {
            const Schritt& s = programm_[schritt];
            switch (s.art) {
            case Art::zahl: stapel.push_back(s.q == 0 ? k.null() : k.zahlGemerkt(schritt, s.q)); continue;
            case Art::variable: stapel.push_back(binaer ? k.exakt(x) : k.zahl(x)); continue;
            case Art::pi: stapel.push_back(k.pi()); continue;
            case Art::euler: stapel.push_back(k.euler()); continue;
            case Art::potenz: ok = k.potenz(stapel.back(), s.n); break;
            case Art::exp: ok = k.exp(stapel.back()); break;
            case Art::funktion: {
                TKugelZahl& a = stapel.back();
                const F f = static_cast<F>(s.funktion);
                if (f == F::signum) {
                    // an argument within what the rounding of the point
                    // moves it by is 0, as the evaluator's zero rule has
                    // it (sgn(sin(x)) at the node pi)
                    const long double bis = sgnNummer < sgnNullBis.size() ? sgnNullBis[sgnNummer] : 0;
                    ++sgnNummer;
                    if (bis > 0 && mpq_class(mpf_class(abs(a.m) + a.r)) <= binaerwert(bis)) {
                        a = k.null();
                        break;
                    }
                }
                ok = kugelFunktion(k, f, a);
                // A rational argument that no ball separates from 0 or
                // from the edge of the domain is taken exactly: its sign,
                // or the edge itself (arcsin(10*x) at the row 0,1).
                mpq_class q;
                if (!ok && s.rational && exaktTeil(x, s.anfang, schritt, q)) {
                    // (outside the domain or on an edge outside it: a gap,
                    // as the evaluator has it)
                    if (const int e = bereichsFehler(f, q); e != 0)
                        return e;
                    a = f == F::signum ? k.exakt(sgn(q)) : k.zahl(q);
                    ok = f == F::signum || kugelFunktion(k, f, a);
                }
                break;
            }
            default: {
                TKugelZahl b = std::move(stapel.back());
                stapel.pop_back();
                TKugelZahl& a = stapel.back();
                switch (s.art) {
                case Art::plus: ok = k.plus(a, b); break;
                case Art::minus: ok = k.minus(a, b); break;
                case Art::mal: ok = k.mal(a, b); break;
                case Art::geteilt: ok = k.geteilt(a, b); break;
                default: ok = k.potenz(a, b); break;
                }
                break;
            }
            }
            if (!ok || arbeit + (k.arbeit() - vorher) > grenze)
                break;
        }
        arbeit += k.arbeit() - vorher;
        if (arbeit > grenze)
            return grobOder(-1);
        if (!ok)
            continue;
        const TKugelZahl& wert = stapel.back();
        if (nullBis > 0 && mpq_class(mpf_class(abs(wert.m) + wert.r)) <= binaerwert(nullBis)) {
            y = 0;
            return 0;
        }
        long double r = 0;
        if (!TKugelRechner::gerundetBekannt(wert, r)) {
            if (!(letzte || (nullFrueh && stufe > 0)) || !TKugelRechner::enthaeltNull(wert))
                continue;
            r = 0;
        }
        if (!std::isfinite(r))
            return 12;
        if (sgn(wert.m) != 0 && !TKugelRechner::enthaeltNull(wert) && std::fabs(r) < LDBL_MIN)
            return 51;
        if (rest != nullptr && r != 0) {
            const long double ueber = gerundet(mpq_class(wert.m) - binaerwert(r));
            // The remainder counts where the ball tells it to a sixteenth
            // of a unit of r's last place; a wider ball (the term cancels
            // to near its precision) is taken a step further.
            if (!letzte && mpq_class(wert.r) > abs(binaerwert(r)) / (mpq_class(1) << 68)) {
                grob.emplace(r, ueber);
                continue;
            }
            *rest = ueber;
        }
        y = r;
        return 0;
    }
    return grobOder(-1);
}

bool TGenauerWert::pruefenMitFunktionen(std::span<const long double> xs, std::span<long double> werte,
                                        std::span<int> fehler, std::span<const mpq_class> exakteXs, bool summe,
                                        std::span<long double> reste)
{
    const bool mitResten = reste.size() == xs.size();
    const bool mitExakten = exakteXs.size() == xs.size();
    // For a sum, a value counts at the scale of the largest value that
    // stands as it is, spread over the points: e^(-x^2) at 50 in a sum
    // over [-200; 200] lies some 10^(-1000) below what the sum shows, and
    // the few units the evaluator's e^(-2500) is off there cannot reach it.
    long double massstab = 0;
    if (summe) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (std::isfinite(xs[i]) && fehler[i] == 0 && std::isfinite(werte[i]) &&
                std::fabs(werte[i]) > massstab) {
                const long double ex = mitExakten ? std::fabs(gerundet(exakteXs[i] - binaerwert(xs[i]))) : 0;
                if (!unsicher(xs[i], ex, werte[i]))
                    massstab = std::fabs(werte[i]);
            }
        massstab /= static_cast<long double>(xs.size());
    }
    double arbeit = 0;
    bool alle = true;
    const bool mitSignum = std::any_of(programm_.begin(), programm_.end(), [](const Schritt& s) {
        return s.art == Art::funktion && static_cast<TKindOfFunction>(s.funktion) == TKindOfFunction::signum;
    });
    std::vector<long double> sgnNullBis;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // (a denominator the evaluator took as 0 within the rounding of
        // its data stays a gap: 1/sin(x) at the node pi)
        if (!std::isfinite(xs[i]) || fehler[i] != 0)
            continue;
        const long double ex = mitExakten ? std::fabs(gerundet(exakteXs[i] - binaerwert(xs[i]))) : 0;
        if (!unsicher(xs[i], ex, werte[i], massstab))
            continue;
        // A value the evaluator took as 0 stays 0 where the ball lies
        // within what the rounding of the point itself moves the value
        // by (sin(x) at the node pi, whose sine 5*10^(-20) is only the
        // rounding of pi), as the evaluator's zero rule has it; not where
        // the term cancels at a point it hardly depends on (sin(x)-x at
        // 10^(-9), whose slope is 5*10^(-19)). So does a value whose ball
        // still holds 0 at the second precision, some 2^(-250) below the
        // parts of the term (sin(x)^2+cos(x)^2-1), where sin(x)-x keeps
        // its value down to x near 10^(-40).
        long double nullBis = 0;
        if (werte[i] == 0) {
            const long double d = std::fabs(steigung(xs[i]));
            nullBis = nullRegel::schranke(d * std::fabs(xs[i]), 4) + d * ex;
        }
        // the same for the arguments of sgn
        sgnNullBis.clear();
        if (mitSignum) {
            steigung(xs[i], &sgnNullBis);
            for (long double& b : sgnNullBis) {
                const long double d = std::fabs(b);
                b = nullRegel::schranke(d * std::fabs(xs[i]), 4) + d * ex;
                if (!std::isfinite(b))
                    b = 0;
            }
        }
        long double r = 0;
        long double rest = 0;
        const int f = arbeit > kugelArbeitJeListe
                          ? -1
                          : kugelWert(mitExakten ? exakteXs[i] : binaerwert(xs[i]), r, arbeit, kugelArbeitJeListe,
                                      nullBis, werte[i] == 0, sgnNullBis, mitResten ? &rest : nullptr);
        if (f == -1) {
            // a value no ball bounds (or beyond the budget) is open
            fehler[i] = ungenauerWert;
            alle = false;
            continue;
        }
        if (f == 12)
            continue;
        fehler[i] = f;
        if (f == 0) {
            werte[i] = r;
            if (mitResten)
                reste[i] = rest;
        }
    }
    return alle;
}

namespace {

// The frames of the simplifier's walks (TSimpTermTree::arbeitsSchritte)
// one test whether a term is 0 everywhere may use: some 50 ms (a sum of
// four identities takes a few thousand).
constexpr std::uint64_t symbolischeArbeit = 500000;

// Whether the simplifier, with sin^2 + cos^2 = 1, cosh^2 - sinh^2 = 1,
// powers of sums and products multiplied out, takes t to the number 0.
bool vereinfachtNull(const std::string& text)
{
    TOption option;
    option.binomAufloesen = true;
    option.trigPythagorasAnwenden = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = true;
    TSimpTermTree s(text, option);
    s.build();
    if (!s.noError())
        return false;
    s.begrenztAusfuehren(symbolischeArbeit, [&s] { s.simplify(); });
    return s.noError() && s.root != nullptr && s.getterm(TZahlDarstellung::alsDezimalZahl) == "0";
}

// The points at which balls confirm the simplifier's 0, each up to the
// highest precision (a part of 10^(-100) beside numbers of size 1 shows at
// the third).
constexpr std::size_t stichproben = 16;

// the term reader's number of a value too small for the 80-bit range
constexpr int zuKleinFehler = 51;

} // namespace

bool TGenauerWert::ueberallNull(TTermTree& t, std::span<const long double> xs, std::span<long double> werte,
                                std::span<int> fehler)
{
    if (!mitFunktionen_)
        return false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (fehler[i] == zuKleinFehler)
            continue;
        if (fehler[i] != 0 || !std::isfinite(werte[i]) || (werte[i] != 0 && !unsicher(xs[i], 0, werte[i])))
            return false;
    }
    // The expansion first: it is exact and cheaper, and proves the
    // identities of double angles, sums of angles, logarithms of products
    // and roots of factors that the simplifier leaves. The simplifier
    // folds constants into 80-bit numbers (ln(2)+10^(-30)-ln(2) becomes
    // 0), so its 0 stands only where balls at a few of the points hold 0
    // too.
    // (over the interval of the points: a sign there may take a step,
    // arctan(1/x) = pi/2 - arctan(x) where x > 0)
    mpq_class von;
    mpq_class bis;
    bool mitStellen = false;
    for (const long double x : xs) {
        if (!std::isfinite(x))
            continue;
        const mpq_class q = binaerwert(x);
        if (!mitStellen || q < von)
            von = q;
        if (!mitStellen || q > bis)
            bis = q;
        mitStellen = true;
    }
    const bool bewiesen = mitStellen ? entwickeltNull(t, von, bis) : entwickeltNull(t);
    if (!bewiesen && !(vereinfachtNull(t.gettermstring(TZahlDarstellung::alsDezimalZahl)) &&
                                stichprobeNull(xs, fehler))) {
        // sign(u) and |u| are 0 exactly where u is: the simplifier, which
        // keeps sign(0) and abs(0) of a u it leaves apart, and the balls,
        // which tell no sign of a u that is 0, are asked about u
        // (sign(arctan(x)+arctan(1/x)-pi/2) as its argument)
        const TBinTreeNode* kern = t.root;
        while (kern != nullptr && t.kind(kern) == TKindOfToken::klammerauf && kern->left != nullptr &&
               (t.kindOfFunction(kern->left) == TKindOfFunction::signum ||
                t.kindOfFunction(kern->left) == TKindOfFunction::abs))
            kern = kern->right;
        if (kern == t.root || kern == nullptr || !vereinfachtNull(t.gettermstring(kern, TZahlDarstellung::alsDezimalZahl)))
            return false;
        std::unique_ptr<TGenauerWert> k(new TGenauerWert());
        k->mitFunktionen_ = true;
        const bool gelesen = k->lesenAb(t, kern, 0);
        t.resetError();
        if (!gelesen || k->programm_.empty() || k->programm_.size() > maxKugelSchritte)
            return false;
        k->teileMerken();
        if (!k->stichprobeNull(xs, fehler))
            return false;
    }
    std::fill(werte.begin(), werte.end(), 0.0L);
    std::fill(fehler.begin(), fehler.end(), 0);
    return true;
}

bool TGenauerWert::luecke(long double x)
{
    if (!std::isfinite(x))
        return false;
    long double y = 0;
    double arbeit = 0;
    const int f = mitFunktionen_ ? kugelWert(binaerwert(x), y, arbeit, kugelArbeitJeListe / stichproben)
                                 : exakt(binaerwert(x), false, y);
    // (not a value beyond the range, nor one too small for it)
    return f > 0 && f != ungenauerWert && f != 12 && f != zuKleinFehler;
}

bool TGenauerWert::kannLueckeHaben() const
{
    using F = TKindOfFunction;
    return std::any_of(programm_.begin(), programm_.end(), [](const Schritt& s) {
        switch (s.art) {
        case Art::geteilt:
        case Art::hoch: return true;
        case Art::potenz: return s.n < 0;
        case Art::funktion: return !ueberallDefiniert(static_cast<F>(s.funktion));
        default: return false;
        }
    });
}

bool TGenauerWert::polBewiesen(const mpq_class& x) const
{
    using F = TKindOfFunction;
    // a value known exactly as r + p*pi (bekannt), or exactly 0 (null)
    // without a known form (sin(pi*x) at a whole x)
    struct Form {
        bool bekannt = false;
        bool null = false;
        mpq_class r, p;
        bool istNull() const { return null || (bekannt && sgn(r) == 0 && sgn(p) == 0); }
    };
    auto ganz = [](const mpq_class& q) { return q.get_den() == 1; };
    auto bits = [](const mpq_class& q) {
        return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
    };
    // A form beyond this many bits is left unknown (x^400 at 10^12): the
    // proof stays within a few microseconds a node.
    constexpr std::size_t hoechstBits = 4096;
    std::vector<Form> stapel;
    for (const Schritt& s : programm_) {
        Form f;
        switch (s.art) {
        case Art::zahl:
            f.bekannt = true;
            f.r = s.q;
            break;
        case Art::variable:
            f.bekannt = true;
            f.r = x;
            break;
        case Art::pi:
            f.bekannt = true;
            f.p = 1;
            break;
        case Art::euler: break;
        case Art::potenz: {
            const Form a = stapel.back();
            stapel.pop_back();
            if (s.n < 0 && a.istNull())
                return true;
            if (a.istNull())
                f.null = true;
            else if (a.bekannt && sgn(a.p) == 0 &&
                     bits(a.r) * static_cast<std::size_t>(std::labs(s.n)) <= hoechstBits) {
                mpz_class z;
                mpz_class nn;
                mpz_pow_ui(z.get_mpz_t(), a.r.get_num_mpz_t(), static_cast<unsigned long>(std::labs(s.n)));
                mpz_pow_ui(nn.get_mpz_t(), a.r.get_den_mpz_t(), static_cast<unsigned long>(std::labs(s.n)));
                f.bekannt = true;
                f.r = s.n > 0 ? mpq_class(z, nn) : mpq_class(nn, z);
                f.r.canonicalize();
            }
            break;
        }
        case Art::exp: stapel.pop_back(); break;
        case Art::funktion: {
            const Form a = stapel.back();
            stapel.pop_back();
            const auto fk = static_cast<F>(s.funktion);
            if (a.bekannt && sgn(a.p) == 0) {
                // a rational argument: pi is no multiple of it but at 0
                if (bereichsFehler(fk, a.r) != 0 || (fk == F::cosecans && sgn(a.r) == 0))
                    return true;
                f.null = sgn(a.r) == 0 && (fk == F::sinus || fk == F::tangens || fk == F::abs || fk == F::sqrt ||
                                            fk == F::sqrt3 || fk == F::signum);
            } else if (a.bekannt && sgn(a.r) == 0) {
                // an angle p*pi: a multiple of pi, or an odd multiple of pi/2
                const bool vielfaches = ganz(a.p);
                const bool halbes = ganz(a.p - mpq_class(1, 2));
                if (((fk == F::tangens || fk == F::secans) && halbes) ||
                    ((fk == F::cotangens || fk == F::cosecans) && vielfaches))
                    return true;
                f.null = ((fk == F::sinus || fk == F::tangens) && vielfaches) || (fk == F::cosinus && halbes);
            } else if (a.istNull()) {
                if (fk == F::cotangens || fk == F::cosecans || fk == F::ln || fk == F::lg2 || fk == F::lg10)
                    return true;
                f.null = fk == F::sinus || fk == F::tangens || fk == F::abs || fk == F::sqrt || fk == F::sqrt3 ||
                         fk == F::signum;
            }
            break;
        }
        default: {
            const Form b = stapel.back();
            stapel.pop_back();
            const Form a = stapel.back();
            stapel.pop_back();
            switch (s.art) {
            case Art::plus:
            case Art::minus:
                if (a.bekannt && b.bekannt) {
                    f.bekannt = true;
                    const int v = s.art == Art::plus ? 1 : -1;
                    f.r = a.r + v * b.r;
                    f.p = a.p + v * b.p;
                } else if (a.istNull() && b.istNull()) {
                    f.null = true;
                }
                break;
            case Art::mal:
                // (a factor 0 makes the product 0 where the other factor
                // is defined; where it is not, the term is not either)
                if (a.istNull() || b.istNull())
                    f.null = true;
                else if (a.bekannt && b.bekannt && (sgn(a.p) == 0 || sgn(b.p) == 0)) {
                    f.bekannt = true;
                    f.r = a.r * b.r;
                    f.p = a.r * b.p + a.p * b.r;
                }
                break;
            case Art::geteilt:
                if (b.istNull())
                    return true;
                if (a.istNull())
                    f.null = true;
                else if (a.bekannt && b.bekannt && sgn(b.p) == 0) {
                    f.bekannt = true;
                    f.r = a.r / b.r;
                    f.p = a.p / b.r;
                }
                break;
            default:
                // a^b of any other exponent: 0 to a power below 0 only
                if (a.istNull() && b.bekannt && sgn(b.p) == 0 && sgn(b.r) < 0)
                    return true;
                break;
            }
            break;
        }
        }
        if (f.bekannt && bits(f.r) + bits(f.p) > hoechstBits)
            f.bekannt = false;
        stapel.push_back(std::move(f));
    }
    return false;
}

bool TGenauerWert::stichprobeNull(std::span<const long double> xs, std::span<const int> fehler)
{
    const std::size_t n = xs.size();
    const std::size_t proben = std::min<std::size_t>(n, stichproben);
    double arbeit = 0;
    for (std::size_t k = 0; k < proben; ++k) {
        const std::size_t i = proben == 1 ? 0 : k * (n - 1) / (proben - 1);
        if (fehler[i] != 0 || !std::isfinite(xs[i]))
            continue;
        long double y = 0;
        if (kugelWert(binaerwert(xs[i]), y, arbeit, kugelArbeitJeListe) != 0 || y != 0)
            return false;
    }
    return true;
}

bool TGenauerWert::pruefen(std::span<const long double> xs, std::span<long double> werte, std::span<int> fehler,
                           std::span<const mpq_class> exakteXs, bool summe, std::span<long double> reste)
{
    const bool mitResten = reste.size() == xs.size();
    if (mitResten)
        std::fill(reste.begin(), reste.end(), 0.0L);
    if (mitFunktionen_)
        return pruefenMitFunktionen(xs, werte, fehler, exakteXs, summe, reste);
    const bool mitExakten = exakteXs.size() == xs.size();
    std::vector<std::size_t> stellen;
    // the cost of each of their fractions
    std::vector<double> kostenJe;
    std::vector<std::size_t> offen;
    double kosten = 0;
    bool alle = true;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]) || (fehler[i] != 0 && fehler[i] != 6))
            continue;
        // the rounding of a point given exactly
        const long double ex = mitExakten ? std::fabs(gerundet(exakteXs[i] - binaerwert(xs[i]))) : 0;
        if (fehler[i] == 0 && !unsicher(xs[i], ex, werte[i]))
            continue;
        const double k = kosten <= aufwandJeListe ? kostenBei(mitExakten ? bitsVon(exakteXs[i]) : bitsBei(xs[i])) : 0;
        kosten += k;
        if (kosten <= aufwandJeListe) {
            stellen.push_back(i);
            kostenJe.push_back(k);
        } else if (fehler[i] == 0) {
            // beyond the budget of fractions, balls (a gap stays a gap)
            offen.push_back(i);
        }
    }
    for (std::size_t j = 0; j < stellen.size(); ++j) {
        const std::size_t i = stellen[j];
        const mpq_class x = mitExakten ? exakteXs[i] : binaerwert(xs[i]);
        long double r = 0;
        // A denominator the evaluator found 0 stays a gap where it is 0
        // with the data as the evaluator reads them: x is the typed 0,7
        // in 1/(x-0,7) (its rounded value, or exactly 0,7 as a row).
        if (fehler[i] == 6 && exakt(binaerwert(xs[i]), true, r) == 6)
            continue;
        // Where the fraction is dear (high powers far out), a ball whose
        // ends round to the same normal 80-bit number other than 0 gives
        // that number, the exact value rounded once, for far less; any
        // other ball leaves the point to the fraction. Neither the ball's
        // work (at most what the fraction would cost) nor its outcome
        // changes which points get exact values.
        long double rest = 0;
        if (fehler[i] == 0 && kostenJe[j] > kugelZuerstAb) {
            double arbeit = 0;
            if (kugelWert(x, r, arbeit, kostenJe[j], 0, false, {}, mitResten ? &rest : nullptr) == 0 && r != 0 &&
                std::isfinite(r) && std::fabs(r) >= LDBL_MIN) {
                werte[i] = r;
                if (mitResten)
                    reste[i] = rest;
                continue;
            }
        }
        const int f = exakt(x, false, r, mitResten ? &rest : nullptr);
        if (f == 12)
            continue;
        fehler[i] = f;
        if (f == 0) {
            werte[i] = r;
            if (mitResten)
                reste[i] = rest;
        }
    }
    // Balls cost far less than fractions where powers are high
    // (x^400-x^399+1/(x^2-2*10^12*x+10^24+1) far out); what they cannot
    // bound within their budget stays open.
    double arbeit = 0;
    for (const std::size_t i : offen) {
        long double r = 0;
        long double rest = 0;
        const int f = arbeit > kugelArbeitJeListe
                          ? -1
                          : kugelWert(mitExakten ? exakteXs[i] : binaerwert(xs[i]), r, arbeit, kugelArbeitJeListe, 0,
                                      false, {}, mitResten ? &rest : nullptr);
        if (f == -1) {
            fehler[i] = ungenauerWert;
            alle = false;
        } else if (f != 12) {
            fehler[i] = f;
            if (f == 0) {
                werte[i] = r;
                if (mitResten)
                    reste[i] = rest;
            }
        }
    }
    return alle;
}

namespace {

// The term's 80-bit values at the places and the evaluator's error number
// at each (0 where it has a value).
void achtzigBitWerte(TTermTree& t, std::span<const long double> xs, std::vector<long double>& ys,
                     std::vector<int>& fehler)
{
    ys.assign(xs.size(), 0);
    fehler.assign(xs.size(), 0);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        ys[i] = t.treeValue(xs[i]);
        fehler[i] = t.noError() ? 0 : t.termTreeError.number;
        t.resetError();
    }
}

} // namespace

bool genaueWerte(TTermTree& t, std::span<const long double> xs, std::vector<long double>& ys,
                 std::vector<int>& fehler, std::span<const mpq_class> exakteXs, bool summe)
{
    achtzigBitWerte(t, xs, ys, fehler);
    if (const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(t))
        return genau->ueberallNull(t, xs, ys, fehler) || genau->pruefen(xs, ys, fehler, exakteXs, summe);
    return true;
}

bool genaueKnotenWerte(TTermTree& t, std::span<const long double> xs, std::span<const mpq_class> knoten,
                       std::vector<long double>& ys, std::vector<int>& fehler, std::size_t& luecke)
{
    luecke = xs.size();
    achtzigBitWerte(t, xs, ys, fehler);
    const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(t);
    if (genau == nullptr)
        return true;
    const std::vector<long double> ys0 = ys;
    const std::vector<int> fehler0 = fehler;
    const bool alle = genau->ueberallNull(t, xs, ys, fehler) || genau->pruefen(xs, ys, fehler);
    for (std::size_t i = 0; i < xs.size() && knoten.size() == xs.size(); ++i) {
        const bool geprueft = fehler0[i] != 0 || !std::isfinite(ys0[i]) || fehler[i] != 0 || ys[i] != ys0[i];
        if (geprueft && genau->polBewiesen(knoten[i])) {
            luecke = i;
            break;
        }
    }
    return alle;
}
