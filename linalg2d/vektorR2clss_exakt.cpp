// TEuklidGeoR2: the signs on which the verdicts rest, exact on typed data.
//
// Each sign is computed on the exact rationals of its values when the
// records carry all of them; otherwise the 80-bit value is zero
// when it lies within the rounding that the sizes of the data it is made of
// can produce (core/nullRegel.h): each coordinate carries the rounding of
// its own size, and the difference of two coordinates near 10^6 carries the
// rounding of 10^6, not of its square.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/nullRegel.h"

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
    return exaktesVorzeichen(q);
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

// The exact square of a length: of its exact value, or the one it carries
// where it is a root.
std::optional<mpq_class> quadratVon(const TZahlExakt& z)
{
    if (z.q)
        return mpq_class(*z.q * *z.q);
    return z.quadrat;
}

}  // namespace

int TEuklidGeoR2::vorzeichenMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p)
{
    return ::vorzeichenMitWurzel(a, b, p);
}

TZahlExakt::TZahlExakt(long double wert) : x(wert)
{
    if (wert == 0)
        q = mpq_class(0);
}

std::optional<mpq_class> TEuklidGeoR2::zahlExakt(const TExakt& e, std::size_t i, long double x)
{
    if (auto q = exaktWert(e, i, x))
        return q;
    if (x == 0)
        return mpq_class(0);
    return std::nullopt;
}

std::optional<std::vector<mpq_class>> TEuklidGeoR2::zahlenExakt(const TExakt& e,
                                                                std::initializer_list<long double> werte)
{
    std::vector<mpq_class> q;
    q.reserve(werte.size());
    std::size_t i = 0;
    for (const long double x : werte) {
        auto z = zahlExakt(e, i++, x);
        if (!z)
            return std::nullopt;
        q.push_back(std::move(*z));
    }
    return q;
}

TEuklidGeoR2::TZahl TEuklidGeoR2::radiusZahl(const TKreisR2& kreis)
{
    TZahl z{kreis.radius, zahlExakt(kreis.exakt, 0, kreis.radius)};
    z.quadrat = radiusQuadrat(kreis);
    return z;
}

std::optional<mpq_class> TEuklidGeoR2::radiusQuadrat(const TKreisR2& kreis)
{
    if (auto r = zahlExakt(kreis.exakt, 0, kreis.radius))
        return mpq_class(*r * *r);
    return exaktWert(kreis.exakt, 1, kreis.radius);
}

std::optional<mpq_class> TEuklidGeoR2::halbachsenQuadrat(const TEllipseR2& ellipse, std::size_t i)
{
    const long double w = i == 0 ? ellipse.a : ellipse.b;
    if (auto h = zahlExakt(ellipse.exakt, i, w))
        return mpq_class(*h * *h);
    return exaktWert(ellipse.exakt, i + 2, w);
}

bool TEuklidGeoR2::achsenGleich(const TEllipseR2& ellipse)
{
    const auto h2 = halbachsenQuadrat(ellipse, 0);
    const auto n2 = h2 ? halbachsenQuadrat(ellipse, 1) : std::nullopt;
    if (n2)
        return *h2 == *n2;
    return ellipse.a == ellipse.b;
}

TKreisR2 TEuklidGeoR2::kreisDurchPunkt(const TVektorR2& m, const TVektorR2& p) const
{
    const auto em = punktExakt(m);
    const auto ep = em ? punktExakt(p) : std::nullopt;
    if (!ep)
        return {m, betrag(vektorDifferenz(p, m))};
    const mpq_class dx = ep->x - em->x, dy = ep->y - em->y;
    const mpq_class quadrat = dx * dx + dy * dy;
    const TZahl r = wurzelGerundet(quadrat);
    return {m, r.x, exaktAnteil({r.x, r.x}, {r.q, quadrat})};
}

TVektorR2 TEuklidGeoR2::punktGerundet(const mpq_class& x, const mpq_class& y)
{
    TExakt e = exaktGerundet({x, y});
    const std::vector<long double> w = gerundetWerte(e);
    return {w[0], w[1], std::move(e)};
}

TGeradeInKoordinaten TEuklidGeoR2::geradeGerundet(const mpq_class& a, const mpq_class& b,
                                                  const mpq_class& c)
{
    TExakt e = exaktGerundet({a, b, c});
    const std::vector<long double> w = gerundetWerte(e);
    return {w[0], w[1], w[2], std::move(e)};
}

TEuklidGeoR2::TZahl TEuklidGeoR2::wurzelGerundet(const mpq_class& q)
{
    if (sgn(q) <= 0)
        return TZahl(0);
    if (mpz_perfect_square_p(q.get_num_mpz_t()) && mpz_perfect_square_p(q.get_den_mpz_t())) {
        mpz_class z, n;
        mpz_sqrt(z.get_mpz_t(), q.get_num_mpz_t());
        mpz_sqrt(n.get_mpz_t(), q.get_den_mpz_t());
        const mpq_class w(z, n);
        return {gerundet(w), w};
    }
    mpf_class w(q, 256);
    w = sqrt(w);
    return {gerundet(mpq_class(w)), std::nullopt};
}

TVektorR2 TEuklidGeoR2::mitExakt(TVektorR2 v, const std::optional<mpq_class>& qx,
                                 const std::optional<mpq_class>& qy)
{
    v.exakt = exaktAnteil({v.x, v.y}, {qx, qy});
    return v;
}

std::optional<TEuklidGeoR2::TPunktExakt> TEuklidGeoR2::punktExakt(const TVektorR2& p) const
{
    auto x = zahlExakt(p.exakt, 0, p.x);
    if (!x)
        return std::nullopt;
    auto y = zahlExakt(p.exakt, 1, p.y);
    if (!y)
        return std::nullopt;
    return TPunktExakt{std::move(*x), std::move(*y)};
}

int TEuklidGeoR2::kreuzVorzeichen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                                  const TVektorR2& q) const
{
    if (const auto e = vierPunkte(*this, a, b, p, q))
        return vorzeichen(e->kreuz());
    // The differences carry the rounding of the coordinates (core/nullRegel.h).
    using nullRegel::differenz;
    const nullRegel::TFehler k = differenz(b.x, a.x) * differenz(q.y, p.y) - differenz(b.y, a.y) * differenz(q.x, p.x);
    return nullRegel::vorzeichen({kreuzWert(a, b, p, q), k.fehler});
}

long double TEuklidGeoR2::kreuzWert(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                                    const TVektorR2& q) const
{
    if (const auto e = vierPunkte(*this, a, b, p, q))
        return gerundet(e->kreuz());
    return nullRegel::differenzDerProdukte(b.x - a.x, q.y - p.y, b.y - a.y, q.x - p.x);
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
    const long double z = nullRegel::differenzDerProdukte(b.x - a.x, q.x - p.x, -(b.y - a.y), q.y - p.y);
    using nullRegel::differenz;
    const nullRegel::TFehler s = differenz(b.x, a.x) * differenz(q.x, p.x) + differenz(b.y, a.y) * differenz(q.y, p.y);
    return nullRegel::vorzeichen({z, s.fehler});
}

int TEuklidGeoR2::abstandVergleich(const TVektorR2& p, const TVektorR2& m, const TZahl& r1,
                                   const TZahl& r2, int vorzeichenR2) const
{
    const auto ep = punktExakt(p);
    const auto em = ep ? punktExakt(m) : std::nullopt;
    const auto q1 = em ? quadratVon(r1) : std::nullopt;
    const auto q2 = q1 && vorzeichenR2 != 0 ? quadratVon(r2) : std::nullopt;
    if (q1 && (vorzeichenR2 == 0 || q2)) {
        const mpq_class dx = ep->x - em->x;
        const mpq_class dy = ep->y - em->y;
        const mpq_class d2 = dx * dx + dy * dy;
        if (vorzeichenR2 == 0)
            return vorzeichen(d2 - *q1);
        // d^2 against (r1 +- r2)^2 = q1 + q2 +- 2 sqrt(q1 q2), which holds
        // for radii that are roots of rationals as well.
        return vorzeichenMitWurzel(d2 - *q1 - *q2, mpq_class(-2 * vorzeichenR2), *q1 * *q2);
    }
    // The differences carry the rounding of the coordinates, the radii their
    // own (core/nullRegel.h).
    using nullRegel::differenz;
    using nullRegel::gerundet;
    const nullRegel::TFehler dx = differenz(p.x, m.x), dy = differenz(p.y, m.y);
    const nullRegel::TFehler r = vorzeichenR2 == 0 ? gerundet(r1.x)
                                 : vorzeichenR2 > 0 ? gerundet(r1.x) + gerundet(r2.x)
                                                    : gerundet(r1.x) - gerundet(r2.x);
    return nullRegel::vorzeichen(dx * dx + dy * dy - r * r);
}

int TEuklidGeoR2::geradeKreisVorzeichen(const TGeradeR2& gerade, const TKreisR2& kreis) const
{
    const TVektorR2& o = gerade.ortsVektor;
    const TVektorR2& d = gerade.richtungsVektor;
    const TVektorR2& m = kreis.mittelpunkt;
    const auto e = vierPunkte(*this, {0, 0}, d, o, m);
    const auto r2 = e ? radiusQuadrat(kreis) : std::nullopt;
    if (r2) {
        const mpq_class k = e->kreuz();
        return vorzeichen(*r2 * (e->b.x * e->b.x + e->b.y * e->b.y) - k * k);
    }
    if (const auto w = geradeKreisMitWurzel(gerade, kreis))
        return w->vorzeichen;
    // The differences carry the rounding of the coordinates (core/nullRegel.h).
    using nullRegel::differenz;
    using nullRegel::gerundet;
    const nullRegel::TFehler k = gerundet(d.x) * differenz(m.y, o.y) - gerundet(d.y) * differenz(m.x, o.x);
    const nullRegel::TFehler rf = gerundet(kreis.radius);
    const nullRegel::TFehler dd = gerundet(d.x) * gerundet(d.x) + gerundet(d.y) * gerundet(d.y);
    const nullRegel::TFehler v = rf * rf * dd - k * k;
    const long double kw = kreuzWert({0, 0}, d, o, m);
    return nullRegel::vorzeichen({v.wert - k.wert * k.wert + kw * kw, v.fehler});
}

int TEuklidGeoR2::vergleiche(const TZahl& x, const TZahl& y) const
{
    if (x.q && y.q)
        return vorzeichen(*x.q - *y.q);
    // Two lengths (not negative) compare as their squares.
    if (x.quadrat && y.quadrat && x.x >= 0 && y.x >= 0)
        return vorzeichen(*x.quadrat - *y.quadrat);
    return vorzeichen(x.x - y.x, summe(x.x, y.x), 3);
}

// p1 + vorzeichenP2 * p2: from the exact values rounded once when both
// points have them, otherwise as computed (tiny components 0).
TVektorR2 TEuklidGeoR2::vektorDifferenz(const TVektorR2& p1, const TVektorR2& p2) const
{
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (e2)
        return punktGerundet(e1->x - e2->x, e1->y - e2->y);
    return TEuklidGeo::vektorDifferenz(p1, p2);
}

TVektorR2 TEuklidGeoR2::vektorSumme(const TVektorR2& p1, const TVektorR2& p2) const
{
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (e2)
        return punktGerundet(e1->x + e2->x, e1->y + e2->y);
    return vektorSummeGerundet(p1, p2);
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
    // one magnifies the rounding of p1. On exact vectors it is exact,
    // rounded once.
    const bool xKomponente = std::fabs(p2.x) >= std::fabs(p2.y);
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (e2 && sgn(xKomponente ? e2->x : e2->y) != 0)
        skalar = gerundet(mpq_class(xKomponente ? e1->x / e2->x : e1->y / e2->y));
    else
        skalar = xKomponente ? p1.x / p2.x : p1.y / p2.y;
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
    return punktGerundet(e->a.x + r * d1->x, e->a.y + r * d1->y);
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
    const auto h2 = m ? TEuklidGeoR2::halbachsenQuadrat(e, 0) : std::nullopt;
    const auto n2 = h2 ? TEuklidGeoR2::halbachsenQuadrat(e, 1) : std::nullopt;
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
    using nullRegel::differenz;
    const nullRegel::TFehler x1 = differenz(b.x, a.x), y1 = differenz(b.y, a.y);
    const nullRegel::TFehler x2 = differenz(d.x, c.x), y2 = differenz(d.y, c.y);
    return nullRegel::vorzeichen(x1 * x1 + y1 * y1 - (x2 * x2 + y2 * y2));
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
    using nullRegel::differenz;
    using nullRegel::gerundet;
    const nullRegel::TFehler h = gerundet(ellipse.a), n = gerundet(ellipse.b);
    const nullRegel::TFehler dx = differenz(p.x, m.x), dy = differenz(p.y, m.y);
    return nullRegel::vorzeichen(n * n * dx * dx + h * h * dy * dy - h * h * n * n);
}

int TEuklidGeoR2::brennpunktVorzeichen(const TVektorR2& p, const TEllipseInBrennpunktForm& eb) const
{
    const auto ep = punktExakt(p);
    const auto f1 = ep ? punktExakt(eb.f1) : std::nullopt;
    const auto f2 = f1 ? punktExakt(eb.f2) : std::nullopt;
    const auto a = f2 ? zahlExakt(eb.exakt, 0, eb.a) : std::nullopt;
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
    // Foci converted from an ellipse are roots; the ellipse they came from
    // may be exact.
    if (const auto& h = eb.herkunft.ellipse;
        h && h->second == std::array<long double, 5>{eb.f1.x, eb.f1.y, eb.f2.x, eb.f2.y, eb.a})
        return ellipsenVorzeichen(p, h->first);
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
    const auto g = TEuklidGeoR2::zahlenExakt(gerade.exakt, {gerade.a, gerade.b, gerade.c});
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
    const auto k = d ? TEuklidGeoR2::zahlenExakt(e.exakt, {e.a, e.b, e.c, e.d, e.e}) : std::nullopt;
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
    // c - a mx - b my carries the rounding of its terms, not of their
    // squares (core/nullRegel.h).
    const TVektorR2& m = ellipse.mittelpunkt;
    using nullRegel::gerundet;
    const nullRegel::TFehler a = gerundet(gerade.a), b = gerundet(gerade.b);
    const nullRegel::TFehler ah = a * gerundet(ellipse.a), bn = b * gerundet(ellipse.b);
    const nullRegel::TFehler w = gerundet(gerade.c) - a * gerundet(m.x) - b * gerundet(m.y);
    return nullRegel::vorzeichen(ah * ah + bn * bn - w * w);
}

std::optional<TVektorR2> TEuklidGeoR2::beruehrpunktExakt(const TGeradeInKoordinaten& gerade,
                                                         const TEllipseR2& ellipse) const
{
    // m + k*(a h^2; b n^2) with k = (c - a mx - b my) / ((a h)^2 + (b n)^2).
    const auto e = geradeEllipseExakt(*this, gerade, ellipse);
    if (!e || sgn(e->n()) == 0)
        return std::nullopt;
    const mpq_class k = e->w() / e->n();
    return punktGerundet(e->e.mx + k * e->a * e->e.h2, e->e.my + k * e->b * e->e.n2);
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
    return punktGerundet(o->x + r * d->x, o->y + r * d->y);
}

// ---- lines, rays and segments against circles and ellipses ------------------

namespace {

// f scaled so that its leading coefficient is positive.
std::optional<TEuklidGeoR2::TKurvenPolynom> positiv(TEuklidGeoR2::TKurvenPolynom f)
{
    if (sgn(f[0]) == 0)
        return std::nullopt;
    if (sgn(f[0]) < 0)
        for (mpq_class& k : f)
            k = -k;
    return f;
}

}  // namespace

std::optional<TEuklidGeoR2::TKurvenPolynom> TEuklidGeoR2::kurvenPolynom(const TVektorR2& o,
                                                                         const TVektorR2& d,
                                                                         const TKreisR2& kreis) const
{
    // |o + t d - m|^2 - r^2
    const auto eo = punktExakt(o);
    const auto ed = eo ? punktExakt(d) : std::nullopt;
    const auto em = ed ? punktExakt(kreis.mittelpunkt) : std::nullopt;
    const auto r2 = em ? radiusQuadrat(kreis) : std::nullopt;
    if (!r2)
        return std::nullopt;
    const mpq_class wx = eo->x - em->x, wy = eo->y - em->y;
    return positiv({ed->x * ed->x + ed->y * ed->y, 2 * (ed->x * wx + ed->y * wy),
                    wx * wx + wy * wy - *r2});
}

std::optional<TEuklidGeoR2::TKurvenPolynom> TEuklidGeoR2::kurvenPolynom(const TVektorR2& o,
                                                                         const TVektorR2& d,
                                                                         const TEllipseR2& ellipse) const
{
    // n^2 (wx + t dx)^2 + h^2 (wy + t dy)^2 - h^2 n^2
    const auto eo = punktExakt(o);
    const auto ed = eo ? punktExakt(d) : std::nullopt;
    const auto e = ed ? ellipseExakt(*this, ellipse) : std::nullopt;
    if (!e)
        return std::nullopt;
    const mpq_class wx = eo->x - e->mx, wy = eo->y - e->my;
    return positiv({e->n2 * ed->x * ed->x + e->h2 * ed->y * ed->y,
                    2 * (e->n2 * ed->x * wx + e->h2 * ed->y * wy),
                    e->n2 * wx * wx + e->h2 * wy * wy - e->h2 * e->n2});
}

std::optional<TEuklidGeoR2::TKurvenPolynom> TEuklidGeoR2::kurvenPolynom(
    const TGeradeR2& gerade, const TEllipseInKoordinaten& ellipse) const
{
    const auto q = quadratischExakt(*this, gerade, ellipse);
    if (!q)
        return std::nullopt;
    return positiv({q->M, q->P, q->Q});
}

TEuklidGeoR2::TWurzelLage TEuklidGeoR2::wurzelnImBereich(const TKurvenPolynom& f, bool bisEins)
{
    return wurzelnImBereich(kurvenVorzeichen(f), bisEins);
}

TEuklidGeoR2::TKurvenVorzeichen TEuklidGeoR2::kurvenVorzeichen(const TKurvenPolynom& f)
{
    // f(1 - s) = M s^2 - (2M + P) s + (M + P + Q)
    return {sgn(f[1]), sgn(f[2]), sgn(mpq_class(-(2 * f[0] + f[1]))), sgn(mpq_class(f[0] + f[1] + f[2]))};
}

std::optional<TEuklidGeoR2::TKurvenVorzeichen> TEuklidGeoR2::kurvenVorzeichen(
    const std::optional<TKurvenPolynom>& f)
{
    if (!f)
        return std::nullopt;
    return kurvenVorzeichen(*f);
}

std::optional<TEuklidGeoR2::TKurvenVorzeichen> TEuklidGeoR2::kurvenVorzeichen(const TVektorR2& o,
                                                                              const TVektorR2& d,
                                                                              const TKreisR2& kreis) const
{
    if (const auto f = kurvenPolynom(o, d, kreis))
        return kurvenVorzeichen(*f);
    const auto eo = punktExakt(o);
    const auto ed = eo ? punktExakt(d) : std::nullopt;
    const auto k = ed ? wurzelKreis(kreis) : std::nullopt;
    if (!k)
        return std::nullopt;
    // |o + t d - c|^2 - r^2 with c = a + b sqrt(t): each coefficient is
    // u + v sqrt(t)
    const mpq_class m = ed->x * ed->x + ed->y * ed->y;
    if (sgn(m) == 0)
        return std::nullopt;
    const mpq_class wx = eo->x - k->ax, wy = eo->y - k->ay;
    const mpq_class pu = 2 * (ed->x * wx + ed->y * wy), pv = -2 * (ed->x * k->bx + ed->y * k->by);
    const mpq_class qu = wx * wx + wy * wy + k->t * (k->bx * k->bx + k->by * k->by) - k->r2;
    const mpq_class qv = -2 * (wx * k->bx + wy * k->by);
    const auto vz = [&](const mpq_class& u, const mpq_class& v) { return vorzeichenMitWurzel(u, v, k->t); };
    return TKurvenVorzeichen{vz(pu, pv), vz(qu, qv), vz(-(2 * m + pu), -pv), vz(m + pu + qu, pv + qv)};
}

TEuklidGeoR2::TWurzelLage TEuklidGeoR2::wurzelnImBereich(const TKurvenVorzeichen& f, bool bisEins)
{
    // Whether the roots are at least 0: the larger one t1 and the smaller
    // one t2. Their product is Q/M and their sum -P/M.
    const auto nichtNegativ = [](int p, int q) { return TWurzelLage{q <= 0 || p < 0, q >= 0 && p <= 0}; };
    const TWurzelLage ab0 = nichtNegativ(f.p, f.q);
    if (!bisEins)
        return ab0;
    // t <= 1: the roots s = 1 - t of f(1 - s) are at least 0; the larger t
    // is the smaller s.
    const TWurzelLage bis1 = nichtNegativ(f.p1, f.q1);
    return {ab0.t1 && bis1.t2, ab0.t2 && bis1.t1};
}
