// TEuklidGeoR2: circles whose centre has a square root in it.
//
// The circle of a given radius r on the chord K1K2 has its centre at
// M + sqrt(t) * (-ky; kx), M the chord's midpoint, k = K2 - K1 and
// t = (r^2 - |k|^2 / 4) / |k|^2. On typed data M, k and t are rational, so
// every square distance from the centre is a + b sqrt(t) with rationals a,
// b, whose sign is decided exactly; the values shown are formed so that
// they do not cancel and rounded once.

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

mpf_class TEuklidGeoR2::summeMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p)
{
    const mpf_class w = wurzel(p);
    if (sgn(a) == 0 || sgn(b) == 0 || sgn(p) == 0 || sgn(a) == sgn(b)) {
        mpf_class s(a, bits);
        s += mpf_class(b, bits) * w;
        return s;
    }
    // a and b sqrt(p) of opposite signs: their difference does not cancel
    const mpq_class zaehler = a * a - b * b * p;
    if (sgn(zaehler) == 0)
        return mpf_class(0, bits);
    mpf_class nenner(a, bits);
    nenner -= mpf_class(b, bits) * w;
    mpf_class s(zaehler, bits);
    s /= nenner;
    return s;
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
