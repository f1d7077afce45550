// TEuklidGeoR2: the signs on which the verdicts rest, exact on typed data.
//
// Each sign is computed on the exact rationals of its values when the table
// of typed numbers knows all of them; otherwise the 80-bit value is zero
// when it lies within the rounding that the sizes of the data it is made of
// can produce (core/nullRegel.h). The sizes are those of the points
// themselves, not of their differences: the difference of two coordinates
// near 10^6 carries the rounding of 10^6.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <optional>

#include "core/nullRegel.h"
#include "linalg2d/produktToleranz.h"

namespace {

using TPunktQ = TEuklidGeoR2::TPunktExakt;

// The exact points a, b, p, q with the products of b - a and q - p.
struct TVierPunkte {
    TPunktQ a, b, p, q;
    mpq_class kreuz() const { return (b.x - a.x) * (q.y - p.y) - (b.y - a.y) * (q.x - p.x); }
    mpq_class skalar() const { return (b.x - a.x) * (q.x - p.x) + (b.y - a.y) * (q.y - p.y); }
};

std::optional<TVierPunkte> vierPunkte(const TEuklidGeoR2& geo, const TVektorR2& a,
                                      const TVektorR2& b, const TVektorR2& p, const TVektorR2& q)
{
    auto ea = geo.punktExakt(a);
    auto eb = ea ? geo.punktExakt(b) : std::nullopt;
    auto ep = eb ? geo.punktExakt(p) : std::nullopt;
    auto eq = ep ? geo.punktExakt(q) : std::nullopt;
    if (!eq)
        return std::nullopt;
    return TVierPunkte{std::move(*ea), std::move(*eb), std::move(*ep), std::move(*eq)};
}

int vorzeichen(const mpq_class& q)
{
    const int s = sgn(q);
    return s < 0 ? -1 : (s > 0 ? 1 : 0);
}

// The sign of x, which is made of values of size groesse in schritte
// rounding steps.
int vorzeichen(long double x, long double groesse, long double schritte)
{
    if (nullRegel::istNull(x, groesse, schritte))
        return 0;
    return x < 0 ? -1 : 1;
}

long double summe(long double a, long double b)
{
    return std::fabs(a) + std::fabs(b);
}

}  // namespace

std::optional<TEuklidGeoR2::TPunktExakt> TEuklidGeoR2::punktExakt(const TVektorR2& p) const
{
    // A computed point first: its coordinates may round onto typed ones.
    for (const TBerechneterPunkt& b : berechnetePunkte)
        if (b.wert.x == p.x && b.wert.y == p.y)
            return b.exakt;
    auto x = exakt(p.x);
    if (!x)
        return std::nullopt;
    auto y = exakt(p.y);
    if (!y)
        return std::nullopt;
    return TPunktExakt{std::move(*x), std::move(*y)};
}

TVektorR2 TEuklidGeoR2::punktMerken(const mpq_class& x, const mpq_class& y) const
{
    const TVektorR2 p{gerundet(x), gerundet(y)};
    // A few dozen points are plenty for one computation; a drawing that
    // intersects again and again keeps the latest.
    constexpr std::size_t hoechstens = 64;
    if (berechnetePunkte.size() >= hoechstens)
        berechnetePunkte.erase(berechnetePunkte.begin());
    berechnetePunkte.push_back({p, {x, y}});
    return p;
}

void TEuklidGeoR2::exaktLeeren()
{
    exakteEingaben.leeren();
    berechnetePunkte.clear();
}

void TEuklidGeoR2::negiertMerken(long double x) const
{
    if (const auto e = exakt(x))
        exakteEingaben.merken(-x, -*e);
}

void TEuklidGeoR2::quotientMerken(long double wert, long double z, long double n) const
{
    const auto ez = exakt(z);
    const auto en = ez ? exakt(n) : std::nullopt;
    if (en && sgn(*en) != 0)
        exakteEingaben.merken(wert, *ez / *en);
}

int TEuklidGeoR2::kreuzVorzeichen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                                  const TVektorR2& q) const
{
    if (const auto e = vierPunkte(*this, a, b, p, q))
        return vorzeichen(e->kreuz());
    return vorzeichen(kreuzWert(a, b, p, q), summe(a.x, b.x) * summe(p.y, q.y) + summe(a.y, b.y) * summe(p.x, q.x), 5);
}

long double TEuklidGeoR2::kreuzWert(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                                    const TVektorR2& q) const
{
    if (const auto e = vierPunkte(*this, a, b, p, q))
        return gerundet(e->kreuz());
    return produktToleranz::differenzDerProdukte(b.x - a.x, q.y - p.y, b.y - a.y, q.x - p.x);
}

int TEuklidGeoR2::kreuzVorzeichen(const TVektorR2& u, const TVektorR2& v) const
{
    return kreuzVorzeichen({0, 0}, u, {0, 0}, v);
}

int TEuklidGeoR2::skalarVorzeichen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                                   const TVektorR2& q) const
{
    if (const auto e = vierPunkte(*this, a, b, p, q))
        return vorzeichen(e->skalar());
    const long double z = produktToleranz::differenzDerProdukte(b.x - a.x, q.x - p.x, -(b.y - a.y),
                                                                q.y - p.y);
    return vorzeichen(z, summe(a.x, b.x) * summe(p.x, q.x) + summe(a.y, b.y) * summe(p.y, q.y), 5);
}

int TEuklidGeoR2::abstandVergleich(const TVektorR2& p, const TVektorR2& m, long double r1,
                                   long double r2, int vorzeichenR2) const
{
    const auto ep = punktExakt(p);
    const auto em = ep ? punktExakt(m) : std::nullopt;
    const auto e1 = em ? exakt(r1) : std::nullopt;
    const auto e2 = e1 ? exakt(r2) : std::nullopt;
    if (e2) {
        const mpq_class dx = ep->x - em->x;
        const mpq_class dy = ep->y - em->y;
        const mpq_class r = *e1 + vorzeichenR2 * *e2;
        return vorzeichen(dx * dx + dy * dy - r * r);
    }
    const long double dx = p.x - m.x;
    const long double dy = p.y - m.y;
    const long double r = r1 + vorzeichenR2 * r2;
    const long double sx = summe(p.x, m.x);
    const long double sy = summe(p.y, m.y);
    const long double sr = summe(r1, r2);
    return vorzeichen(dx * dx + dy * dy - r * r, sx * sx + sy * sy + sr * sr, 6);
}

int TEuklidGeoR2::geradeKreisVorzeichen(const TGeradeR2& gerade, const TKreisR2& kreis) const
{
    const TVektorR2& o = gerade.ortsVektor;
    const TVektorR2& d = gerade.richtungsVektor;
    const TVektorR2& m = kreis.mittelpunkt;
    const auto e = vierPunkte(*this, {0, 0}, d, o, m);
    const auto r = e ? exakt(kreis.radius) : std::nullopt;
    if (r) {
        const mpq_class k = e->kreuz();
        return vorzeichen(*r * *r * (e->b.x * e->b.x + e->b.y * e->b.y) - k * k);
    }
    const long double k = kreuzWert({0, 0}, d, o, m);
    const long double rd = kreis.radius * kreis.radius * (d.x * d.x + d.y * d.y);
    const long double groesse = std::fabs(d.x) * summe(o.y, m.y) + std::fabs(d.y) * summe(o.x, m.x);
    return vorzeichen(rd - k * k, rd + groesse * groesse, 8);
}

int TEuklidGeoR2::vergleiche(long double x, long double y) const
{
    const auto ex = exakt(x);
    const auto ey = ex ? exakt(y) : std::nullopt;
    if (ey)
        return vorzeichen(*ex - *ey);
    return vorzeichen(x - y, summe(x, y), 3);
}

// The vector r computed in 80 bits from p1 and p2 (d = p1 - p2 or p1 + p2),
// with the exact values of its components noted when both points are exact.
// A component that erzeugeVektor took for rounding but that is not exactly 0
// is the rounded exact value instead.
TVektorR2 TEuklidGeoR2::exaktMerken(TVektorR2 r, const TVektorR2& p1, const TVektorR2& p2,
                                    int vorzeichenP2) const
{
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (!e2)
        return r;
    const auto komponente = [this, vorzeichenP2](long double& c, const mpq_class& a,
                                                 const mpq_class& b) {
        const mpq_class q = a + vorzeichenP2 * b;
        if (c == 0 && sgn(q) != 0)
            c = gerundet(q);
        exakteEingaben.merken(c, q);
    };
    komponente(r.x, e1->x, e2->x);
    komponente(r.y, e1->y, e2->y);
    return r;
}

TVektorR2 TEuklidGeoR2::vektorDifferenz(const TVektorR2& p1, const TVektorR2& p2) const
{
    return exaktMerken(TEuklidGeo::vektorDifferenz(p1, p2), p1, p2, -1);
}

TVektorR2 TEuklidGeoR2::vektorSumme(const TVektorR2& p1, const TVektorR2& p2) const
{
    return exaktMerken(erzeugeVektor(p1.x + p2.x, p1.y + p2.y), p1, p2, 1);
}

bool TEuklidGeoR2::istNullVektorExakt(const TVektorR2& p) const
{
    const auto e = punktExakt(p);
    if (e)
        return sgn(e->x) == 0 && sgn(e->y) == 0;
    return istNullVektor(p);
}

bool TEuklidGeoR2::sindIdentisch(const TVektorR2& p1, const TVektorR2& p2) const
{
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (e2)
        return e1->x == e2->x && e1->y == e2->y;
    // Within the rounding of the coordinates, or closer than the resolution
    // of 80-bit values near 0 (points computed to lie at the origin).
    const long double groesse = std::fmax(summe(p1.x, p2.x), summe(p1.y, p2.y));
    return TEuklidGeo::sindIdentisch(p1, p2) ||
           (nullRegel::istNull(p1.x - p2.x, groesse, 3) && nullRegel::istNull(p1.y - p2.y, groesse, 3));
}

bool TEuklidGeoR2::linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2) const
{
    long double skalar = 0;
    return linearUnabhaengig(p1, p2, skalar);
}

bool TEuklidGeoR2::linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2,
                                     long double& skalar) const
{
    if (istNullVektorExakt(p1) || istNullVektorExakt(p2)) {
        skalar = 0;
        return false;
    }
    // The factor from the larger component of p2: the quotient of a small
    // one magnifies the rounding of p1.
    skalar = std::fabs(p2.x) >= std::fabs(p2.y) ? p1.x / p2.x : p1.y / p2.y;
    return kreuzVorzeichen(p1, p2) != 0;
}

std::optional<TVektorR2> TEuklidGeoR2::schnittpunkt(const TGeradeR2& gerade1,
                                                    const TGeradeR2& gerade2) const
{
    // o1 + r*d1 with r = ((o2 - o1) x d2) / (d1 x d2).
    const auto e = vierPunkte(*this, gerade1.ortsVektor, gerade2.ortsVektor, {0, 0},
                              gerade2.richtungsVektor);
    const auto d1 = e ? punktExakt(gerade1.richtungsVektor) : std::nullopt;
    if (!d1)
        return std::nullopt;
    const mpq_class n = d1->x * e->q.y - d1->y * e->q.x;
    if (sgn(n) == 0)
        return std::nullopt;
    const mpq_class r = e->kreuz() / n;
    return punktMerken(e->a.x + r * d1->x, e->a.y + r * d1->y);
}

std::optional<bool> TEuklidGeoR2::streckenTreffenSich(const TPunktePaarR2& strecke1,
                                                      const TPunktePaarR2& strecke2) const
{
    const auto e = vierPunkte(*this, strecke1.punkt1, strecke1.punkt2, strecke2.punkt1,
                              strecke2.punkt2);
    if (!e)
        return std::nullopt;
    // a + r*(b - a) = c + t*(e - c), both parameters in 0 ... 1.
    const mpq_class n = e->kreuz();
    if (sgn(n) == 0)
        return std::nullopt;
    const TPunktQ ca{e->p.x - e->a.x, e->p.y - e->a.y};
    const mpq_class r = (ca.x * (e->q.y - e->p.y) - ca.y * (e->q.x - e->p.x)) / n;
    const mpq_class t = (ca.x * (e->b.y - e->a.y) - ca.y * (e->b.x - e->a.x)) / n;
    return sgn(r) >= 0 && r <= 1 && sgn(t) >= 0 && t <= 1;
}
