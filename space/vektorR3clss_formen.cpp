// TEuklidGeoR3: conversions between the parameter, coordinate and Hesse form
// of a plane and between the centre and coordinate form of a sphere, each
// with its worked text. Vectors in the texts have 2 decimals unless said
// otherwise, single numbers the general format.
//
// Each plane conversion validates its input form first: the case analysis
// divides by a coefficient that is not zero only for a valid plane, and an
// invalid input would come back as a plane that is none.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

// Each conversion between plane forms checks its input, opens a titled section with naechster,
// computes the new form and logs every step in German with zeileAnfuegen. A rejected input returns
// a default-constructed result. The ways into coordinate form share ebeneAusNormale, while the
// ways out of it pick a point by the first coefficient that can be divided by. The sphere
// conversions expand the brackets or complete the square. Exact values are carried along beside
// the long doubles and take precedence where they exist.
TEbeneR3 TEuklidGeoR3::ebeneInKoordinatenToEbeneR3(const TEbeneInKoordinaten& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Koordinatenform einer Ebene in die Parameterform");
    zeileAnfuegen("Gleichung der Ebene: "s + ebeneToStr(ebene, 2));
    using exaktR3::negativ;
    using exaktR3::quotient;
    // The array holds a, b, c, d in this order. The case tests and the quotients both work on
    // these values, so a coefficient that passes the test is the one divided by.
    const auto [a, b, c, d] = koeffizienten(ebene);
    const exaktR3::TZahlR3 null = exaktR3::ganzeZahlR3(0);
    const exaktR3::TZahlR3 eins = exaktR3::ganzeZahlR3(1);
    TEbeneR3 e;
    // Coefficients as given: only 0 is 0.
    if (!exaktR3::istNull(a)) {
        // With y=z=0 the equation shrinks to a*x=d. For 2x+3y+4z=8 this gives the point (4;0;0).
        e.ortsVektor = vektorAus(quotient(d, a), null, null);
        // Directions solve a*x+b*y+c*z=0. Setting (y;z) to (1;0) here and to (0;1) below keeps the
        // two independent whatever b and c are. For 2x+3y+4z=8 they are (-1.5;1;0) and (-2;0;1).
        e.richtungsVektor1 = vektorAus(quotient(negativ(b), a), eins, null);
        e.richtungsVektor2 = vektorAus(quotient(negativ(c), a), null, eins);
        zeileAnfuegen("Als Ortsvektor wird "s + vektorToStr(e.ortsVektor, 2) + " gewählt,");
        zeileAnfuegen("wobei y=0 und z=0 gesetzt werden können und die x-Komponente sich als "
                      "Quotient aus den Koeffizienten d und a ergibt.");
        zeileAnfuegen("Als 1. Richtungsvektor wird "s + vektorToStr(e.richtungsVektor1, 2) +
                      " gewählt,");
        zeileAnfuegen("wobei y=1 und z=0 gesetzt werden können und die x-Komponente sich als "
                      "Quotient aus den Koeffizienten -b und a ergibt.");
        zeileAnfuegen("Als 2. Richtungsvektor wird "s + vektorToStr(e.richtungsVektor2, 2) +
                      " gewählt,");
        zeileAnfuegen("wobei y=0 und z=1 gesetzt werden können und die x-Komponente sich als "
                      "Quotient aus den Koeffizienten -c und a ergibt.");
    } else {
        // Without a, x does not occur in the equation, so (1;0;0) is a direction of the plane in
        // both cases below.
        e.richtungsVektor1 = vektorAus(eins, null, null);
        zeileAnfuegen("Da der Koeffizient a den Wert 0 hat, kann als 1. Richtungsvektor "s +
                      vektorToStr(e.richtungsVektor1, 2) + " gewählt werden");
        if (exaktR3::istNull(b)) {
            zeileAnfuegen("Da der Koeffizient b auch den Wert 0 hat, muss c von 0 verschieden "
                          "sein.");
            // The equation is now c*z=d, and the check at the start guarantees that c is not 0.
            // For 4z=8 the point is (0;0;2).
            e.ortsVektor = vektorAus(null, null, quotient(d, c));
            zeileAnfuegen("Als Ortsvektor wird daher "s + vektorToStr(e.ortsVektor, 2) +
                          " gewählt.");
            zeileAnfuegen("Die z-Komponente dieses Ortsvektors ist der Quotient aus den "
                          "Koeffizienten d und c.");
            // y is as free as x here, so the unit vectors in x and y span the plane.
            e.richtungsVektor2 = vektorAus(null, eins, null);
            zeileAnfuegen("Als 2. Richtungsvektor wird "s + vektorToStr(e.richtungsVektor2, 2) +
                          " gewählt.");
        } else {
            // With x=z=0 only b*y=d remains. For 2y+4z=6 the point is (0;3;0).
            e.ortsVektor = vektorAus(null, quotient(d, b), null);
            zeileAnfuegen("Als Ortsvektor wird "s + vektorToStr(e.ortsVektor, 2) + " gewählt.");
            zeileAnfuegen("Die y-Komponente dieses Ortsvektors ist der Quotient aus den "
                          "Koeffizienten d und b.");
            // Solves b*y+c*z=0 for z=1, so 2y+4z=6 gives (0;-2;1). The 1 in z keeps it independent
            // of (1;0;0).
            e.richtungsVektor2 = vektorAus(null, quotient(negativ(c), b), eins);
            zeileAnfuegen("Als 2. Richtungsvektor wird "s + vektorToStr(e.richtungsVektor2, 2) +
                          " gewählt.");
            zeileAnfuegen("Die y-Komponente dieses 2. Richtungsvektors ist der Quotient aus den "
                          "Koeffizienten -c und b.");
        }
    }
    zeileAnfuegen("Ergebnis: "s + ebeneToStr(e, 'r', 's', 2));
    return e;
}

// A point X lies in the plane when n*X equals n*O for the position vector O, so the components of
// n become a, b, c and n*O becomes d. If n=(0;0;1) and O=(1;2;3), the result is z=3.
TEbeneInKoordinaten TEuklidGeoR3::ebeneR3ToEbeneInKoordinaten(const TEbeneR3& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Parameterform einer Ebene in die Koordinatenform");
    zeileAnfuegen("Gleichung der Ebene: "s + ebeneToStr(ebene, 'r', 's', 2));
    const TVektorR3 n = normalenVektor(ebene);
    zeileAnfuegen("Mithilfe des Vektorprodukts der beiden Richtungsvektoren wird ein "
                  "Normalenvektor n der Ebene (Vektor der auf den beiden Richtungsvektoren der "
                  "Ebene senkrecht steht) bestimmt.");
    zeileAnfuegen("Ergebnis: n="s + vektorToStr(n, 2));
    zeileAnfuegen("Die Koeffizienten a,b,c ergeben sich als Komponenten dieses Normalenvektors.");
    // d has to come from the same n as a, b, c: a multiple of n describes the same plane only if d
    // is multiplied with it.
    const TEbeneInKoordinaten e = ebeneAusNormale(n, ebene.ortsVektor);
    zeileAnfuegen("Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und dem "
                  "Ortsvektor der Ebene: d="s +
                  floatToDezimalStr(e.d));
    zeileAnfuegen("Somit lautet die Koordinatenform: "s + ebeneToStr(e));
    return e;
}

// The normal already is the coefficient triple, so only d has to be computed. The normal is not
// brought to length 1 first; n=(0;0;2) with the position vector (0;0;3) stands for 2z=6.
TEbeneInKoordinaten TEuklidGeoR3::ebeneInHesseFormToEbeneInKoordinaten(
    const TEbeneInHesseForm& ebene)
{
    if (!istEbeneInHesseForm(ebene))
        return {};
    naechster("Umwandlung der Hesseform einer Ebene in die Koordinatenform");
    const TVektorR3& n = ebene.normalenVektor;
    zeileAnfuegen("Die Koeffizienten a,b,c ergeben sich als Komponenten des Normalenvektors "s +
                  vektorToStr(n, 2) + " der Ebene.");
    const TEbeneInKoordinaten e = ebeneAusNormale(n, ebene.ortsVektor);
    zeileAnfuegen("Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und dem "
                  "Ortsvektor der Ebene: d="s +
                  floatToDezimalStr(e.d));
    zeileAnfuegen("Somit ergibt sich die Koordinatenform "s + ebeneToStr(e, 2));
    return e;
}

// Keeps the position vector and replaces the normal by two directions at right angles to it. Many
// pairs fit, so going from parameter form to Hesse form and back can yield other directions for
// the same plane.
TEbeneR3 TEuklidGeoR3::ebeneInHesseFormToEbeneR3(const TEbeneInHesseForm& ebene)
{
    if (!istEbeneInHesseForm(ebene))
        return {};
    naechster("Umwandlung der Hesseform einer Ebene in die Parameterform");
    TEbeneR3 e;
    e.ortsVektor = ebene.ortsVektor;
    zeileAnfuegen("Der Ortsvektor der Hesseform ergibt den Ortsvektor der Parameterform:");
    zeileAnfuegen("Als 1. Richtungsvektor wird ein Vektor bestimmt, der senkrecht auf dem "
                  "Normalenvektor der Hesseform steht.");
    // The point pair serves only as a container here: punkt1 and punkt2 are directions. They must
    // be independent of each other, or the result would describe a line.
    const TPunktePaarR3 senkrechte = senkrechteVektoren(ebene.normalenVektor);
    e.richtungsVektor1 = senkrechte.punkt1;
    e.richtungsVektor2 = senkrechte.punkt2;
    zeileAnfuegen("Als 2. Richtungsvektor wird ein Vektor bestimmt, der senkrecht auf dem "
                  "Normalenvektor der Hesseform steht und vom 1. Richtungsvektor linear "
                  "unabhängig ist.");
    zeileAnfuegen("Somit ergibt sich die Parameterform "s + ebeneToStr(e, 'r', 's'));
    return e;
}

// The position vector is taken over and the normal is the vector product of the directions. The
// check before it ensures that they are independent, because parallel directions would give the
// zero vector as normal.
TEbeneInHesseForm TEuklidGeoR3::ebeneR3ToEbeneInHesseForm(const TEbeneR3& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Parameterform einer Ebene in die Hesseform");
    TEbeneInHesseForm e;
    e.ortsVektor = ebene.ortsVektor;
    zeileAnfuegen("Als Ortsvektor der Hesseform wird der Ortsvektor der Parameterform gewählt.");
    // The product is stored with the length it has: (1;0;0) and (0;2;0) give (0;0;2), not a unit
    // vector.
    e.normalenVektor = vektorProdukt(ebene.richtungsVektor1, ebene.richtungsVektor2);
    zeileAnfuegen("Der Normalenvektor der Hesseform ergibt sich als Vektorprodukt aus den "
                  "Richtungsvektoren der Parameterform.");
    zeileAnfuegen("Somit ergibt sich die Hesseform "s + ebeneToStr(e, 2));
    return e;
}

// The coefficients a, b, c are the normal itself. What has to be found is one point of the plane,
// by setting two coordinates to 0 and dividing d by the coefficient of the third.
TEbeneInHesseForm TEuklidGeoR3::ebeneInKoordinatenToEbeneInHesseForm(
    const TEbeneInKoordinaten& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Koordinatenform einer Ebene in die Hesseform");
    TEbeneInHesseForm e;
    const auto k = koeffizienten(ebene);
    const exaktR3::TZahlR3 null = exaktR3::ganzeZahlR3(0);
    e.normalenVektor = vektorAus(k[0], k[1], k[2]);
    // If the vector built from k has no exact form, the normal takes the given long double
    // coefficients directly.
    if (!exakt(e.normalenVektor))
        e.normalenVektor = {ebene.a, ebene.b, ebene.c};
    zeileAnfuegen("Die Koeffizienten a,b und c der Koordinatenform legen einen Normalenvektor "
                  "fest.");
    // Coefficients as given: only 0 is 0.
    if (!exaktR3::istNull(k[0])) {
        // Example: 2x+y=6 gives (3;0;0), since a is tried first even though b could be divided by
        // as well.
        e.ortsVektor = vektorAus(exaktR3::quotient(k[3], k[0]), null, null);
        zeileAnfuegen("Als Ortsvektor wird "s + vektorToStr(e.ortsVektor, 2) + " gewählt,");
        zeileAnfuegen("wobei y=0 und z=0 gesetzt werden können und die x-Komponente sich als "
                      "Quotient aus den Koeffizienten d und a ergibt.");
    } else if (exaktR3::istNull(k[1])) {
        // a and b are both 0 here, so c cannot be 0 in a valid plane and the division is defined.
        e.ortsVektor = vektorAus(null, null, exaktR3::quotient(k[3], k[2]));
        zeileAnfuegen("Da die Koeffizienten a und b den Wert 0 haben, wird als Ortsvektor  "s +
                      vektorToStr(e.ortsVektor, 2) + " gewählt.");
        zeileAnfuegen("Die z-Komponente dieses Ortsvektors ist der Quotient aus den "
                      "Koeffizienten d und c.");
    } else {
        // a is 0 and b is not: 3y+z=6 gives (0;2;0).
        e.ortsVektor = vektorAus(null, exaktR3::quotient(k[3], k[1]), null);
        zeileAnfuegen("Da der Koeffizient a den Wert 0 hat, wird als Ortsvektor "s +
                      vektorToStr(e.ortsVektor, 2) + " gewählt.");
        zeileAnfuegen("Die y-Komponente dieses Ortsvektors ist der Quotient aus den "
                      "Koeffizienten d und b.");
    }
    zeileAnfuegen("Somit ergibt sich die Hesseform "s + ebeneToStr(e, 2));
    return e;
}

// Builds the plane with normal n through the point o, with d as their scalar product. It does not
// check n, so callers have to pass one that is not the zero vector.
TEbeneInKoordinaten TEuklidGeoR3::ebeneAusNormale(const TVektorR3& n, const TVektorR3& o) const
{
    const auto qn = exakt(n);
    const auto qo = exakt(o);
    // The exact way needs both vectors, because d mixes their components. If either one is
    // inexact, all four coefficients come from the long doubles.
    if (qn && qo)
        return exakteEbene(*qn, exaktR3::skalar(*qn, *qo));
    return {n.x, n.y, n.z, skalarProdukt(n, o)};
}

// Expanding (X-M)^2=r^2 with a=1 gives b, c, d as -2 times the centre's components and e=r^2-M*M.
// For M=(1;2;3) and r=4 that is b=-2, c=-4, d=-6 and e=16-14=2.
TKugelInKoordinaten TEuklidGeoR3::kugelToKugelInKoordinaten(const TKugel& kugel)
{
    naechster("Umwandlung einer Kugel in Mittelpunktsform in die Koordinatenform");
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    zeileAnfuegen("Löst man in der Mittelpunktsform ((x,y,z) - "s + vektorToStr(m, 2) + ")^2 = " +
                  floatToDezimalStr(r) +
                  "^2 die Klammern auf, so erhält man die Koordinatendarstellung:");
    TKugelInKoordinaten k{1, -2 * m.x, -2 * m.y, -2 * m.z,
                          r * r - m.x * m.x - m.y * m.y - m.z * m.z};
    const auto qm = exakt(m);
    // r^2 is fetched as such instead of squaring the radius: for r^2=2 the stored radius is a
    // rounded root, and its square need not be 2 again.
    const auto qr2 = exaktesRadiusQuadrat(kugel);
    if (qm && qr2) {
        // The order a, b, c, d, e is fixed, since kugelInKoordinatenToKugel reads the exact values
        // back by the indices 0 to 4.
        const std::vector<mpq_class> q{1, -2 * qm->x, -2 * qm->y, -2 * qm->z,
                                       *qr2 - exaktR3::skalar(*qm, *qm)};
        k.exakt = exaktGerundet(q);
        const std::vector<long double> w = gerundetWerte(k.exakt);
        // The long doubles are derived from the stored exact values, so both describe the same
        // sphere. The right-hand side is built completely, with its copy of k.exakt, before k is
        // overwritten.
        k = {w[0], w[1], w[2], w[3], w[4], k.exakt};
    }
    zeileAnfuegen("x^2 + y^2 + z^2 + ("s + floatToDezimalStr(k.b) + ")*x + (" +
                  floatToDezimalStr(k.c) + ")*y  + (" + floatToDezimalStr(k.d) +
                  ")*z = " + floatToDezimalStr(k.e));
    return k;
}

// Divides by a and completes the square, which gives the centre (-b/(2a);-c/(2a);-d/(2a)) and r^2
// from the right-hand side. For a=2, b=-4, c=d=0, e=6 the centre is (1;0;0), r^2=(48+16)/16=4 and
// the radius 2. If a is 0 or r^2 is not positive, error 60 is raised and a default-constructed
// sphere returned.
TKugel TEuklidGeoR3::kugelInKoordinatenToKugel(const TKugelInKoordinaten& kugel)
{
    const long double a = kugel.a;
    const auto qa = exaktWert(kugel.exakt, 0, a);
    const auto qb = exaktWert(kugel.exakt, 1, kugel.b);
    const auto qc = exaktWert(kugel.exakt, 2, kugel.c);
    const auto qd = exaktWert(kugel.exakt, 3, kugel.d);
    const auto qe = exaktWert(kugel.exakt, 4, kugel.e);
    // b, c and d count as exact only together, because both the centre and b^2+c^2+d^2 need all
    // three.
    const std::optional<TExakterVektorR3> koeffizienten =
        qb && qc && qd ? std::optional<TExakterVektorR3>(TExakterVektorR3{*qb, *qc, *qd}) : std::nullopt;
    // The coefficient as given: only 0 is 0.
    if (qa ? sgn(*qa) == 0 : a == 0) {
        fehlerAnzeigen(60);
        return {};
    }
    naechster("Umwandlung einer Kugel in Koordinatenform in die Mittelpunktsform");
    zeileAnfuegen("Gleichung der Kugel "s + kugelToStr(kugel, 2));
    zeileAnfuegen("Die Koordinatenform ax^2 + ay^2 + az^2 + bx +cy +dz = e wird durch a geteilt "
                  "und es werden 3 quadratische Ergänzungen vorgenommen (Addition von "
                  "(b/(2*a))^2, (c/(2*a))^2 und (d/(2*a))^2 auf beiden Seiten der Gleichung):");
    zeileAnfuegen("(x + b/(2*a))^2 + (y + c/(2*a))^2 + (z + d/(2*a))^2 = e/a + (b/(2*a))^2 + "
                  "(c/(2*a))^2 + (d/(2*a))^2");
    // The right-hand side e/a+(b/(2a))^2+(c/(2a))^2+(d/(2a))^2 over the common denominator 4a^2. A
    // negative a works too: a=-1, e=-4 and b=c=d=0 give 16/4=4.
    long double q =
        (4 * a * kugel.e + kugel.b * kugel.b + kugel.c * kugel.c + kugel.d * kugel.d) /
        (4 * a * a);
    // For exact coefficients the centre, r^2 and (where it is rational)
    // the radius come from their exact values.
    std::optional<mpq_class> quadrat;
    if (qa && koeffizienten && qe) {
        const TExakterVektorR3& k = *koeffizienten;
        quadrat = (4 * *qa * *qe + exaktR3::skalar(k, k)) / (4 * *qa * *qa);
        // q is replaced as well, because the finiteness test, the error text and the root below
        // all read it.
        q = gerundet(*quadrat);
    }
    // Inexact data: r^2 has the sign of its numerator 4ae + b^2 + c^2 + d^2
    // (the denominator 4a^2 is positive), decided within the rounding the
    // coefficients and the operations carry (core/nullRegel.h).
    const auto positiverZaehler = [&] {
        using nullRegel::gerundet;
        const nullRegel::TFehler b = gerundet(kugel.b), c = gerundet(kugel.c), d = gerundet(kugel.d);
        // The 4 is a constant and enters with error 0, while the coefficients bring their rounding
        // error with them.
        return nullRegel::vorzeichen(nullRegel::TFehler{4, 0} * gerundet(a) * gerundet(kugel.e) + b * b + c * c +
                                     d * d) > 0;
    };
    // An exact r^2 decides by its sign alone. A value of 0 is refused in both ways, since it would
    // describe a single point.
    const bool positiv = quadrat ? sgn(*quadrat) > 0 : positiverZaehler();
    // An overflow of the coefficients gives no sphere either.
    if (!std::isfinite(q) || !positiv) {
        fehlerAnzeigen(60);
        zeileAnfuegen("Da die rechte Gleichungsseite den Wert "s + floatToDezimalStr(q) +
                      " hat, ergeben die Daten keine Kugel.");
        return {};
    }
    TKugel k;
    k.mittelpunkt = erzeugeVektor(-kugel.b / (2 * a), -kugel.c / (2 * a), -kugel.d / (2 * a));
    k.radius = std::sqrt(q);
    if (quadrat) {
        // The same centre as above, computed as -1/(2a) times (b;c;d) in rational numbers,
        // replaces the long double one.
        k.mittelpunkt = exakterVektor(exaktR3::mal(mpq_class(-1) / (2 * *qa), *koeffizienten));
        // Takes the sphere with its exact centre already set and adds the exact r^2, which the
        // rounded root in radius could not give back.
        k = mitRadiusQuadrat(k, quadrat);
    }
    zeileAnfuegen("Die Daten ergeben somit den Kugelmittelpunkt"s + vektorToStr(k.mittelpunkt, 2) +
                  " und den Radius " + floatToDezimalStr(k.radius) + ".");
    return k;
}
