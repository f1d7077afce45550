// Validators of figures, two planes in parameter and Hesse form, traces of
// planes and lines, planes from lines and the canonical plane.

#include "space/vektorR3clss.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services.h"
#include "raumTestHilfen.h"
#include "space/vektorR3Element.h"

namespace test_vektorR3clss_ebenenSpurenTest {

using ::testing::ElementsAre;

namespace {

// The tests below check one geometry object per test on figure validators, pairs of planes, traces
// and planes built from lines, mostly against hand-computed results. Google Test builds a new
// fixture for each test, so errorText and geoListe start fresh there. Within a test they carry
// over from call to call, so a test that looks at the outcome of one call first clears the list or
// sets errorText to a known value. Verdicts come back through a reference argument, errors through
// errorText and the worked steps through geoListe.
class EuklidGeoR3EbenenSpuren : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};
};

}  // namespace

// ---- validators --------------------------------------------------------------------

TEST_F(EuklidGeoR3EbenenSpuren, kiteParallelogramAndTriangleValidators)
{
    // 0 means valid and also serves as the index for fehlerText, so one number gives both the
    // verdict and the expected text. In the first row |P1P2| = |P4P1| = sqrt(2) and |P2P3| =
    // |P3P4| = sqrt(5), a kite, but P2 - P1 = (1; 1; 0) differs from P3 - P4 = (1; 2; 0), hence
    // 29. The last two rows have P1, P2, P3 on a line or P1 = P3, which both validators report as
    // 23.
    const struct {
        TViereckR3 v;
        int drachenFehler;  // 0: a kite
        int parallelogrammFehler;
    } faelle[] = {
        {{{0, 0, 0}, {1, 1, 0}, {0, 3, 0}, {-1, 1, 0}}, 0, 29},
        // A rhombus: a kite and a parallelogram.
        {{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, -1, 0}}, 0, 0},
        // The same points in another order: no tested triple on a line,
        // but |P4P1| = 2 differs from |P1P2|.
        {{{0, 0, 0}, {1, 1, 0}, {1, -1, 0}, {2, 0, 0}}, 31, 29},
        {{{0, 0, 0}, {2, 0, 0}, {3, 1, 5}, {1, 1, 5}}, 31, 0},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, 23, 23},
        {{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {-1, 1, 0}}, 23, 23},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.v.punkt3));
        // The old text must be replaced on success too: a validator that sets errorText only on
        // failure would leave "alt" and fail here.
        geo.errorText = "alt";
        EXPECT_EQ(geo.istDrachen(f.v), f.drachenFehler == 0);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.drachenFehler));
        // Set again because in the last two rows both validators expect the same text, and the one
        // left by istDrachen would hide a silent istParallelogramm.
        geo.errorText = "alt";
        EXPECT_EQ(geo.istParallelogramm(f.v), f.parallelogrammFehler == 0);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.parallelogrammFehler));
    }
    geo.errorText = "alt";
    EXPECT_TRUE(geo.istDreieck({{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}));
    EXPECT_EQ(geo.errorText, "");
    EXPECT_FALSE(geo.istDreieck({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(23));
    // Two equal corners span no triangle, even though the third point lies elsewhere.
    EXPECT_FALSE(geo.istDreieck({{0, 0, 0}, {0, 0, 0}, {3, 3, 4}}));
    // The validators write no steps: after every call above the list is still empty.
    EXPECT_EQ(zeilen(geo.geoListe), std::vector<std::string>{});
}

TEST_F(EuklidGeoR3EbenenSpuren, coneValidatorRaisesItsErrorsInOrder)
{
    // The recorder replaces the installed services for the span of this test and collects the
    // messages. Up to the point where the old services are put back only EXPECT is used, because a
    // failing ASSERT would leave the function early and skip that step.
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    TEuklidGeoR3 zeigend(true);
    // The base circle lies in the plane z = 0 about the origin with radius 2; each faulty cone
    // below changes one thing about this valid start.
    const TKreisR3 grund{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 2};
    EXPECT_TRUE(zeigend.istKegel({grund, {0, 0, 3}}));
    // The apex (1; 1; 0) lies in the base plane, so the circle is valid and only the cone error 10
    // is raised.
    EXPECT_FALSE(zeigend.istKegel({grund, {1, 1, 0}}));
    // Parallel directions: 4 from the plane, 7 for the circle, 10 for the cone.
    TKreisR3 flach = grund;
    // (2; 0; 0) is twice the first direction, so the two span no plane.
    flach.ebene.richtungsVektor2 = {2, 0, 0};
    EXPECT_FALSE(zeigend.istKegel({flach, {0, 0, 3}}));
    // A centre outside the plane and a radius of 0.
    TKreisR3 daneben = grund;
    daneben.mittelpunkt = {0, 0, 1};
    EXPECT_FALSE(zeigend.istKegel({daneben, {0, 0, 3}}));
    TKreisR3 punkt = grund;
    punkt.radius = 0;
    EXPECT_FALSE(zeigend.istKegel({punkt, {0, 0, 3}}));
    // Put back before the recorder goes out of scope; the messages it has collected can still be
    // read below.
    installiereDienste(vorher);
    const std::string f4 = TEuklidGeoR3::fehlerText(4), f7 = TEuklidGeoR3::fehlerText(7),
                      f10 = TEuklidGeoR3::fehlerText(10);
    // The eight messages in call order: 10 for the apex in the base plane, then 4, 7, 10 for the
    // parallel directions, 7, 10 for the centre off the plane and 7, 10 for the radius 0. The
    // valid cone adds none, and an inner error comes before the outer one it causes.
    EXPECT_THAT(recorder.meldungen, ElementsAre(f10, f4, f7, f10, f7, f10, f7, f10));
    EXPECT_EQ(zeilen(zeigend.geoListe), std::vector<std::string>{});
}

// ---- two planes --------------------------------------------------------------------

TEST_F(EuklidGeoR3EbenenSpuren, twoParameterPlanes)
{
    using L = TLageZweiEbenen;
    const TEbeneR3 xy{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Against z = 0 only the z components matter. Both directions of the first two rows have z =
    // 0, so the base point decides: height 0 is identical, height 2 is parallel. In the third row
    // 5 + r = 0 gives r = -5 and the line (-5; 0; 0) + s*(0; 1; 0).
    const struct {
        TEbeneR3 e2;
        L lage;
    } faelle[] = {
        {{{3, 4, 0}, {1, 1, 0}, {2, -1, 0}}, L::identischeEbenen},
        {{{3, 4, 2}, {1, 1, 0}, {2, -1, 0}}, L::echtParalleleEbenen},
        {{{0, 0, 5}, {1, 0, 1}, {0, 1, 0}}, L::ebenenSchneidenSich},
        {{{1, 1, 1}, {0, 0, 1}, {1, 2, 0}}, L::ebenenSchneidenSich},
        {{{0, 0, 1}, {0, 1, 1}, {1, 0, 0}}, L::ebenenSchneidenSich},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e2, 'r', 's'));
        // Preset to the cutting case, so that the identical and parallel rows pass only if the
        // call really writes its verdict.
        L lage = L::ebenenSchneidenSich;
        const TGeradeR3 g = geo.schnittZweiEbenen(xy, f.e2, 1, 2, lage);
        EXPECT_EQ(lage, f.lage);
        if (lage != L::ebenenSchneidenSich) {
            // Without a single line of intersection the result is the default line, and there is
            // nothing more to check.
            EXPECT_EQ(g, TGeradeR3{});
            continue;
        }
        // The line lies in both planes: z = 0, and in plane 2.
        for (long double t : {0.0L, 1.0L, -2.5L}) {
            const TVektorR3 p{g.ortsVektor.x + t * g.richtungsVektor.x,
                              g.ortsVektor.y + t * g.richtungsVektor.y,
                              g.ortsVektor.z + t * g.richtungsVektor.z};
            EXPECT_NEAR(double(p.z), 0, 1e-15);
            EXPECT_EQ(geo.lagePunktEbene(p, f.e2), TPunktLage::liegtAuf);
        }
        // With a null direction the three points above would be one and the same, and the loop
        // would prove nothing about a line.
        EXPECT_FALSE(geo.istNullVektor(g.richtungsVektor));
    }
}

TEST_F(EuklidGeoR3EbenenSpuren, aPlaneAndItsReparametrisationAreIdenticalSeeded)
{
    // The last eliminated row is zero only up to the rounding of the
    // elimination: judged against the size of the entries it is zero.
    std::mt19937 zufall(5656);
    // Whole numbers from -30 to 30 become tenths from -3,0 to 3,0, most of which are not exact in
    // binary; that rounding is what the test is about.
    std::uniform_int_distribution<int> w(-30, 30);
    const auto zahl = [&] { return w(zufall) / 10.0L; };
    int geprueft = 0;
    for (int i = 0; i < 300; ++i) {
        // The braces fix the order of the draws from left to right. Adding, removing or reordering
        // a draw changes every later case of the seed.
        const TEbeneR3 e1{{zahl(), zahl(), zahl()}, {zahl(), zahl(), zahl()}, {zahl(), zahl(), zahl()}};
        const long double a = zahl(), b = zahl(), c = zahl(), d = zahl(), s = zahl(), t = zahl();
        // Skips planes with parallel directions, and pairs (a; b), (c; d) that would make the
        // directions of e2 parallel. The determinant is a multiple of 0,01 up to rounding, so it
        // is held against a bound and not against 0: a = 0,2, b = 0,1, c = 0,4, d = 0,2 gives 0,04
        // - 0,04, which need not come out as exactly 0.
        if (geo.istNullVektor(geo.normalenVektor(e1)) || std::fabs(a * d - b * c) < 0.05L)
            continue;
        ++geprueft;
        // x*u + y*v of the two directions of e1, so whatever it returns runs along that plane.
        const auto kombi = [&](long double x, long double y) {
            return TVektorR3{x * e1.richtungsVektor1.x + y * e1.richtungsVektor2.x,
                             x * e1.richtungsVektor1.y + y * e1.richtungsVektor2.y,
                             x * e1.richtungsVektor1.z + y * e1.richtungsVektor2.z};
        };
        const TVektorR3 v = kombi(s, t);
        // The base point moves by a vector within the plane and both directions are recombined, so
        // e2 describes the plane e1 with entirely different numbers.
        const TEbeneR3 e2{{e1.ortsVektor.x + v.x, e1.ortsVektor.y + v.y, e1.ortsVektor.z + v.z},
                          kombi(a, b), kombi(c, d)};
        TLageZweiEbenen lage = TLageZweiEbenen::ebenenSchneidenSich;
        geo.schnittZweiEbenen(e1, e2, 1, 2, lage);
        EXPECT_EQ(lage, TLageZweiEbenen::identischeEbenen) << i;
        // Shifted off along the normal: echt parallel.
        const TVektorR3 n = geo.normalenVektor(e1);
        // The normal is not null after the skip above, so an eighth of it lifts the base point off
        // the plane while the directions stay those of e2.
        const TEbeneR3 e3{{e2.ortsVektor.x + n.x / 8, e2.ortsVektor.y + n.y / 8,
                           e2.ortsVektor.z + n.z / 8},
                          e2.richtungsVektor1, e2.richtungsVektor2};
        geo.schnittZweiEbenen(e1, e3, 1, 2, lage);
        EXPECT_EQ(lage, TLageZweiEbenen::echtParalleleEbenen) << i;
        // Every round appends the steps of two intersections; nobody reads them here, so they are
        // dropped.
        geo.geoListe.clear();
    }
    // Guards against a run in which the skip above drops nearly everything and the test passes
    // without testing. The bound leaves room because the standard does not fix which numbers the
    // distribution draws from a given seed.
    EXPECT_GT(geprueft, 150);
}

TEST_F(EuklidGeoR3EbenenSpuren, parameterPlanesStepList)
{
    TLageZweiEbenen lage;
    geo.schnittZweiEbenen(TEbeneR3{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                          TEbeneR3{{0, 0, 5}, {1, 0, 1}, {0, 1, 0}}, 1, 2, lage);
    EXPECT_EQ(lage, TLageZweiEbenen::ebenenSchneidenSich);
    // Pins the whole list, blank first line included. Equating the planes gives k*(1; 0; 0) +
    // l*(0; 1; 0) - r*(1; 0; 1) - s*(0; 1; 0) = (0; 0; 5), whose z row is -1*r = 5. Then r = -5 in
    // plane 2 yields (0; 0; 5) - 5*(1; 0; 1) = (-5; 0; 0), with s left as the parameter of the
    // line.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung des Schnitts zwischen zwei Ebenen in Parameterform",
                            "1. Ebene (x;y;z)=(0; 0; 0)+k*(1; 0; 0)+l*(0; 1; 0)",
                            "2. Ebene (x;y;z)=(0; 0; 5)+r*(1; 0; 1)+s*(0; 1; 0)",
                            "Die Ebenenterme werden gleichgesetzt. Nach Umformung erhält man eine "
                            "Gleichungssystem mit drei Gleichungen und 4 Variablen.",
                            "Es wird das Gaußverfahren angewandt.",
                            "Die letzte Zeile der Matrix ergibt: 0*k+0*l-1*r+0*s=5",
                            "Der Term wird nach r aufgelöst und der erhaltene Wert in die "
                            "Gleichung der2. Ebene eingesetzt.",
                            "Man erhält die Gleichung der Schnittgeraden:",
                            "(x;y;z)=(-5; 0; 0)+s*(0; 1; 0)"));
}

TEST_F(EuklidGeoR3EbenenSpuren, planesInHesseForm)
{
    using L = TLageZweiEbenen;
    // The planes z = 1, z = 4 and x = 0. Their normals differ in length and sign on purpose: (0;
    // 0; 2) and (0; 0; -1) must still count as parallel.
    const TEbeneInHesseForm z1{{0, 0, 2}, {4, 4, 1}};
    const TEbeneInHesseForm z4{{0, 0, -1}, {0, 0, 4}};
    const TEbeneInHesseForm x0{{3, 0, 0}, {0, 1, 1}};
    L lage = L::ebenenSchneidenSich;
    geo.schnittZweiEbenen(z1, z4, 1, 2, lage);
    EXPECT_EQ(lage, L::echtParalleleEbenen);
    // 3z = 3 is the plane z = 1 again, now in coordinate form against Hesse form.
    geo.schnittZweiEbenen(TEbeneInKoordinaten{0, 0, 3, 3}, z1, 1, 2, lage);
    EXPECT_EQ(lage, L::identischeEbenen);
    const TGeradeR3 g = geo.schnittZweiEbenen(z1, x0, 1, 2, lage);
    EXPECT_EQ(lage, L::ebenenSchneidenSich);
    // Each (0; y; 1) lies on this line; the test fixes the choice y = 0.
    erwartePunkt(g.ortsVektor, {0, 0, 1});
    geo.schnittZweiEbenen(x0, TEbeneR3{{0, 5, 5}, {0, 1, 0}, {0, 0, 1}}, 1, 2, lage);
    EXPECT_EQ(lage, L::identischeEbenen);
    // From here the list holds only the next call, so that the indices used below count its lines.
    geo.geoListe.clear();
    geo.schnittZweiEbenen(x0, TEbeneR3{{1, 5, 5}, {0, 1, 0}, {0, 0, 1}}, 1, 2, lage);
    EXPECT_EQ(lage, L::echtParalleleEbenen);
    const std::vector<std::string> z = zeilen(geo.geoListe);
    // Stops the test before z[1] and z[2] are read from a list that is too short.
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[1], "&Bestimmung des Schnitts zwischen einer Ebene in Hesseform und einer Ebene in "
                    "Parameterform");
    EXPECT_EQ(z[2], "Die Ebene in Hesseform wird in die Koordinatendarstellung gebracht.");
}

// ---- traces ------------------------------------------------------------------------

TEST_F(EuklidGeoR3EbenenSpuren, tracePointsOfPlanes)
{
    // Each point is d divided by one coefficient, in the order x, y, z: 2x + 4y + 8z = 8 gives 4,
    // 2 and 1. An axis whose coefficient is 0 is left out, as the plane runs parallel to it. With
    // d = 0 the axes meet the plane in the origin, which is listed once and not three times.
    const struct {
        TEbeneInKoordinaten e;
        TVektorR3Feld punkte;
    } faelle[] = {
        {{2, 4, 8, 8}, {{4, 0, 0}, {0, 2, 0}, {0, 0, 1}}},
        {{1, 1, 0, 2}, {{2, 0, 0}, {0, 2, 0}}},
        {{0, 0, 1, 3}, {{0, 0, 3}}},
        {{1, 1, 1, 0}, {{0, 0, 0}}},
        {{0, 2, 0, 3}, {{0, 1.5L, 0}}},
        {{0, 1, 2, 4}, {{0, 4, 0}, {0, 0, 2}}},
        {{1, 0, 0, 5}, {{5, 0, 0}}},
        {{1, 0, -1, 5}, {{5, 0, 0}, {0, 0, -5}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e));
        EXPECT_EQ(geo.spurPunkte(f.e), f.punkte);
        // The same plane as normal and point; the trace points must come out exactly equal to
        // those of the coordinate form.
        const TEbeneInHesseForm h{{f.e.a, f.e.b, f.e.c}, geo.ortsVektorDerEbene(f.e)};
        EXPECT_EQ(geo.spurPunkte(h), f.punkte);
    }
    // Parameter form: the plane x = 1; z = 0 through (1; 1; 0) (the
    // ortsVektor test does not fire); a plane through the origin.
    EXPECT_EQ(geo.spurPunkte(TEbeneR3{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), (TVektorR3Feld{{1, 0, 0}}));
    // The plane z = 0 contains the whole x and y axes, yet only the origin is reported.
    EXPECT_EQ(geo.spurPunkte(TEbeneR3{{1, 1, 0}, {1, 0, 0}, {0, 1, 0}}), (TVektorR3Feld{{0, 0, 0}}));
    EXPECT_EQ(geo.spurPunkte(TEbeneR3{{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}), (TVektorR3Feld{{0, 0, 0}}));
    // The plane through (4; 0; 0), (0; 2; 0) and (0; 0; 1), that is the first row of the table in
    // parameter form.
    const TVektorR3Feld drei = geo.spurPunkte(TEbeneR3{{4, 0, 0}, {-4, 2, 0}, {-4, 0, 1}});
    ASSERT_EQ(drei.size(), 3u);
    erwartePunkt(drei[0], {4, 0, 0});
    erwartePunkt(drei[1], {0, 2, 0});
    erwartePunkt(drei[2], {0, 0, 1});

    geo.geoListe.clear();
    geo.spurPunkte(TEbeneInKoordinaten{2, 4, 8, 8});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Spurpunkte einer Ebene in Koordinatenform",
                            "Spurpunkte einer Ebene sind die Schnittpunkte der Ebene mit den "
                            "Koordinatenachsen.",
                            "Da kein Koeffizient der Koordinatenform den Wert 0 hat, gibt es drei "
                            "Spurpunkte.",
                            "(4; 0; 0) ist der Schnittpunkt mit der x-Achse. Dabei sind y=0 und "
                            "z=0 vorgewählt. x ergibt sich als Quotient der Koeffizienten d und a "
                            "der Koordinatenform.",
                            "(0; 2; 0) ist der Schnittpunkt mit der y-Achse. Dabei sind x=0 und "
                            "z=0 vorgewählt. y ergibt sich als Quotient der Koeffizienten d und b "
                            "der Koordinatenform.",
                            "(0; 0; 1) ist der Schnittpunkt mit der z-Achse. Dabei sind x=0 und "
                            "y=0 vorgewählt. z ergibt sich als Quotient der Koeffizienten d und c "
                            "der Koordinatenform."));
}

TEST_F(EuklidGeoR3EbenenSpuren, tracePointsOfALine)
{
    // This method for lines differs from the one for planes only in the case of one letter. Its
    // list alternates a point and the name of the coordinate plane it lies in, so three trace
    // points make six entries.
    const std::unique_ptr<TListe> liste = geo.spurpunkte({{1, 1, 1}, {1, 2, 3}});
    ASSERT_EQ(liste->count(), 6);
    // On (1; 1; 1) + t*(1; 2; 3), z = 0 gives t = -1/3, y = 0 gives t = -1/2 and x = 0 gives t =
    // -1.
    const TVektorR3 soll[] = {{2.0L / 3, 1.0L / 3, 0}, {0.5L, 0, -0.5L}, {0, -1, -2}};
    const char* namen[] = {"xy", "xz", "yz"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(namen[i]);
        // The pointers are borrowed from the list, which the unique_ptr keeps alive until the end
        // of the test. A wrong element type gives a null pointer, caught by the ASSERTs before it
        // is used.
        const auto* p = dynamic_cast<TVektorR3Class*>(liste->getElemN(2 * i));
        const auto* n = dynamic_cast<TString*>(liste->getElemN(2 * i + 1));
        ASSERT_NE(p, nullptr);
        ASSERT_NE(n, nullptr);
        erwartePunkt(p->vektorR3, soll[i], 1e-18);
        EXPECT_EQ(n->getValue(), namen[i]);
    }
    const std::vector<std::string> z = zeilen(geo.geoListe);
    EXPECT_NE(std::find(z.begin(), z.end(), "Die Gerade schneidet die x-y-Ebene im Punkte P(0,67; 0,33; 0)"),
              z.end());

    // The x axis lies in two coordinate planes and cuts the third at the origin.
    geo.geoListe.clear();
    const std::unique_ptr<TListe> achse = geo.spurpunkte({{0, 0, 0}, {1, 0, 0}});
    // One point and its name: the cut with the y-z plane.
    EXPECT_EQ(achse->count(), 2);
    const std::vector<std::string> za = zeilen(geo.geoListe);
    EXPECT_NE(std::find(za.begin(), za.end(),
                        "Da die Gerade in der x-y-Ebene liegt, gibt es mit dieser Ebene keinen "
                        "Spurpunkt"),
              za.end());
    // Parallel to the x-y plane at height 2: no trace there.
    geo.geoListe.clear();
    // Both remaining cuts happen at t = -1 in the same point (0; 0; 2). They are still listed
    // separately, each with its own name, hence 4 entries.
    EXPECT_EQ(geo.spurpunkte({{1, 1, 2}, {1, 1, 0}})->count(), 4);
    const std::vector<std::string> zp = zeilen(geo.geoListe);
    EXPECT_NE(std::find(zp.begin(), zp.end(),
                        "Da die Gerade echt parallel zur x-y-Ebene verläuft, gibt es mit dieser "
                        "Ebene keinen Spurpunkt"),
              zp.end());
}

TEST_F(EuklidGeoR3EbenenSpuren, traceLines)
{
    // z = 3: no trace line in the x-y plane; the others lie at height 3
    // in y = 0 and x = 0.
    const TEbeneInKoordinaten z3{0, 0, 1, 3};
    // The plane z = 3 in coordinate, parameter and Hesse form; all three must satisfy the same
    // checks in the loop.
    const TGeradenFeldR3 k = geo.spurGeraden(z3);
    const TGeradenFeldR3 p = geo.spurGeraden(TEbeneR3{{0, 0, 3}, {1, 0, 0}, {0, 1, 0}});
    const TGeradenFeldR3 h = geo.spurGeraden(TEbeneInHesseForm{{0, 0, 2}, {5, 5, 3}});
    for (const TGeradenFeldR3* f : {&k, &p, &h}) {
        ASSERT_EQ(f->size(), 3u);
        // The missing line keeps its place as a default line, so the index goes on telling which
        // coordinate plane an entry belongs to: 0 for x-y, 1 for x-z, 2 for y-z.
        EXPECT_EQ((*f)[0], TGeradeR3{});
        for (int i : {1, 2}) {
            const TGeradeR3& g = (*f)[static_cast<std::size_t>(i)];
            SCOPED_TRACE(geo.geradeToStr(g, 'r'));
            // A null direction would pass the zero checks on its components that follow.
            EXPECT_FALSE(geo.istNullVektor(g.richtungsVektor));
            EXPECT_EQ(g.richtungsVektor.z, 0);
            EXPECT_NEAR(double(g.ortsVektor.z), 3, 1e-15);
            // In y = 0 for x-z, in x = 0 for y-z.
            EXPECT_EQ(i == 1 ? g.ortsVektor.y : g.ortsVektor.x, 0);
            EXPECT_EQ(i == 1 ? g.richtungsVektor.y : g.richtungsVektor.x, 0);
        }
    }
    // The list still holds the steps of all three calls, and it must contain both spellings of the
    // sentence.
    const std::vector<std::string> z = zeilen(geo.geoListe);
    EXPECT_NE(std::find(z.begin(), z.end(),
                        "Es existiert also keine Schnittgerade mit der xy-Koordinatenebene."),
              z.end());
    EXPECT_NE(std::find(z.begin(), z.end(),
                        "Es existiert also keine Schnittgerade mit der x-y-Koordinatenebene."),
              z.end());
}

// ---- planes from lines --------------------------------------------------------------

TEST_F(EuklidGeoR3EbenenSpuren, planesFromLinesAndAPoint)
{
    const TGeradeR3 g1{{0, 0, 0}, {1, 0, 0}};
    // Parallel lines have only one direction to offer, so the second is the difference of the base
    // points: (0; 0; 0) - (0; 2; 1) = (0; -2; -1).
    EXPECT_EQ(geo.erzeugeEbene(g1, TGeradeR3{{0, 2, 1}, {3, 0, 0}}),
              (TEbeneR3{{0, 0, 0}, {1, 0, 0}, {0, -2, -1}}));
    // These lines meet in (2; 0; 0), and the plane takes one direction from each.
    EXPECT_EQ(geo.erzeugeEbene(g1, TGeradeR3{{2, 0, 0}, {0, 1, 1}}),
              (TEbeneR3{{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}));
    EXPECT_EQ(geo.errorText, "");
    // The first line is the x axis itself with another base point and direction, so many planes
    // contain both (51). The second runs at height 3 across the x axis and is skew to it, so no
    // plane does (50).
    const struct {
        TGeradeR3 g2;
        int fehler;
    } fehlerFaelle[] = {{{{5, 0, 0}, {-2, 0, 0}}, 51}, {{{0, 0, 3}, {0, 1, 0}}, 50}};
    for (const auto& f : fehlerFaelle) {
        geo.errorText.clear();
        EXPECT_EQ(geo.erzeugeEbene(g1, f.g2), TEbeneR3{});
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.fehler));
    }

    // The point becomes the base point, and its difference to the base point of the line the
    // second direction.
    EXPECT_EQ(geo.erzeugeEbene(TVektorR3{1, 2, 3}, g1),
              (TEbeneR3{{1, 2, 3}, {1, 0, 0}, {1, 2, 3}}));
    geo.errorText.clear();
    EXPECT_EQ(geo.erzeugeEbene(TVektorR3{4, 0, 0}, g1), TEbeneR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(52));
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Da der Punkt auf der Geraden liegt, gibt es keine eindeutig bestimmte Ebene.");
}

TEST_F(EuklidGeoR3EbenenSpuren, orientedNormalAndCanonicalPlane)
{
    const TEbeneR3 xy{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The point picks the side: true turns the normal towards it, false away from it. A point
    // below the plane therefore flips the sign again.
    EXPECT_EQ(geo.normalenVektor(xy, {0, 0, 5}, true), (TVektorR3{0, 0, 1}));
    EXPECT_EQ(geo.normalenVektor(xy, {0, 0, 5}, false), (TVektorR3{0, 0, -1}));
    EXPECT_EQ(geo.normalenVektor(xy, {3, 3, -5}, true), (TVektorR3{0, 0, -1}));
    EXPECT_EQ(geo.errorText, "");
    // A point in the plane lies on neither side, so the result is the null vector with error 12.
    EXPECT_EQ(geo.normalenVektor(xy, {3, 3, 0}, true), TVektorR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(12));

    const long double w = 1 / std::sqrt(2.0L);
    // The canonical base point is the foot of the perpendicular from the origin: for y + z = 1
    // that is (0; 0,5; 0,5). Both directions have length 1 and are perpendicular to each other. A
    // plane that is parallel to an axis gets that axis as a direction, as with the z axis in the
    // second row.
    const struct {
        TEbeneR3 e;
        TEbeneR3 normiert;
    } faelle[] = {
        {{{0, 0, 7}, {2, 0, 0}, {0, 3, 0}}, {{0, 0, 7}, {1, 0, 0}, {0, 1, 0}}},
        // 4x - 4y = 0 holds the z axis and the origin.
        {{{5, 5, 0}, {1, 1, 0}, {0, 0, 4}}, {{0, 0, 0}, {0, 0, 1}, {w, w, 0}}},
        // y + z = 1, parallel to the x axis.
        {{{0, 1, 0}, {1, 0, 0}, {0, -1, 1}}, {{0, 0.5L, 0.5L}, {1, 0, 0}, {0, w, -w}}},
        {{{0, 2, 0}, {1, 0, 0}, {0, 0, 3}}, {{0, 2, 0}, {1, 0, 0}, {0, 0, 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e, 'r', 's'));
        const TEbeneR3 n = geo.normiert(f.e);
        erwartePunkt(n.ortsVektor, f.normiert.ortsVektor);
        erwartePunkt(n.richtungsVektor1, f.normiert.richtungsVektor1);
        erwartePunkt(n.richtungsVektor2, f.normiert.richtungsVektor2);
    }
    // A plane in general position: the foot is perpendicular to both unit
    // directions.
    const TEbeneR3 n = geo.normiert({{1, 2, 3}, {1, 1, 0}, {0, 1, 2}});
    // The doubles next to 1 are about 1e-16 away, so this bound asks for a length that rounds to
    // exactly 1.
    EXPECT_NEAR(double(geo.betrag(n.richtungsVektor1)), 1, 1e-18);
    EXPECT_NEAR(double(geo.betrag(n.richtungsVektor2)), 1, 1e-18);
    EXPECT_NEAR(double(geo.skalarProdukt(n.ortsVektor, n.richtungsVektor1)), 0, 1e-15);
    EXPECT_NEAR(double(geo.skalarProdukt(n.ortsVektor, n.richtungsVektor2)), 0, 1e-15);
    EXPECT_NEAR(double(geo.skalarProdukt(n.richtungsVektor1, n.richtungsVektor2)), 0, 1e-18);
}

TEST_F(EuklidGeoR3EbenenSpuren, planeFromPointAndLineStepList)
{
    geo.erzeugeEbene(TVektorR3{1, 2, 3}, TGeradeR3{{0, 0, 0}, {1, 0, 0}});
    // The examination of the point is a step of its own, so its blank line and heading appear in
    // the middle of the list. Its difference vector d = (1; 2; 3) returns at the end as the second
    // direction of the plane.
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("",
                    "&Bestimmung einer Ebene, die durch einen Punkt und eine Gerade festgelegt wird",
                    "Zunächst wird die Lage des Punktes (1; 2; 3) bzgl. der Geraden "
                    "(x;y;z)=(0; 0; 0)+s*(1; 0; 0) untersucht:",
                    "", "&Bestimmung der Lage eines Punktes bzgl. einer Geraden",
                    "Um zu überprüfen, ob P=(1; 2; 3) auf der Geraden g:(x;y;z)=(0; 0; 0)+s*(1; 0; "
                    "0) liegt, wird der Differenzvektor d zwischen (1; 2; 3) und dem Ortsvektor der "
                    "Geraden gebildet. Ergebnis: (1; 2; 3).",
                    "Da d = (1; 2; 3) und der Richtungsvektor der Geraden g = (1; 0; 0) keine "
                    "Vielfache voneinander sind, liegt P nicht auf der Geraden.",
                    "Da der Punkt nicht auf der Geraden liegt, existiert eine eindeutig bestimmte "
                    "Ebene.",
                    "Als Ortsvektor der Ebene wird der Ortsvektor (1; 2; 3) des gegebenen Punktes "
                    "gewählt.",
                    "Als ein Richtungsvektor der Ebene wird der Geradenrichtungsvektor (1; 0; 0) "
                    "gewählt.",
                    "Der zweite Richtungsvektor der Ebene (1; 2; 3) ergibt sich als Differenzvektor "
                    "aus dem Ortsvektor des gegebenen Punktes und dem Ortsvektor der Geraden."));
}

}  // namespace test_vektorR3clss_ebenenSpurenTest
