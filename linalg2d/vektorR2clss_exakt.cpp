// TEuklidGeoR2: the signs on which the verdicts rest, exact on typed data.
//
// Each sign is computed on the exact rationals of its values when the table
// of typed numbers knows all of them; otherwise the 80-bit value is zero
// when it lies within the rounding that the sizes of the data it is made of
// can produce (core/nullRegel.h). The sizes are those of the points
// themselves, not of their differences: the difference of two coordinates
// near 10^6 carries the rounding of 10^6.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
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
    exakteQuadrate.leeren();
    berechnetePunkte.clear();
    brennpunktHerkunft.clear();
}

std::optional<std::vector<mpq_class>> TEuklidGeoR2::exakt(std::initializer_list<long double> werte) const
{
    std::vector<mpq_class> q;
    q.reserve(werte.size());
    for (const long double x : werte) {
        auto e = exakt(x);
        if (!e)
            return std::nullopt;
        q.push_back(std::move(*e));
    }
    return q;
}

std::optional<mpq_class> TEuklidGeoR2::quadratExakt(long double x) const
{
    if (const auto e = exakt(x))
        return *e * *e;
    return exakteQuadrate.exakt(x);
}

void TEuklidGeoR2::wurzelMerken(long double wurzel, const mpq_class& quadrat) const
{
    if (sgn(quadrat) < 0)
        return;
    exakteQuadrate.merken(wurzel, quadrat);
    // A rational root (the root of 6,25) is exact itself.
    const mpz_class& z = quadrat.get_num();
    const mpz_class& n = quadrat.get_den();
    if (mpz_perfect_square_p(z.get_mpz_t()) != 0 && mpz_perfect_square_p(n.get_mpz_t()) != 0)
        exakteEingaben.merken(wurzel, mpq_class(sqrt(z), sqrt(n)));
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
    // The exact square of the radius (a radius alone may be a root with an
    // exact square).
    std::optional<mpq_class> rQuadrat;
    if (em && vorzeichenR2 == 0) {
        rQuadrat = quadratExakt(r1);
    } else if (em) {
        const auto e1 = exakt(r1);
        const auto e2 = e1 ? exakt(r2) : std::nullopt;
        if (e2)
            rQuadrat = (*e1 + vorzeichenR2 * *e2) * (*e1 + vorzeichenR2 * *e2);
    }
    if (rQuadrat) {
        const mpq_class dx = ep->x - em->x;
        const mpq_class dy = ep->y - em->y;
        return vorzeichen(dx * dx + dy * dy - *rQuadrat);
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
    const auto r2 = e ? quadratExakt(kreis.radius) : std::nullopt;
    if (r2) {
        const mpq_class k = e->kreuz();
        return vorzeichen(*r2 * (e->b.x * e->b.x + e->b.y * e->b.y) - k * k);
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
    r.x = wertMerken(r.x, e1->x + vorzeichenP2 * e2->x);
    r.y = wertMerken(r.y, e1->y + vorzeichenP2 * e2->y);
    return r;
}

long double TEuklidGeoR2::wertMerken(long double c, const mpq_class& q) const
{
    if (c == 0 && sgn(q) != 0)
        c = gerundet(q);
    exakteEingaben.merken(c, q);
    return c;
}

TVektorR2 TEuklidGeoR2::vektorDifferenz(const TVektorR2& p1, const TVektorR2& p2) const
{
    return exaktMerken(TEuklidGeo::vektorDifferenz(p1, p2), p1, p2, -1);
}

TVektorR2 TEuklidGeoR2::vektorSumme(const TVektorR2& p1, const TVektorR2& p2) const
{
    return exaktMerken(erzeugeVektor(TVektorR2{p1.x + p2.x, p1.y + p2.y}, std::max(groesste(p1), groesste(p2))),
                       p1, p2, 1);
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
    // Within the rounding of the coordinates.
    return TEuklidGeo::sindIdentisch(p1, p2);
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

TEuklidGeoR2::TLinienStueck TEuklidGeoR2::alsGerade(const TGeradeR2& g)
{
    return {TLinienStueck::TArt::gerade, g.ortsVektor, g.richtungsVektor};
}

TEuklidGeoR2::TLinienStueck TEuklidGeoR2::alsHalbgerade(const TGeradeR2& g)
{
    return {TLinienStueck::TArt::halbgerade, g.ortsVektor, g.richtungsVektor};
}

TEuklidGeoR2::TLinienStueck TEuklidGeoR2::alsStrecke(const TPunktePaarR2& s)
{
    return {TLinienStueck::TArt::strecke, s.punkt1, s.punkt2};
}

namespace {

// The direction of a figure as the vector from the first to the second
// point: b - a of a segment, d - 0 of a line or ray with direction d. The
// exact tests then rest on the typed points themselves.
struct TRichtung {
    TVektorR2 von;
    TVektorR2 nach;
};

TRichtung richtung(const TEuklidGeoR2::TLinienStueck& f)
{
    if (f.art == TEuklidGeoR2::TLinienStueck::TArt::strecke)
        return {f.anfang, f.weiter};
    return {{0, 0}, f.weiter};
}

}  // namespace

std::optional<bool> TEuklidGeoR2::treffenSich(const TLinienStueck& f1,
                                              const TLinienStueck& f2) const
{
    using TArt = TLinienStueck::TArt;
    const TRichtung r1 = richtung(f1), r2 = richtung(f2);
    // k = d1 x d2; the meet is f1.anfang + r*d1 = f2.anfang + t*d2 with
    // r = s(f1.anfang)/k, where s(p) = d2 x (p - f2.anfang) is the side of
    // p against the carrier of f2 (and t likewise with the roles swapped,
    // k changing its sign). The end of a segment lies at r = 1, where
    // s = k*(r - 1).
    const int k = kreuzVorzeichen(r1.von, r1.nach, r2.von, r2.nach);
    if (k == 0)
        return std::nullopt;
    const auto liegtAuf = [this](const TLinienStueck& f, const TRichtung& andere,
                                 const TVektorR2& andererAnfang, int kreuz) {
        if (f.art == TArt::gerade)
            return true;
        const auto seite = [&](const TVektorR2& p) {
            return kreuzVorzeichen(andere.von, andere.nach, andererAnfang, p);
        };
        // r >= 0
        if (seite(f.anfang) * kreuz < 0)
            return false;
        // r <= 1
        return f.art == TArt::halbgerade || seite(f.weiter) * kreuz <= 0;
    };
    return liegtAuf(f1, r2, f2.anfang, k) && liegtAuf(f2, r1, f1.anfang, -k);
}

// ---- circles and ellipses ---------------------------------------------------

namespace {

// The exact values of an ellipse: centre and the squares of its semi-axes.
struct TEllipseQ {
    mpq_class mx, my, h2, n2;
};

std::optional<TEllipseQ> ellipseExakt(const TEuklidGeoR2& geo, const TEllipseR2& e)
{
    const auto m = geo.punktExakt(e.mittelpunkt);
    const auto h2 = m ? geo.quadratExakt(e.a) : std::nullopt;
    const auto n2 = h2 ? geo.quadratExakt(e.b) : std::nullopt;
    if (!n2)
        return std::nullopt;
    return TEllipseQ{m->x, m->y, *h2, *n2};
}

}  // namespace

int TEuklidGeoR2::laengenVergleich(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c,
                                   const TVektorR2& d) const
{
    if (const auto e = vierPunkte(*this, a, b, c, d)) {
        const mpq_class x1 = e->b.x - e->a.x, y1 = e->b.y - e->a.y;
        const mpq_class x2 = e->q.x - e->p.x, y2 = e->q.y - e->p.y;
        return vorzeichen(x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2);
    }
    const long double x1 = b.x - a.x, y1 = b.y - a.y, x2 = d.x - c.x, y2 = d.y - c.y;
    const long double s1 = summe(a.x, b.x), t1 = summe(a.y, b.y);
    const long double s2 = summe(c.x, d.x), t2 = summe(c.y, d.y);
    return vorzeichen(x1 * x1 + y1 * y1 - (x2 * x2 + y2 * y2), s1 * s1 + t1 * t1 + s2 * s2 + t2 * t2, 6);
}

int TEuklidGeoR2::ellipsenVorzeichen(const TVektorR2& p, const TEllipseR2& ellipse) const
{
    const auto ep = punktExakt(p);
    const auto e = ep ? ellipseExakt(*this, ellipse) : std::nullopt;
    if (e) {
        const mpq_class dx = ep->x - e->mx, dy = ep->y - e->my;
        return vorzeichen(e->n2 * dx * dx + e->h2 * dy * dy - e->h2 * e->n2);
    }
    const TVektorR2& m = ellipse.mittelpunkt;
    const long double h2 = ellipse.a * ellipse.a, n2 = ellipse.b * ellipse.b;
    const long double dx = p.x - m.x, dy = p.y - m.y;
    const long double sx = summe(p.x, m.x), sy = summe(p.y, m.y);
    return vorzeichen(n2 * dx * dx + h2 * dy * dy - h2 * n2, n2 * sx * sx + h2 * sy * sy + h2 * n2, 8);
}

int TEuklidGeoR2::brennpunktVorzeichen(const TVektorR2& p, const TEllipseInBrennpunktForm& eb) const
{
    const auto ep = punktExakt(p);
    const auto f1 = ep ? punktExakt(eb.f1) : std::nullopt;
    const auto f2 = f1 ? punktExakt(eb.f2) : std::nullopt;
    const auto a = f2 ? exakt(eb.a) : std::nullopt;
    if (a) {
        // d1 + d2 against 2a with d1^2, d2^2 the squared distances: squared
        // once, d1^2 + d2^2 + 2 d1 d2 against 4a^2, and again.
        const auto quadrat = [&](const TPunktQ& f) {
            const mpq_class dx = ep->x - f.x, dy = ep->y - f.y;
            return mpq_class(dx * dx + dy * dy);
        };
        const mpq_class d1 = quadrat(*f1), d2 = quadrat(*f2);
        const mpq_class rest = 4 * *a * *a - d1 - d2;
        if (sgn(rest) < 0)
            return 1;
        return vorzeichen(4 * d1 * d2 - rest * rest);
    }
    // Foci converted from an ellipse are roots; the ellipse may be exact.
    for (const TBrennpunktHerkunft& h : brennpunktHerkunft)
        if (h.brennpunktForm == eb)
            return ellipsenVorzeichen(p, h.ellipse);
    const long double s = std::hypot(p.x - eb.f1.x, p.y - eb.f1.y) +
                          std::hypot(p.x - eb.f2.x, p.y - eb.f2.y);
    const long double groesse = summe(p.x, eb.f1.x) + summe(p.y, eb.f1.y) + summe(p.x, eb.f2.x) +
                                summe(p.y, eb.f2.y) + 2 * std::fabs(eb.a);
    return vorzeichen(s - 2 * eb.a, groesse, 8);
}

namespace {

// The exact data of the line a*x + b*y = c and an ellipse.
struct TGeradeEllipseQ {
    mpq_class a, b, c;
    TEllipseQ e;
    // c - a*mx - b*my
    mpq_class w() const { return c - a * e.mx - b * e.my; }
    // (a h)^2 + (b n)^2
    mpq_class n() const { return a * a * e.h2 + b * b * e.n2; }
};

std::optional<TGeradeEllipseQ> geradeEllipseExakt(const TEuklidGeoR2& geo,
                                                  const TGeradeInKoordinaten& gerade,
                                                  const TEllipseR2& ellipse)
{
    const auto g = geo.exakt({gerade.a, gerade.b, gerade.c});
    const auto e = g ? ellipseExakt(geo, ellipse) : std::nullopt;
    if (!e)
        return std::nullopt;
    return TGeradeEllipseQ{(*g)[0], (*g)[1], (*g)[2], *e};
}

// The coefficients of M r^2 + P r + Q = 0, the line o + r*d substituted
// into A x^2 + B y^2 + C x + D y = E.
template <typename Zahl>
struct TQuadratisch {
    Zahl M, P, Q;
};

template <typename Zahl>
TQuadratisch<Zahl> quadratisch(const Zahl& ox, const Zahl& oy, const Zahl& dx, const Zahl& dy,
                               const Zahl& A, const Zahl& B, const Zahl& C, const Zahl& D,
                               const Zahl& E)
{
    return {A * dx * dx + B * dy * dy, 2 * A * ox * dx + 2 * B * oy * dy + C * dx + D * dy,
            A * ox * ox + B * oy * oy + C * ox + D * oy - E};
}

std::optional<TQuadratisch<mpq_class>> quadratischExakt(const TEuklidGeoR2& geo,
                                                        const TGeradeR2& gerade,
                                                        const TEllipseInKoordinaten& e)
{
    const auto o = geo.punktExakt(gerade.ortsVektor);
    const auto d = o ? geo.punktExakt(gerade.richtungsVektor) : std::nullopt;
    const auto k = d ? geo.exakt({e.a, e.b, e.c, e.d, e.e}) : std::nullopt;
    if (!k)
        return std::nullopt;
    const std::vector<mpq_class>& q = *k;
    return quadratisch<mpq_class>(o->x, o->y, d->x, d->y, q[0], q[1], q[2], q[3], q[4]);
}

}  // namespace

int TEuklidGeoR2::geradeEllipseVorzeichen(const TGeradeInKoordinaten& gerade,
                                          const TEllipseR2& ellipse) const
{
    // The line a*x + b*y = c meets the ellipse when (a h)^2 + (b n)^2 is at
    // least (c - a mx - b my)^2.
    if (const auto e = geradeEllipseExakt(*this, gerade, ellipse)) {
        const mpq_class w = e->w();
        return vorzeichen(e->n() - w * w);
    }
    const TVektorR2& m = ellipse.mittelpunkt;
    const long double ah = gerade.a * ellipse.a, bn = gerade.b * ellipse.b;
    const long double w = gerade.c - gerade.a * m.x - gerade.b * m.y;
    const long double wg = std::fabs(gerade.c) + std::fabs(gerade.a * m.x) + std::fabs(gerade.b * m.y);
    return vorzeichen(ah * ah + bn * bn - w * w, ah * ah + bn * bn + wg * wg, 8);
}

std::optional<TVektorR2> TEuklidGeoR2::beruehrpunktExakt(const TGeradeInKoordinaten& gerade,
                                                         const TEllipseR2& ellipse) const
{
    // m + k*(a h^2; b n^2) with k = (c - a mx - b my) / ((a h)^2 + (b n)^2).
    const auto e = geradeEllipseExakt(*this, gerade, ellipse);
    if (!e || sgn(e->n()) == 0)
        return std::nullopt;
    const mpq_class k = e->w() / e->n();
    return punktMerken(e->e.mx + k * e->a * e->e.h2, e->e.my + k * e->b * e->e.n2);
}

int TEuklidGeoR2::geradeEllipseVorzeichen(const TGeradeR2& gerade,
                                          const TEllipseInKoordinaten& ellipse) const
{
    // The discriminant P^2 - 4 M Q of the substituted equation.
    if (const auto q = quadratischExakt(*this, gerade, ellipse))
        return vorzeichen(q->P * q->P - 4 * q->M * q->Q);
    const TVektorR2& o = gerade.ortsVektor;
    const TVektorR2& d = gerade.richtungsVektor;
    const auto q = quadratisch<long double>(o.x, o.y, d.x, d.y, ellipse.a, ellipse.b, ellipse.c,
                                            ellipse.d, ellipse.e);
    // The same sums of absolute terms bound the rounding.
    const auto g = quadratisch<long double>(std::fabs(o.x), std::fabs(o.y), std::fabs(d.x),
                                            std::fabs(d.y), std::fabs(ellipse.a),
                                            std::fabs(ellipse.b), std::fabs(ellipse.c),
                                            std::fabs(ellipse.d), -std::fabs(ellipse.e));
    return vorzeichen(q.P * q.P - 4 * q.M * q.Q, g.P * g.P + 4 * g.M * g.Q, 10);
}

std::optional<TVektorR2> TEuklidGeoR2::beruehrpunktExakt(const TGeradeR2& gerade,
                                                         const TEllipseInKoordinaten& ellipse) const
{
    // o + r*d with r = -P / (2M).
    const auto q = quadratischExakt(*this, gerade, ellipse);
    if (!q || sgn(q->M) == 0)
        return std::nullopt;
    const auto o = punktExakt(gerade.ortsVektor);
    const auto d = punktExakt(gerade.richtungsVektor);
    const mpq_class r = -q->P / (2 * q->M);
    return punktMerken(o->x + r * d->x, o->y + r * d->y);
}
