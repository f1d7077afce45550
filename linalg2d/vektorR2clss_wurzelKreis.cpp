// TEuklidGeoR2: circles whose centre has a square root in it.
//
// The circle of a given radius r on the chord K1K2 has its centre at
// M + sqrt(t) * (-ky; kx), M the chord's midpoint, k = K2 - K1 and
// t = (r^2 - |k|^2 / 4) / |k|^2. On typed data M, k and t are rational, so
// every square distance from the centre is a + b sqrt(t) with rationals a,
// b, whose sign is decided exactly; the values shown are formed so that
// they do not cancel and rounded once. Two such circles (or one and a
// circle with an exact centre) are numbers in sqrt(t1), sqrt(t2) and the
// roots of the squared radii (core/wurzelZahl.h): the square of the centre
// distance against (r1 -+ r2)^2 decides their position.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <optional>

namespace {

constexpr mp_bitcnt_t bits = 256;

mpf_class wurzel(const mpq_class& q)
{
    mpf_class w(q, bits);
    return sgn(q) > 0 ? mpf_class(sqrt(w)) : mpf_class(0, bits);
}

long double gerundetAus(const mpf_class& x)
{
    return gerundet(mpq_class(x));
}

}  // namespace

namespace {

constexpr mp_bitcnt_t genau = 512;

// The root of a square that is rational, or the root of the radicand i.
TWurzelZahl radius(const std::vector<mpq_class>& p, std::size_t i)
{
    const TEuklidGeoR2::TZahl w = TEuklidGeoR2::wurzelGerundet(p[i]);
    return w.q ? TWurzelZahl(p, *w.q) : TWurzelZahl::wurzel(p, i);
}

// a + b sqrt(t_i) as a number with the radicands p.
TWurzelZahl mitWurzel(const std::vector<mpq_class>& p, std::size_t i, const mpq_class& a, const mpq_class& b)
{
    TWurzelZahl x(p, a);
    x.koeffizient(std::size_t{1} << i) = b;
    return x;
}

mpf_class wertVon(const TWurzelZahl& x)
{
    return x.wert(genau);
}

long double gerundetAus512(const mpf_class& x)
{
    return gerundet(mpq_class(x));
}

// P + Q sqrt(N) for numbers P, Q and N >= 0, formed so that it does not
// cancel: for opposite signs as (P^2 - Q^2 N) / (P - Q sqrt(N)).
mpf_class summeMitWurzelAus(const TWurzelZahl& p, const TWurzelZahl& q, const TWurzelZahl& n)
{
    const int sp = p.vorzeichen(), sq = n.vorzeichen() > 0 ? q.vorzeichen() : 0;
    mpf_class w(wertVon(n), genau);
    w = sgn(w) > 0 ? mpf_class(sqrt(w), genau) : mpf_class(0, genau);
    if (sq == 0)
        return wertVon(p);
    mpf_class s(wertVon(q), genau);
    s *= w;
    if (sp == sq || sp == 0) {
        if (sp != 0)
            s += wertVon(p);
        return s;
    }
    mpf_class z(wertVon(p * p - q * q * n), genau);
    mpf_class nenner(wertVon(p), genau);
    nenner -= s;
    z /= nenner;
    return z;
}

}  // namespace

mpf_class TEuklidGeoR2::summeMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p)
{
    return wertMitWurzel(a, b, p, bits);
}

std::optional<TEuklidGeoR2::TWurzelKreis> TEuklidGeoR2::wurzelKreis(const TKreisR2& kreis) const
{
    auto r2 = radiusQuadrat(kreis);
    if (!r2)
        return std::nullopt;
    const TVektorR2& m = kreis.mittelpunkt;
    if (const auto pm = punktExakt(m))
        return TWurzelKreis{pm->x, 0, pm->y, 0, 0, std::move(*r2)};
    auto ax = exaktWert(kreis.exakt, 2, m.x);
    auto bx = ax ? exaktWert(kreis.exakt, 3, m.x) : std::nullopt;
    auto ay = bx ? exaktWert(kreis.exakt, 4, m.y) : std::nullopt;
    auto by = ay ? exaktWert(kreis.exakt, 5, m.y) : std::nullopt;
    auto t = by ? exaktWert(kreis.exakt, 6, kreis.radius) : std::nullopt;
    if (!t)
        return std::nullopt;
    return TWurzelKreis{std::move(*ax), std::move(*bx), std::move(*ay), std::move(*by), std::move(*t),
                        std::move(*r2)};
}

namespace {

// |p - c|^2 = a + b sqrt(t) for the exact point p and the centre c of k.
struct TQuadratMitWurzel {
    mpq_class a, b;
};

TQuadratMitWurzel abstandsQuadrat(const TEuklidGeoR2::TPunktExakt& p, const TEuklidGeoR2::TWurzelKreis& k)
{
    const mpq_class wx = p.x - k.ax, wy = p.y - k.ay;
    return {wx * wx + wy * wy + k.t * (k.bx * k.bx + k.by * k.by), -2 * (wx * k.bx + wy * k.by)};
}

}  // namespace

int TEuklidGeoR2::punktKreisVergleich(const TVektorR2& p, const TKreisR2& kreis) const
{
    const auto ep = punktExakt(p);
    const auto k = ep ? wurzelKreis(kreis) : std::nullopt;
    if (!k)
        return abstandVergleich(p, kreis.mittelpunkt, radiusZahl(kreis));
    const TQuadratMitWurzel q = abstandsQuadrat(*ep, *k);
    return vorzeichenMitWurzel(q.a - k->r2, q.b, k->t);
}

std::optional<TPunktePaarR2> TEuklidGeoR2::punktKreisMitWurzel(const TVektorR2& p, const TKreisR2& kreis,
                                                               long double& abstand) const
{
    const auto ep = punktExakt(p);
    const auto k = ep ? wurzelKreis(kreis) : std::nullopt;
    if (!k || sgn(k->t) == 0)
        return std::nullopt;
    const TQuadratMitWurzel q = abstandsQuadrat(*ep, *k);
    // |p - c| - r = (|p - c|^2 - r^2) / (|p - c| + r)
    const mpf_class d = sqrt(summeMitWurzel(q.a, q.b, k->t));
    const mpf_class r = wurzel(k->r2);
    mpf_class differenz = summeMitWurzel(q.a - k->r2, q.b, k->t);
    differenz /= d + r;
    abstand = std::fabs(gerundetAus(differenz));
    if (sgn(d) == 0)
        return std::nullopt;
    // the point of the circle towards p: p - (p - c) (|p - c| - r) / |p - c|
    const mpf_class f = differenz / d;
    const mpf_class vx = summeMitWurzel(ep->x - k->ax, -k->bx, k->t);
    const mpf_class vy = summeMitWurzel(ep->y - k->ay, -k->by, k->t);
    const mpf_class ax = mpf_class(ep->x, bits) - vx * f, ay = mpf_class(ep->y, bits) - vy * f;
    return TPunktePaarR2{{gerundetAus(ax), gerundetAus(ay)}, p};
}

std::optional<TEuklidGeoR2::TGeradeKreisMitWurzel> TEuklidGeoR2::geradeKreisMitWurzel(const TGeradeR2& gerade,
                                                                                   const TKreisR2& kreis) const
{
    const auto eo = punktExakt(gerade.ortsVektor);
    const auto ed = eo ? punktExakt(gerade.richtungsVektor) : std::nullopt;
    const auto k = ed ? wurzelKreis(kreis) : std::nullopt;
    if (!k || sgn(k->t) == 0)
        return std::nullopt;
    const mpq_class dd = ed->x * ed->x + ed->y * ed->y;
    if (sgn(dd) == 0)
        return std::nullopt;
    // d x (c - o) = kappa + lambda sqrt(t); the line meets the circle where
    // r^2 |d|^2 - (kappa + lambda sqrt(t))^2 >= 0
    const mpq_class kappa = ed->x * (k->ay - eo->y) - ed->y * (k->ax - eo->x);
    const mpq_class lambda = ed->x * k->by - ed->y * k->bx;
    const mpq_class a = k->r2 * dd - kappa * kappa - lambda * lambda * k->t, b = -2 * kappa * lambda;
    TGeradeKreisMitWurzel g;
    g.vorzeichen = vorzeichenMitWurzel(a, b, k->t);
    // the foot of the perpendicular from c: o + s d, s = (c - o) * d / |d|^2
    const mpf_class s = summeMitWurzel((k->ax - eo->x) * ed->x + (k->ay - eo->y) * ed->y,
                                       k->bx * ed->x + k->by * ed->y, k->t) /
                        mpf_class(dd, bits);
    const mpf_class fx = mpf_class(eo->x, bits) + s * mpf_class(ed->x, bits);
    const mpf_class fy = mpf_class(eo->y, bits) + s * mpf_class(ed->y, bits);
    g.fusspunkt = {gerundetAus(fx), gerundetAus(fy)};
    if (g.vorzeichen >= 0) {
        // the common points f +- d sqrt(disc) / |d|^2, disc = a + b sqrt(t)
        // the discriminant formed without cancelling
        const mpf_class disc = g.vorzeichen > 0 ? summeMitWurzel(a, b, k->t) : mpf_class(0, bits);
        const mpf_class u = mpf_class(sqrt(disc)) / mpf_class(dd, bits);
        const mpf_class ux = u * mpf_class(ed->x, bits), uy = u * mpf_class(ed->y, bits);
        g.schnitt = {{gerundetAus(fx + ux), gerundetAus(fy + uy)}, {gerundetAus(fx - ux), gerundetAus(fy - uy)}};
        // the vectors from the centre to them, (f - c) +- d sqrt(disc) / |d|^2
        // with f - c = (kappa + lambda sqrt(t)) (dy; -dx) / |d|^2, each
        // component one sum with a root formed without cancelling
        const std::vector<mpq_class> p{k->t};
        const TWurzelZahl kreuz = mitWurzel(p, 0, kappa, lambda);
        TWurzelZahl n = mitWurzel(p, 0, a, b);
        if (g.vorzeichen == 0)
            n = TWurzelZahl(p);
        const mpf_class nenner(dd, genau);
        const auto radius = [&](int s) -> TVektorR2 {
            const mpq_class f = s;
            return {gerundetAus512(summeMitWurzelAus(kreuz * ed->y, TWurzelZahl(p, f * ed->x), n) / nenner),
                    gerundetAus512(summeMitWurzelAus(kreuz * mpq_class(-ed->x), TWurzelZahl(p, f * ed->y), n) / nenner)};
        };
        g.radien = {radius(1), radius(-1)};
        return g;
    }
    // the gap |kappa + lambda sqrt(t)| / |d| - r, as
    // ((kappa + lambda sqrt(t))^2 - r^2 |d|^2) / (|d| (|kappa + lambda sqrt(t)| + r |d|))
    const mpf_class betragD = wurzel(dd), r = wurzel(k->r2);
    const mpf_class kreuz = abs(summeMitWurzel(kappa, lambda, k->t));
    mpf_class luecke = -summeMitWurzel(a, b, k->t);
    luecke /= betragD * (kreuz + r * betragD);
    g.abstand = gerundetAus(luecke);
    // the point of the circle nearest the line: c + r (f - c) / |f - c|,
    // |f - c| = |kappa + lambda sqrt(t)| / |d|
    const mpf_class cx = summeMitWurzel(k->ax, k->bx, k->t), cy = summeMitWurzel(k->ay, k->by, k->t);
    const mpf_class faktor = r * betragD / kreuz;
    g.kreisPunkt = {gerundetAus(cx + (fx - cx) * faktor), gerundetAus(cy + (fy - cy) * faktor)};
    return g;
}

// ---- two circles, one of them (or both) on a chord --------------------------


std::optional<TEuklidGeoR2::TZweiWurzelKreise> TEuklidGeoR2::zweiWurzelKreise(const TKreisR2& kreis1,
                                                                            const TKreisR2& kreis2) const
{
    const auto k1 = wurzelKreis(kreis1);
    const auto k2 = k1 ? wurzelKreis(kreis2) : std::nullopt;
    if (!k2 || (sgn(k1->t) == 0 && sgn(k2->t) == 0))
        return std::nullopt;
    const std::vector<mpq_class> p{k1->t, k2->t, k1->r2, k2->r2};
    TZweiWurzelKreise w{mitWurzel(p, 0, k1->ax, k1->bx), mitWurzel(p, 0, k1->ay, k1->by),
                        mitWurzel(p, 1, k2->ax, k2->bx), mitWurzel(p, 1, k2->ay, k2->by),
                        radius(p, 2), radius(p, 3), TWurzelZahl(p), TWurzelZahl(p), TWurzelZahl(p),
                        k1->r2, k2->r2};
    w.dx = w.m2x - w.m1x;
    w.dy = w.m2y - w.m1y;
    w.d2 = w.dx * w.dx + w.dy * w.dy;
    const TWurzelZahl rr = w.r1 * w.r2 * mpq_class(2);
    const TWurzelZahl rest = w.d2 - w.q1 - w.q2;
    w.zumUnterschied = (rest + rr).vorzeichen();
    w.zurSumme = (rest - rr).vorzeichen();
    return w;
}

TPunktePaarR2 TEuklidGeoR2::wurzelKreisPunkte(const TZweiWurzelKreise& w, TLageZweiKreise lage,
                                              long double& abstand)
{
    abstand = 0;
    using L = TLageZweiKreise;
    const mpf_class r1 = wertVon(w.r1), r2 = wertVon(w.r2);
    const mpf_class m1x = wertVon(w.m1x), m1y = wertVon(w.m1y), m2x = wertVon(w.m2x), m2y = wertVon(w.m2y);
    // |r1 - r2| = |q1 - q2| / (r1 + r2)
    mpf_class unterschied(mpq_class(abs(w.q1 - w.q2)), genau);
    unterschied /= r1 + r2;
    const auto punkt = [](const mpf_class& x, const mpf_class& y) -> TVektorR2 {
        return {gerundetAus512(x), gerundetAus512(y)};
    };
    switch (lage) {
    case L::identisch: return {};
    case L::konzentrisch:
        abstand = gerundetAus512(unterschied);
        return {punkt(m1x + r1, m1y), punkt(m2x + r2, m2y)};
    case L::beruehrenSichAussen:
    case L::beruehrenSichInnen: {
        // (r2 m1 + r1 m2) / (r1 + r2) outside, (r1 m2 - r2 m1) / (r1 - r2)
        // inside: the contact point without the centre distance in it
        const bool aussen = lage == L::beruehrenSichAussen;
        const TWurzelZahl nenner = aussen ? w.r1 + w.r2 : w.r1 - w.r2;
        const TWurzelZahl x = aussen ? w.r2 * w.m1x + w.r1 * w.m2x : w.r1 * w.m2x - w.r2 * w.m1x;
        const TWurzelZahl y = aussen ? w.r2 * w.m1y + w.r1 * w.m2y : w.r1 * w.m2y - w.r2 * w.m1y;
        const mpf_class n = wertVon(nenner);
        const TVektorR2 b = punkt(wertVon(x) / n, wertVon(y) / n);
        return {b, b};
    }
    default: break;
    }
    const mpf_class d = sqrt(wertVon(w.d2));
    const mpf_class vx = wertVon(w.dx) / d, vy = wertVon(w.dy) / d;
    if (lage == L::liegenAuseinander) {
        // d - r1 - r2 = (d^2 - (r1 + r2)^2) / (d + r1 + r2)
        const TWurzelZahl z = w.d2 - (w.r1 + w.r2) * (w.r1 + w.r2);
        abstand = gerundetAus512(wertVon(z) / (d + r1 + r2));
        return {punkt(m1x + r1 * vx, m1y + r1 * vy), punkt(m2x - r2 * vx, m2y - r2 * vy)};
    }
    // one inside the other: |r1 - r2| - d = ((r1 - r2)^2 - d^2) / (|r1 - r2| + d),
    // the points towards the smaller circle's centre seen from the larger one
    const TWurzelZahl z = (w.r1 - w.r2) * (w.r1 - w.r2) - w.d2;
    abstand = gerundetAus512(wertVon(z) / (unterschied + d));
    const mpf_class f = w.q1 > w.q2 ? mpf_class(1, genau) : mpf_class(-1, genau);
    return {punkt(m1x + f * r1 * vx, m1y + f * r1 * vy), punkt(m2x + f * r2 * vx, m2y + f * r2 * vy)};
}

TPunktePaarR2 TEuklidGeoR2::wurzelKreisSchnitt(const TZweiWurzelKreise& w, const TPunktePaarR2& naeherung)
{
    // m1 + (A (m2 - m1) +- sqrt(N) (m2 - m1)^perp) / (2 d^2) with
    // A = d^2 + r1^2 - r2^2 and N = 4 d^2 r1^2 - A^2, each coordinate as
    // (P + Q sqrt(N)) / (2 d^2) with P = 2 d^2 m1 + A (m2 - m1)
    const TWurzelZahl a = w.d2 + w.q1 - w.q2;
    const TWurzelZahl n = w.d2 * (4 * w.q1) - a * a;
    const TWurzelZahl px = w.d2 * w.m1x * mpq_class(2) + a * w.dx;
    const TWurzelZahl py = w.d2 * w.m1y * mpq_class(2) + a * w.dy;
    const mpf_class nenner = wertVon(w.d2 * mpq_class(2));
    const auto punkt = [&](int s) -> TVektorR2 {
        const mpq_class f = s;
        return {gerundetAus512(summeMitWurzelAus(px, -w.dy * f, n) / nenner),
                gerundetAus512(summeMitWurzelAus(py, w.dx * f, n) / nenner)};
    };
    const TVektorR2 s1 = punkt(1), s2 = punkt(-1);
    const auto naehe = [](const TVektorR2& u, const TVektorR2& v) {
        return std::fabs(u.x - v.x) + std::fabs(u.y - v.y);
    };
    if (naehe(s1, naeherung.punkt1) + naehe(s2, naeherung.punkt2) <=
        naehe(s1, naeherung.punkt2) + naehe(s2, naeherung.punkt1))
        return {s1, s2};
    return {s2, s1};
}

// ---- texts of a circle on a chord from its exact parts ------------------------

namespace {

// The centre (cx; cy) of a circle with a root in it, as numbers with the
// radicand t.
struct TWurzelMitte {
    TWurzelZahl x, y;
};

std::optional<TWurzelMitte> exakteMitte(const std::optional<TEuklidGeoR2::TWurzelKreis>& k)
{
    if (!k)
        return std::nullopt;
    const std::vector<mpq_class> p{k->t};
    return TWurzelMitte{mitWurzel(p, 0, k->ax, k->bx), mitWurzel(p, 0, k->ay, k->by)};
}

// The same for a centre with a root in it only.
std::optional<TWurzelMitte> wurzelMitte(const std::optional<TEuklidGeoR2::TWurzelKreis>& k)
{
    if (!k || sgn(k->t) == 0)
        return std::nullopt;
    return exakteMitte(k);
}

}  // namespace

std::optional<TPunktePaarR2> TEuklidGeoR2::radienZuSchnittpunkten(const TGeradeR2& gerade, const TKreisR2& kreis) const
{
    // an exact centre: the points o + (s +- sqrt(R)) d less the centre
    const auto eo = punktExakt(gerade.ortsVektor);
    const auto ed = eo ? punktExakt(gerade.richtungsVektor) : std::nullopt;
    const auto em = ed ? punktExakt(kreis.mittelpunkt) : std::nullopt;
    if (const auto f = em ? kurvenPolynom(gerade.ortsVektor, gerade.richtungsVektor, kreis) : std::nullopt) {
        const auto s = wurzelSchnittpunkte(*eo, *ed, *f);
        if (!s)
            return std::nullopt;
        const auto radius = [&](const TWurzelPunkt& q) {
            const TWurzelZahl x = q.x - em->x, y = q.y - em->y;
            if (x.istRational() && y.istRational())
                return punktGerundet(x.koeffizient(0), y.koeffizient(0));
            return TVektorR2{x.gerundet(), y.gerundet()};
        };
        return TPunktePaarR2{radius(s->first), radius(s->second)};
    }
    const auto g = geradeKreisMitWurzel(gerade, kreis);
    if (!g || g->vorzeichen < 0)
        return std::nullopt;
    return g->radien;
}

std::optional<TVektorR2> TEuklidGeoR2::differenzZumMittelpunkt(const TVektorR2& p, const TKreisR2& kreis) const
{
    const auto ep = punktExakt(p);
    const auto m = ep ? wurzelMitte(wurzelKreis(kreis)) : std::nullopt;
    if (!m)
        return std::nullopt;
    return TVektorR2{(m->x * mpq_class(-1) + ep->x).gerundet(), (m->y * mpq_class(-1) + ep->y).gerundet()};
}

std::optional<TGeradeInKoordinaten> TEuklidGeoR2::polareMitWurzel(const TVektorR2& p, const TKreisR2& kreis) const
{
    const auto ep = punktExakt(p);
    const auto k = ep ? wurzelKreis(kreis) : std::nullopt;
    const auto m = wurzelMitte(k);
    if (!m)
        return std::nullopt;
    // (p - c) (x; y) = r^2 + c (p - c)
    const TWurzelZahl a = m->x * mpq_class(-1) + ep->x, b = m->y * mpq_class(-1) + ep->y;
    const TWurzelZahl c = m->x * a + m->y * b + k->r2;
    if (a.istRational() && b.istRational() && c.istRational())
        return geradeGerundet(a.koeffizient(0), b.koeffizient(0), c.koeffizient(0));
    return TGeradeInKoordinaten{a.gerundet(), b.gerundet(), c.gerundet()};
}

std::optional<TKreisInKoordinaten> TEuklidGeoR2::koordinatenFormMitWurzel(const TKreisR2& kreis) const
{
    const auto k = wurzelKreis(kreis);
    const auto m = wurzelMitte(k);
    if (!m)
        return std::nullopt;
    // x^2 + y^2 - 2 cx x - 2 cy y = r^2 - cx^2 - cy^2
    const TWurzelZahl b = m->x * mpq_class(-2), c = m->y * mpq_class(-2);
    const TWurzelZahl d = (m->x * m->x + m->y * m->y) * mpq_class(-1) + k->r2;
    TKreisInKoordinaten kk{1, b.gerundet(), c.gerundet(), d.gerundet()};
    if (b.istRational() && c.istRational() && d.istRational())
        kk.exakt = exaktAnteil({kk.a, kk.b, kk.c, kk.d},
                               {mpq_class(1), b.koeffizient(0), c.koeffizient(0), d.koeffizient(0)});
    return kk;
}

std::optional<TEuklidGeoR2::TBeruehrungMitWurzel>
TEuklidGeoR2::polarenPunkteMitWurzel(const TVektorR2& p, const TKreisR2& kreis, const TPunktePaarR2& naeherung) const
{
    const auto ep = punktExakt(p);
    const auto k = ep ? wurzelKreis(kreis) : std::nullopt;
    const auto m = exakteMitte(k);
    if (!m)
        return std::nullopt;
    // c + (r^2 (p - c) +- sqrt(r^2 (D - r^2)) (p - c)^perp) / D with
    // D = |p - c|^2, each coordinate as (P + Q sqrt(N)) / D; the vector
    // from such a point to p is ((D - r^2) (p - c) -+ sqrt(N) (p - c)^perp) / D
    const TWurzelZahl ux = m->x * mpq_class(-1) + ep->x, uy = m->y * mpq_class(-1) + ep->y;
    const TWurzelZahl d = ux * ux + uy * uy;
    const TWurzelZahl n = (d - k->r2) * k->r2;
    if (n.vorzeichen() < 0)
        return std::nullopt;
    const TWurzelZahl px = m->x * d + ux * k->r2, py = m->y * d + uy * k->r2;
    const TWurzelZahl rest = d - k->r2;
    const mpf_class nenner = wertVon(d);
    const auto wert = [&](const TWurzelZahl& a, const TWurzelZahl& b) {
        return gerundetAus512(summeMitWurzelAus(a, b, n) / nenner);
    };
    const auto punkt = [&](int s) -> TVektorR2 {
        const mpq_class f = s;
        return {wert(px, uy * mpq_class(-f)), wert(py, ux * f)};
    };
    const auto zuP = [&](int s) -> TVektorR2 {
        const mpq_class f = s;
        return {wert(rest * ux, uy * f), wert(rest * uy, ux * mpq_class(-f))};
    };
    const TVektorR2 s1 = punkt(1), s2 = punkt(-1);
    const auto naehe = [](const TVektorR2& u, const TVektorR2& v) {
        return std::fabs(u.x - v.x) + std::fabs(u.y - v.y);
    };
    if (naehe(s1, naeherung.punkt1) + naehe(s2, naeherung.punkt2) <=
        naehe(s1, naeherung.punkt2) + naehe(s2, naeherung.punkt1))
        return TBeruehrungMitWurzel{{s1, s2}, {zuP(1), zuP(-1)}};
    return TBeruehrungMitWurzel{{s2, s1}, {zuP(-1), zuP(1)}};
}

std::optional<TKreisR2> TEuklidGeoR2::thalesKreisMitWurzel(const TVektorR2& p, const TKreisR2& kreis) const
{
    const auto ep = punktExakt(p);
    const auto m = ep ? wurzelMitte(wurzelKreis(kreis)) : std::nullopt;
    if (!m)
        return std::nullopt;
    // the centre (p + c) / 2, the radius sqrt(|p - c|^2) / 2
    const mpq_class halb(1, 2);
    const TWurzelZahl ux = m->x * mpq_class(-1) + ep->x, uy = m->y * mpq_class(-1) + ep->y;
    mpf_class radius = wertVon(ux * ux + uy * uy);
    radius = sqrt(radius);
    radius /= 2;
    return TKreisR2{{((m->x + ep->x) * halb).gerundet(), ((m->y + ep->y) * halb).gerundet()}, gerundetAus512(radius)};
}
