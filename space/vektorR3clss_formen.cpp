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

TEbeneR3 TEuklidGeoR3::ebeneInKoordinatenToEbeneR3(const TEbeneInKoordinaten& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Koordinatenform einer Ebene in die Parameterform");
    zeileAnfuegen("Gleichung der Ebene: "s + ebeneToStr(ebene, 2));
    const long double a = ebene.a;
    const long double b = ebene.b;
    const long double c = ebene.c;
    const long double d = ebene.d;
    eins();
    TEbeneR3 e;
    if (!istNullZahl(a)) {
        e.ortsVektor = erzeugeVektor(quotient(d, a), 0, 0);
        e.richtungsVektor1 = erzeugeVektor(quotient(-b, a), 1, 0);
        e.richtungsVektor2 = erzeugeVektor(quotient(-c, a), 0, 1);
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
        e.richtungsVektor1 = erzeugeVektor(1, 0, 0);
        zeileAnfuegen("Da der Koeffizient a den Wert 0 hat, kann als 1.Richtungsvektor "s +
                      vektorToStr(e.richtungsVektor1, 2) + " gewählt werden");
        if (istNullZahl(b)) {
            zeileAnfuegen("Da der Koeffizient b auch den Wert 0 hat, muss c von 0 verschieden "
                          "sein.");
            e.ortsVektor = erzeugeVektor(0, 0, quotient(d, c));
            zeileAnfuegen("Als Ortsvektor wird daher "s + vektorToStr(e.ortsVektor, 2) +
                          " gewählt.");
            zeileAnfuegen("Die z-Komponente dieses Ortsvektors ist der Quotient aus den "
                          "Koeffizienten d und c.");
            e.richtungsVektor2 = erzeugeVektor(0, 1, 0);
            zeileAnfuegen("Als 2.Richtungsvektor wird "s + vektorToStr(e.richtungsVektor2, 2) +
                          " gewählt.");
        } else {
            e.ortsVektor = erzeugeVektor(0, quotient(d, b), 0);
            zeileAnfuegen("Als Ortsvektor wird "s + vektorToStr(e.ortsVektor, 2) + " gewählt.");
            zeileAnfuegen("Die y-Komponente dieses Ortsvektors ist der Quotient aus den "
                          "Koeffizienten d und b.");
            e.richtungsVektor2 = erzeugeVektor(0, quotient(-c, b), 1);
            zeileAnfuegen("Als 2. Richtungsvektor wird "s + vektorToStr(e.richtungsVektor2, 2) +
                          " gewählt.");
            zeileAnfuegen("Die y-Komponente dieses 2. Richtungsvektors ist der Quotient aus den "
                          "Koeffizienten -c und b.");
        }
    }
    zeileAnfuegen("Ergebnis: "s + ebeneToStr(e, 'r', 's', 2));
    return e;
}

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
    const TEbeneInKoordinaten e{n.x, n.y, n.z, skalarProdukt(n, ebene.ortsVektor)};
    zeileAnfuegen("Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und dem "
                  "Ortsvektor der Ebene: d="s +
                  floatToDezimalStr(e.d));
    zeileAnfuegen("Somit lautet die Koordinatenform: "s + ebeneToStr(e));
    return e;
}

TEbeneInKoordinaten TEuklidGeoR3::ebeneInHesseFormToEbeneInKoordinaten(
    const TEbeneInHesseForm& ebene)
{
    if (!istEbeneInHesseForm(ebene))
        return {};
    naechster("Umwandlung der Hesseform einer Ebene in die Koordinatenform");
    const TVektorR3& n = ebene.normalenVektor;
    zeileAnfuegen("Die Koeffizienten a,b,c ergeben sich als Komponenten des Normalenvektors "s +
                  vektorToStr(n, 2) + " der Ebene.");
    const TEbeneInKoordinaten e{n.x, n.y, n.z, skalarProdukt(n, ebene.ortsVektor)};
    zeileAnfuegen("Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und dem "
                  "Ortsvektor der Ebene: d="s +
                  floatToDezimalStr(e.d));
    zeileAnfuegen("Somit ergibt sich die Koordinatenform "s + ebeneToStr(e, 2));
    return e;
}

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
    const TPunktePaarR3 senkrechte = senkrechteVektoren(ebene.normalenVektor);
    e.richtungsVektor1 = senkrechte.punkt1;
    e.richtungsVektor2 = senkrechte.punkt2;
    zeileAnfuegen("Als 2. Richtungsvektor wird ein Vektor bestimmt, der senkrecht auf dem "
                  "Normalenvektor der Hesseform steht und vom 1. Richtungsvektor linear "
                  "unabhängig ist.");
    zeileAnfuegen("Somit ergibt sich die Parameterform "s + ebeneToStr(e, 'r', 's'));
    return e;
}

TEbeneInHesseForm TEuklidGeoR3::ebeneR3ToEbeneInHesseForm(const TEbeneR3& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Parameterform einer Ebene in die Hesseform");
    TEbeneInHesseForm e;
    e.ortsVektor = ebene.ortsVektor;
    zeileAnfuegen("Als Ortsvektor der Hesseform wird der Ortsvektor der Parameterform gewählt.");
    e.normalenVektor = vektorProdukt(ebene.richtungsVektor1, ebene.richtungsVektor2);
    zeileAnfuegen("Der Normalenvektor der Hesseform ergibt sich als Vektorprodukt aus den "
                  "Richtungsvektoren der Parameterform.");
    zeileAnfuegen("Somit ergibt sich die Hesseform "s + ebeneToStr(e, 2));
    return e;
}

TEbeneInHesseForm TEuklidGeoR3::ebeneInKoordinatenToEbeneInHesseForm(
    const TEbeneInKoordinaten& ebene)
{
    if (!istEbene(ebene))
        return {};
    naechster("Umwandlung der Koordinatenform einer Ebene in die Hesseform");
    TEbeneInHesseForm e;
    e.normalenVektor = {ebene.a, ebene.b, ebene.c};
    zeileAnfuegen("Die Koeffizienten a,b und c der Koordinatenform legen einen Normalenvektor "
                  "fest.");
    if (!istNullZahl(ebene.a)) {
        e.ortsVektor = erzeugeVektor(quotient(ebene.d, ebene.a), 0, 0);
        zeileAnfuegen("Als Ortsvektor wird "s + vektorToStr(e.ortsVektor, 2) + " gewählt,");
        zeileAnfuegen("wobei y=0 und z=0 gesetzt werden können und die x-Komponente sich als "
                      "Quotient aus den Koeffizienten d und a ergibt.");
    } else if (istNullZahl(ebene.b)) {
        e.ortsVektor = erzeugeVektor(0, 0, quotient(ebene.d, ebene.c));
        zeileAnfuegen("Da die Koeffizienten a und b den Wert 0 haben, wird als Ortsvektor  "s +
                      vektorToStr(e.ortsVektor, 2) + " gewählt.");
        zeileAnfuegen("Die z-Komponente dieses Ortsvektors ist der Quotient aus den "
                      "Koeffizienten d und c.");
    } else {
        e.ortsVektor = erzeugeVektor(0, quotient(ebene.d, ebene.b), 0);
        zeileAnfuegen("Da der Koeffizient a den Wert 0 hat, wird als Ortsvektor "s +
                      vektorToStr(e.ortsVektor, 2) + " gewählt.");
        zeileAnfuegen("Die y-Komponente dieses Ortsvektors ist der Quotient aus den "
                      "Koeffizienten d und b.");
    }
    zeileAnfuegen("Somit ergibt sich die Hesseform "s + ebeneToStr(e, 2));
    return e;
}

TKugelInKoordinaten TEuklidGeoR3::kugelToKugelInKoordinaten(const TKugel& kugel)
{
    naechster("Umwandlung einer Kugel in Mittelpunktsform in die Koordinatenform");
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    zeileAnfuegen("Löst man in der Mittelpunktsform ((x,y,z) - "s + vektorToStr(m, 2) + ")^2 = " +
                  floatToDezimalStr(r) +
                  "^2 die Klammern auf, so erhält man die Koordinatendarstellung:");
    const TKugelInKoordinaten k{1, -2 * m.x, -2 * m.y, -2 * m.z,
                                r * r - m.x * m.x - m.y * m.y - m.z * m.z};
    zeileAnfuegen("x^2 + y^2 + z^2 + ("s + floatToDezimalStr(k.b) + ")*x + (" +
                  floatToDezimalStr(k.c) + ")*y  + (" + floatToDezimalStr(k.d) +
                  ")*z = " + floatToDezimalStr(k.e));
    return k;
}

TKugel TEuklidGeoR3::kugelInKoordinatenToKugel(const TKugelInKoordinaten& kugel)
{
    const long double a = kugel.a;
    if (istNullZahl(a)) {
        fehlerAnzeigen(60);
        return {};
    }
    naechster("Umwandlung einer Kugel in Koordinatenform in die Mittelpunktsform");
    zeileAnfuegen("Gleichung der Kugel "s + kugelToStr(kugel, 2));
    zeileAnfuegen("Die Koordinatenform ax^2 + ay^2 + az^2 + bx +cy +dz = e wird durch a geteilt "
                  "und es werden 3 quadratische Ergänzungen vorgenommen (Addition von "
                  "(b/(2a))^2, (c/(2a))^2 und (d/(2a))^2 auf beiden Seiten der Gleichung):");
    zeileAnfuegen("(x + b/(2a))^2 + (y + c/(2a))^2 + (z + d/(2a))^2 = e/a + (b/(2a))^2 + "
                  "(c/(2a))^2 + (d/(2a))^2");
    long double q =
        (4 * a * kugel.e + kugel.b * kugel.b + kugel.c * kugel.c + kugel.d * kugel.d) /
        (4 * a * a);
    // For exact coefficients the centre, r^2 and (where it is rational)
    // the radius come from their exact values.
    const auto qa = exakt(a);
    const auto koeffizienten = exakt(TVektorR3{kugel.b, kugel.c, kugel.d});
    const auto qe = exakt(kugel.e);
    std::optional<mpq_class> quadrat;
    if (qa && koeffizienten && qe) {
        const TExakterVektorR3& k = *koeffizienten;
        quadrat = (4 * *qa * *qe + exaktR3::skalar(k, k)) / (4 * *qa * *qa);
        q = gerundet(*quadrat);
    }
    // Inexact data: r^2 against the rounding of the terms it is made of.
    const bool positiv =
        quadrat ? sgn(*quadrat) > 0
                : q > nullRegelR3::schranke((std::fabs(4 * a * kugel.e) + kugel.b * kugel.b + kugel.c * kugel.c +
                                             kugel.d * kugel.d) /
                                            (4 * a * a));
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
        k.mittelpunkt = gemerkt(exaktR3::mal(mpq_class(-1) / (2 * *qa), *koeffizienten));
        mpz_class zaehler, nenner;
        mpz_sqrtrem(zaehler.get_mpz_t(), nenner.get_mpz_t(), quadrat->get_num_mpz_t());
        const bool zaehlerQuadrat = sgn(nenner) == 0;
        mpz_class wurzelNenner, rest;
        mpz_sqrtrem(wurzelNenner.get_mpz_t(), rest.get_mpz_t(), quadrat->get_den_mpz_t());
        if (zaehlerQuadrat && sgn(rest) == 0)
            k.radius = gemerkt(mpq_class(zaehler, wurzelNenner));
    }
    zeileAnfuegen("Die Daten ergeben somit den Kugelmittelpunkt"s + vektorToStr(k.mittelpunkt, 2) +
                  " und den Radius " + floatToDezimalStr(k.radius) + ".");
    return k;
}
