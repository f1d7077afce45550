// TEuklidGeoR2: conversions between the forms of lines, circles and
// axis-parallel ellipses, with their worked text.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "core/Utils.h"
#include "core/nullRegel.h"

using namespace std::string_literals;

namespace {

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// The constant a - b of a converted equation: 0 when it is zero relative to
// the size of the terms it came from. Squaring a rounded root leaves a
// residue (the circle through (0;0), (4;0), (0;4) has r^2 = 8 + 4e-19),
// which is no coefficient of the equation; a small circle keeps its small
// constant.
long double konstante(long double a, long double b)
{
    const long double d = a - b;
    // The zero test is measured against the larger of the two terms, so the same tiny difference
    // can be dropped for terms near 16 and kept for terms near 1e-9.
    return nullRegel::istNull(d, std::max(std::fabs(a), std::fabs(b)), 4) ? 0 : d;
}

// The root of q when it is rational (the root of 6,25); nullopt otherwise.
std::optional<mpq_class> rationaleWurzel(const mpq_class& q)
{
    if (sgn(q) < 0)
        return std::nullopt;
    const mpz_class& z = q.get_num();
    const mpz_class& n = q.get_den();
    // This relies on q being in lowest terms. 25/4 passes and gives 5/2, while an unreduced 8/2
    // would be rejected because 8 is no square, although its value 4 is one.
    if (mpz_perfect_square_p(z.get_mpz_t()) == 0 || mpz_perfect_square_p(n.get_mpz_t()) == 0)
        return std::nullopt;
    // The integer roots lose nothing because both numbers have just been found to be squares.
    // Roots of coprime numbers are coprime too, so the new fraction needs no canonicalize().
    return mpq_class(sqrt(z), sqrt(n));
}

// The root of the exact square q (or of x when there is none), with the
// exact value when it is rational: the number and its exact part. The root
// of an exact square is taken of the square itself, rounded once: x may
// have lost every digit to cancellation (a circle far from the origin in
// coordinate form).
std::pair<long double, std::optional<mpq_class>> wurzel(long double x,
                                                        const std::optional<mpq_class>& q)
{
    // With q present, x is ignored altogether; it is only the fallback for data without an exact
    // square. The sign of q or x is not tested here, so callers have to settle it first.
    if (q) {
        if (auto w = rationaleWurzel(*q))
            return {gerundet(*w), std::move(w)};
        // The empty second part tells the caller that the root is irrational. A caller that wants
        // to stay exact has to carry the square itself, as the circle and ellipse conversions
        // below do.
        return {wurzelGerundet(*q), std::nullopt};
    }
    return {std::sqrt(x), std::nullopt};
}

}  // namespace

// ---- lines ------------------------------------------------------------------

TGeradeR2 TEuklidGeoR2::geradeInKoordinatenToGeradeR2(const TGeradeInKoordinaten& g)
{
    // The branch for a = 0 divides by b without testing it, so it counts on this check to turn
    // away a = b = 0.
    if (!istGerade(g))
        return {};
    naechster("Umwandlung der Koordinatenform einer Geraden in die Parameterform");
    zeileAnfuegen("Gleichung der Geraden: "s + geradeToStr(g));

    TGeradeR2 ergebnis;
    TVektorR2& o = ergebnis.ortsVektor;
    TVektorR2& r = ergebnis.richtungsVektor;
    // On exact coefficients the quotients are rounded once and carried.
    const auto ek = zahlenExakt(g.exakt, {g.a, g.b, g.c});
    // Both variants are passed in and the lambda picks one. The arguments are evaluated before it
    // runs, so callers must guard each access to *ek with their own test of ek and hand over null
    // as a filler otherwise. The quotients are wrapped in mpq_class because a GMP expression has a
    // type of its own and would not match the other side of the ?: operator.
    const auto punkt = [&](long double x, long double y, const mpq_class& qx, const mpq_class& qy) {
        return ek ? punktGerundet(qx, qy) : erzeugeVektor(x, y);
    };
    const mpq_class null(0), eins(1);
    if (g.a == 0) {
        // Horizontal line: 0*x + 2*y = 6 gives the point (0;3) with direction (1;0).
        o = punkt(0, g.c / g.b, null, ek ? mpq_class((*ek)[2] / (*ek)[1]) : null);
        r = punktGerundet(1, 0);
        zeileAnfuegen("Da der Koeffizient a den Wert 0 hat, kann als Richtungsvektor "s +
                      vektorToStr(r, 2) + " gewählt werden");
        zeileAnfuegen("Da der Koeffizient a den Wert 0 hat, muss der Koeffizient b von 0 "
                      "verschieden sein.");
        zeileAnfuegen("Als Ortsvektor wird daher "s + vektorToStr(o, 2) + " gewählt.");
        zeileAnfuegen("Die y-Komponente dieses Ortsvektors ist der Quotient aus den Koeffizienten "
                      "c und b.");
    } else if (g.b != 0) {
        // The line crosses the y-axis, so x = 0 gives a point on it and a step of 1 in x changes y
        // by -a/b. For 2*x + 4*y = 8 the point is (0;2) and the direction (1;-0,5).
        o = punkt(0, g.c / g.b, null, ek ? mpq_class((*ek)[2] / (*ek)[1]) : null);
        zeileAnfuegen("Als Ortsvektor wird "s + vektorToStr(o, 2) + " gewählt,");
        zeileAnfuegen("wobei x=0 gesetzt werden kann und die y-Komponente sich als Quotient aus den "
                      "Koeffizienten c und b ergibt.");
        r = punkt(1, -g.a / g.b, eins, ek ? mpq_class(-(*ek)[0] / (*ek)[1]) : null);
        zeileAnfuegen("Als Richtungsvektor wird "s + vektorToStr(r, 2) + " gewählt,");
        zeileAnfuegen("wobei x=1 gesetzt werden kann und die y-Komponente sich als Quotient aus den "
                      "Koeffizienten -a und b ergibt.");
    } else {
        // Vertical line: there is no crossing with the y-axis to use, so the point is taken on the
        // x-axis. 2*x = 6 gives (3;0) with direction (0;1). Here a is not 0, since the first
        // branch has dealt with that case.
        o = punkt(g.c / g.a, 0, ek ? mpq_class((*ek)[2] / (*ek)[0]) : null, null);
        r = punktGerundet(0, 1);
        zeileAnfuegen("Da der Koeffizient b den Wert 0 hat, kann als Richtungsvektor "s +
                      vektorToStr(r, 2) + " gewählt werden");
        zeileAnfuegen("Da der Koeffizient b den Wert 0 hat, muss der Koeffizient a von 0 "
                      "verschieden sein.");
        zeileAnfuegen("Als Ortsvektor wird daher "s + vektorToStr(o, 2) + " gewählt.");
        zeileAnfuegen("Die x-Komponente dieses Ortsvektors ist der Quotient aus den Koeffizienten "
                      "c und a.");
    }
    return ergebnis;
}

TGeradeInKoordinaten TEuklidGeoR2::geradeR2ToGeradeInKoordinaten(const TGeradeR2& g)
{
    if (!istGerade(g))
        return {};
    // (a;b) is the direction turned by 90 degrees, and c is its scalar product with the position
    // vector. The point (0;2) with direction (1;-0,5) gives 0,5*x + y = 2. Going from coordinates
    // to a vector form and back therefore returns a multiple of the equation (here 2*x + 4*y = 8
    // divided by 4), not necessarily the same coefficients.
    const long double a = -g.richtungsVektor.y;
    const long double b = g.richtungsVektor.x;
    TGeradeInKoordinaten k{a, b, a * g.ortsVektor.x + b * g.ortsVektor.y};
    // On exact data c is rounded once from its exact value; the record
    // carries what is exact.
    const auto d = punktExakt(g.richtungsVektor);
    // a and b come straight from the direction, so without an exact direction the computed
    // coefficients are returned with no exact record.
    if (!d)
        return k;
    // c needs the exact point as well. If only the direction is exact, c stays empty and its place
    // in the record is handed over as nullopt, while a and b remain exact.
    std::optional<mpq_class> c;
    if (const auto o = punktExakt(g.ortsVektor)) {
        c = -d->y * o->x + d->x * o->y;
        k.c = gerundet(*c);
    }
    k.exakt = exaktAnteil({k.a, k.b, k.c}, {mpq_class(-d->y), d->x, c});
    return k;
}

TGeradeInKoordinaten TEuklidGeoR2::geradeInHesseNormalenFormToGeradeInKoordinaten(
    const THesseNormalenFormR2& gerade)
{
    if (!istHesseNormalenForm(gerade))
        return {};
    const TVektorR2& n = gerade.normalenVektor;
    // Points of the line share one scalar product with the normal vector, so the position vector
    // is enough to find c. The exact record is left at its default here, unlike in the conversion
    // from the parameter form.
    return {n.x, n.y, skalarProdukt(n, gerade.ortsVektor)};
}

THesseNormalenFormR2 TEuklidGeoR2::geradeInKoordinatenToGeradeInHesseNormalenForm(
    const TGeradeInKoordinaten& gerade)
{
    if (!istGerade(gerade))
        return {};
    THesseNormalenFormR2 hesse;
    // The call also writes the worked text of the parameter form, so this conversion shows those
    // steps although it adds none itself.
    hesse.ortsVektor = geradeInKoordinatenToGeradeR2(gerade).ortsVektor;
    // The coefficients of x and y already form a normal vector and only need scaling: 3*x + 4*y =
    // 10 gives (0,6;0,8), with (0;2,5) as position vector.
    hesse.normalenVektor = normiert({gerade.a, gerade.b});
    return hesse;
}

// ---- circles ----------------------------------------------------------------

TKreisInKoordinaten TEuklidGeoR2::kreisR2ToKreisInKoordinaten(const TKreisR2& kreis)
{
    if (!istKreis(kreis))
        return {};
    naechster("Umwandlung der Mittelpunktsform eines Kreises in die Koordinatenform");
    const long double xm = kreis.mittelpunkt.x;
    const long double ym = kreis.mittelpunkt.y;
    const long double r = kreis.radius;
    // Expanding (x - xm)^2 + (y - ym)^2 = r^2 leaves d = r^2 - xm^2 - ym^2 on the right. Centre
    // (1;2) and radius 3 give the coefficients 1, -2, -4 and d = 9 - 5 = 4. These computed values
    // stand unless a more exact source below replaces them.
    TKreisInKoordinaten k{1, -2 * xm, -2 * ym, konstante(r * r, xm * xm + ym * ym)};
    if (const auto m = punktExakt(kreis.mittelpunkt)) {
        std::optional<mpq_class> d;
        // The square of the radius is what counts, not the radius: an irrational radius can still
        // have an exact d. Without the square, d stays empty and keeps its computed value, while
        // a, b and c are still recorded as exact.
        if (const auto er2 = radiusQuadrat(kreis)) {
            d = *er2 - m->x * m->x - m->y * m->y;
            k.d = gerundet(*d);
        }
        k.exakt = exaktAnteil({k.a, k.b, k.c, k.d}, {mpq_class(1), mpq_class(-2 * m->x), mpq_class(-2 * m->y), d});
    }
    // a circle on a chord: from the exact parts of its centre
    if (const auto w = koordinatenFormMitWurzel(kreis))
        k = *w;
    // The text comes after the replacements above so that it shows the coefficients that are
    // returned.
    zeileAnfuegen("Löst man in der Mittelpunktsform "s + kreisToStr(kreis, 2) +
                  " die Klammern auf und formt um, so erhält man die Koordinatendarstellung "
                  "a*x^2 + a*y^2 + b*x + c*y = d:");
    zeileAnfuegen(kreisToStr(k, 2));
    zeileAnfuegen("Der Koeffizient a der Koordinatendarstellung (Faktor vor x^2 und y^2) ist 1, die "
                  "Koeffizienten b = "s +
                  zahl(k.b) + " und c = " + zahl(k.c) + " sind die Vorfaktoren vor x und y " +
                  "und der Koeffizient d = " + zahl(k.d) + " ist der absolute Wert.");
    return k;
}

TKreisR2 TEuklidGeoR2::kreisInKoordinatenToKreisR2(const TKreisInKoordinaten& kreis)
{
    const long double a = kreis.a;
    const long double b = kreis.b;
    const long double c = kreis.c;
    const auto ek = zahlenExakt(kreis.exakt, {a, b, c, kreis.d});
    // Without a quadratic term the equation describes no circle, and a is a divisor from here on.
    // On exact coefficients the exact value decides, because a rounded a may be 0 when the exact
    // one is not.
    if (ek ? sgn((*ek)[0]) == 0 : a == 0) {
        fehlerAnzeigen(22);
        return {};
    }
    naechster("Umwandlung der Koordinatenform eines Kreises in die Mittelpunktsform");
    zeileAnfuegen("Die Koordinatenform eines Kreises ax^2 + ay^2 + bx +cy = d wird durch a geteilt "
                  "und es werden 2 quadratische Ergänzungen vorgenommen (Addition von (b/(2*a))^2 "
                  "und (c/(2*a))^2 auf beiden Seiten der Gleichung):");
    zeileAnfuegen("(x + b/(2*a))^2 + (y + c/(2*a))^2 = d/a + (b/(2*a))^2 + (c/(2*a))^2");
    zeileAnfuegen("Also hat der Mittelpunkt die Koordinaten (-b/(2*a);-c/(2*a)) und den Radius "
                  "sqrt(d/a + (b/(2*a))^2 + (c/(2*a))^2)");
    // The squared radius: exact on exact coefficients (computed, it cancels
    // far from the origin), rounded once.
    std::optional<mpq_class> rr;
    // This is d/a + (b/(2a))^2 + (c/(2a))^2 on one denominator. For the coefficients 1, -2, -4, 4
    // it is (16 + 4 + 16)/4 = 9, which is radius 3 around (1;2).
    if (ek)
        rr = mpq_class((4 * (*ek)[0] * (*ek)[3] + (*ek)[1] * (*ek)[1] + (*ek)[2] * (*ek)[2]) /
                       (4 * (*ek)[0] * (*ek)[0]));
    const long double q = rr ? gerundet(*rr) : (4 * a * kreis.d + b * b + c * c) / (4 * a * a);
    // The sign of q is that of 4ad + b^2 + c^2.
    const int vorzeichenQ =
        rr ? sgn(*rr)
           : (nullRegel::istNull(4 * a * kreis.d + b * b + c * c,
                                 std::fabs(4 * a * kreis.d) + b * b + c * c, 4)
                  ? 0
                  : (q < 0 ? -1 : 1));
    // Zero means a single point and a negative value means no real point; both are refused with
    // the same error. Past this test the root of q can be taken.
    if (vorzeichenQ <= 0) {
        fehlerAnzeigen(22);
        zeileAnfuegen("Da die rechte Gleichungsseite den Wert "s + zahl(q) +
                      " hat, ergeben die Daten keinen Kreis.");
        return {};
    }
    // The computed centre and radius are the result for inexact data. On exact coefficients the
    // block below overwrites both.
    TKreisR2 k{erzeugeVektor(-b / (2 * a), -c / (2 * a)), std::sqrt(q)};
    if (ek) {
        const mpq_class& ea = (*ek)[0];
        k.mittelpunkt = punktGerundet(-(*ek)[1] / (2 * ea), -(*ek)[2] / (2 * ea));
        const auto [radius, er] = wurzel(q, rr);
        k.radius = radius;
        // Place 0 is for the radius and stays empty when it is irrational; place 1 holds its
        // square. For q = 8 only the 8 is exact. Both places belong to the same number, hence
        // radius appears twice.
        k.exakt = exaktAnteil({radius, radius}, {er, *rr});
    }
    zeileAnfuegen("Die Daten ergeben somit den Kreismittelpunkt"s + vektorToStr(k.mittelpunkt, 2) +
                  " und den Radius " + zahl(k.radius) + ".");
    return k;
}

// ---- ellipses ---------------------------------------------------------------

TEllipseInKoordinaten TEuklidGeoR2::ellipseR2ToEllipseInKoordinaten(const TEllipseR2& ellipse)
{
    if (!istEllipse(ellipse))
        return {};
    naechster("Umwandlung der Mittelpunktsform einer Ellipse in die Koordinatenform");
    const long double xm = ellipse.mittelpunkt.x;
    const long double ym = ellipse.mittelpunkt.y;
    const long double h2 = ellipse.a * ellipse.a;
    const long double n2 = ellipse.b * ellipse.b;
    // The squares change places: the coefficient of x^2 is b^2 of the ellipse and that of y^2 is
    // a^2, because the equation is multiplied by a^2*b^2. Centre (1;2) with a = 3 and b = 2 gives
    // 4, 9, -8, -36 and e = 36 - 4 - 36 = -4.
    TEllipseInKoordinaten e{n2, h2, -2 * n2 * xm, -2 * h2 * ym,
                            konstante(h2 * n2, n2 * xm * xm + h2 * ym * ym)};
    // Each exact value is asked for only if the one before it exists. The single test of en2q thus
    // covers m and eh2q as well, which the block then dereferences.
    const auto m = punktExakt(ellipse.mittelpunkt);
    const auto eh2q = m ? halbachsenQuadrat(ellipse, 0) : std::nullopt;
    const auto en2q = eh2q ? halbachsenQuadrat(ellipse, 1) : std::nullopt;
    if (en2q) {
        const mpq_class &eh2 = *eh2q, &en2 = *en2q;
        // The order must match the fields a to e, since the rounded values are assigned by
        // position below.
        const std::vector<mpq_class> q{en2, eh2, -2 * en2 * m->x, -2 * eh2 * m->y,
                                       eh2 * en2 - en2 * m->x * m->x - eh2 * m->y * m->y};
        e.exakt = exaktGerundet(q);
        // The coefficients are read back from the exact record, so the number in each field is the
        // one that belongs to its exact entry.
        const std::vector<long double> w = gerundetWerte(e.exakt);
        e.a = w[0];
        e.b = w[1];
        e.c = w[2];
        e.d = w[3];
        e.e = w[4];
    }
    zeileAnfuegen("Ist (xm;ym) der Mittelpunkt der Ellipse, h die Hauptachse und n die Nebenachse, "
                  "so hat die Ellipse die Gleichung (x - xm)^2/h^2 + (y - ym)^2/n^2 = 1.");
    zeileAnfuegen("Löst man die Klammern auf, multipliziert mit dem Hauptnenner h^2*n^2 und formt "
                  "um, so erhält man die Koordinatendarstellung:");
    zeileAnfuegen("n^2*x^2 + h^2*y^2 - 2*n^2*xm*x - 2*h^2*ym*y = h^2*n^2 - n^2*xm^2 - h^2*ym^2");
    zeileAnfuegen("Mit a = n^2 = "s + zahl(e.a) + ", b = h^2 = " + zahl(e.b) +
                  ", c = -2*n^2*xm = " + zahl(e.c) + ", d = -2*h^2*ym = " + zahl(e.d) +
                  " und e = h^2*n^2 - n^2*xm^2 - h^2*ym^2 = " + zahl(e.e) +
                  " hat man die Koeffizienten der Koordinatendarstellung.");
    return e;
}

TEllipseR2 TEuklidGeoR2::ellipseInKoordinatenToEllipseR2(const TEllipseInKoordinaten& ellipse)
{
    const long double A = ellipse.a;
    const long double B = ellipse.b;
    // The product is positive only when both coefficients are nonzero and agree in sign. Opposite
    // signs or a missing square term are refused here, before the divisions by A and B. Two
    // negative coefficients pass: -4*x^2 - 9*y^2 = -36 is an ellipse.
    if (A * B <= 0) {
        fehlerAnzeigen(26);
        return {};
    }
    naechster("Umwandlung der Koordinatenform einer Ellipse in die Mittelpunktsform");
    zeileAnfuegen("Auf beiden Seiten der Koordinatenform a*x^2 + b*y^2 + c*x + d*y = e wird "
                  "a*(c/(2*a))^2 + b*(d/(2*b))^2 addiert - quadratische Ergänzung.");
    zeileAnfuegen("Man erhält: a*(x + c/(2*a))^2 + b*(y + d/(2*b))^2 = e + a*(c/(2*a))^2 + "
                  "b*(d/(2*b))^2");
    TVektorR2 m = erzeugeVektor(-ellipse.c / (2 * A), -ellipse.d / (2 * B));
    // R is the right-hand side once both squares are completed. With the coefficients 4, 9, -8,
    // -36, -4 the centre is (1;2) and R = 4 - 4 + 36 = 36, so R/A = 9 and R/B = 4 give the
    // semi-axes 3 and 2.
    long double R = A * m.x * m.x + ellipse.e + B * m.y * m.y;
    // The signs of R, R/A and R/B decide: exactly on exact coefficients.
    const auto ek = zahlenExakt(ellipse.exakt, {A, B, ellipse.c, ellipse.d, ellipse.e});
    std::optional<mpq_class> eR;
    int vorzeichenR = 0;
    if (ek) {
        const mpq_class &eA = (*ek)[0], &eB = (*ek)[1];
        const mpq_class mx = -(*ek)[2] / (2 * eA), my = -(*ek)[3] / (2 * eB);
        m = punktGerundet(mx, my);
        eR = eA * mx * mx + (*ek)[4] + eB * my * my;
        vorzeichenR = sgn(*eR);
        // computed, R cancels far from the origin
        R = gerundet(*eR);
    } else if (!nullRegel::istNull(R, std::fabs(A * m.x * m.x) + std::fabs(ellipse.e) +
                                          std::fabs(B * m.y * m.y), 6)) {
        // This is reached only when R stands out from the size of its terms. Otherwise vorzeichenR
        // keeps its 0 and the equation counts as a single point.
        vorzeichenR = R < 0 ? -1 : 1;
    }
    // A and B have the same sign here.
    const int vorzeichenA = A < 0 ? -1 : 1;
    zeileAnfuegen("Also im vorliegenden Fall: "s + zahl(A) + "*(x - (" + zahl(m.x) + "))^2 + (" +
                  zahl(B) + ")*(y - (" + zahl(m.y) + "))^2 = " + zahl(R));
    // With A and B of one sign, a right-hand side of 0 forces both squares to vanish, which leaves
    // the centre alone.
    if (vorzeichenR == 0) {
        zeileAnfuegen("Vorstehende Gleichung wird nur vom Punkt "s + vektorToStr(m, 2) +
                      " erfüllt.");
        fehlerAnzeigen(21);
        return {};
    }
    // R is not zero here, so the product is 1 or -1. With -1, as in x^2 + y^2 = -1, dividing by R
    // would make the square terms negative and no real point solves the equation.
    if (vorzeichenR * vorzeichenA <= 0) {
        zeileAnfuegen("Damit auf der rechten Seite der Gleichung 1 steht, muss diese durch "s +
                      zahl(R) + " dividiert werden. Dann sind die Ellipsenbedingungen " +
                      "aber nicht erfüllt, da vor den quadratischen Termen positive Zahlen stehen "
                      "müssen - denn daraus ergeben sich Haupt- und Nebenachse.");
        fehlerAnzeigen(21);
        return {};
    }
    // These are the squared semi-axes, used for the text. Dividing the exact R before rounding
    // avoids carrying the rounding of R into the quotient.
    const long double RA = eR ? gerundet(mpq_class(*eR / (*ek)[0])) : R / A;
    const long double RB = eR ? gerundet(mpq_class(*eR / (*ek)[1])) : R / B;
    zeileAnfuegen("Dividiert man die Gleichung durch "s + zahl(R) + ", so erhält man: (x - (" +
                  zahl(m.x) + "))^2/" + zahl(RA) + " + (y - (" + zahl(m.y) + "))^2/" +
                  zahl(RB) + " = 1");
    TEllipseR2 e{m, std::sqrt(R / A), std::sqrt(R / B)};
    if (eR) {
        // The computed quotient is only the formal fallback argument: the exact square is always
        // given here, so wurzel takes the root from that.
        const auto [h, eh] = wurzel(R / A, mpq_class(*eR / (*ek)[0]));
        const auto [n, en] = wurzel(R / B, mpq_class(*eR / (*ek)[1]));
        e.a = h;
        e.b = n;
        // beside the semi-axes their exact squares, for axes that are roots
        e.exakt = exaktAnteil({h, n, h, n}, {eh, en, mpq_class(*eR / (*ek)[0]), mpq_class(*eR / (*ek)[1])});
    }
    zeileAnfuegen("Also hat der Mittelpunkt die Koordinaten "s + vektorToStr(m, 2) +
                  ", Hauptachse a=" + zahl(e.a) + " und Nebenachse b=" + zahl(e.b));
    return e;
}

TEllipseInBrennpunktForm TEuklidGeoR2::ellipseR2ToEllipseInBrennpunktForm(
    const TEllipseR2& ellipse)
{
    if (!istEllipse(ellipse))
        return {};
    naechster("Umwandlung der Mittelpunktsform einer Ellipse in die Brennpunktsform");
    zeileAnfuegen("Ist h die Länge der Hauptachse, n die Länge der Nebenachse und e der Abstand der "
                  "Brennpunkte vom Mittelpunkt der Ellipse, dann gilt e^2 = h^2 - n^2.");
    const long double a = ellipse.a;
    const long double b = ellipse.b;
    const TVektorR2& m = ellipse.mittelpunkt;
    // On an exact ellipse e^2 is exact: which axis is the major one, e and
    // the foci follow from it (a computed h^2 - n^2 cancels for axes of
    // nearly one length, and axes that round alike have no order).
    const auto em = punktExakt(m);
    // As in the conversion to coordinates, en2 is set only if the centre and the other square are
    // exact too, so en2 alone decides whether the exact path is taken.
    const auto eh2 = em ? halbachsenQuadrat(ellipse, 0) : std::nullopt;
    const auto en2 = eh2 ? halbachsenQuadrat(ellipse, 1) : std::nullopt;
    // Equal axes are not senkrecht, so a circle takes the horizontal branch with e = 0 and both
    // foci on the centre.
    const bool senkrecht = en2 ? *eh2 < *en2 : a < b;
    std::optional<mpq_class> e2;
    if (en2)
        e2 = senkrecht ? mpq_class(*en2 - *eh2) : mpq_class(*eh2 - *en2);
    // senkrecht has already put the larger square first, so the difference under the root is not
    // negative.
    const long double e = e2 ? ::wurzelGerundet(*e2) : std::sqrt(senkrecht ? b * b - a * a : a * a - b * b);
    TEllipseInBrennpunktForm eb;
    if (senkrecht) {
        zeileAnfuegen("Also gilt im vorliegenden Fall e=sqrt(("s + zahl(b) + ")^2 - (" + zahl(a) +
                      ")^2) = " + zahl(e));
        // The focal form stores the major semi-axis, which is b when the ellipse stands upright.
        // Centre (1;2) with a = 3 and b = 5 gives e = 4 and the foci (1;-2) and (1;6).
        eb = {erzeugeVektor(m.x, m.y - e), erzeugeVektor(m.x, m.y + e), b};
        zeileAnfuegen("Die x-Koordinaten der Brennpunkte sind identisch mit der x-Koordinate des "
                      "Mittelpunktes.");
        zeileAnfuegen("Die y-Koordinaten der Brennpunkte unterscheiden sich um den Abstand e von "
                      "der y-Koordinate des Mittelpunktes.");
    } else {
        zeileAnfuegen("Also gilt im vorliegenden Fall e=sqrt(("s + zahl(a) + ")^2 - (" + zahl(b) +
                      ")^2) = " + zahl(e));
        eb = {erzeugeVektor(m.x - e, m.y), erzeugeVektor(m.x + e, m.y), a};
        zeileAnfuegen("Die y-Koordinaten der Brennpunkte sind identisch mit der y-Koordinate des "
                      "Mittelpunktes.");
        zeileAnfuegen("Die x-Koordinaten der Brennpunkte unterscheiden sich um den Abstand e von "
                      "der x-Koordinate des Mittelpunktes.");
    }
    // On an exact ellipse the foci are exact when e is rational, otherwise
    // m -+ e rounded once; the focal form keeps the ellipse it came from for
    // its verdicts.
    if (e2) {
        if (const auto ee = rationaleWurzel(*e2)) {
            if (senkrecht) {
                eb.f1 = punktGerundet(em->x, em->y - *ee);
                eb.f2 = punktGerundet(em->x, em->y + *ee);
            } else {
                eb.f1 = punktGerundet(em->x - *ee, em->y);
                eb.f2 = punktGerundet(em->x + *ee, em->y);
            }
        } else {
            // The sum is formed at 256 bits and rounded once at the end. Adding the already
            // rounded e to a rounded centre would round several times, which shows when the two
            // differ much in size.
            mpf_class w(*e2, 256);
            w = sqrt(w);
            const auto verschoben = [&](const mpq_class& z, int vorzeichen) {
                mpf_class v(z, 256);
                if (vorzeichen < 0)
                    v -= w;
                else
                    v += w;
                return gerundet(mpq_class(v));
            };
            if (senkrecht) {
                // Only the coordinate along the major axis moves; the other one already has the
                // value of the centre.
                eb.f1.y = verschoben(em->y, -1);
                eb.f2.y = verschoben(em->y, 1);
            } else {
                eb.f1.x = verschoben(em->x, -1);
                eb.f2.x = verschoben(em->x, 1);
            }
        }
        // Only the major semi-axis is carried, taken from place 1 (b) or place 0 (a) of the
        // ellipse's record. The conversion back reads it from place 0.
        eb.exakt = exaktAnteil({eb.a}, {senkrecht ? zahlExakt(ellipse.exakt, 1, b) : zahlExakt(ellipse.exakt, 0, a)});
    }
    // This has to come after the foci are final, because the five numbers are copied from them and
    // from eb.a at this moment. Copies of the result share the one stored pair, which is const.
    eb.herkunft.ellipse = std::make_shared<const std::pair<TEllipseR2, std::array<long double, 5>>>(
        ellipse, std::array<long double, 5>{eb.f1.x, eb.f1.y, eb.f2.x, eb.f2.y, eb.a});
    return eb;
}

TEllipseR2 TEuklidGeoR2::ellipseInBrennpunktformToEllipseR2(const TEllipseInBrennpunktForm& ellipse)
{
    if (!istEllipseInBrennpunktForm(ellipse))
        return {};
    naechster("Umwandlung der Brennpunktsform einer Ellipse in die Mittelpunktsform");
    const TVektorR2& f1 = ellipse.f1;
    const TVektorR2& f2 = ellipse.f2;
    // Only x is compared, so each branch takes the common coordinate from f1 and depends on the
    // check above for axis-parallel foci. Coinciding foci fall into the upright branch, where e =
    // 0 and n = s describe a circle.
    const bool waagerecht = f1.x != f2.x;
    TEllipseR2 ergebnis;
    long double e = 0;
    if (waagerecht) {
        ergebnis.mittelpunkt = erzeugeVektor((f1.x + f2.x) / 2, f1.y);
        e = std::fabs(f1.x - f2.x) / 2;
        zeileAnfuegen("Da die Hauptachse parallel zur x-Achse verläuft, ist die y-Koordinate des "
                      "Mittelpunktes gleich der y-Koordinate der Brennpunkte.");
        zeileAnfuegen("Die x-Koordinate des Mittelpunktes ist gleich dem Mittelwert aus den "
                      "x-Koordinaten der Brennpunkte.");
    } else {
        ergebnis.mittelpunkt = erzeugeVektor(f1.x, (f1.y + f2.y) / 2);
        e = std::fabs(f1.y - f2.y) / 2;
        zeileAnfuegen("Da die Hauptachse parallel zur y-Achse verläuft, ist die x-Koordinate des "
                      "Mittelpunktes gleich der x-Koordinate der Brennpunkte.");
        zeileAnfuegen("Die y-Koordinate des Mittelpunktes ist gleich dem Mittelwert aus den "
                      "y-Koordinaten der Brennpunkte.");
    }
    zeileAnfuegen("Sei e der Abstand der Brennpunkte vom Mittelpunkt. Dann gilt im vorliegenden "
                  "Fall e="s +
                  zahl(e));
    const long double s = ellipse.a;
    // This needs s to be at least e, which has to hold once the check at the top has passed. The
    // foci (1;-2) and (1;6) with s = 5 give e = 4 and n = 3.
    long double n = std::sqrt(s * s - e * e);
    std::optional<mpq_class> es, en;
    const auto ef1 = punktExakt(f1);
    const auto ef2 = ef1 ? punktExakt(f2) : std::nullopt;
    // The exact path needs both foci and the major semi-axis; es stays empty if one is missing,
    // and the computed centre and n are kept.
    if (ef2)
        es = zahlExakt(ellipse.exakt, 0, s);
    if (es) {
        const mpq_class &x1 = ef1->x, &y1 = ef1->y, &x2 = ef2->x, &y2 = ef2->y;
        const mpq_class ee = waagerecht ? mpq_class(abs(x1 - x2) / 2) : mpq_class(abs(y1 - y2) / 2);
        if (waagerecht)
            ergebnis.mittelpunkt = punktGerundet((x1 + x2) / 2, y1);
        else
            ergebnis.mittelpunkt = punktGerundet(x1, (y1 + y2) / 2);
        // This replaces the computed n before it is printed and stored. en stays empty when the
        // root is irrational.
        std::tie(n, en) = wurzel(s * s - e * e, mpq_class(*es * *es - ee * ee));
    }
    zeileAnfuegen("Ist h die Länge der Hauptachse und n die Länge der Nebenachse, dann gilt "
                  "e^2 = h^2 - n^2 bzw. n=sqrt(h^2-e^2)");
    zeileAnfuegen("Als im vorliegenden Fall n="s + zahl(n));
    // In the result a lies along x and b along y, so an upright ellipse has its major semi-axis in
    // b: the example above gives a = 3 and b = 5.
    ergebnis.a = waagerecht ? s : n;
    ergebnis.b = waagerecht ? n : s;
    // The exact values must be swapped in the same way as a and b, or each would be attached to
    // the wrong axis.
    if (es)
        ergebnis.exakt = waagerecht ? exaktAnteil({s, n}, {es, en}) : exaktAnteil({n, s}, {en, es});
    return ergebnis;
}
