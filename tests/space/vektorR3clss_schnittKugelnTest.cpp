// A sphere against a line, a ray, a segment, a plane and a second sphere:
// positions, points and circles, the worked text and the errors.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/Utils.h"
#include "raumTestHilfen.h"

namespace test_vektorR3clss_schnittKugelnTest {

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Centre at the origin and radius 1, so the expected points in the tables can be worked out by
// hand. The two unit vectors below are where the x axis leaves and enters this sphere.
const TKugel einheitsKugel{{0, 0, 0}, 1};
const TVektorR3 ex{1, 0, 0};
const TVektorR3 minusEx{-1, 0, 0};

}  // namespace

// Runs a table of lines through one call each, then checks the worked text in full for a secant
// and by its last line for a tangent.
TEST(EuklidGeoR3SchnittKugeln, lineAgainstTheUnitSphere)
{
    TEuklidGeoR3 geo(false);
    using L = TLageGeradeKreis;
    // Each row holds a line as start point and direction, the expected relation and the expected
    // points. A secant lists the larger t first: from (2; 0; 0) along (1; 0; 0) the solutions are
    // t=-1 and t=-3, so (1; 0; 0) comes before (-1; 0; 0). A tangent has its one point in both
    // places.
    const struct {
        TGeradeR3 g;
        L lage;
        TPunktePaarR3 punkte;
    } faelle[] = {
        {{{2, 0, 0}, {1, 0, 0}}, L::sekante, {ex, minusEx}},
        {{{0, 1, 0}, {1, 0, 0}}, L::tangente, {{0, 1, 0}, {0, 1, 0}}},
        // D is about -2e-12, far beyond the rounding of its terms: the line
        // passes the sphere.
        {{{0, 1 + 1e-12L, 0}, {1, 0, 0}}, L::passante, {}},
        {{{0, 0, 0}, {0, 0, 3}}, L::sekante, {{0, 0, 1}, {0, 0, -1}}},
        // Passante and a null direction: nothing written.
        {{{0, 2, 0}, {1, 0, 0}}, L::passante, {}},
        {{{0, 2, 0}, {0, 0, 0}}, L::passante, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 't'));
        // The start value differs from the expected one in every row, so a call that left lage
        // untouched would fail the comparison below.
        L lage = L::sekante;
        if (f.lage == L::sekante)
            lage = L::passante;
        erwartePaar(geo.schnittGeradeKugel(f.g, einheitsKugel, lage), f.punkte);
        EXPECT_EQ(lage, f.lage);
    }

    // The text of the table's calls is still in the list, and ElementsAre compares the whole list,
    // so it has to be emptied first.
    geo.geoListe.clear();
    L lage = L::passante;
    (void)geo.schnittGeradeKugel({{2, 0, 0}, {1, 0, 0}}, einheitsKugel, lage);
    // With o=(2; 0; 0), u=(1; 0; 0) and radius 1 the equation (2+t)^2=1 gives p=4 and q=3, hence
    // t=-2+1=-1 and t=-2-1=-3. The first entry is an empty line, and the heading carries a leading
    // &.
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Berechnung des Schnitts zwischen einer Geraden und einer Kugel",
                    "Gerade: (x;y;z)=(2; 0; 0)+t*(1; 0; 0); Kugel; Kugelmittelpunkt: (0; 0; 0); "
                    "Kugelradius: 1",
                    "Die Parameterdarstellung der Geraden wird in die Kugelgleichung eingesetzt.",
                    "Man erhält: ((2; 0; 0)+t*(1; 0; 0)-(0; 0; 0))^2=1^2",
                    "Nach Auflösen der Klammer erhält man eine quadratische Gleichung t²+p*t+q=0 mit "
                    "p=4 und q=3",
                    "Da die Diskriminante dieser quadratischen Gleichung positiv ist, gibt es für t "
                    "zwei Lösungen, d.h. die Gerade schneidet die Kugel.",
                    "Aus t=-1 folgt für den Schnittpunkt S1=(1; 0; 0)",
                    "Aus t=-3 folgt für den Schnittpunkt S2=(-1; 0; 0)"));
    geo.geoListe.clear();
    (void)geo.schnittGeradeKugel({{0, 1, 0}, {1, 0, 0}}, einheitsKugel, lage);
    // A tangent has a double solution, here t=0, so the text closes with one touching point B
    // instead of S1 and S2.
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Da t=0 folgt für den Berührpunkt B=(0; 1; 0)");
}

// A ray is the part of its carrier line with t>=0, so the result depends on which of the line's
// solutions are positive, zero or negative. The table covers these signs for secants and tangents,
// plus a carrier line that passes the sphere.
TEST(EuklidGeoR3SchnittKugeln, rayAgainstTheUnitSphere)
{
    TEuklidGeoR3 geo(false);
    using L = TLageKugelHalbgerade;
    const struct {
        TGeradeR3 h;
        L lage;
        // When one point counts, it stands in both places. With two points the larger t comes
        // first: from (1; 0; 0) along (-1; 0; 0) the solutions are t=2 and t=0, so (-1; 0; 0)
        // leads.
        TPunktePaarR3 punkte;
        // The expected last line of the text, which names the reason for the decision. It tells
        // apart rows that share a relation, such as the three different ways to lie outside the
        // sphere.
        const char* schluss;
    } faelle[] = {
        {{{0, 0, 0}, {1, 0, 0}}, L::schneidetKugelEinmal, {ex, ex},
         "Nur der Schnittpunkt (1; 0; 0) liegt auf der Halbgeraden. Daher schneidet die Halbgerade "
         "die Kugel nur in diesem Punkt."},
        {{{1, 0, 0}, {1, 0, 0}}, L::beruehrtKugel, {ex, ex},
         "Der Schnittpunkt (-1; 0; 0) liegt nicht auf der Halbgeraden. Der Schnittpunkt (1; 0; 0) "
         "ist mit dem Anfangspunkt der Halbgeraden identisch. Daher berührt die Halbgerade die Kugel "
         "mit ihrem Anfangspunkt."},
        {{{1, 0, 0}, {-1, 0, 0}}, L::schneidetKugelEinmalUndBeruehrt, {minusEx, ex},
         "Beide Schnittpunkte liegen auf der Halbgeraden. Der Schnittpunkt (1; 0; 0) ist mit dem "
         "Anfangspunkt der Halbgeraden identisch. Daher schneidet die Halbgerade die Kugel und "
         "berührt sie in ihrem Anfangspunkt."},
        {{{-2, 0, 0}, {1, 0, 0}}, L::schneidetKugelZweimal, {ex, minusEx},
         "Da beide Schnittpunkte auf der Halbgeraden liegen, schneidet die Halbgerade die Kugel "
         "zweimal."},
        // The carrier line's points stay in the result.
        {{{2, 0, 0}, {1, 0, 0}}, L::liegtImKugelAeusseren, {ex, minusEx},
         "Da keiner der beiden Schnittpunkte auf der Halbgeraden liegt, liegt die Halbgerade "
         "vollständig im Äußeren der Kugel."},
        {{{-1, 1, 0}, {1, 0, 0}}, L::istTangenteAnKugel, {{0, 1, 0}, {0, 1, 0}},
         "Da der Berührpunkt auf der Halbgeraden liegt, ist die Halbgerade Tangente an die Kugel."},
        {{{0, 1, 0}, {-1, 0, 0}}, L::beruehrtKugel, {{0, 1, 0}, {0, 1, 0}},
         "Da der Berührpunkt mit dem Anfangspunkt der Halbgeraden übereinstimmt, berührt die "
         "Halbgerade die Kugel in diesem Punkt."},
        {{{1, 1, 0}, {1, 0, 0}}, L::liegtImKugelAeusseren, {{0, 1, 0}, {0, 1, 0}},
         "Da der Berührpunkt nicht auf der Halbgeraden liegt, liegt die Halbgerade vollständig im "
         "Äußeren der Kugel."},
        {{{0, 3, 0}, {1, 0, 0}}, L::liegtImKugelAeusseren, {},
         "Da die Gerade Passante ist, liegt die Halbgerade vollständig im Äußeren der Kugel."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.h, 't'));
        // Emptied for each row, so that the first heading and the last line checked below belong
        // to this call.
        geo.geoListe.clear();
        // beruehrtKugel is the preset unless it is the expected value; then another relation is
        // used, so an unwritten lage shows up in each row.
        L lage = f.lage == L::beruehrtKugel ? L::schneidetKugelZweimal : L::beruehrtKugel;
        erwartePaar(geo.schnittHalbGeradeKugel(f.h, einheitsKugel, lage), f.punkte);
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.schluss);
        EXPECT_EQ(ueberschriften(geo.geoListe).front(),
                  "Schnitt zwischen eine Halbgeraden und einer Kugel");
    }
}

// The relation depends on whether each end is inside, on or outside the sphere, and if needed on
// the carrier line. The rows go through these combinations, with the mixed ones in both orders in
// several cases, because the text names P1 or P2.
TEST(EuklidGeoR3SchnittKugeln, segmentAgainstTheUnitSphereInEveryEndPointCase)
{
    TEuklidGeoR3 geo(false);
    using L = TLageStreckeKreis;
    const TVektorR3 o{0, 0, 0};
    const struct {
        // The two ends P1 and P2. Their difference is the direction of the carrier line, so the
        // segment is the part with 0<=t<=1.
        TPunktePaarR3 s;
        L lage;
        // A segment outside the sphere expects the default pair even where its carrier line cuts:
        // (2; 0; 0) to (3; 0; 0) yields no points. The ray test differs here, as its result keeps
        // the line's points.
        TPunktePaarR3 punkte;
        const char* schluss;
    } faelle[] = {
        {{o, {0.5L, 0, 0}}, L::innerhalb, {},
         "Da P1 und P2 innerhalb der Kugel liegen, liegt die gesamte Strecke innerhalb der Kugel."},
        {{o, ex}, L::schneidetEinmalInnen, {ex, ex},
         "Da P1 innerhalb und P2 auf der Kugel liegt, liegt die Strecke bis auf P2 innerhalb der "
         "Kugel."},
        {{ex, o}, L::schneidetEinmalInnen, {ex, ex},
         "Da P1 auf der Kugel und P2 innerhalb liegt, liegt die Strecke bis auf P1 innerhalb der "
         "Kugel."},
        {{ex, {0, 1, 0}}, L::istSehne, {ex, {0, 1, 0}},
         "Da P1 und P2 auf der Kugel liegen, ist die Strecke P1P2 Sehne der Kugel."},
        {{o, {2, 0, 0}}, L::schneidetEinmal, {ex, ex},
         "Der Schnittpunkt (1; 0; 0) liegt auf der Strecke, also ist dies der Schnittpunkt der "
         "Strecke mit der Kugel."},
        {{{0, -2, 0}, o}, L::schneidetEinmal, {{0, -1, 0}, {0, -1, 0}},
         "Der Schnittpunkt (0; -1; 0) liegt auf der Strecke, also ist dies der Schnittpunkt der "
         "Strecke mit der Kugel."},
        {{{2, 2, 0}, {3, 2, 0}}, L::ausserhalb, {},
         "Da P1 und P2 außerhalb der Kugel liegen, und die Verbindungsgerade an der Kugel vorbei "
         "läuft, liegt die gesamte Strecke außerhalb der Kugel."},
        {{{1, -1, 0}, {1, 1, 0}}, L::beruehrt, {ex, ex},
         "Da P1 und P2 außerhalb der Kugel liegen, die Verbindungsgerade die Kugel berührt und der "
         "Berührpunkt (Gerade/Kugel) (1; 0; 0) auf der Strecke liegt, berührt die Strecke die "
         "Kugel."},
        {{{1, 1, 0}, {1, 2, 0}}, L::ausserhalb, {},
         "Da P1 und P2 außerhalb der Kugel liegen, die Verbindungsgerade die Kugel berührt und der "
         "Berührpunkt (Gerade/Kugel) (1; 0; 0) nicht auf der Strecke liegt, liegt die Strecke "
         "außerhalb der Kugel."},
        {{{-2, 0, 0}, {2, 0, 0}}, L::schneidetZweimal, {ex, minusEx},
         "Da P1 und P2 außerhalb der Kugel liegen, die Verbindungsgerade die Kugel zweimal schneidet "
         "und ein Schnittpunkt (Gerade/Kugel) - z.B. (1; 0; 0) - auf der Strecke liegt, schneidet "
         "die Strecke zweimal die Kugel (in den Schnittpunkten der Geraden)."},
        {{{2, 0, 0}, {3, 0, 0}}, L::ausserhalb, {},
         "Da P1 und P2 außerhalb der Kugel liegen, die Verbindungsgerade die Kugel zweimal schneidet "
         "und ein Schnittpunkt (Gerade/Kugel) - z.B. (1; 0; 0) - nicht auf der Strecke liegt, "
         "liegt die Strecke außerhalb der Kugel."},
        {{ex, {1, 1, 0}}, L::beruehrtMitEckpunkt, {ex, ex},
         "Da die Gerade Tangente ist, berührt die Strecke die Kugel im Punkte P1."},
        {{ex, {3, 0, 0}}, L::schneidetEinmalAussen, {ex, ex},
         "Da die Gerade keine Tangente ist, schneidet die Strecke die Kugel im Punkte P1."},
        {{{3, 0, 0}, ex}, L::schneidetEinmalAussen, {ex, ex},
         "Da die Gerade keine Tangente ist, schneidet die Strecke die Kugel im Punkte P2."},
        {{{2, 0, 0}, minusEx}, L::schneidetZweimal, {minusEx, ex},
         "Also sind die Schnittpunkte mit der Kugel sind (-1; 0; 0) und (1; 0; 0)."},
    };
    // With one end on the sphere and the other outside, the carrier line decides. From (1; 0; 0)
    // to (1; 1; 0) it is perpendicular to the radius and only touches; to (3; 0; 0) it cuts but
    // leads away, giving one point; from (2; 0; 0) to (-1; 0; 0) it runs through the sphere and
    // gives two.
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.streckeToStr(f.s, 2));
        geo.geoListe.clear();
        L lage = f.lage == L::innerhalb ? L::beruehrt : L::innerhalb;
        erwartePaar(geo.schnittStreckeKugel(f.s, einheitsKugel, lage), f.punkte);
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(zeilen(geo.geoListe).back(), f.schluss);
    }
    // None of the rows is an error case, not even those without points. This also shows that the
    // message checked below comes from the next call.
    EXPECT_TRUE(geo.errorText.empty());

    // A segment whose ends coincide outside the sphere: error 3 from the
    // carrier line, no NaN points, the segment lies outside.
    L lage = L::innerhalb;
    // P2-P1 is the null vector here, so the quadratic equation for t would have no t^2 term to
    // divide by. The position can still be told from the ends, which are at distance 2 from the
    // centre.
    erwartePaar(geo.schnittStreckeKugel({{2, 0, 0}, {2, 0, 0}}, einheitsKugel, lage), {});
    EXPECT_EQ(lage, L::ausserhalb);
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(3));
}

// Passes the same plane to the three overloads and expects the same circle from each, then checks
// parts of the worked text and the invalid planes.
TEST(EuklidGeoR3SchnittKugeln, planeAgainstTheUnitSphereInEveryForm)
{
    TEuklidGeoR3 geo(false);
    using L = TLageEbeneKugel;
    // The planes are z = const, so the distance from the centre is |z| and the circle's radius is
    // sqrt(1-z^2), for z=0.5 sqrt(0.75). A plane that touches or misses the sphere expects radius
    // 0.
    const struct {
        long double z;
        L lage;
        long double radius;
        // A null pointer means that the last line is not compared for this row.
        const char* letzteZeile;
    } faelle[] = {
        {0.5L, L::ebeneSchneidetKugel, std::sqrt(0.75L), nullptr},
        {1, L::ebeneBeruehrtKugel, 0, "Der Abstand der Ebene von der Kugel ist folglich 0."},
        {2, L::ebeneSchneidetKugelNicht, 0, "Ergebnis: 1"},
        {-2, L::ebeneSchneidetKugelNicht, 0, "Ergebnis: 1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(double(f.z));
        const TEbeneR3 parameter{{0, 0, f.z}, {1, 0, 0}, {0, 1, 0}};
        const TEbeneInKoordinaten koordinaten{0, 0, 1, f.z};
        // The normal has length 2 and the given point (3; 4; z) is not the one nearest the
        // sphere's centre. The result is right only if the length is allowed for and the foot of
        // the perpendicular is worked out.
        const TEbeneInHesseForm hesse{{0, 0, 2}, {3, 4, f.z}};
        // form picks the overload and, further down, the heading, so the order of the calls and
        // that of the headings must agree.
        for (int form = 0; form < 3; ++form) {
            geo.geoListe.clear();
            L lage = f.lage == L::ebeneSchneidetKugel ? L::ebeneBeruehrtKugel : L::ebeneSchneidetKugel;
            const TKreisR3 k = form == 0   ? geo.schnittEbeneKugel(parameter, einheitsKugel, lage)
                               : form == 1 ? geo.schnittEbeneKugel(koordinaten, einheitsKugel, lage)
                                           : geo.schnittEbeneKugel(hesse, einheitsKugel, lage);
            EXPECT_EQ(lage, f.lage);
            // The centre is the foot of the perpendicular from the sphere's centre to the plane.
            // It is expected even when the plane misses the sphere: for z=2 it is (0; 0; 2) with
            // radius 0.
            erwartePunkt(k.mittelpunkt, {0, 0, f.z});
            EXPECT_NEAR(double(k.radius), double(f.radius), 1e-15);
            // Only the parameter form can be compared directly with the plane stored in the
            // circle, which has to be the one passed in.
            if (form == 0) {
                EXPECT_EQ(k.ebene, parameter);
            }
            if (f.letzteZeile) {
                EXPECT_EQ(zeilen(geo.geoListe).back(), f.letzteZeile);
            }
            const char* ueberschrift[] = {
                "Bestimmung des Schnitts zwischen einer Ebene in Parameterform und einer Kugel",
                "Bestimmung des Schnitts zwischen einer Ebene in Koordinatenform und einer Kugel",
                "Bestimmung des Schnitts zwischen einer Ebene in Hesseform und einer Kugel"};
            EXPECT_EQ(ueberschriften(geo.geoListe).front(), ueberschrift[form]);
        }
    }
    geo.geoListe.clear();
    L lage = L::ebeneSchneidetKugel;
    (void)geo.schnittEbeneKugel(TEbeneInKoordinaten{0, 0, 1, 0.5L}, einheitsKugel, lage);
    const auto text = zeilen(geo.geoListe);
    EXPECT_THAT(text, Contains("Zunächst wird die Koordinatenform z = 0,5 in die Parameterform "
                               "umgewandelt."));
    // The expected digits come from the library's own number formatting, so the check covers the
    // value 1-0.25=0.75 under the root without fixing the number of decimals here.
    EXPECT_THAT(text, Contains("Radius = sqrt(Kugelradius^2 - a^2) = sqrt(1^2 - 0,5^2) = " +
                               floatToDezimalStr(std::sqrt(0.75L))));

    // Invalid planes: their error, no text, the null record.
    geo.geoListe.clear();
    EXPECT_EQ(geo.schnittEbeneKugel(TEbeneInKoordinaten{0, 0, 0, 1}, einheitsKugel, lage),
              TKreisR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(2));
    // A null normal in the Hesse form has an error number of its own, 6, while the coordinate form
    // above reports 2.
    EXPECT_EQ(geo.schnittEbeneKugel(TEbeneInHesseForm{{0, 0, 0}, {1, 1, 1}}, einheitsKugel, lage),
              TKreisR3{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(6));
    EXPECT_EQ(geo.geoListe.count(), 0);
    // Both failed calls are expected to leave lage at the value it had after the valid call.
    EXPECT_EQ(lage, L::ebeneSchneidetKugel);
}

// The circle of two spheres lies in the plane obtained by subtracting their equations. The table
// checks the circle for each relation, and the calls after it check that plane directly.
TEST(EuklidGeoR3SchnittKugeln, twoSpheresAndTheirRadicalPlane)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiKreise;
    // The second sphere is listed first, but the call takes k1 before k2. Subtracting the
    // equations gives the centre: for radii 1 and 2 with centres 3 apart, 6x=1-4+9=6, so x=1; for
    // radii 3 and 2 with centres 1 apart, 2x=9-4+1=6, so x=3.
    const struct {
        TKugel k2;
        TKugel k1;
        L lage;
        TVektorR3 mitte;
        long double radius;
    } faelle[] = {
        {{{1, 0, 0}, 1}, einheitsKugel, L::kreiseSchneidenSich, {0.5L, 0, 0}, std::sqrt(0.75L)},
        {{{3, 0, 0}, 2}, einheitsKugel, L::beruehrenSichAussen, {1, 0, 0}, 0},
        {{{1, 0, 0}, 2}, {{0, 0, 0}, 3}, L::beruehrenSichInnen, {3, 0, 0}, 0},
        {{{0, 0, 4}, 1}, einheitsKugel, L::liegenAuseinander, {}, 0},
        {{{0, 0, 0}, 2}, einheitsKugel, L::konzentrisch, {}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.kugelToStr(f.k2, 2));
        // No row expects identisch, so this one preset exposes an unwritten lage in all of them.
        L lage = L::identisch;
        const TKreisR3 k = geo.schnittZweiKugeln(f.k1, f.k2, lage);
        EXPECT_EQ(lage, f.lage);
        erwartePunkt(k.mittelpunkt, f.mitte);
        EXPECT_NEAR(double(k.radius), double(f.radius), 1e-15);
    }
    // Spheres with a common centre are a regular relation for schnittZweiKugeln and set no error,
    // whereas schnittEbeneVonKugeln reports error 90 for them.
    EXPECT_TRUE(geo.errorText.empty());

    geo.geoListe.clear();
    // The coefficients are not reduced: 2x=1 stays (2, 0, 0, 1). This is the plane x=0.5 that
    // holds the circle of the table's first row.
    EXPECT_EQ(geo.schnittEbeneVonKugeln(einheitsKugel, {{1, 0, 0}, 1}),
              (TEbeneInKoordinaten{2, 0, 0, 1}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung der \"Schnittebene\" zweier Kugeln",
                            "1. Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 1; 2. Kugel: "
                            "Kugelmittelpunkt: (1; 0; 0); Kugelradius: 1",
                            "Löst man in der Mittelpunktsform der beiden Kugelgleichungen die "
                            "Klammern auf und subtrahiert die beiden Gleichungen voneinander, so "
                            "erhält man:",
                            "2*(x;y;z)*((1; 0; 0) - (0; 0; 0)) = 1^2 - 1^2 - 0 + 1 = 1",
                            "wobei die beiden Summanden vor dem letzten Gleichheitszeichen die Länge "
                            "der Mittelpunktsvektoren sind.",
                            "Dies ist die Koordinatenform einer Ebene mit den Koeffizienten a = 2, "
                            "b = 0, c = 0 und d = 1",
                            "Diese Ebene steht senkrecht auf der Verbindungsstrecke der beiden "
                            "Mittelpunkte."));

    // Equal centres: error 90, no text, the null record.
    geo.geoListe.clear();
    // The radii differ but the centres agree, so the normal 2*(c2-c1) is the null vector and no
    // plane exists.
    EXPECT_EQ(geo.schnittEbeneVonKugeln(einheitsKugel, {{0, 0, 0}, 2}), TEbeneInKoordinaten{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(90));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

// Checks random objects by their defining equations instead of by fixed results, which covers
// oblique positions that the tables above leave out.
TEST(EuklidGeoR3SchnittKugeln, cutPointsLieOnBothObjects)
{
    TEuklidGeoR3 geo(false);
    // The fixed seed repeats the same sequence on each run with a given standard library. The
    // standard does not prescribe how the distribution turns it into numbers, so other libraries
    // may draw other values.
    std::mt19937 zufall(114);
    std::uniform_real_distribution<double> wert(-3, 3);
    // Braces evaluate their elements from left to right, so x, y and z are drawn in a fixed order.
    // A function call's arguments would not guarantee that.
    const auto punkt = [&] { return TVektorR3{wert(zufall), wert(zufall), wert(zufall)}; };
    // The checks below run only when objects really cut. These counters prove at the end that they
    // ran often enough.
    int sekanten = 0, kreise = 0, kugelKreise = 0;
    for (int i = 0; i < 300; ++i) {
        // Adding 0.5 keeps the radius between 0.5 and 3.5, so a sphere never shrinks to a point.
        const TKugel kugel{punkt(), std::fabs(wert(zufall)) + 0.5L};
        const TGeradeR3 g{punkt(), punkt()};
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        const TPunktePaarR3 s = geo.schnittGeradeKugel(g, kugel, lage);
        if (lage == TLageGeradeKreis::sekante) {
            ++sekanten;
            // The braced list holds copies of both points and lives until the loop ends, so the
            // reference stays valid.
            for (const TVektorR3& p : {s.punkt1, s.punkt2}) {
                EXPECT_NEAR(double(abstand(p, kugel.mittelpunkt)), double(kugel.radius), 1e-12);
                // On the line: p - o is parallel to u.
                const TVektorR3 d{p.x - g.ortsVektor.x, p.y - g.ortsVektor.y, p.z - g.ortsVektor.z};
                const TVektorR3& u = g.richtungsVektor;
                // The three components of the cross product d x u, which vanish exactly when d is
                // parallel to u. An error in d is multiplied by up to |u|, at most about 5.2 here,
                // hence a wider tolerance than for the distance.
                EXPECT_NEAR(double(d.y * u.z - d.z * u.y), 0, 1e-11);
                EXPECT_NEAR(double(d.z * u.x - d.x * u.z), 0, 1e-11);
                EXPECT_NEAR(double(d.x * u.y - d.y * u.x), 0, 1e-11);
            }
        }

        // A plane n*x = d: the circle's centre in it, r^2 = a^2 + radius^2.
        const TVektorR3 n = punkt();
        // The normal is not scaled to length 1, so a result that took d itself for the distance
        // from the origin would fail below.
        const TEbeneInKoordinaten e{n.x, n.y, n.z, wert(zufall)};
        TLageEbeneKugel lageEbene = TLageEbeneKugel::ebeneBeruehrtKugel;
        const TKreisR3 k = geo.schnittEbeneKugel(e, kugel, lageEbene);
        if (lageEbene == TLageEbeneKugel::ebeneSchneidetKugel) {
            ++kreise;
            const TVektorR3& c = k.mittelpunkt;
            EXPECT_NEAR(double(n.x * c.x + n.y * c.y + n.z * c.z - e.d), 0, 1e-11);
            // Centre, circle point and sphere centre form a right-angled triangle with the
            // sphere's radius as hypotenuse, so this one equation covers each point of the circle.
            const long double a = abstand(c, kugel.mittelpunkt);
            EXPECT_NEAR(double(a * a + k.radius * k.radius), double(kugel.radius * kugel.radius),
                        1e-11);
        }

        // Two spheres: the circle's points are on both.
        const TKugel kugel2{punkt(), std::fabs(wert(zufall)) + 0.5L};
        TLageZweiKreise lageKugeln = TLageZweiKreise::identisch;
        const TKreisR3 c = geo.schnittZweiKugeln(kugel, kugel2, lageKugeln);
        if (lageKugeln == TLageZweiKreise::kreiseSchneidenSich) {
            ++kugelKreise;
            // The same circle has to satisfy the equation for both spheres, each with its own
            // distance and radius.
            for (const TKugel& kk : {kugel, kugel2}) {
                const long double a = abstand(c.mittelpunkt, kk.mittelpunkt);
                EXPECT_NEAR(double(a * a + c.radius * c.radius), double(kk.radius * kk.radius),
                            1e-10);
            }
        }
        // Three calls in each of 300 passes would otherwise pile up their text, which this test
        // does not read.
        geo.geoListe.clear();
    }
    // The limits are far below the 300 passes, leaving room for other random values, yet they fail
    // if a relation is hardly ever reported.
    EXPECT_GT(sekanten, 50);
    EXPECT_GT(kreise, 50);
    EXPECT_GT(kugelKreise, 20);
}

}  // namespace test_vektorR3clss_schnittKugelnTest
