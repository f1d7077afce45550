// TEuklidGeoR2: lines, rays and rectangles from points, parallels, polars,
// the kind of a line in coordinate form and its axis intercepts.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

}  // namespace

// Stands for a*x + b*y = c. The result of istGerade is not used and gerade is const, so the
// coefficients come back unchanged whatever the check finds.
TGeradeInKoordinaten TEuklidGeoR2::erzeugeGerade(long double a, long double b, long double c)
{
    const TGeradeInKoordinaten gerade{a, b, c};
    istGerade(gerade);
    return gerade;
}

// The ray starts at p1 and its direction is the full difference p2 - p1: (1;2) and (4;6) give
// (3;4). Swapping the points gives a different ray.
TGeradeR2 TEuklidGeoR2::erzeugeHalbGerade(const TVektorR2& p1, const TVektorR2& p2)
{
    const TGeradeR2 halbGerade{p1, vektorDifferenz(p2, p1)};
    istHalbGerade(halbGerade);
    return halbGerade;
}

TRechteckR2 TEuklidGeoR2::erzeugeRechteck(const TVektorR2& p1, const TVektorR2& p2)
{
    const TRechteckR2 rechteck{p1, p2};
    istRechteck(rechteck);
    return rechteck;
}

// Shifts the point of g by a along a unit normal. For g through (0;0) with direction (0;2), a = 3
// and rechts = true the parallel runs through (3;0). A negative a lands on the other side.
TGeradeR2 TEuklidGeoR2::erzeugeParallele(const TGeradeR2& g, long double a, bool rechts)
{
    naechster("Erzeugen einer zu g parallelen Geraden im Abstand a");
    TGeradeR2 parallele;
    parallele.richtungsVektor = g.richtungsVektor;
    zeileAnfuegen("Die Parallele hat denselben Richtungsvektor wie g");
    zeileAnfuegen("p ist Vektor, der auf dem Richtungsvektor von g senkrecht steht und die Länge a "
                  "hat");
    zeileAnfuegen(rechts ? "p liegt rechts vom Richtungsvektor von g"
                         : "p liegt links vom Richtungsvektor von g");
    // p needs length 1, otherwise a would not be the distance. The direction of g must not be
    // zero, as it would have no normal; erzeugeKreisZone tests this before its call.
    const TVektorR2 p = normiert(orthogonalerVektor(g.richtungsVektor, rechts));
    zeileAnfuegen("Der Ortsvektor der Parallelen ist die Vektorsumme aus dem Ortsvektor von g und p");
    parallele.ortsVektor = vektorSumme(g.ortsVektor, skalarMultiplikation(a, p));
    return parallele;
}

// Expands ((x;y)-M)*(P-M) = r^2 to d*(x;y) = r^2 + M*d with d = P - M. M = (1;2), r = 5 and P =
// (4;6) give d = (3;4) and c = 25 + 3 + 8 = 36; P is on the circle, so it also lies on its polar
// 3x + 4y = 36, the tangent. P must differ from M, otherwise a and b are both 0.
TGeradeInKoordinaten TEuklidGeoR2::erzeugePolare(const TVektorR2& p, const TKreisR2& kreis)
{
    naechster("Erzeugen einer Polaren von einem Punkt an einen Kreis");
    const TVektorR2& m = kreis.mittelpunkt;
    TVektorR2 d = vektorDifferenz(p, m);
    const long double r = kreis.radius;
    // The floating-point result stands unless one of the two steps below replaces it; the later
    // one wins.
    TGeradeInKoordinaten polare{d.x, d.y, r * r + skalarProdukt(m, d)};
    // Each exact value is asked for only if the previous one exists, so a set er2 also proves em
    // and ep. The radius enters as its square, so r itself need not be rational.
    const auto em = punktExakt(m), ep = em ? punktExakt(p) : std::nullopt;
    if (const auto er2 = ep ? radiusQuadrat(kreis) : std::nullopt)
        polare = geradeGerundet(ep->x - em->x, ep->y - em->y,
                                *er2 + em->x * (ep->x - em->x) + em->y * (ep->y - em->y));
    // a circle on a chord: from the exact parts of its centre
    if (const auto w = polareMitWurzel(p, kreis)) {
        polare = *w;
        // d is printed below as (dx;dy) beside a and b, so it has to follow the replaced
        // coefficients.
        d = {polare.a, polare.b};
    }

    zeileAnfuegen("Die Gleichung einer Tangente bzw. Polare lautet: "
                  "((x;y)-(mx;my))*((px;py)-(mx;my))=r^2.");
    zeileAnfuegen("Dabei ist M=(mx;my)="s + vektorToStr(m, 2) + " der Mittelpunkt des Kreises; " +
                  "P=(px;py)=" + vektorToStr(p, 2) +
                  " ein Punkt auf oder außerhalb des Kreises und r der Kreisradius.");
    zeileAnfuegen("Löst man die Klammer auf, so erhält man: (x;y)*(dx;dy)=r^2+(mx;my)*(dx;dy), "
                  "wobei (dx;dy)="s +
                  vektorToStr(d, 2) +
                  " der Vektor zwischen Kreismittelpunkt M und dem gegebenen Punkt P ist.");
    zeileAnfuegen("Dies ist die Koordinatenform einer Geraden, bei der die Koeffizienten a,b gleich "
                  "den Komponenten des Differenzvektors sind.");
    zeileAnfuegen("Der Koeffizient c ist die Summe aus r^2 und dem Skalarprodukt aus dem "
                  "Mittelpunktsvektor und diesem Differenzvektor.");
    zeileAnfuegen("Also a = "s + zahl(p.x) + " - (" + zahl(m.x) + ") = " + zahl(polare.a) + ",");
    zeileAnfuegen("b = "s + zahl(p.y) + " - (" + zahl(m.y) + ") = " + zahl(polare.b) + " und");
    zeileAnfuegen("c = "s + zahl(r) + "^2 + (" + zahl(m.x) + ")*(" + zahl(polare.a) + ") + (" +
                  zahl(m.y) + ")*(" + zahl(polare.b) + ") = " + zahl(polare.c));
    return polare;
}

// The equation is multiplied by h^2*n^2, which removes the divisions. With M = (1;0), h = 2, n = 1
// and P = (5;0), d is (4;0), so a = 4, b = 0 and c = 4 + 0 + 4 = 8, the vertical line x = 2.
TGeradeInKoordinaten TEuklidGeoR2::erzeugePolare(const TVektorR2& p, const TEllipseR2& ellipse)
{
    naechster("Erzeugen einer Polaren von einem Punkt an eine Ellipse");
    const TVektorR2& m = ellipse.mittelpunkt;
    const TVektorR2 d = vektorDifferenz(p, m);
    const long double h2 = ellipse.a * ellipse.a;
    const long double n2 = ellipse.b * ellipse.b;
    TGeradeInKoordinaten polare{n2 * d.x, h2 * d.y, m.x * d.x * n2 + m.y * d.y * h2 + h2 * n2};
    const auto em = punktExakt(m), ep = em ? punktExakt(p) : std::nullopt;
    const auto eh2q = ep ? halbachsenQuadrat(ellipse, 0) : std::nullopt;
    // One test covers the block: en2q can only be set if eh2q, ep and em are.
    if (const auto en2q = eh2q ? halbachsenQuadrat(ellipse, 1) : std::nullopt) {
        // Declared as mpq_class and not auto, because the GMP operators return unevaluated
        // expressions; here the differences are computed once and stored.
        const mpq_class dx = ep->x - em->x, dy = ep->y - em->y;
        const mpq_class &eh2 = *eh2q, &en2 = *en2q;
        polare = geradeGerundet(en2 * dx, eh2 * dy, em->x * dx * en2 + em->y * dy * eh2 + eh2 * en2);
    }

    zeileAnfuegen("Die Gleichung einer Tangente bzw. Polare lautet: "
                  "(x-mx)*(px-mx)/h^2+(y-my)*(py-my)/n^2=1.");
    zeileAnfuegen("Dabei ist M=(mx;my)="s + vektorToStr(m, 2) + " der Mittelpunkt der Ellipse; " +
                  "P=(px;py)=" + vektorToStr(p, 2) +
                  " ein Punkt auf oder außerhalb der Ellipse, h Hauptachse und n Nebenachse.");
    zeileAnfuegen("Löst man die Klammer auf, so erhält man: n^2*dx*x + h^2*dy*y = mx*dx*n^2 + "
                  "my*dy*h^2 + h^2*n2, wobei (dx;dy)="s +
                  vektorToStr(d, 2) +
                  " der Vektor zwischen Ellipsenmittelpunkt M und dem gegebenen Punkt P ist.");
    zeileAnfuegen("Dies ist die Koordinatenform einer Geraden mit dem Koeffizienten a=n^2*dx und "
                  "dem Koeffizienten b=h^2*dy.");
    zeileAnfuegen("Für den Koeffizienten c gilt c = mx*dx*n^2 + my*dy*h^2 + h^2*n2");
    zeileAnfuegen("Also a = "s + zahl(polare.a) + ",");
    zeileAnfuegen("b = "s + zahl(polare.b) + " und");
    zeileAnfuegen("c = "s + zahl(polare.c));
    return polare;
}

// Returns only the sentence in art; the reason in grund goes to the text alone. paar receives the
// axis intercepts in every case.
std::string TEuklidGeoR2::geradenArt(const TGeradeInKoordinaten& gerade, TPunktePaarR2& paar)
{
    paar = achsenSchnittpunkte(gerade);
    naechster("Bestimmen einer Geradenart");

    // Typed coefficients are 0 exactly or not at all. The others count as
    // zero only when they are 0: a typed term is read to its value (sin(pi)
    // is read as 0), and a computed coefficient had the rule of
    // core/nullRegel.h applied where it was made (erzeugeVektor), so a tiny
    // one (sqrt(2)*10^(-17)*x + y = 1) is a coefficient of its own, at
    // every scale of the equation.
    const auto null = [&gerade](std::size_t i, long double x) {
        const auto e = zahlExakt(gerade.exakt, i, x);
        return e ? sgn(*e) == 0 : x == 0;
    };
    const bool aNull = null(0, gerade.a);
    const bool bNull = null(1, gerade.b);
    const bool cNull = null(2, gerade.c);

    const char* art = nullptr;
    const char* grund = nullptr;
    // The order of the tests matters: the cases with c = 0 come before the wider ones, and cNull
    // alone is reached only when neither a nor b is 0. So 2y = 0 is the x-axis, 2y = 6 a parallel
    // to it and 3x + 2y = 0 a line through the origin.
    if (aNull && cNull) {
        art = "Die Gerade ist die x-Achse";
        grund = ", weil die Koeffizienten a und c der Koordinatendarstellung 0 sind.";
    } else if (aNull) {
        art = "Die Gerade ist echt parallel zur x-Achse";
        grund = ", weil der Koeffizient a der Koordinatendarstellung 0 und der Koeffizient c von 0 "
                "verschieden ist.";
    } else if (bNull && cNull) {
        art = "Die Gerade ist die y-Achse";
        grund = ", weil die Koeffizienten b und c der Koordinatendarstellung 0 sind.";
    } else if (bNull) {
        art = "Die Gerade ist echt parallel zur y-Achse";
        grund = ", weil der Koeffizient b der Koordinatendarstellung 0 und der Koeffizient c von 0 "
                "verschieden ist.";
    } else if (cNull) {
        art = "Die Gerade verläuft durch den Ursprung";
        grund = ", weil der Koeffizient c der Koordinatendarstellung 0 ist.";
    } else {
        art = "Die Gerade verläuft nicht durch den Ursprung";
        grund = " weil der Koeffizient c der Koordinatendarstellung von 0 verschieden ist.";
    }
    zeileAnfuegen("");
    zeileAnfuegen(std::string(art) + grund);
    return art;
}

// With a and b both not 0 the point on the y-axis comes first: 2x + 3y = 6 gives (0;2) and (3;0).
// If one of them is 0, a single point is returned twice: 2x = 6 gives (3;0) and (3;0).
TPunktePaarR2 TEuklidGeoR2::achsenSchnittpunkte(const TGeradeInKoordinaten& gerade) const
{
    // Zero as in geradenArt: a line with a = 0 and b = 1e-20 meets the
    // y-axis, it is not cut at c/0, and one with b = 1e-20 beside a = 1
    // meets both axes. Typed coefficients are 0 exactly or not at all; the
    // points are then exact.
    if (const auto k = zahlenExakt(gerade.exakt, {gerade.a, gerade.b, gerade.c})) {
        const mpq_class &a = (*k)[0], &b = (*k)[1], &c = (*k)[2];
        const mpq_class null(0);
        // The test of a guards c / a, as a rational division by zero has no result in GMP. If a
        // and b are both 0, neither branch returns and the floating-point part below takes over.
        if (sgn(b) == 0 && sgn(a) != 0) {
            const TVektorR2 x = punktGerundet(c / a, null);
            return {x, x};
        }
        if (sgn(b) != 0) {
            const TVektorR2 y = punktGerundet(null, c / b);
            if (sgn(a) == 0)
                return {y, y};
            return {y, punktGerundet(c / a, null)};
        }
    }
    if (gerade.b == 0) {
        const TVektorR2 x = erzeugeVektor(gerade.c / gerade.a, 0);
        return {x, x};
    }
    const TVektorR2 y = erzeugeVektor(0, gerade.c / gerade.b);
    if (gerade.a == 0)
        return {y, y};
    return {y, erzeugeVektor(gerade.c / gerade.a, 0)};
}
