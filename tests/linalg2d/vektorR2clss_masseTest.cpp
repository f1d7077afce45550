/*
 * Checks angles, lengths and areas of lines, triangles, polygons, circles, ellipses, arcs and
 * circular zones against values worked out by hand or by a second method. The polygon area is also
 * compared with a signed sum of triangles for random shapes. Zones are built by the helper zone()
 * on the unit circle and, for the number format, scaled to other sizes. Results come back as long
 * double and are narrowed for EXPECT_NEAR, while geoListe holds the explanation, which several
 * tests clear between calls to look at one text alone.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"
#include "platform/random.h"

namespace test_vektorR2clss_masseTest {

using ::testing::Contains;

namespace {

const long double pi = std::numbers::pi_v<long double>;
// Half the length of the chord y = 0.5 in the unit circle: sqrt(1 - 0.25) = sqrt(3)/2.
const long double w3 = std::sqrt(3.0L) / 2;

// The zone of the unit circle between the chords y = unten and y = oben,
// its boundary running counter-clockwise: the right arc, the upper chord,
// the left arc, the lower chord.
TKreisZoneR2 zone(long double unten, long double oben)
{
    const TKreisR2 k{{0, 0}, 1};
    // Half the chord length at each height. Both heights must lie between -1 and 1, otherwise the
    // root is not a number.
    const long double xu = std::sqrt(1 - unten * unten);
    const long double xo = std::sqrt(1 - oben * oben);
    // bogen1 runs up the right side and bogen2 down the left, so the upper chord joins bogen1.ende
    // to bogen2.anfang and the lower one bogen2.ende to bogen1.anfang. The zone tests depend on
    // this order.
    return {{k, {xu, unten}, {xo, oben}}, {k, {-xo, oben}, {-xu, unten}}};
}

}  // namespace

// Lines have no sense of direction, so an angle beyond 90 degrees is folded back: (1; 0) and (-1;
// 1) enclose 135 degrees as vectors but 45 as lines. The position of the lines comes back through
// the third argument.
TEST(EuklidGeoR2Masse, angleBetweenLines)
{
    const struct {
        TGeradeR2 g1, g2;
        long double winkel;
        TLageZweiGeraden lage;
    } faelle[] = {
        {{{0, 0}, {1, 0}}, {{0, 0}, {-1, 1}}, pi / 4, TLageZweiGeraden::geradenSchneidenSich},
        // an obtuse pair of directions: the angle of the lines is the acute one
        {{{0, 0}, {1, 0}}, {{0, 0}, {-1, 3}}, std::atan2(3.0L, 1.0L), TLageZweiGeraden::geradenSchneidenSich},
        // directions 10^(-15) apart in slope: the angle keeps its digits
        // (its cosine rounds to 1)
        {{{0, 0}, {1, 0}}, {{0, 0}, {1, 1e-15L}}, 1e-15L, TLageZweiGeraden::geradenSchneidenSich},
        {{{0, 0}, {1, 0}}, {{5, 5}, {0, 3}}, pi / 2, TLageZweiGeraden::geradenSchneidenSich},
        {{{0, 0}, {1, 0}}, {{0, 1}, {-2, 0}}, 0, TLageZweiGeraden::echtParalleleGeraden},
        {{{0, 0}, {1, 1}}, {{2, 2}, {-3, -3}}, 0, TLageZweiGeraden::identischeGeraden},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        // No row expects windschiefeGeraden, so a call that failed to set the position would be
        // noticed.
        TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
        const long double w = geo.winkel(f.g1, f.g2, lage);
        EXPECT_NEAR(double(w), double(f.winkel), 1e-15 * std::max(1.0, double(f.winkel)));
        // The absolute bound alone would accept 0 in place of 1e-15. The ratio checks the leading
        // digits of such a small angle; it is skipped for 0, where it cannot be formed.
        if (f.winkel != 0) {
            EXPECT_NEAR(double(w / f.winkel), 1.0, 1e-15);
        }
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(ueberschriften(geo.geoListe).size(), 1u);
    }

    TEuklidGeoR2 geo(false);
    TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
    // The product of the lengths is 2*3 = 6 and the scalar product 0, hence arccos(0) = 90
    // degrees. The text tells this route, though for nearly parallel lines a rounded cosine could
    // not supply the digits demanded in the table.
    geo.winkel(TGeradeR2{{0, 0}, {2, 0}}, TGeradeR2{{0, 0}, {0, -3}}, lage);
    EXPECT_EQ(zeilen(geo.geoListe),
              (std::vector<std::string>{
                  "", "&Winkel zwischen zwei Geraden in Parameterform",
                  "Der Schnittwinkel ist der kleinere der beiden Winkel, die die Geraden miteinander bilden.",
                  "Der Betrag des Skalarprodukts der beiden Richtungsvektoren (=0) wird durch das Produkt "
                  "ihrer Beträge (=6) dividiert. Ergebnis: 0",
                  "Der Winkel 90° ergibt sich als arccos dieses Wertes."}));
    geo.geoListe.clear();
    geo.winkel(TGeradeR2{{0, 0}, {1, 0}}, TGeradeR2{{0, 1}, {1, 0}}, lage);
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Die Geraden sind echt parallel");

    // A new object starts without text or error from the calls above. A null direction returns 0,
    // the same as parallel lines, so error 3 is what marks it.
    TEuklidGeoR2 ohne(false);
    EXPECT_EQ(ohne.winkel(TGeradeR2{{0, 0}, {0, 0}}, TGeradeR2{{0, 0}, {1, 0}}, lage), 0);
    EXPECT_EQ(ohne.errorText, TEuklidGeoR2::fehlerText(3));
}

TEST(EuklidGeoR2Masse, triangleAnglesAreaAndPerimeter)
{
    TEuklidGeoR2 geo(false);
    // A 3-4-5 triangle with the right angle at its first corner. alpha belongs to the first corner
    // and beta to the second, and gamma is covered by the sum of pi.
    const TDreieckR2 d{{0, 0}, {4, 0}, {0, 3}};
    const TDreiecksWinkel w = geo.dreiecksWinkel(d);
    EXPECT_NEAR(double(w.alpha), double(pi / 2), 1e-15);
    EXPECT_NEAR(double(w.beta), double(std::atan2(3.0L, 4.0L)), 1e-15);
    EXPECT_NEAR(double(w.alpha + w.beta + w.gamma), double(pi), 1e-15);
    EXPECT_NEAR(double(geo.flaecheninhalt(d)), 6, 1e-15);
    EXPECT_NEAR(double(geo.umfang(d)), 12, 1e-15);
    // the distances keep their text
    EXPECT_THAT(ueberschriften(geo.geoListe), Contains("Abstand zweier Punkte"));
    // the area does not depend on the orientation
    EXPECT_NEAR(double(geo.flaecheninhalt({{0, 0}, {0, 3}, {4, 0}})), 6, 1e-15);
}

// The vertices are given without repeating the first one; the closing edge is supplied by the
// methods. The L has area 4 - 1 = 3 and perimeter 2+1+1+1+1+2 = 8.
TEST(EuklidGeoR2Masse, polygonAreaAndPerimeter)
{
    const struct {
        std::vector<TVektorR2> ecken;
        long double flaeche, umfang;
    } faelle[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 4},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 4},  // clockwise
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 8},  // an L
        {{{1, 1}, {4, 1}, {1, 5}}, 6, 12},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.ecken.size() << " vertices");
        TEuklidGeoR2 geo(false);
        const auto p = punktListe(f.ecken);
        EXPECT_NEAR(double(geo.flaechenInhalt(*p)), double(f.flaeche), 1e-15);
        // The area call leaves the list at its end, and umfang follows on the same list with
        // nothing in between, so it must not depend on that position.
        EXPECT_TRUE(p->endpos());
        EXPECT_NEAR(double(geo.umfang(*p)), double(f.umfang), 1e-15);
        // One distance section for each edge, the closing one included; the area adds no heading.
        EXPECT_EQ(ueberschriften(geo.geoListe).size(), f.ecken.size());
        EXPECT_EQ(p->count(), f.ecken.size());
    }

    TEuklidGeoR2 geo(false);
    // The two numbers select a range of vertices, counted from 0 with both ends included, and the
    // range is closed to a polygon of its own. A range whose start lies behind its end has area 0.
    const auto l = punktListe({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_NEAR(double(geo.flaechenInhalt(*l, 0, 2)), 1, 1e-15);   // (0;0) (2;0) (2;1)
    EXPECT_NEAR(double(geo.flaechenInhalt(*l, 0, 3)), 1.5, 1e-15);  // ... and (1;1)
    EXPECT_EQ(geo.flaechenInhalt(*l, 3, 2), 0);

    const auto leer = punktListe({});
    EXPECT_EQ(geo.minRechtEck(*leer), TPunktePaarR2{});
    EXPECT_EQ(geo.minRechtEck(*l), (TPunktePaarR2{{0, 0}, {2, 2}}));
    // The corners combine the smallest and largest coordinates and need not be points of the list:
    // x runs from -2 to 3 and y from -5 to 7.
    const auto verstreut = punktListe({{3, -1}, {-2, 4}, {0, 7}, {1, -5}});
    EXPECT_EQ(geo.minRechtEck(*verstreut), (TPunktePaarR2{{-2, -5}, {3, 7}}));
}

TEST(EuklidGeoR2Masse, shoelaceAreaEqualsTheSumOfATriangulation)
{
    // A constant seed is set so that a failing round, whose number i is printed, can be repeated.
    RandomSeed(20240929);
    for (int i = 0; i < 100; ++i) {
        // a star-shaped polygon around the origin and its fan of triangles
        const int n = 3 + Random(12);
        std::vector<long double> winkel;
        for (int k = 0; k < n; ++k)
            winkel.push_back(Random() * 2 * pi);
        // Sorted angles put the vertices in counter-clockwise order around the origin, which makes
        // each fan triangle span two neighbours.
        std::sort(winkel.begin(), winkel.end());
        std::vector<TVektorR2> ecken;
        for (long double w : winkel) {
            const long double r = 1 + Random() * 9;
            ecken.push_back({r * std::cos(w), r * std::sin(w)});
        }
        TEuklidGeoR2 geo(false);
        const auto p = punktListe(ecken);
        long double summe = 0;
        for (int k = 0; k < n; ++k) {
            const TVektorR2& a = ecken[static_cast<std::size_t>(k)];
            const TVektorR2& b = ecken[static_cast<std::size_t>((k + 1) % n)];
            // the fan triangles are oriented alike only when the origin is inside
            const long double kreuz = a.x * b.y - a.y * b.x;
            // The triangle area is unsigned, so the sign of the cross product is put back: a = (1;
            // 0), b = (0; 1) counts +0.5, and swapped it counts -0.5. This matches the shoelace
            // sum term by term, also when the origin lies outside.
            summe += (kreuz < 0 ? -1 : 1) * geo.flaecheninhalt(TDreieckR2{{0, 0}, a, b});
        }
        // Radii up to 10 allow areas of some hundreds, where neighbouring doubles are about 5e-14
        // apart, so the bound is wider than elsewhere.
        EXPECT_NEAR(double(geo.flaechenInhalt(*p)), double(std::fabs(summe)), 1e-12) << i;
    }
}

TEST(EuklidGeoR2Masse, circlesEllipsesSegmentsAndSectors)
{
    TEuklidGeoR2 geo(false);
    // Near 4*pi neighbouring doubles are about 1.8e-15 apart, so this bound demands that both
    // sides round to the same double.
    EXPECT_NEAR(double(geo.flaechenInhalt(TKreisR2{{5, 5}, 2})), double(4 * pi), 1e-15);
    EXPECT_NEAR(double(geo.umfang(TKreisR2{{5, 5}, 2})), double(4 * pi), 1e-15);
    EXPECT_NEAR(double(geo.flaechenInhalt(TEllipseR2{{0, 0}, 2, 3})), double(6 * pi), 1e-15);

    // For radius 1 the sector has area alpha/2 and the segment (alpha - sin(alpha))/2. The quarter
    // gives pi/4 - 0.5, and alpha = 2*pi/3 gives pi/3 - w3/2.
    const TKreisR2 k{{0, 0}, 1};
    const struct {
        TKreisBogenR2 b;
        long double alpha, bogen, sehne, hoehe, segment, sektor;
    } faelle[] = {
        // a semicircle
        {{k, {1, 0}, {-1, 0}}, pi, pi, 2, 1, pi / 2, pi / 2},
        // a quarter
        {{k, {1, 0}, {0, 1}}, pi / 2, pi / 2, std::sqrt(2.0L), 1 - std::sqrt(0.5L),
         pi / 4 - 0.5L, pi / 4},
        // the short side of the chord y = 0.5, whichever way it runs
        {{k, {-w3, 0.5L}, {w3, 0.5L}}, 2 * pi / 3, 2 * pi / 3, 2 * w3, 0.5L,
         pi / 3 - w3 / 2, pi / 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.b.anfang, 2) + " " + geo.vektorToStr(f.b.ende, 2));
        EXPECT_NEAR(double(geo.mittelpunktswinkel(f.b)), double(f.alpha), 1e-15);
        EXPECT_NEAR(double(geo.bogen(f.b)), double(f.bogen), 1e-15);
        EXPECT_NEAR(double(geo.sehne(f.b)), double(f.sehne), 1e-15);
        EXPECT_NEAR(double(geo.hoehe(f.b)), double(f.hoehe), 1e-15);
        // The flag chooses the figure: true means the segment, bounded by arc and chord, and false
        // the sector, bounded by arc and two radii. umfang uses it the same way, hence the 2 added
        // for radius 1.
        EXPECT_NEAR(double(geo.flaechenInhalt(f.b, true)), double(f.segment), 1e-15);
        EXPECT_NEAR(double(geo.flaechenInhalt(f.b, false)), double(f.sektor), 1e-15);
        EXPECT_NEAR(double(geo.umfang(f.b, true)), double(f.sehne + f.bogen), 1e-15);
        EXPECT_NEAR(double(geo.umfang(f.b, false)), double(f.bogen + 2), 1e-15);
    }
    // Has to come before the over-long chord below, which sets an error on the same object.
    EXPECT_EQ(geo.errorText, "");

    geo.geoListe.clear();
    geo.umfang(faelle[0].b, false);
    EXPECT_EQ(zeilen(geo.geoListe),
              (std::vector<std::string>{"", "&Umfang U eines Kreissektors",
                                        "Es gilt U=b+2*r, r=Radius des Segmentkreises und "
                                        "b=Bogen des Segments"}));

    // a chord longer than the diameter
    EXPECT_NEAR(double(geo.mittelpunktswinkel({k, {-2, 0}, {2, 0}})), double(pi), 1e-15);
    // A chord of 4 in a circle of diameter 2 gives the ratio 2, which has no arcsine. The result
    // is the angle of a diameter, pi, accompanied by error 32.
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(32));
}

TEST(EuklidGeoR2Masse, zoneAroundTheCentre)
{
    TEuklidGeoR2 geo(false);
    const TKreisZoneR2 z = zone(-0.5L, 0.5L);
    TKreisBogenR2 b1, b2;
    // True goes with the centre lying inside the zone, as the text line confirms, whatever the
    // method's name suggests. The arcs b1 and b2 then describe the upper and the lower cap.
    EXPECT_TRUE(geo.kreiMittelpunktLiegtAussen(z, b1, b2));
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Der Kreismittelpunkt liegt im Inneren der Zone");
    // the two caps do not overlap
    EXPECT_EQ(b1, (TKreisBogenR2{z.bogen1.kr, z.bogen1.ende, z.bogen2.anfang}));
    EXPECT_EQ(b2, (TKreisBogenR2{z.bogen1.kr, z.bogen2.ende, z.bogen1.anfang}));

    geo.geoListe.clear();
    // The circle minus two caps of pi/3 - sqrt(3)/4 = 0.614 each: 3.142 - 1.228 = 1.913.
    const long double flaeche = pi - 2 * (pi / 3 - std::sqrt(3.0L) / 4);
    EXPECT_NEAR(double(geo.flaechenInhalt(z)), double(flaeche), 1e-15);
    const auto zeilenA = zeilen(geo.geoListe);
    EXPECT_EQ(zeilenA.back(), "Ergebnis A=K-A1-A2=1,913");
    EXPECT_THAT(zeilenA, Contains("Flächeninhalt des Kreises=3,142"));
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ::testing::ElementsAre("Flächeninhalt einer Kreiszone",
                                       "Flächeninhalt A eines Kreissegments",
                                       "Flächeninhalt A eines Kreissegments"));

    geo.geoListe.clear();
    // The circumference without the two cap arcs is shared by two equal sides: (2*pi - 2*2*pi/3)/2
    // = pi/3.
    EXPECT_NEAR(double(geo.bogen(z)), double(pi / 3), 1e-15);
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Ergebnis b=(U-b1-b2)/2=1,047");
    EXPECT_EQ(ueberschriften(geo.geoListe)[1], "Lage des Kreismittelpunktes bzgl. einer Kreiszone");

    EXPECT_NEAR(double(geo.sehne1(z)), double(2 * w3), 1e-15);
    EXPECT_NEAR(double(geo.sehne2(z)), double(2 * w3), 1e-15);
    EXPECT_NEAR(double(geo.mittelpunktswinkel1(z)), double(2 * pi / 3), 1e-15);
    EXPECT_NEAR(double(geo.mittelpunktswinkel2(z)), double(2 * pi / 3), 1e-15);
    EXPECT_NEAR(double(geo.hoehe(z)), 1, 1e-15);
    // Two chords of length 2*w3 and two side arcs of pi/3 each.
    EXPECT_NEAR(double(geo.umfang(z)), double(4 * w3 + 2 * pi / 3), 1e-15);
}

// The zone around the centre at 10^(-9), 1 and 10^12: its worked lines
// read "Ergebnis A=K-A1-A2=0" at 10^(-9); a value that three decimals show
// as 0 keeps its digits. A = pi/3 + sqrt(3)/2, b = pi/3.
TEST(EuklidGeoR2Masse, zoneLinesKeepTheirDigitsAtEveryScale)
{
    const struct {
        long double s;
        const char* kreis;
        const char* flaeche;
        const char* bogen;
    } faelle[] = {
        {1e-9L, "Flächeninhalt des Kreises=3,142*10^(-18)", "Ergebnis A=K-A1-A2=1,913*10^(-18)",
         "Ergebnis b=(U-b1-b2)/2=1,047*10^(-9)"},
        {1, "Flächeninhalt des Kreises=3,142", "Ergebnis A=K-A1-A2=1,913", "Ergebnis b=(U-b1-b2)/2=1,047"},
        {1e12L, "Flächeninhalt des Kreises=3,14159265358979*10^24", "Ergebnis A=K-A1-A2=1,91322295498104*10^24",
         "Ergebnis b=(U-b1-b2)/2=1047197551196,598"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bogen);
        const TKreisZoneR2 z = zone(-0.5L, 0.5L);
        const auto mal = [&f](TVektorR2 p) { return TVektorR2{p.x * f.s, p.y * f.s}; };
        TKreisZoneR2 zs = z;
        for (TKreisBogenR2* b : {&zs.bogen1, &zs.bogen2}) {
            // Circle and end points have to be scaled together, otherwise the points would no
            // longer lie on the circle. Areas then grow with s squared and arcs with s, as the
            // expected powers of ten show.
            b->kr = {{0, 0}, f.s};
            b->anfang = mal(b->anfang);
            b->ende = mal(b->ende);
        }
        TEuklidGeoR2 geo(false);
        geo.flaechenInhalt(zs);
        EXPECT_THAT(zeilen(geo.geoListe), Contains(f.kreis));
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.flaeche);
        geo.geoListe.clear();
        geo.bogen(zs);
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.bogen);
    }
}

TEST(EuklidGeoR2Masse, zoneBesideTheCentre)
{
    TEuklidGeoR2 geo(false);
    const TKreisZoneR2 z = zone(0, 0.5L);  // the lower chord is a diameter
    TKreisBogenR2 b1, b2;
    // A centre on a chord does not count as inside, so the area is formed as the difference of two
    // segments and no longer as the circle minus two caps.
    EXPECT_FALSE(geo.kreiMittelpunktLiegtAussen(z, b1, b2));
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Der Kreismittelpunkt liegt auf einer Sehne oder im Äußeren der Zone");
    // the half disc minus the cap above y = 0.5
    const long double flaeche = pi / 2 - (pi / 3 - std::sqrt(3.0L) / 4);
    EXPECT_NEAR(double(geo.flaechenInhalt(z)), double(flaeche), 1e-15);
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Ergebnis A=A1-A2=0,957");
    // The side arc is half the difference of the arcs over the two chords: (pi - 2*pi/3)/2 = pi/6.
    EXPECT_NEAR(double(geo.bogen(z)), double(pi / 6), 1e-15);

    const TKreisZoneR2 oben = zone(0.2L, 0.6L);
    EXPECT_FALSE(geo.kreiMittelpunktLiegtAussen(oben, b1, b2));
    // Area of the unit circle above height y, worked out independently of the tested methods: the
    // chord spans a = 2*acos(y), and the segment is (a - sin(a))/2. For y = 0 this gives the half
    // disc, pi/2.
    const auto kappe = [](long double y) {
        const long double a = 2 * std::acos(y);
        return (a - std::sin(a)) / 2;
    };
    EXPECT_NEAR(double(geo.flaechenInhalt(oben)), double(kappe(0.2L) - kappe(0.6L)), 1e-15);
    EXPECT_NEAR(double(geo.hoehe(oben)), 0.4, 1e-15);
}

}  // namespace test_vektorR2clss_masseTest
