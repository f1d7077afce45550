// TEuklidGeoR2: tangents at the points where an exact line meets an exact
// ellipse, and the points of contact of the tangents from an outside point,
// from their exact parts.
//
// Such a point is o + (s +- sqrt(R)) d with rationals o, d, s and R: its
// coordinates, the normal of the ellipse there and the coefficients of the
// tangent are each u + v sqrt(R) with rationals u, v (core/wurzelZahl.h),
// formed without cancelling and rounded once. The two points of one line
// differ only in the sign of v, so that directions that are mirror images
// on the exact data are mirror images when shown.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// x / y for numbers with one radicand that is 0 or no square of a
// rational, y not 0: x times the conjugate of y over the rational y times
// its conjugate.
TWurzelZahl geteilt(const TWurzelZahl& x, const TWurzelZahl& y)
{
    TWurzelZahl konjugiert = y;
    konjugiert.koeffizient(1) = -konjugiert.koeffizient(1);
    const mpq_class nenner = (y * konjugiert).koeffizient(0);
    return x * konjugiert * mpq_class(1 / nenner);
}

// The vector (x; y), its exact values attached where both are rational.
TVektorR2 vektor(const TWurzelZahl& x, const TWurzelZahl& y)
{
    if (x.istRational() && y.istRational())
        return TEuklidGeoR2::punktGerundet(x.koeffizient(0), y.koeffizient(0));
    return {x.gerundet(), y.gerundet()};
}

}  // namespace

std::optional<std::pair<TEuklidGeoR2::TWurzelPunkt, TEuklidGeoR2::TWurzelPunkt>>
TEuklidGeoR2::wurzelSchnittpunkte(const TPunktExakt& o, const TPunktExakt& d, const TKurvenPolynom& f)
{
    if (sgn(f[0]) == 0)
        return std::nullopt;
    const mpq_class scheitel = -f[1] / (2 * f[0]);
    const mpq_class radikand = (f[1] * f[1] - 4 * f[0] * f[2]) / (4 * f[0] * f[0]);
    if (sgn(radikand) < 0)
        return std::nullopt;
    // a rational root is folded into the rational parts
    const TZahl w = wurzelGerundet(radikand);
    const std::vector<mpq_class> p{w.q ? mpq_class(0) : radikand};
    const auto punkt = [&](int s) {
        const mpq_class t = w.q ? mpq_class(scheitel + s * *w.q) : scheitel;
        const mpq_class v = w.q ? mpq_class(0) : mpq_class(s);
        TWurzelPunkt q{TWurzelZahl(p, o.x + t * d.x), TWurzelZahl(p, o.y + t * d.y)};
        q.x.koeffizient(1) = v * d.x;
        q.y.koeffizient(1) = v * d.y;
        return q;
    };
    return std::pair{punkt(1), punkt(-1)};
}

std::optional<std::pair<TEuklidGeoR2::TTangenteMitWurzel, TEuklidGeoR2::TTangenteMitWurzel>>
TEuklidGeoR2::tangentenAnSchnittpunkten(const TGeradeR2& g, const TEllipseR2& ellipse) const
{
    const auto eo = punktExakt(g.ortsVektor);
    const auto ed = eo ? punktExakt(g.richtungsVektor) : std::nullopt;
    const auto em = ed ? punktExakt(ellipse.mittelpunkt) : std::nullopt;
    const auto h2 = em ? halbachsenQuadrat(ellipse, 0) : std::nullopt;
    const auto n2 = h2 ? halbachsenQuadrat(ellipse, 1) : std::nullopt;
    const auto f = n2 && sgn(*h2) > 0 && sgn(*n2) > 0 ? kurvenPolynom(g.ortsVektor, g.richtungsVektor, ellipse)
                                                       : std::nullopt;
    const auto s = f ? wurzelSchnittpunkte(*eo, *ed, *f) : std::nullopt;
    if (!s)
        return std::nullopt;
    const auto tangente = [&](const TWurzelPunkt& q) {
        // a x + b y = c with a = (p1-m1)/h^2, b = (p2-m2)/n^2, c = 1 + a m1 + b m2
        const TWurzelZahl a = (q.x - em->x) * mpq_class(1 / *h2);
        const TWurzelZahl b = (q.y - em->y) * mpq_class(1 / *n2);
        const TWurzelZahl c = a * em->x + b * em->y + mpq_class(1);
        TTangenteMitWurzel t;
        if (a.istRational() && b.istRational())
            t.koordinaten = geradeGerundet(a.koeffizient(0), b.koeffizient(0), c.koeffizient(0));
        else
            t.koordinaten = {a.gerundet(), b.gerundet(), c.gerundet()};
        // the parameter form as the conversion chooses it: (0; c/b) and
        // (1; -a/b), (1; 0) for a = 0, (c/a; 0) and (0; 1) for b = 0
        const TWurzelZahl null(a.radikanden()), eins(a.radikanden(), 1);
        if (a.vorzeichen() == 0)
            t.gerade = {vektor(null, geteilt(c, b)), punktGerundet(1, 0)};
        else if (b.vorzeichen() != 0)
            t.gerade = {vektor(null, geteilt(c, b)), vektor(eins, geteilt(-a, b))};
        else
            t.gerade = {vektor(geteilt(c, a), null), punktGerundet(0, 1)};
        return t;
    };
    return std::pair{tangente(s->first), tangente(s->second)};
}

std::optional<TEuklidGeoR2::TBeruehrungMitWurzel>
TEuklidGeoR2::polarenPunkteEllipse(const TVektorR2& p, const TEllipseR2& ellipse, const TPunktePaarR2& naeherung) const
{
    const auto ep = punktExakt(p);
    const auto em = ep ? punktExakt(ellipse.mittelpunkt) : std::nullopt;
    const auto h2 = em ? halbachsenQuadrat(ellipse, 0) : std::nullopt;
    const auto n2 = h2 ? halbachsenQuadrat(ellipse, 1) : std::nullopt;
    if (!n2 || sgn(*h2) <= 0 || sgn(*n2) <= 0)
        return std::nullopt;
    // The polar relative to the centre: a u + b v = h^2 n^2 with
    // (u; v) = (x; y) - m, a = n^2 (p1-m1), b = h^2 (p2-m2); its foot
    // o = m + k (a; b), k = h^2 n^2 / (a^2 + b^2), its direction (-b; a).
    const mpq_class a = *n2 * (ep->x - em->x), b = *h2 * (ep->y - em->y);
    const mpq_class nn = a * a + b * b;
    if (sgn(nn) == 0)
        return std::nullopt;
    const mpq_class k = *h2 * *n2 / nn;
    const mpq_class wx = k * a, wy = k * b;
    const TPunktExakt o{em->x + wx, em->y + wy}, d{-b, a};
    // n^2 (wx + t dx)^2 + h^2 (wy + t dy)^2 - h^2 n^2 along the polar
    const TKurvenPolynom f{*n2 * d.x * d.x + *h2 * d.y * d.y, 2 * (*n2 * d.x * wx + *h2 * d.y * wy),
                           *n2 * wx * wx + *h2 * wy * wy - *h2 * *n2};
    const auto s = wurzelSchnittpunkte(o, d, f);
    if (!s)
        return std::nullopt;
    const auto punkt = [](const TWurzelPunkt& q) { return vektor(q.x, q.y); };
    const auto zuP = [&](const TWurzelPunkt& q) { return vektor(q.x * mpq_class(-1) + ep->x, q.y * mpq_class(-1) + ep->y); };
    const TVektorR2 s1 = punkt(s->first), s2 = punkt(s->second);
    const auto naehe = [](const TVektorR2& u, const TVektorR2& v) {
        return std::fabs(u.x - v.x) + std::fabs(u.y - v.y);
    };
    if (naehe(s1, naeherung.punkt1) + naehe(s2, naeherung.punkt2) <=
        naehe(s1, naeherung.punkt2) + naehe(s2, naeherung.punkt1))
        return TBeruehrungMitWurzel{{s1, s2}, {zuP(s->first), zuP(s->second)}};
    return TBeruehrungMitWurzel{{s2, s1}, {zuP(s->second), zuP(s->first)}};
}
