// Cubic equations by Cardano's formulas, with the explanation of the
// method written as step lines.

#include "symbolic/rationalePolynome.h"
#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

namespace {

mpq_class alsBruchWert(const mpf_class& f)
{
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), f.get_mpf_t());
    return q;
}

// The real cube root; that of a negative v is -(|v|^(1/3)).
long double kubikwurzel(long double v)
{
    return v < 0 ? -std::pow(-v, 1.0L / 3) : std::pow(v, 1.0L / 3);
}

// p, q and r = (q/2)^2 + (p/3)^3 of the reduced cubic z^3 + p*z + q = 0,
// each exactly 0 where it vanishes: on typed coefficients computed exactly
// (and rounded once), so that (x-2000,1)^3 multiplied out has its triple
// root and a cubic with zeros near 10^(-5) keeps its tiny p and q; on
// inexact ones followed with the rounding they carry (core/nullRegel.h)
// and 0 within it. There is no bound of a fixed size.
struct TReduziert {
    long double p = 0;
    long double q = 0;
    long double r = 0;
};

TReduziert reduziert(long double a, long double b, long double c, long double d)
{
    const auto qa = loeserRegel::getippterWert(a);
    const auto qb = loeserRegel::getippterWert(b);
    const auto qc = loeserRegel::getippterWert(c);
    const auto qd = loeserRegel::getippterWert(d);
    if (qa && qb && qc && qd && *qa != 0) {
        const mpq_class& A = *qa;
        const mpq_class& B = *qb;
        const mpq_class p = (3 * A * *qc - B * B) / (3 * A * A);
        const mpq_class q = (2 * B * B * B - 9 * A * B * *qc + 27 * A * A * *qd) / (27 * A * A * A);
        const mpq_class r = q * q / 4 + p * p * p / 27;
        // r keeps its sign where its value lies below the 80-bit range
        long double rWert = gerundet(r);
        if (rWert == 0 && r != 0)
            rWert = exaktesVorzeichen(r) * std::numeric_limits<long double>::denorm_min();
        return {gerundet(p), gerundet(q), rWert};
    }
    using nullRegel::TFehler;
    const TFehler A = nullRegel::gerundet(a);
    const TFehler B = nullRegel::gerundet(b);
    const TFehler C = nullRegel::gerundet(c);
    const TFehler D = nullRegel::gerundet(d);
    const TFehler drei{3, 0};
    const TFehler P = C / A - B * B / (drei * A * A);
    const TFehler Q = (TFehler{2, 0} * B * B * B - TFehler{9, 0} * A * B * C +
                       TFehler{27, 0} * A * A * D) /
                      (TFehler{27, 0} * A * A * A);
    const TFehler R = Q * Q / TFehler{4, 0} + P * P * P / TFehler{27, 0};
    return {nullRegel::istNull(P) ? 0 : P.wert, nullRegel::istNull(Q) ? 0 : Q.wert,
            nullRegel::istNull(R) ? 0 : R.wert};
}

// A few Newton steps on a*x^3+b*x^2+c*x+d from the root x that Cardano's
// formulas gave: u-v loses digits where it nearly cancels (x^3+x-6*10^(-15)).
// A step is taken only while the value is not 0 within the rounding of the
// cubic's terms (core/nullRegel.h) and the step makes it smaller: beside a
// double root the slope is tiny, and a step from the rounding of the value
// would carry the root away from where the formulas put it. (The eight
// steps are a cap on work; the rounding decides when they stop.)
long double nachbessern(long double a, long double b, long double c, long double d, long double x)
{
    const auto f = [&](long double t) { return ((a * t + b) * t + c) * t + d; };
    const auto groesse = [&](long double t) {
        const long double u = std::fabs(t);
        return ((std::fabs(a) * u + std::fabs(b)) * u + std::fabs(c)) * u + std::fabs(d);
    };
    for (int i = 0; i < 8; ++i) {
        const long double y = f(x);
        const long double ys = (3 * a * x + 2 * b) * x + c;
        if (y == 0 || ys == 0 || !std::isfinite(ys) || nullRegel::istNull(y, groesse(x), 8))
            break;
        const long double neu = x - y / ys;
        if (!std::isfinite(neu) || std::fabs(f(neu)) >= std::fabs(y))
            break;
        x = neu;
    }
    return x;
}

// The degree of a polynomial read from the form of its term, without
// multiplying it out, with its leading coefficient: exact where the form
// shows it (a sum of parts of different degree, a product, a whole power),
// nullopt where it does not (a sum whose leading parts might cancel, a
// quotient by a variable term, a function, an inexact number). The
// polynomial 0 has the degree -1. A coefficient is kept only while it stays
// small; a larger one counts as known to be other than 0, which is all a
// product or a power needs of it.
struct TFormGrad {
    std::int64_t grad = -1;
    std::optional<mpq_class> fuehrend;
};

std::optional<TFormGrad> formGrad(TSolveTermTree& t, const TBinTreeNode* b, int tiefe)
{
    using K = TKindOfToken;
    // (bounds of this reading only: beyond them the term is multiplied out
    // as before and its degree read from the result)
    constexpr std::int64_t groessterGrad = 1000000000;
    constexpr std::int64_t groessterExponent = 1000000;
    constexpr int gehalteneExponenten = 64;
    if (b == nullptr || tiefe > TTermTree::maxTermTiefe)
        return std::nullopt;
    const K art = t.kind(b);
    if (art == K::variable)
        return TFormGrad{1, mpq_class(1)};
    if (b->left == nullptr || b->right == nullptr || t.varCount(b) == 0) {
        const std::optional<mpq_class> w = rationalesPolynom::zahlWert(t, b);
        if (!w)
            return std::nullopt;
        return sgn(*w) == 0 ? TFormGrad{} : TFormGrad{0, *w};
    }
    const std::optional<TFormGrad> a = formGrad(t, b->left, tiefe + 1);
    if (!a)
        return std::nullopt;
    switch (art) {
    case K::plus:
    case K::minus: {
        std::optional<TFormGrad> c = formGrad(t, b->right, tiefe + 1);
        if (!c)
            return std::nullopt;
        if (art == K::minus && c->fuehrend)
            c->fuehrend = -*c->fuehrend;
        if (a->grad != c->grad)
            return a->grad > c->grad ? a : c;
        if (!a->fuehrend || !c->fuehrend)
            return std::nullopt;
        const mpq_class summe = *a->fuehrend + *c->fuehrend;
        if (sgn(summe) == 0)
            return std::nullopt;
        return TFormGrad{a->grad, summe};
    }
    case K::mal: {
        const std::optional<TFormGrad> c = formGrad(t, b->right, tiefe + 1);
        if (!c)
            return std::nullopt;
        if (a->grad < 0 || c->grad < 0)
            return TFormGrad{};
        if (a->grad + c->grad > groessterGrad)
            return std::nullopt;
        TFormGrad p{a->grad + c->grad, std::nullopt};
        if (a->fuehrend && c->fuehrend)
            p.fuehrend = *a->fuehrend * *c->fuehrend;
        return p;
    }
    case K::geteilt: {
        const std::optional<mpq_class> n = rationalesPolynom::zahlWert(t, b->right);
        if (!n || sgn(*n) == 0)
            return std::nullopt;
        TFormGrad q = *a;
        if (q.fuehrend)
            q.fuehrend = *q.fuehrend / *n;
        return q;
    }
    case K::hoch: {
        const std::optional<mpq_class> e = rationalesPolynom::zahlWert(t, b->right);
        if (!e || e->get_den() != 1 || sgn(*e) < 0 || *e > groessterExponent)
            return std::nullopt;
        const std::int64_t n = e->get_num().get_si();
        if (n == 0 || a->grad < 0)
            return std::nullopt;
        if (a->grad > groessterGrad / n)
            return std::nullopt;
        TFormGrad p{a->grad * n, std::nullopt};
        if (a->fuehrend && (n <= gehalteneExponenten || abs(*a->fuehrend) == 1)) {
            if (abs(*a->fuehrend) == 1) {
                p.fuehrend = n % 2 == 0 ? mpq_class(1) : *a->fuehrend;
                return p;
            }
            mpq_class f = 1;
            for (std::int64_t i = 0; i < n; ++i)
                f *= *a->fuehrend;
            p.fuehrend = f;
        }
        return p;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void TSolveTermTree::kubischLoesen(TBinTreeNode*& t, int& grad, TListe*& loesungen)
{
    grad = 0;
    genaueLoesungen.clear();
    // A term whose form shows a degree above 3 is not multiplied out to
    // read it: (x+1)^(2^10) has 1025 terms.
    if (const std::optional<TFormGrad> g = formGrad(*this, t, 0); g && g->grad > 3) {
        grad = static_cast<int>(std::min<std::int64_t>(g->grad, std::numeric_limits<int>::max()));
        return;
    }
    std::unique_ptr<TBinTreeNode> variable;
    koeffArray k;
    if (!koeffizientenBestimmen(t, variable, k, grad) || grad != 3)
        return;
    if (const auto genau = langeKoeffizienten(t, {k[0], k[1], k[2], k[3]}))
        if (cardanoGenau(*genau, true, loesungen))
            return;
    cardano(t, k[3], k[2], k[1], k[0], true, loesungen);
}

namespace {

constexpr unsigned long cardanoBits = 256;

// The sign of the monic cubic x^3 + B*x^2 + C*x + D at x (at cardanoBits).
int kubikVorzeichen(const mpf_class& B, const mpf_class& C, const mpf_class& D, const mpf_class& x)
{
    mpf_class y(x + B, cardanoBits);
    y = y * x + C;
    y = y * x + D;
    return sgn(y);
}

// The root of the cubic in [lo; hi], whose ends have the signs sLo and sHi
// (opposite, not 0), by halving the interval until its width lies far
// below the 64 bits of the result. (The 4000 halvings are a cap on work
// only: from a bound of 10^4000 down to 2^(-120) of the root's size.)
std::optional<mpq_class> wurzelImIntervall(const mpf_class& B, const mpf_class& C, const mpf_class& D,
                                           mpf_class lo, mpf_class hi, int sLo)
{
    // 0 is either the root (D = 0) or splits the interval where it lies in it
    if (sgn(lo) < 0 && sgn(hi) > 0) {
        if (sgn(D) == 0)
            return mpq_class(0);
        if (sgn(D) == sLo)
            lo = 0;
        else
            hi = 0;
    }
    for (int i = 0; i < 4000; ++i) {
        mpf_class mitte((lo + hi) / 2, cardanoBits);
        const int s = kubikVorzeichen(B, C, D, mitte);
        if (s == 0)
            return alsBruchWert(mitte);
        if (s == sLo)
            lo = mitte;
        else
            hi = mitte;
        mpf_class breite(hi - lo, cardanoBits);
        mpf_class groesse(std::max(abs(lo), abs(hi)), cardanoBits);
        mpf_div_2exp(groesse.get_mpf_t(), groesse.get_mpf_t(), 120);
        if (breite <= groesse)
            return alsBruchWert(mpf_class((lo + hi) / 2, cardanoBits));
    }
    return std::nullopt;
}

// x exactly where it lies so near a rational root of the cubic k (exact
// coefficients, constant first) that it is that root: a rational root of
// the cubic with whole coefficients a3*x^3+...+a0 is some p/a3 with a whole p,
// the nearest of which to x is tried exactly. (A root known to 120 bits
// finds p while |x*a3| stays below 2^118; beyond, none is found and the
// root stays inexact.)
std::optional<mpq_class> rationaleWurzel(const std::vector<mpq_class>& k, const mpq_class& x)
{
    mpz_class nenner = 1;
    for (const mpq_class& c : k)
        mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), c.get_den_mpz_t());
    const mpz_class a3 = abs(mpq_class(k[3] * nenner).get_num());
    const mpq_class y = x * a3;
    mpz_class p;
    const mpz_class doppelt = 2 * y.get_num() + y.get_den();
    const mpz_class zwei = 2 * y.get_den();
    mpz_fdiv_q(p.get_mpz_t(), doppelt.get_mpz_t(), zwei.get_mpz_t());
    mpq_class kandidat(p, a3);
    kandidat.canonicalize();
    const mpq_class wert = ((k[3] * kandidat + k[2]) * kandidat + k[1]) * kandidat + k[0];
    if (sgn(wert) != 0)
        return std::nullopt;
    return kandidat;
}

} // namespace

namespace {

// The worked lines of Cardano's formulas, with the coefficients a, b, c, d
// and the reduced form's p and q as they are shown.
template <class Zeile>
void cardanoZeilen(Zeile&& zeile, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& p, const std::string& q)
{
    zeile("Um die Formeln von Cardano anwenden zu können, muss die Gleichung");
    zeile("auf die Form ax^3+bx^2+cx+d=0 gebracht werden.");
    zeile("Es gilt a=" + a + ", b=" + b + ", c=" + c + ", d=" + d);
    zeile("Mit der Substitution x=z-b/(3a) fällt das quadratische Glied weg.");
    zeile("Dadurch ergibt sich die reduzierte kubische Gleichung z^3+pz+q=0");
    zeile("mit p=" + p + " und q=" + q + ".");
    zeile("Mit r=(q/2)^2+(p/3)^3,");
    zeile("u=(-q/2+sqrt(r))^(1/3) und v=(q/2+sqrt(r))^(1/3)");
    zeile("ergibt sich die Lösung z=u-v für r>0.");
    zeile("Ist r=0, so ist z1=-2*(q/2)^(1/3) und z2=(q/2)^(1/3),");
    zeile("wobei z2 doppelt vorkommt.");
    zeile("Die Lösungen x der Gleichung erhält man aus x=z-b/(3a).");
    zeile("Der Fall r<0 führt auf drei verschiedene Lösungen,");
    zeile("was hier nicht erläutert wird, da dazu komplexe Zahlen benötigt werden.");
}

} // namespace

bool TSolveTermTree::cardanoGenau(const std::vector<mpq_class>& k, bool doppelteAusgeben,
                                  TListe*& loesungsliste,
                                  std::vector<std::pair<mpq_class, bool>>* genau)
{
    if (k.size() != 4 || sgn(k[3]) == 0)
        return false;
    const mpq_class& A = k[3];
    const mpq_class& Bq = k[2];
    const mpq_class& Cq = k[1];
    const mpq_class& Dq = k[0];
    const mpq_class p = (3 * A * Cq - Bq * Bq) / (3 * A * A);
    const mpq_class q = (2 * Bq * Bq * Bq - 9 * A * Bq * Cq + 27 * A * A * Dq) / (27 * A * A * A);
    const mpq_class r = q * q / 4 + p * p * p / 27;
    const mpq_class s = Bq / (3 * A);
    // the roots x, greatest multiplicity written as often as it counts;
    // exakt: whether they are the roots themselves (rational) or values to
    // far more digits than 80 bits hold
    std::vector<mpq_class> wurzeln;
    std::vector<bool> exakt;
    if (sgn(r) == 0) {
        // z^3 + p*z + q with a double root: z1 = 3q/p, z2 = -3q/(2p)
        // (the triple root 0 where p = q = 0), all rational
        if (sgn(p) == 0) {
            wurzeln.assign(doppelteAusgeben ? 3 : 1, mpq_class(-s));
        } else {
            wurzeln.push_back(3 * q / p - s);
            wurzeln.push_back(-3 * q / (2 * p) - s);
            if (doppelteAusgeben)
                wurzeln.push_back(wurzeln.back());
        }
    } else {
        // the roots of the monic cubic, separated by the points of slope 0
        const mpq_class Bm = Bq / A;
        const mpq_class Cm = Cq / A;
        const mpq_class Dm = Dq / A;
        const mpf_class B(Bm, cardanoBits);
        const mpf_class C(Cm, cardanoBits);
        const mpf_class D(Dm, cardanoBits);
        const mpq_class schranke = 1 + std::max({mpq_class(abs(Bm)), mpq_class(abs(Cm)), mpq_class(abs(Dm))});
        std::vector<mpf_class> stellen{mpf_class(-schranke, cardanoBits)};
        const mpq_class steigungsD = Bm * Bm - 3 * Cm;
        if (sgn(steigungsD) > 0) {
            mpf_class w(steigungsD, cardanoBits);
            w = sqrt(w);
            stellen.push_back(mpf_class((-B - w) / 3, cardanoBits));
            stellen.push_back(mpf_class((-B + w) / 3, cardanoBits));
        }
        stellen.push_back(mpf_class(schranke, cardanoBits));
        for (std::size_t i = 0; i + 1 < stellen.size(); ++i) {
            const int sLo = kubikVorzeichen(B, C, D, stellen[i]);
            const int sHi = kubikVorzeichen(B, C, D, stellen[i + 1]);
            if (sLo == 0 || sHi == 0 || sLo == sHi)
                continue;
            const std::optional<mpq_class> x = wurzelImIntervall(B, C, D, stellen[i], stellen[i + 1], sLo);
            if (!x)
                return false;
            const std::optional<mpq_class> rational = rationaleWurzel(k, *x);
            wurzeln.push_back(rational ? *rational : *x);
            exakt.push_back(rational.has_value());
        }
        // r < 0: three distinct real roots, r > 0: one
        if (wurzeln.size() != (sgn(r) < 0 ? 3U : 1U))
            return false;
    }
    auto text = [](const mpq_class& w) {
        return genauerZahlText(TZahlDarstellung::alsDezimalZahl, w, true);
    };
    cardanoZeilen([this](const std::string& z) { zeile(z); }, text(A), text(Bq), text(Cq), text(Dq), text(p),
                  text(q));
    zeile(sgn(r) == 0 ? std::string("Im vorliegenden Fall gilt r=0")
                      : "Im vorliegenden Fall gilt r=" + text(r));
    // (where r = 0 every root is rational)
    exakt.resize(wurzeln.size(), true);
    loesungsliste = new TListe();
    for (std::size_t i = 0; i < wurzeln.size(); ++i) {
        const long double x = genaueLoesungMerken(wurzeln[i], exakt[i]);
        auto* e = new TExtended(x, loesungsToleranzBei(x));
        if (!loesungsliste->insert(e)) {
            delete e;
            continue;
        }
        // (the rational roots are exact, the others values to far more
        // digits than 80 bits hold)
        if (genau != nullptr)
            genau->emplace_back(wurzeln[i], exakt[i]);
    }
    return true;
}

void TSolveTermTree::cardano(const TBinTreeNode* /*t*/, long double a, long double b,
                             long double c, long double d, bool doppelteAusgeben,
                             TListe*& loesungsliste)
{
    loesungsliste = new TListe();
    const TReduziert reduziertWerte = reduziert(a, b, c, d);
    const long double p = reduziertWerte.p;
    const long double q = reduziertWerte.q;
    cardanoZeilen([this](const std::string& z) { zeile(z); }, floatToDezimalStr(a), floatToDezimalStr(b),
                  floatToDezimalStr(c), floatToDezimalStr(d), floatToDezimalStr(p), floatToDezimalStr(q));

    const long double r = reduziertWerte.r;
    const long double s = b / (3 * a);
    auto speichern = [&](long double z) {
        const long double w = nachbessern(a, b, c, d, z - s);
        auto* x = new TExtended(w, loesungsToleranzBei(w));
        if (!loesungsliste->insert(x))
            delete x;
    };
    // (r, p and q are 0 already where they vanish, see reduziert;
    // the sign alone decides, at every scale)
    switch (r < 0 ? -1 : r > 0 ? 1 : 0) {
    case -1: {
        // r < 0 needs p < 0; the cosine's argument is kept inside [-1; 1]
        // against rounding.
        const long double argument =
            std::clamp(-q / 2 * std::sqrt(-27 / std::pow(p, 3.0L)), -1.0L, 1.0L);
        const long double phi = std::acos(argument);
        const long double rho = 2 * std::sqrt(-p / 3);
        for (int k = 1; k <= 3; ++k)
            speichern(rho * std::cos((phi + 2 * std::numbers::pi_v<long double> * k) / 3));
        zeile("Im vorliegenden Fall gilt r=" + floatToDezimalStr(r));
        break;
    }
    case 1: {
        const long double u = kubikwurzel(-q / 2 + std::sqrt(r));
        const long double v = kubikwurzel(q / 2 + std::sqrt(r));
        speichern(u - v);
        zeile("Im vorliegenden Fall gilt r=" + floatToDezimalStr(r));
        break;
    }
    default: {
        const long double z1 = -2 * kubikwurzel(q / 2);
        const long double z2 = kubikwurzel(q / 2);
        speichern(z1);
        if (z1 != z2)
            speichern(z2);
        if (doppelteAusgeben) {
            speichern(z2);
            if (q == 0)
                speichern(z2);
        }
        zeile("Im vorliegenden Fall gilt r=0");
        break;
    }
    }
}
