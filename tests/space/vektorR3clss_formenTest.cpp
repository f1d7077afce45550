// Conversions between the plane forms and the sphere forms of the space
// engine: results, worked texts, round trips and the refused inputs.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_formenTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The same plane: the normals are parallel and the point of one lies in the
// other.
void erwarteGleicheEbene(TEuklidGeoR3& geo, const TEbeneInKoordinaten& ist,
                         const TEbeneInKoordinaten& soll)
{
    // Both planes need a normal other than the null vector, because its length is a divisor below.
    // Comparing normals ignores the scale of the coefficients: {2, 4, 6, 8} and {1, 2, 3, 4} count
    // as equal, which a comparison field by field would deny.
    const TVektorR3 n1 = geo.normalenVektor(ist);
    const TVektorR3 n2 = geo.normalenVektor(soll);
    const long double masstab = geo.betrag(n1) * geo.betrag(n2);
    // The length of the cross product is |n1|*|n2|*sin(angle), so this bound limits the sine to
    // 1e-13. Opposite normals pass as well, which is why the sign has to be settled separately.
    EXPECT_LE(double(geo.betrag(geo.vektorProdukt(n1, n2))), 1e-13 * double(masstab));
    // d1 / |n1| = d2 / |n2| with the sign of the normals' orientation
    const long double richtung = geo.skalarProdukt(n1, n2) > 0 ? 1 : -1;
    // Example: {2, 4, 6, 8} against {-1, -2, -3, -4} has a negative scalar product, so richtung is
    // -1 and both sides are about 1.069. The tolerance is absolute for planes near the origin and
    // grows with the distance for far ones.
    EXPECT_NEAR(double(ist.d / geo.betrag(n1)), double(richtung * soll.d / geo.betrag(n2)),
                1e-12 * (1 + std::fabs(double(soll.d / geo.betrag(n2)))));
}

}  // namespace

TEST(EuklidGeoR3Formen, coordinateToParameterForm)
{
    TEuklidGeoR3 geo(false);
    // The rows differ in which coefficient can serve as divisor. With a != 0 the point is (d/a; 0;
    // 0) and the directions are (-b/a; 1; 0) and (-c/a; 0; 1), so {2, 4, 6, 8} gives 4, -2 and -3.
    // With a = 0 and b != 0 the point is on the y-axis at 6/2 = 3 and the second direction is (0;
    // -c/b; 1) = (0; 2; 1). With a = b = 0 only c is left: 5/1 = 5 on the z-axis.
    const struct {
        TEbeneInKoordinaten e;
        TEbeneR3 p;
    } faelle[] = {
        {{2, 4, 6, 8}, {{4, 0, 0}, {-2, 1, 0}, {-3, 0, 1}}},
        {{0, 0, 1, 5}, {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}}},
        {{0, 2, -4, 6}, {{0, 3, 0}, {1, 0, 0}, {0, 2, 1}}},
        {{-1, 0, 0, 0}, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e));
        EXPECT_EQ(geo.ebeneInKoordinatenToEbeneR3(f.e), f.p);
    }
    // The loop above has filled the list with its own text, and ElementsAre compares the complete
    // list, so it must start empty.
    geo.geoListe.clear();
    geo.ebeneInKoordinatenToEbeneR3({2, 4, 6, 8});
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Umwandlung der Koordinatenform einer Ebene in die Parameterform",
                    "Gleichung der Ebene: 2*x +4*y +6*z = 8",
                    "Als Ortsvektor wird (4; 0; 0) gewählt,",
                    "wobei y=0 und z=0 gesetzt werden können und die x-Komponente sich als "
                    "Quotient aus den Koeffizienten d und a ergibt.",
                    "Als 1. Richtungsvektor wird (-2; 1; 0) gewählt,",
                    "wobei y=1 und z=0 gesetzt werden können und die x-Komponente sich als "
                    "Quotient aus den Koeffizienten -b und a ergibt.",
                    "Als 2. Richtungsvektor wird (-3; 0; 1) gewählt,",
                    "wobei y=0 und z=1 gesetzt werden können und die x-Komponente sich als "
                    "Quotient aus den Koeffizienten -c und a ergibt.",
                    "Ergebnis: (x;y;z)=(4; 0; 0)+r*(-2; 1; 0)+s*(-3; 0; 1)"));
    geo.geoListe.clear();
    geo.ebeneInKoordinatenToEbeneR3({0, 0, 1, 5});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", testing::_, "Gleichung der Ebene: z = 5",
                            "Da der Koeffizient a den Wert 0 hat, kann als 1. Richtungsvektor "
                            "(1; 0; 0) gewählt werden",
                            "Da der Koeffizient b auch den Wert 0 hat, muss c von 0 verschieden "
                            "sein.",
                            "Als Ortsvektor wird daher (0; 0; 5) gewählt.",
                            "Die z-Komponente dieses Ortsvektors ist der Quotient aus den "
                            "Koeffizienten d und c.",
                            "Als 2. Richtungsvektor wird (0; 1; 0) gewählt.",
                            "Ergebnis: (x;y;z)=(0; 0; 5)+r*(1; 0; 0)+s*(0; 1; 0)"));
}

TEST(EuklidGeoR3Formen, parameterAndHesseForms)
{
    TEuklidGeoR3 geo(false);
    const TEbeneR3 p{{1, 2, 3}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(geo.ebeneR3ToEbeneInKoordinaten(p), (TEbeneInKoordinaten{0, 0, 1, 3}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Umwandlung der Parameterform einer Ebene in die Koordinatenform",
                            "Gleichung der Ebene: (x;y;z)=(1; 2; 3)+r*(1; 0; 0)+s*(0; 1; 0)",
                            "Mithilfe des Vektorprodukts der beiden Richtungsvektoren wird ein "
                            "Normalenvektor n der Ebene (Vektor der auf den beiden "
                            "Richtungsvektoren der Ebene senkrecht steht) bestimmt.",
                            "Ergebnis: n=(0; 0; 1)",
                            "Die Koeffizienten a,b,c ergeben sich als Komponenten dieses "
                            "Normalenvektors.",
                            "Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und "
                            "dem Ortsvektor der Ebene: d=3",
                            "Somit lautet die Koordinatenform: z = 3"));

    geo.geoListe.clear();
    EXPECT_EQ(geo.ebeneR3ToEbeneInHesseForm(p), (TEbeneInHesseForm{{0, 0, 1}, {1, 2, 3}}));
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Somit ergibt sich die Hesseform (0; 0; 1)*(x-(1; 2; 3))=0");

    geo.geoListe.clear();
    // The coefficients become the normal unchanged, and the point is taken on the axis of the
    // first coefficient that is not 0: 8/2 = 4 on the x-axis, 8/2 = 4 on the z-axis when a = b =
    // 0, and 8/(-2) = -4 on the y-axis when only a is 0.
    EXPECT_EQ(geo.ebeneInKoordinatenToEbeneInHesseForm({2, 4, 6, 8}),
              (TEbeneInHesseForm{{2, 4, 6}, {4, 0, 0}}));
    EXPECT_EQ(geo.ebeneInKoordinatenToEbeneInHesseForm({0, 0, 2, 8}),
              (TEbeneInHesseForm{{0, 0, 2}, {0, 0, 4}}));
    EXPECT_EQ(geo.ebeneInKoordinatenToEbeneInHesseForm({0, -2, 1, 8}),
              (TEbeneInHesseForm{{0, -2, 1}, {0, -4, 0}}));
    // The list holds the text of all three conversions since the last clear: Contains picks a line
    // of the second one, while back() belongs to the third.
    const auto z = zeilen(geo.geoListe);
    EXPECT_THAT(z, testing::Contains("Da die Koeffizienten a und b den Wert 0 haben, wird als "
                                     "Ortsvektor  (0; 0; 4) gewählt."));
    EXPECT_EQ(z.back(), "Somit ergibt sich die Hesseform (0; -2; 1)*(x-(0; -4; 0))=0");

    geo.geoListe.clear();
    const TEbeneInHesseForm h{{2, 4, 6}, {4, 0, 0}};
    EXPECT_EQ(geo.ebeneInHesseFormToEbeneInKoordinaten(h), (TEbeneInKoordinaten{2, 4, 6, 8}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Umwandlung der Hesseform einer Ebene in die Koordinatenform",
                            "Die Koeffizienten a,b,c ergeben sich als Komponenten des "
                            "Normalenvektors (2; 4; 6) der Ebene.",
                            "Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und "
                            "dem Ortsvektor der Ebene: d=8",
                            "Somit ergibt sich die Koordinatenform 2*x +4*y +6*z = 8"));

    geo.geoListe.clear();
    // These directions need no division: for the normal (2; 4; 6) they are (-b; a; 0) and (-c; 0;
    // a), each with scalar product 0 against the normal. For the normal (0; 2; 3) that pair would
    // be (-2; 0; 0) and (-3; 0; 0), which are dependent, so the second case expects (0; -c; b) and
    // (1; -c; b).
    EXPECT_EQ(geo.ebeneInHesseFormToEbeneR3(h), (TEbeneR3{{4, 0, 0}, {-4, 2, 0}, {-6, 0, 2}}));
    EXPECT_EQ(geo.ebeneInHesseFormToEbeneR3({{0, 2, 3}, {1, 1, 1}}),
              (TEbeneR3{{1, 1, 1}, {0, -3, 2}, {1, -3, 2}}));
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Somit ergibt sich die Parameterform (x;y;z)=(1; 1; 1)+r*(0; -3; 2)+s*(1; -3; 2)");
    EXPECT_EQ(geo.errorText, "");
}

// No conversion divides by zero or hands back a plane that is none: each
// refuses an invalid input with its error and the null record, without text.
TEST(EuklidGeoR3Formen, invalidPlanesAreRefused)
{
    TEuklidGeoR3 geo(false);
    const TEbeneInKoordinaten keineKoordinatenEbene{0, 0, 0, 3};
    // The second direction is twice the first, so their cross product, the normal, is the null
    // vector.
    const TEbeneR3 keineParameterEbene{{1, 1, 1}, {1, 2, 3}, {2, 4, 6}};
    const TEbeneInHesseForm keineHesseEbene{{0, 0, 0}, {1, 1, 1}};

    // The lambda is generic because the conversions return different record types;
    // decltype(ergebnis){} is the value-initialized record of the type at hand. Error and text are
    // cleared first, so what is found afterwards stems from this one call.
    const auto pruefe = [&geo](int fehler, auto umwandlung) {
        geo.errorText.clear();
        geo.geoListe.clear();
        const auto ergebnis = umwandlung();
        EXPECT_EQ(ergebnis, decltype(ergebnis){});
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(fehler));
        EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
    };
    // The error number follows the form that is put in, not the form asked for: 2 for the
    // coefficients, 4 for dependent directions, 6 for a null normal.
    pruefe(2, [&] { return geo.ebeneInKoordinatenToEbeneR3(keineKoordinatenEbene); });
    pruefe(2, [&] { return geo.ebeneInKoordinatenToEbeneInHesseForm(keineKoordinatenEbene); });
    pruefe(4, [&] { return geo.ebeneR3ToEbeneInKoordinaten(keineParameterEbene); });
    pruefe(4, [&] { return geo.ebeneR3ToEbeneInHesseForm(keineParameterEbene); });
    pruefe(6, [&] { return geo.ebeneInHesseFormToEbeneInKoordinaten(keineHesseEbene); });
    pruefe(6, [&] { return geo.ebeneInHesseFormToEbeneR3(keineHesseEbene); });
}

// parameter -> coordinate -> Hesse -> parameter -> coordinate gives the
// same plane, and the coordinate form back to Hesse and parameter form too.
TEST(EuklidGeoR3Formen, roundTripsGiveTheSamePlane)
{
    TEuklidGeoR3 geo(false);
    std::mt19937 zufall(9121);
    std::uniform_int_distribution<int> wert(-9, 9);
    const auto zufallsPunkt = [&] {
        // The int draws become long double here, since inside the braces below that would be a
        // narrowing conversion. Separate statements also fix the order x, y, z.
        const long double x = wert(zufall);
        const long double y = wert(zufall);
        const long double z = wert(zufall);
        return TVektorR3{x, y, z};
    };
    int geprueft = 0;
    while (geprueft < 100) {
        const TEbeneR3 start{zufallsPunkt(), zufallsPunkt(), zufallsPunkt()};
        // Small integers can produce dependent directions, for instance a null vector. Such draws
        // are skipped without being counted, and their error is cleared so that the final check of
        // errorText speaks for the conversions only.
        if (!geo.istEbene(start)) {
            geo.errorText.clear();
            continue;
        }
        ++geprueft;
        SCOPED_TRACE(geo.ebeneToStr(start, 'r', 's'));
        const TEbeneInKoordinaten k = geo.ebeneR3ToEbeneInKoordinaten(start);
        const TEbeneR3 p = geo.ebeneInKoordinatenToEbeneR3(k);
        const TEbeneInKoordinaten k2 = geo.ebeneR3ToEbeneInKoordinaten(p);
        // k2 may be a multiple of k, so == would not do: {2, 4, 6, 8} goes to the directions (-2;
        // 1; 0) and (-3; 0; 1) at (4; 0; 0), whose cross product is (1; 2; 3) with d = 4. As the
        // normal of k2 is built from the directions of p, agreement also shows that these
        // directions lie in the plane.
        erwarteGleicheEbene(geo, k2, k);
        // the starting point and both new directions lie in the plane
        EXPECT_NEAR(double(geo.skalarProdukt(geo.normalenVektor(k), p.ortsVektor)), double(k.d),
                    1e-12 * (1 + std::fabs(double(k.d))));
        EXPECT_NEAR(double(geo.skalarProdukt(geo.normalenVektor(k), start.ortsVektor)),
                    double(k.d), 1e-12 * (1 + std::fabs(double(k.d))));

        const TEbeneInHesseForm h = geo.ebeneInKoordinatenToEbeneInHesseForm(k);
        erwarteGleicheEbene(geo, geo.ebeneInHesseFormToEbeneInKoordinaten(h), k);
        // This route starts from the parameter form and does not pass through k. istEbene is asked
        // as well, because dependent directions would be refused and leave a coordinate record
        // without a normal to compare.
        const TEbeneR3 ph = geo.ebeneInHesseFormToEbeneR3(geo.ebeneR3ToEbeneInHesseForm(start));
        EXPECT_TRUE(geo.istEbene(ph));
        erwarteGleicheEbene(geo, geo.ebeneR3ToEbeneInKoordinaten(ph), k);
        geo.geoListe.clear();
    }
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR3Formen, sphereForms)
{
    TEuklidGeoR3 geo(false);
    // Expanding (x-1)^2 + (y-2)^2 + (z-3)^2 = 4 gives the linear coefficients -2, -4, -6 and the
    // right side r^2 - |m|^2 = 4 - (1 + 4 + 9) = -10.
    const TKugelInKoordinaten k = geo.kugelToKugelInKoordinaten({{1, 2, 3}, 2});
    EXPECT_EQ(k, (TKugelInKoordinaten{1, -2, -4, -6, -10}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Umwandlung einer Kugel in Mittelpunktsform in die Koordinatenform",
                            "Löst man in der Mittelpunktsform ((x,y,z) - (1; 2; 3))^2 = 2^2 die "
                            "Klammern auf, so erhält man die Koordinatendarstellung:",
                            "x^2 + y^2 + z^2 + (-2)*x + (-4)*y  + (-6)*z = -10"));

    geo.geoListe.clear();
    // The way back completes the square: the centre is -b/(2*a) and so on, the right side becomes
    // -10 + 1 + 4 + 9 = 4, and the radius is its root 2.
    EXPECT_EQ(geo.kugelInKoordinatenToKugel(k), (TKugel{{1, 2, 3}, 2}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Umwandlung einer Kugel in Koordinatenform in die Mittelpunktsform",
                            "Gleichung der Kugel x^2+y^2+z^2 -2*x -4*y -6*z = -10",
                            testing::StartsWith("Die Koordinatenform ax^2 + ay^2 + az^2 + bx +cy "
                                                "+dz = e wird durch a geteilt"),
                            "(x + b/(2*a))^2 + (y + c/(2*a))^2 + (z + d/(2*a))^2 = e/a + (b/(2*a))^2 "
                            "+ (c/(2*a))^2 + (d/(2*a))^2",
                            "Die Daten ergeben somit den Kugelmittelpunkt(1; 2; 3) und den "
                            "Radius 2."));

    // a common factor a: 2x^2 + 2y^2 + 2z^2 - 4z = 0 is the sphere about (0; 0; 1), r = 1
    EXPECT_EQ(geo.kugelInKoordinatenToKugel({2, 0, 0, -4, 0}), (TKugel{{0, 0, 1}, 1}));
    EXPECT_EQ(geo.errorText, "");

    // seeded round trip centre form -> coordinate form -> centre form
    std::mt19937 zufall(60);
    std::uniform_real_distribution<double> wert(-10, 10);
    for (int i = 0; i < 50; ++i) {
        // The added 0.1 keeps the radius above 0, since a sphere of radius 0 would be refused on
        // the way back.
        const TKugel kugel{{wert(zufall), wert(zufall), wert(zufall)}, std::fabs(wert(zufall)) + 0.1};
        const TKugel zurueck = geo.kugelInKoordinatenToKugel(geo.kugelToKugelInKoordinaten(kugel));
        erwartePunkt(zurueck.mittelpunkt, kugel.mittelpunkt, 1e-15);
        // The radius gets more room than the centre: |m|^2, up to 300, is first subtracted from
        // r^2 and then added again before the root is taken, so rounding shows, above all for
        // small radii. The centre is merely doubled and halved.
        EXPECT_NEAR(double(zurueck.radius), double(kugel.radius), 1e-12);
    }
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR3Formen, coefficientsThatAreNoSphere)
{
    TEuklidGeoR3 geo(false);
    // a = 0: error 60, nothing written
    EXPECT_EQ(geo.kugelInKoordinatenToKugel({0, 1, 1, 1, 1}), (TKugel{}));
    EXPECT_EQ(geo.errorText, "Die angegebenen Koeffizienten definieren keine Kugel");
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());

    // The right sides after completing the square are -1 + 0 = -1, then -1 + (2/2)^2 = 0, a single
    // point that is refused too, and last the square of 5*10^3999, which overflows to infinity.
    // The literal 1e4000L needs a long double with a wider exponent range than double.
    const struct {
        TKugelInKoordinaten k;
        const char* zeile;
    } faelle[] = {
        {{1, 0, 0, 0, -1}, "Da die rechte Gleichungsseite den Wert -1 hat, ergeben die Daten "
                           "keine Kugel."},
        {{1, 2, 0, 0, -1}, "Da die rechte Gleichungsseite den Wert 0 hat, ergeben die Daten "
                           "keine Kugel."},
        {{1, 1e4000L, 0, 0, 0}, "Da die rechte Gleichungsseite den Wert INF hat, ergeben die "
                                "Daten keine Kugel."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        geo.errorText.clear();
        EXPECT_EQ(geo.kugelInKoordinatenToKugel(f.k), (TKugel{}));
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(60));
        // These refusals come after the worked text has begun, unlike a = 0. The list is not
        // cleared between passes, but each row expects a different last line, so an old one cannot
        // satisfy the check.
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.zeile);
    }
}

// The worked lines of the plane and sphere conversions at 10^(-9), 1 and
// 10^12: at 10^(-9) the points read "(0,00; 0,00; 0,00)" and the normal and
// the coefficients of the forms written with decimals "0,00". The plane
// o + r*u + s*v with o = t*(1/4; 0; 2), u = t*(1; 0; 0), v = t*(0; 1; 2) has
// the normal u x v = t^2*(0; -2; 1); the Hesse form with normal t*(1/2; -2; 1)
// through o the coordinates t*(1/2; -2; 1) and d = 17/8*t^2; the sphere
// about t*(1; 0; -1/2) of radius t the linear coefficients t*(-2; 0; 1).
TEST(EuklidGeoR3Formen, workedLinesKeepTheirDigitsAtEveryScale)
{
    // Points scale with t, while the normal and d are products of two lengths and scale with t^2,
    // so one row mixes sizes: for t = 10^(-9) the normal is near 10^(-18). For t = 10^12 the
    // expected text writes the components in full and turns to powers of ten for the squares.
    const struct {
        long double t;
        const char* parameterForm;
        const char* normale;
        const char* koordinaten;
        const char* kugel;
    } faelle[] = {
        {1e-9L, "Gleichung der Ebene: (x;y;z)=(2,5*10^(-10); 0; 2*10^(-9))+r*(10^(-9); 0; 0)+s*(0; 10^(-9); 2*10^(-9))",
         "Ergebnis: n=(0; -2*10^(-18); 10^(-18))",
         "Somit ergibt sich die Koordinatenform 5*10^(-10)*x -2*10^(-9)*y +10^(-9)*z = 2,125*10^(-18)",
         "Gleichung der Kugel x^2+y^2+z^2 -2*10^(-9)*x +10^(-9)*z = -2,5*10^(-19)"},
        {1, "Gleichung der Ebene: (x;y;z)=(0,25; 0; 2)+r*(1; 0; 0)+s*(0; 1; 2)", "Ergebnis: n=(0; -2; 1)",
         "Somit ergibt sich die Koordinatenform 0,50*x -2*y +z = 2,125",
         "Gleichung der Kugel x^2+y^2+z^2 -2*x +z = -0,25"},
        {1e12L,
         "Gleichung der Ebene: (x;y;z)=(250000000000; 0; 2000000000000)+r*(1000000000000; 0; 0)+s*(0; "
         "1000000000000; 2000000000000)",
         "Ergebnis: n=(0; -2*10^24; 10^24)",
         "Somit ergibt sich die Koordinatenform 500000000000*x -2000000000000*y +1000000000000*z = 2,125*10^24",
         "Gleichung der Kugel x^2+y^2+z^2 -2000000000000*x +1000000000000*z = -2,5*10^23"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(double(f.t));
        const long double t = f.t;
        TEuklidGeoR3 geo(false);
        const TEbeneR3 e{{t / 4, 0, 2 * t}, {t, 0, 0}, {0, t, 2 * t}};
        geo.ebeneR3ToEbeneInKoordinaten(e);
        EXPECT_THAT(zeilen(geo.geoListe), Contains(f.parameterForm));
        EXPECT_THAT(zeilen(geo.geoListe), Contains(f.normale));
        geo.geoListe.clear();
        geo.ebeneInHesseFormToEbeneInKoordinaten(TEbeneInHesseForm{{t / 2, -2 * t, t}, {t / 4, 0, 2 * t}});
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.koordinaten);
        geo.geoListe.clear();
        // The right side is r^2 - |m|^2 = t^2 - 5/4*t^2 = -t^2/4. Further lines follow the
        // equation in this conversion's text, hence Contains instead of back().
        geo.kugelInKoordinatenToKugel(TKugelInKoordinaten{1, -2 * t, 0, t, -t * t / 4});
        EXPECT_THAT(zeilen(geo.geoListe), Contains(f.kugel));
    }
}

}  // namespace test_vektorR3clss_formenTest
