// A circle in space against a line, a ray, a segment, a plane, a second
// circle and a sphere: positions, points, nummer and the worked text.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "raumTestHilfen.h"

namespace test_vektorR3clss_schnittKreiseTest {

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// The axes and the origin from which the tables are built. They stand before einheitsKreis because
// objects at namespace scope are initialised in the order of their definition.
const TVektorR3 ex{1, 0, 0};
const TVektorR3 ey{0, 1, 0};
const TVektorR3 ez{0, 0, 1};
const TVektorR3 null{0, 0, 0};

// A circle around m in the plane through m spanned by u and v.
TKreisR3 kreis(const TVektorR3& m, long double r, const TVektorR3& u = ex, const TVektorR3& v = ey)
{
    // The centre also serves as ortsVektor of the plane, so it lies in the plane by construction.
    // The directions u and v must not be parallel, or no plane is spanned. With the defaults the
    // circle lies at constant height z = m.z.
    return {{m, u, v}, m, r};
}

const TKreisR3 einheitsKreis = kreis(null, 1);
// Half the chord that x = 0.5 cuts from the unit circle: y = sqrt(1 - 0.25). It is also the radius
// of the circle in which the plane z = 0.5 cuts the unit sphere.
const long double w075 = std::sqrt(0.75L);

// The pair holds the two points, in either order.
void erwartePunkte(const TPunktePaarR3& ist, const TVektorR3& a, const TVektorR3& b)
{
    // The coarse 1e-9 only decides which expected point belongs to punkt1. The real comparison is
    // the one below with 1e-15, which also judges punkt2. If a and b are equal, the swap changes
    // nothing.
    const bool vertauscht = std::fabs(double(ist.punkt1.y - b.y)) < 1e-9 &&
                            std::fabs(double(ist.punkt1.x - b.x)) < 1e-9 &&
                            std::fabs(double(ist.punkt1.z - b.z)) < 1e-9;
    erwartePaar(ist, vertauscht ? TPunktePaarR3{b, a} : TPunktePaarR3{a, b}, 1e-15);
}

// The triple product a*(b x c), written out along the components of a. It is 0 exactly when the
// three vectors lie in one plane; for ex, ey, ez it is 1*(1*1 - 0*0) = 1. The callers compare it
// with 0, so its sign does not matter.
long double spat(const TVektorR3& a, const TVektorR3& b, const TVektorR3& c)
{
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
           a.z * (b.x * c.y - b.y * c.x);
}

// p lies on the circle: in its plane and at the distance r from its centre.
void erwarteAufKreis(const TVektorR3& p, const TKreisR3& k, double toleranz = 1e-11)
{
    // The triple product of this difference with the two directions vanishes when p is in the
    // plane. It is not divided by the lengths of the directions, so the tolerance is absolute and
    // grows stricter for long direction vectors.
    const TVektorR3 d{p.x - k.ebene.ortsVektor.x, p.y - k.ebene.ortsVektor.y,
                      p.z - k.ebene.ortsVektor.z};
    EXPECT_NEAR(double(spat(d, k.ebene.richtungsVektor1, k.ebene.richtungsVektor2)), 0, toleranz);
    // Both checks are needed: the distance alone would accept the whole sphere around the centre,
    // the triple product alone the whole plane.
    EXPECT_NEAR(double(abstand(p, k.mittelpunkt)), double(k.radius), toleranz);
}

}  // namespace

// A line that crosses the plane of the circle yields its one crossing point twice, whether that
// lies inside, on or outside the circle. Lines in the plane yield two cuts or the touching point
// twice, and a miss or a parallel line yields the default pair.
TEST(EuklidGeoR3SchnittKreise, lineAgainstTheUnitCircle)
{
    TEuklidGeoR3 geo(false);
    using L = TLageKreisGeradeR3;
    // Rows 2 and 3 both cross the plane in (1; 0; 0), and the angle to the radius separates them:
    // (0; 0; 1)*(1; 0; 0) = 0 makes the line a tangent, (1; 1; 1)*(1; 0; 0) = 1 does not.
    const struct {
        TGeradeR3 g;
        L lage;
        TPunktePaarR3 punkte;
    } faelle[] = {
        {{{0, 0, 1}, ez}, L::geradeSchneidetKreisInneres, {null, null}},
        {{{1, 0, 1}, ez}, L::geradeSchneidetEbeneUndIstTangente, {ex, ex}},
        {{ex, {1, 1, 1}}, L::geradeSchneidetKreis, {ex, ex}},
        {{{2, 0, 1}, ez}, L::geradeSchneidetKreisAeusseres, {{2, 0, 0}, {2, 0, 0}}},
        {{null, ex}, L::geradeSchneidetKreis, {ex, {-1, 0, 0}}},
        {{ey, ex}, L::geradeLiegtInEbeneUndIstTangente, {ey, ey}},
        {{{0, 2, 0}, ex}, L::geradeLiegtimKreisAeusseren, {}},
        {{{0, 0, 1}, ex}, L::geradeParallelZurKreisEbene, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 't'));
        // Starts with a value other than the expected one, so a call that leaves lage unwritten
        // fails the row.
        L lage = f.lage == L::geradeSchneidetKreis ? L::geradeSchneidetKreisInneres
                                                   : L::geradeSchneidetKreis;
        // No swapping as in erwartePunkte: the table also states which point comes first, for the
        // x axis (1; 0; 0) before (-1; 0; 0).
        erwartePaar(geo.schnittKreisGerade(einheitsKreis, f.g, lage), f.punkte);
        EXPECT_EQ(lage, f.lage);
    }
}

// A ray is judged by where the points of its carrier line lie along it. A crossing behind the
// start gives strHgSchraeg, or strHgLiegtImAeusseren for a ray in the plane, but the points are
// still returned. A ray starting inside the circle returns the one point it reaches, twice.
TEST(EuklidGeoR3SchnittKreise, rayAgainstTheUnitCircle)
{
    TEuklidGeoR3 geo(false);
    using L = TLageStrHgKreisR3;
    const TVektorR3 minusEx{-1, 0, 0};
    const TVektorR3 minusEz{0, 0, -1};
    // Starting at (-2; 0; 0) along ex, the cuts are at t = 3 and t = 1, and the one farther along
    // comes first. From (2; 0; 0) the same points are at t = -1 and t = -3, both behind the start.
    // The ray from (1; 0; 0) along ez meets the circle at t = 0 and counts as a single cut, while
    // the one coming down from (1; 0; 1) counts as a tangent.
    const struct {
        TGeradeR3 h;
        L lage;
        TPunktePaarR3 punkte;
    } faelle[] = {
        {{null, ex}, L::strHgSchneidetEinmalUndLiegtInEbene, {ex, ex}},
        {{{-2, 0, 0}, ex}, L::strHgSchneidetZweimal, {ex, minusEx}},
        // The carrier line's points stay in the result.
        {{{2, 0, 0}, ex}, L::strHgLiegtImAeusseren, {ex, minusEx}},
        {{{0, 2, 0}, ex}, L::strHgLiegtImAeusseren, {}},
        {{{0, 0, 1}, minusEz}, L::strHgSchneidetInneres, {null, null}},
        {{{0, 0, 1}, ez}, L::strHgSchraeg, {null, null}},
        {{{2, 0, 1}, minusEz}, L::strHgSchneidetAeusseres, {{2, 0, 0}, {2, 0, 0}}},
        {{{2, 0, 1}, ez}, L::strHgSchraeg, {{2, 0, 0}, {2, 0, 0}}},
        {{{1, 0, 1}, minusEz}, L::strHgTangenteUndNichtInEbene, {ex, ex}},
        {{ex, ez}, L::strHgSchneidetEinmalUndLiegtNichtInEbene, {ex, ex}},
        {{{1, 0, 1}, ez}, L::strHgSchraeg, {ex, ex}},
        {{{0, -1, -1}, {1, 1, 1}}, L::strHgSchneidetEinmalUndLiegtNichtInEbene, {ex, ex}},
        {{{2, 1, 1}, {1, 1, 1}}, L::strHgSchraeg, {ex, ex}},
        {{{-1, 1, 0}, ex}, L::strHgTangenteUndInEbene, {ey, ey}},
        {{{1, 1, 0}, ex}, L::strHgLiegtImAeusseren, {ey, ey}},
        {{{0, 0, 1}, ex}, L::strhgParallel, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.h, 't'));
        L lage = f.lage == L::strhgParallel ? L::strHgSchraeg : L::strhgParallel;
        erwartePaar(geo.schnittKreisHalbgerade(einheitsKreis, f.h, lage), f.punkte);
        EXPECT_EQ(lage, f.lage);
    }
}

// Unlike the ray, a segment that misses the points of its carrier line returns the default pair.
// Crossing the plane inside or outside the circle also reports only the position.
TEST(EuklidGeoR3SchnittKreise, segmentAgainstTheUnitCircle)
{
    TEuklidGeoR3 geo(false);
    using L = TLageStrHgKreisR3;
    // The first two segments lie on the x axis, whose cuts at x = 1 and x = -1 both fall outside
    // them. One end point then decides: its distance 0.5 is less than the radius 1, so the segment
    // is inside; the distance 2 puts the other outside.
    const struct {
        TPunktePaarR3 s;
        L lage;
        TPunktePaarR3 punkte;
        const char* schluss;
    } faelle[] = {
        {{{-0.5L, 0, 0}, {0.5L, 0, 0}}, L::strHgLiegtImInneren, {},
         "Da der Abstand des Kreismittelpunktes von einem Streckenendpunkt kleiner als der "
         "Kreisradius ist, liegt die Strecke im Kreisinneren."},
        {{{2, 0, 0}, {3, 0, 0}}, L::strHgLiegtImAeusseren, {},
         "Da der Abstand des Kreismittelpunktes von einem Streckenendpunkt größer als der "
         "Kreisradius ist, liegt die Strecke im Kreisäußeren."},
        {{null, {2, 0, 0}}, L::strHgSchneidetEinmalUndLiegtInEbene, {ex, ex},
         "Da nur (1; 0; 0) auf der Strecke liegt, schneidet die Strecke den Kreis nur in diesem "
         "Punkt."},
        {{{-2, 0, 0}, {2, 0, 0}}, L::strHgSchneidetZweimal, {ex, {-1, 0, 0}},
         "Da beide Schnittpunkte auf der Strecke liegen, schneidet auch die Strecke den Kreis in "
         "diesen Punkten."},
        // Through the disk: the position only, no point.
        {{{0, 0, -1}, {0, 0, 1}}, L::strHgSchneidetInneres, {},
         "Da der Geradenschnittpunkt auf der Stecke liegt, schneidet auch die Strecke das "
         "Kreisinnere."},
        {{{0, 0, 1}, {0, 0, 2}}, L::strHgSchraeg, {},
         "Da der Geradenschnittpunkt nicht auf der Stecke liegt, schneidet die Strecke nicht die "
         "Kreisebene und liegt auch nicht parallel zu ihr."},
        {{{2, 0, -1}, {2, 0, 1}}, L::strHgSchneidetAeusseres, {},
         "Da der Geradenschnittpunkt auf der Stecke liegt, schneidet auch die Strecke das "
         "Kreisäußere."},
        {{{1, 0, -1}, {1, 0, 1}}, L::strHgTangenteUndNichtInEbene, {ex, ex},
         "Da dieser Berührpunkt auch auf der Strecke liegt, berührt die Strecke den Kreis in "
         "diesem Punkt und ist Teil einer Tangente. Sie liegt nicht in der Kreisebene."},
        {{{1, 0, 1}, {1, 0, 2}}, L::strHgSchraeg, {}, nullptr},
        {{{0, -1, -1}, {2, 1, 1}}, L::strHgSchneidetEinmalUndLiegtNichtInEbene, {ex, ex},
         "Da der Geradenschnittpunkt auf der Strecke liegt, schneidet auch die Strecke den Kreis "
         "in diesem Punkt. Die Strecke liegt nicht in der Kreisebene."},
        {{{-1, 1, 0}, {1, 1, 0}}, L::strHgTangenteUndInEbene, {ey, ey},
         "Da dieser Berührpunkt auch auf der Strecke liegt, berührt die Strecke den Kreis in "
         "diesem Punkt und ist Teil einer Tangente. Sie liegt in der Kreisebene."},
        {{{1, 1, 0}, {2, 1, 0}}, L::strHgLiegtImAeusseren, {},
         "Da dieser Berührpunkt nicht auf der Strecke liegt, liegt die Strecke im Kreisäußeren (in "
         "der Kreisebene)."},
        {{{0, 2, 0}, {1, 2, 0}}, L::strHgLiegtImAeusseren, {},
         "Da die Gerade im Kreisäußeren liegt, liegt auch die Strecke im Kreisäußeren."},
        {{{0, 0, 1}, {1, 0, 1}}, L::strhgParallel, {},
         "Da die Gerade echt parallel zur Kreisebene verläuft, verläuft auch die Strecke echt "
         "parallel zur Kreisebene."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.streckeToStr(f.s, 2));
        // Emptied for each row, so the last line read below comes from this call and not from the
        // one before.
        geo.geoListe.clear();
        L lage = f.lage == L::strhgParallel ? L::strHgSchraeg : L::strhgParallel;
        erwartePaar(geo.schnittStreckeKreis(f.s, einheitsKreis, lage), f.punkte);
        EXPECT_EQ(lage, f.lage);
        // The closing sentence is compared as a whole, character by character. A row with nullptr
        // checks only position and points.
        if (f.schluss) {
            EXPECT_EQ(zeilen(geo.geoListe).back(), f.schluss);
        }
    }
    EXPECT_TRUE(geo.errorText.empty());
}

// A plane that is not parallel meets the circle's plane z = 0 in a line, and the points of the
// circle on that line are the result. The three forms of a plane must agree: parameter form in the
// table, then coordinate and Hesse form.
TEST(EuklidGeoR3SchnittKreise, unitCircleAgainstPlanes)
{
    TEuklidGeoR3 geo(false);
    using L = TLageKreisEbene;
    // Rows 3 and 4 cut z = 0 in the same line x = 1, a tangent of the circle. The perpendicular
    // has the direction (-1; 0; 0): its products with ey and ez are 0, so the circle touches the
    // first plane, but with (1; 0; 1) it is -1, so the position is a cut with (1; 0; 0) as both
    // points.
    const struct {
        TEbeneR3 e;
        L lage;
        TVektorR3 p1, p2;
    } faelle[] = {
        {{{0.5L, 0, 0}, ey, ez}, L::kreisSchneidetEbene, {0.5L, w075, 0}, {0.5L, -w075, 0}},
        {{null, ey, ez}, L::kreisSchneidetEbene, ey, {0, -1, 0}},
        {{ex, ey, ez}, L::kreisberuehrtEbene, ex, ex},
        // The same line of the planes, the perpendicular not normal to (1; 0; 1).
        {{ex, ey, {1, 0, 1}}, L::kreisSchneidetEbene, ex, ex},
        {{null, {1, 1, 0}, {1, -1, 0}}, L::kreisLiegtInEbene, {}, {}},
        {{ez, ex, ey}, L::kreisEchtParallelZurEbene, {}, {}},
        {{{2, 0, 0}, ey, ez}, L::kreisSchraegZurEbene, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e, 's', 't'));
        // Preset to a position the row does not expect, so the value compared below must have been
        // written by the call.
        L lage = f.lage == L::kreisSchraegZurEbene ? L::kreisLiegtInEbene : L::kreisSchraegZurEbene;
        // The order of the two cut points is left open here, so the table may list them either
        // way.
        erwartePunkte(geo.schnittKreisEbene(einheitsKreis, f.e, lage), f.p1, f.p2);
        EXPECT_EQ(lage, f.lage);
    }

    // x = 0.5 in coordinate and Hesse form: the same points.
    L lage = L::kreisLiegtInEbene;
    // 2x = 1 is the plane x = 0.5, and the points follow from y = +-sqrt(1 - 0.25).
    erwartePunkte(geo.schnittKreisEbene(einheitsKreis, TEbeneInKoordinaten{2, 0, 0, 1}, lage),
                  {0.5L, w075, 0}, {0.5L, -w075, 0});
    EXPECT_EQ(lage, L::kreisSchneidetEbene);
    // Set back before the second form, otherwise the kreisSchneidetEbene of the call above could
    // pass for its result.
    lage = L::kreisLiegtInEbene;
    // The normal (3; 0; 0) looks only at x, so 3x = 3*0.5 gives x = 0.5 again, and the 7 and 1 of
    // the point have no influence.
    erwartePunkte(geo.schnittKreisEbene(einheitsKreis, TEbeneInHesseForm{{3, 0, 0}, {0.5L, 7, 1}},
                                        lage),
                  {0.5L, w075, 0}, {0.5L, -w075, 0});
    EXPECT_EQ(lage, L::kreisSchneidetEbene);
    geo.geoListe.clear();
    EXPECT_EQ(geo.schnittKreisEbene(einheitsKreis, TEbeneInKoordinaten{0, 0, 0, 1}, lage),
              TPunktePaarR3{});
    // With the normal (0; 0; 0) the coordinates describe no plane. The call reports error 2,
    // returns the default pair and adds nothing to the worked text.
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(2));
    EXPECT_EQ(geo.geoListe.count(), 0);

    geo.geoListe.clear();
    (void)geo.schnittKreisEbene(einheitsKreis, TEbeneR3{ex, ey, ez}, lage);
    const auto text = zeilen(geo.geoListe);
    // The foot of the perpendicular from the centre (0; 0; 0) onto the line x = 1 is (1; 0; 0).
    // The printed line starts at this foot and points back to the centre.
    EXPECT_THAT(text, Contains("Die Lotgerade hat die Gleichung: (x;y;z)=(1; 0; 0)+s*(-1; 0; "
                               "0)"));
    EXPECT_EQ(text.back(), "Da der Richtungsvektor der Lotgeraden senkrecht auf den "
                           "Richtungsvektoren der 1. Ebene steht (Skalarprodukt ist jeweils 0), "
                           "berührt der Kreis die 1. Ebene.");
}

// The position follows from the distance a of the centres, compared with the difference and the
// sum of the radii. With a = 0, equal radii mean identical and different radii concentric circles.
TEST(EuklidGeoR3SchnittKreise, twoCirclesInOnePlane)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiKreise;
    // Against radius 1, in table order from row 3: a = 0.5 is less than 2 - 1, so one lies inside
    // the other; a = 1 equals 2 - 1, touching inside; a = 1 lies between 0 and 2, a cut; a = 3
    // equals 1 + 2, touching outside; a = 5 exceeds 1 + 1, apart.
    const struct {
        TKreisR3 k2;
        L lage;
    } faelle[] = {
        {einheitsKreis, L::identisch},
        {kreis(null, 2), L::konzentrisch},
        {kreis({0.5L, 0, 0}, 2), L::liegenIneinander},
        {kreis(ex, 2), L::beruehrenSichInnen},
        {kreis(ex, 1), L::kreiseSchneidenSich},
        {kreis({3, 0, 0}, 2), L::beruehrenSichAussen},
        {kreis({5, 0, 0}, 1), L::liegenAuseinander},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.kreisToStr(f.k2, 'k', 'l', 2));
        EXPECT_EQ(geo.lageZweiKreiseInSelberEbene(einheitsKreis, f.k2), f.lage);
    }

    geo.geoListe.clear();
    EXPECT_EQ(geo.lageZweiKreiseInSelberEbene(einheitsKreis, kreis(ex, 1)), L::kreiseSchneidenSich);
    // ElementsAre fixes the whole list, including the empty line and the heading marked with &
    // that open the block. A line added to this text has to be added here too.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lage zweier Kreise, die in derselben Ebene liegen",
                            "Zunächst wird der Abstand a der beiden Mittelpunkte voneinander "
                            "bestimmt.",
                            "Ergebnis: a=1",
                            "Da dieser Abstand größer als der Unterschied der Radien (=0), aber "
                            "kleiner als die Summe der Radien (=2) ist, schneiden sich die "
                            "Kreise."));
}

// Circles in one plane are compared by distance and radii. In planes that meet, each circle is cut
// with the common line, and the chords on that line decide. nummer names the circle that is the
// inner one, passes through the other's disk or touches the other's plane.
TEST(EuklidGeoR3SchnittKreise, twoCirclesInSpace)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiKreise;
    using E = TLageZweiEbenen;
    // Circles in the plane y = c.
    const auto kreisY = [](const TVektorR3& m, long double r) { return kreis(m, r, ex, ez); };
    // With kreisY at y = 0 the common line is the x axis, where the unit circle has the chord [-1,
    // 1]. The second chord is m.x +- sqrt(r*r - m.z*m.z): [0, 2] overlaps partly and interlocks,
    // [0.25, 0.75] lies within and passes through the disk, [1, 3] shares the point x = 1. For the
    // centre (0.5; 0; 1) and r = 1 the root is 0, so the circle touches the line at x = 0.5.
    const struct {
        const char* name;
        TKreisR3 k1, k2;
        L lage;
        E ebenen;
        int nummer;  // 0: not written
        TPunktePaarR3 punkte;
    } faelle[] = {
        {"touching outside", einheitsKreis, kreis({3, 0, 0}, 2), L::beruehrenSichAussen,
         E::identischeEbenen, 0, {ex, ex}},
        {"1 inside 2", einheitsKreis, kreis({3, 0, 0}, 4), L::beruehrenSichInnen,
         E::identischeEbenen, 1, {{-1, 0, 0}, {-1, 0, 0}}},
        {"2 inside 1", kreis(null, 4), kreis({3, 0, 0}, 1), L::beruehrenSichInnen,
         E::identischeEbenen, 2, {{4, 0, 0}, {4, 0, 0}}},
        {"cut in the plane", einheitsKreis, kreis(ex, 1), L::kreiseSchneidenSich,
         E::identischeEbenen, 0, {{0.5L, w075, 0}, {0.5L, -w075, 0}}},
        {"one inside the other", einheitsKreis, kreis(null, 2), L::konzentrisch,
         E::identischeEbenen, 0, {}},
        {"parallel planes", einheitsKreis, kreis(ez, 1), L::liegenAuseinander,
         E::echtParalleleEbenen, 0, {}},
        {"interlocked", einheitsKreis, kreisY(ex, 1), L::sindVerkettet, E::ebenenSchneidenSich, 0,
         {}},
        {"2 through the disk of 1", einheitsKreis, kreisY({0.5L, 0, 0}, 0.25L),
         L::durchdringtInneres, E::ebenenSchneidenSich, 2, {}},
        {"1 through the disk of 2", kreisY({0.5L, 0, 0}, 0.25L), einheitsKreis,
         L::durchdringtInneres, E::ebenenSchneidenSich, 1, {}},
        // Chords [-1, 1] and [2, 4] one behind the other.
        {"chords one behind the other", einheitsKreis, kreisY({3, 0, 0}, 1),
         L::liegenAuseinander, E::ebenenSchneidenSich, 0, {}},
        {"one common point", einheitsKreis, kreisY({2, 0, 0}, 1), L::kreiseSchneidenSich,
         E::ebenenSchneidenSich, 0, {ex, ex}},
        {"both points common", einheitsKreis, kreisY(null, 1), L::kreiseSchneidenSich,
         E::ebenenSchneidenSich, 0, {ex, {-1, 0, 0}}},
        {"line misses circle 1", einheitsKreis, kreis({0, 2, 0}, 1, ex, ez), L::liegenAuseinander,
         E::ebenenSchneidenSich, 0, {}},
        {"line misses circle 2", einheitsKreis, kreisY({0, 0, 3}, 1), L::liegenAuseinander,
         E::ebenenSchneidenSich, 0, {}},
        {"2 touches inside 1", einheitsKreis, kreisY({0.5L, 0, 1}, 1), L::beruehrtInneres,
         E::ebenenSchneidenSich, 2, {{0.5L, 0, 0}, {0.5L, 0, 0}}},
        {"2 touches outside 1", einheitsKreis, kreisY({2, 0, 1}, 1), L::beruehrtAuesseres,
         E::ebenenSchneidenSich, 2, {{2, 0, 0}, {2, 0, 0}}},
        {"2 touches 1 on it", einheitsKreis, kreisY({1, 0, 1}, 1), L::kreiseSchneidenSich,
         E::ebenenSchneidenSich, 0, {ex, ex}},
        {"1 touches inside 2", kreisY({0.5L, 0, 1}, 1), einheitsKreis, L::beruehrtInneres,
         E::ebenenSchneidenSich, 1, {{0.5L, 0, 0}, {0.5L, 0, 0}}},
        {"1 touches outside 2", kreisY({2, 0, 1}, 1), einheitsKreis, L::beruehrtAuesseres,
         E::ebenenSchneidenSich, 1, {{2, 0, 0}, {2, 0, 0}}},
        {"both touch in one point", kreisY(ez, 1), kreis(ey, 1), L::kreiseSchneidenSich,
         E::ebenenSchneidenSich, 0, {null, null}},
        {"both touch in different points", kreisY(ez, 1), kreis({3, 1, 0}, 1), L::liegenAuseinander,
         E::ebenenSchneidenSich, 0, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geo.geoListe.clear();
        L lage = f.lage == L::identisch ? L::konzentrisch : L::identisch;
        E ebenen = E::identischeEbenen;
        // Starts at 0, so the rows with nummer 0 check that the call leaves it untouched, and the
        // others that it writes 1 or 2.
        int nummer = 0;
        const TPunktePaarR3 p = geo.schnittZweiKreise(f.k1, f.k2, lage, ebenen, nummer);
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(ebenen, f.ebenen);
        EXPECT_EQ(nummer, f.nummer);
        erwartePunkte(p, f.punkte.punkt1, f.punkte.punkt2);
        // Other rows also end in liegenAuseinander with planes that meet, but for other reasons,
        // such as a common line that misses a circle. The closing sentence about the chords
        // belongs to this row alone, so the name here must match the one in the table.
        if (f.lage == L::liegenAuseinander && f.ebenen == E::ebenenSchneidenSich &&
            std::string(f.name) == "chords one behind the other") {
            EXPECT_EQ(zeilen(geo.geoListe).back(), "Da die beiden Verbindungsstrecken hintereinander "
                                                   "liegen, schneiden sich die Kreise nicht.");
        }
        // The chords are [-1, 1] and [0, 2]: each has one end inside the other, which is what
        // links the two circles.
        if (f.lage == L::sindVerkettet) {
            EXPECT_EQ(zeilen(geo.geoListe).back(), "Da die beiden Verbindungsstrecken sich "
                                                   "überlappen, sind die beiden Kreise miteinander "
                                                   "verkettet.");
        }
    }
    EXPECT_TRUE(geo.errorText.empty());
}

// The plane of the circle cuts the unit sphere in a section circle, touches it in a point or
// misses it. What remains is the position of two circles, or of a point and a circle, in that
// plane.
TEST(EuklidGeoR3SchnittKreise, sphereAndCircleInAllTwelvePositions)
{
    TEuklidGeoR3 geo(false);
    using L = TLageKugelKreis;
    const TKugel kugel{null, 1};
    // At z = 0.5 the section circle has the radius w075, and the centre of the tested circle is 2
    // away from its centre. They touch from outside when the radii add up to 2, hence 2 - w075,
    // with the common point at x = w075.
    const long double rKBeruehrt = 2 - w075;
    // The plane z = 1 touches the sphere in (0; 0; 1), which is 0.5 from the centre (0.5; 0; 1):
    // radius 0.5 puts it on the circle, 1 inside, 0.25 outside. In z = 0 the section is the unit
    // circle: the centre -1.5 with radius 2.5 touches it at x = 1 because 1.5 = 2.5 - 1, and
    // radius 0.5 around 0.5 does so from within because 0.5 = 1 - 0.5.
    const struct {
        TKreisR3 k;
        L lage;
        TPunktePaarR3 punkte;
    } faelle[] = {
        {kreis({0, 0, 2}, 1), L::KugelSchneidetKreisEbeneNicht, {}},
        {kreis({0.5L, 0, 1}, 0.5L), L::kugelBeruehrtKreis, {ez, ez}},
        {kreis({0.5L, 0, 1}, 1), L::kugelBeruehrtKreisEbeneInnen, {ez, ez}},
        {kreis({0.5L, 0, 1}, 0.25L), L::kugelBeruehrtKreisEbeneAussen, {ez, ez}},
        {kreis({5, 0, 0}, 1), L::kugelSchneidetKreisEbeneAussen, {}},
        // In the equator plane, touching from outside at (1; 0; 0).
        {kreis({3, 0, 0}, 2), L::kugelBeruehrtKreis, {ex, ex}},
        // In z = 0.5, touching the section circle from outside.
        {kreis({2, 0, 0.5L}, rKBeruehrt), L::kugelBeruehrtKreis,
         {{w075, 0, 0.5L}, {w075, 0, 0.5L}}},
        {kreis({0.5L, 0, 0}, 2), L::kugelschneidetKreisEbeneInnen, {}},
        {kreis(null, 2), L::kugelschneidetKreisEbeneInnen, {}},
        {kreis(null, 0.5L), L::kreisLiegtImKugelInneren, {}},
        {kreis({0.2L, 0, 0}, 0.5L), L::kreisLiegtImKugelInneren, {}},
        {kreis({-1.5L, 0, 0}, 2.5L), L::kugelBeruehrtKreisVonInnen, {ex, ex}},
        {kreis({0.5L, 0, 0}, 0.5L), L::kreisBeruehrtKugelVonInnen, {ex, ex}},
        {kreis(null, 1), L::kreisIstAequator, {}},
        {kreis({0, 0, 0.5L}, w075), L::kreisIstBreitenKreis, {}},
        {kreis(ex, 1), L::kugelSchneidetKreisZweimal, {{0.5L, w075, 0}, {0.5L, -w075, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.kreisToStr(f.k, 'k', 'l', 2));
        L lage = f.lage == L::kreisIstAequator ? L::kreisIstBreitenKreis : L::kreisIstAequator;
        // The circle is the first argument and the sphere the second, the reverse of the order in
        // the method's name.
        erwartePunkte(geo.schnittKugelKreis(f.k, kugel, lage), f.punkte.punkt1, f.punkte.punkt2);
        EXPECT_EQ(lage, f.lage);
    }
    EXPECT_TRUE(geo.errorText.empty());
}

// Two complete worked texts are compared line by line. They contain the blocks of the methods
// called on the way, so a changed sentence in one of those steps also shows up here.
TEST(EuklidGeoR3SchnittKreise, wholeStepListsOfATangentInThePlaneAndOfAPlaneMissingTheSphere)
{
    TEuklidGeoR3 geo(false);
    TLageKreisGeradeR3 lage = TLageKreisGeradeR3::geradeSchneidetKreis;
    (void)geo.schnittKreisGeradeInSelberEbene(einheitsKreis, {ey, ex}, lage);
    // The blocks follow the nesting of the steps: the perpendicular onto the line, within it the
    // position of the point, the conversion of the auxiliary plane x = 0 and its cut with the
    // line. The foot is (0; 1; 0), its distance from the centre is 1 and equals the radius, so the
    // line is a tangent.
    const std::vector<std::string> tangente = {
        "",
        "&Bestimmung des Schnitts zwischen einem Kreis und einer Geraden, die in derselben Ebene liegen",
        "Kreismittelpunkt: (0; 0; 0); Kreisradius: 1; Kreisebene: (x;y;z)=(0; 0; 0)+k*(1; 0; 0)+l*(0; 1; 0)",
        "(x;y;z)=(0; 1; 0)+r*(1; 0; 0)",
        "Da die Gerade in der Kreisebene liegt, wird das Lot vom Kreismittelpunkt auf die Gerade gefällt.",
        "",
        "&Bestimmung der Lotstrecke von einem Punkt auf eine Gerade",
        "Anfangspunkt der Lotstrecke ist der gegebene Punkt P=(0; 0; 0)",
        "Zunächst wird untersucht, wie der gegebene Punkt bzgl. der gegebenen Geraden (x;y;z)=(0; 1; 0)+s*(1; 0; 0) liegt.",
        "",
        "&Bestimmung der Lage eines Punktes bzgl. einer Geraden",
        "Um zu überprüfen, ob P=(0; 0; 0) auf der Geraden g:(x;y;z)=(0; 1; 0)+s*(1; 0; 0) liegt, wird der Differenzvektor d zwischen (0; 0; 0) und dem Ortsvektor der Geraden gebildet. Ergebnis: (0; -1; 0).",
        "Da d = (0; -1; 0) und der Richtungsvektor der Geraden g = (1; 0; 0) keine Vielfache voneinander sind, liegt P nicht auf der Geraden.",
        "Da der gegebene Punkt nicht auf der Geraden liegt, wird nun eine Ebene bestimmt, auf welcher die gegebene Gerade senkrecht steht und welche den gegebenen Punkt enthält.",
        "Normalenvektor der Ebene ist der Richtungsvektor der Geraden, Ortsvektor ist der Vektor zum gegebenen Punkt P.",
        "Eine solche Darstellung der Ebene heißt Hesse-Normalenform:",
        "",
        "&Umwandlung der Hesseform einer Ebene in die Koordinatenform",
        "Die Koeffizienten a,b,c ergeben sich als Komponenten des Normalenvektors (1; 0; 0) der Ebene.",
        "Der Koeffizient d ist das Skalarprodukt aus dem Normalenvektor und dem Ortsvektor der Ebene: d=0",
        "Somit ergibt sich die Koordinatenform x = 0",
        "Der Lotfußpunkt ist der Schnittpunkt zwischen dieser Ebene und der gegebenen Geraden.",
        "",
        "&Überprüfung der Lage einer Geraden und einer Ebene in Koordinatenform und ggf. Schnittpunktberechnung",
        "Gerade: (x;y;z)=(0; 1; 0)+r*(1; 0; 0); Ebene: x = 0",
        "Es wird ein Normalenvektor der Ebene bestimmt.",
        "Normalenvektor der Ebene: (1; 0; 0) - Koeffizienten bzw. Vielfaches der Koeffizienten a,b,c der Koordinatenform.",
        "Normalenvektor der Ebene und Richtungsvektor der Geraden stehen nicht senkrecht aufeinander, da ihr Skalarprodukt von 0 verschieden ist, d.h. Gerade und Ebene schneiden sich.",
        "Die Komponenten der Geraden x = 0+r*(1), y = 1+r*(0) und z = 0+r*(0) werden in die Koordinatenform der Ebene eingesetzt und die erhaltene Gleichung nach r aufgelöst.",
        "Einsetzen von r = 0 in die Geradengleichung liefert den Schnittpunkt zwischen Gerade und Ebene: (0; 1; 0).",
        "Lotfußpunkt = (0; 1; 0)",
        "Länge des Lotes = 1",
        "Da die Länge des Lotes gleich dem Kreisradius ist, ist die Gerade Tangente an den Kreis.",
        "Der Berührpunkt ist der Lotfußpunkt."};
    EXPECT_EQ(zeilen(geo.geoListe), tangente);

    // The texts are appended to one list, so without this the second comparison would still find
    // the first text in front.
    geo.geoListe.clear();
    TLageKugelKreis lageKugel = TLageKugelKreis::kreisIstAequator;
    (void)geo.schnittKugelKreis(kreis({0, 0, 2}, 1), {null, 1}, lageKugel);
    // The perpendicular from the centre of the sphere meets the plane z = 2 at r = 2 in (0; 0; 2).
    // The distance 2 exceeds the radius 1, the gap is 2 - 1 = 1, and the text ends without looking
    // at the circle's own radius.
    const std::vector<std::string> vorbei = {
        "",
        "&Bestimmung des Schnitts zwischen einem Kreis und einer Kugel",
        "Es wird zunächst der Schnitt zwischen Kreisebene und Kugel bestimmt.",
        "",
        "&Bestimmung des Schnitts zwischen einer Ebene in Parameterform und einer Kugel",
        "Es wird die Gerade bestimmt, die senkrecht auf der Ebene steht und durch den Kugelmittelpunkt verläuft.",
        "Ortsvektor der Geraden ist (0; 0; 0)",
        "Der Richtungsvektor n der Geraden ist ein Normalenvektor der Ebene. Dieser ergibt sich als Vektorprodukt der Richtungsvektoren der Ebene.",
        "Ergebnis: n=(0; 0; 1)",
        "Es wird der Schnittpunkt s zwischen dieser Geraden und der Ebene bestimmt.",
        "",
        "&Bestimmung der Lotgerade von einem Punkt auf eine Ebene in Parameterform",
        "Ortsvektor der Lotgeraden ist der Vektor zum gegebenen Punkt: (0; 0; 0)",
        "Das Vektorprodukt der beiden Ebenenrichtungsvektoren liefert einen Normalenvektor der Ebene. Dieses ist der Richtungsvektor der Geraden.",
        "Im vorliegenden Fall soll ein anderer Ortsvektor (Vektor zum Schnittpunkt der Lotgeraden mit der Ebene) gewählt werden.",
        "Daher wird nun dieser Schnittpunkt bestimmt.",
        "",
        "&Bestimmung des Schnitts zwischen einer Geraden und einer Ebene in Parameterform",
        "Gleichung der Geraden: (x;y;z)=(0; 0; 0)+r*(0; 0; 1)",
        "Gleichung der Ebene: (x;y;z)=(0; 0; 2)+s*(1; 0; 0)+t*(0; 1; 0)",
        "Gleichungsterm und Ebenenterm werden gleichgesetzt. Es ergibt sich ein lineares Gleichungssystem mit 3 Gleichungen und den Variablen r,s und t.",
        "Das System ist eindeutig lösbar mit den Lösungen s=0, t=0 und r=2",
        "Setzt man den Wert für r in die Geradengleichung ein, so erhält man den Schnittpunkt: (0; 0; 2)",
        "Somit erhält man folgende Lotgerade: (x;y;z)=(0; 0; 2)+r*(0; 0; 1)",
        "Ergebnis: s=(0; 0; 2)",
        "Berechnung des Abstandes a des Schnittpunktes vom Kugelmittelpunkt:",
        "Der Abstand beträgt 2",
        "Da der Abstand des Schnittpunktes vom Kugelmittelpunkt größer als der Kugelradius ist, liegt der Schnittpunkt außerhalb der Kugel.",
        "Also schneiden sich Kugel und Ebene nicht.",
        "Der Abstand der Ebene von der Kugel ergibt sich als Differenz zwischen diesem Abstand und dem Kugelradius.",
        "Ergebnis: 1",
        "Da Kugel und Kreisebene sich nicht schneiden, gibt es auch keinen Schnittpunkt zwischen Kreis und Kugel."};
    EXPECT_EQ(zeilen(geo.geoListe), vorbei);
}

// Random circles are cut with planes, spheres and second circles. No expected points are computed:
// each returned cut point is put back into both objects instead.
TEST(EuklidGeoR3SchnittKreise, cutPointsLieOnBothObjects)
{
    TEuklidGeoR3 geo(false);
    std::mt19937 zufall(116);
    // The numbers of mt19937 are fixed by its seed, but the standard leaves open how a
    // distribution maps them. Another standard library can therefore draw other shapes, and the
    // counts at the end are only lower limits.
    std::uniform_real_distribution<double> wert(-2, 2);
    const auto punkt = [&] { return TVektorR3{wert(zufall), wert(zufall), wert(zufall)}; };
    int ebenen = 0, kugeln = 0, kreise = 0;
    for (int i = 0; i < 300; ++i) {
        const TVektorR3 m = punkt();
        // The two further points serve as directions of the plane, and m is both its ortsVektor
        // and the centre. The added 0.5 keeps the radius between 0.5 and 2.5, so it cannot vanish.
        const TKreisR3 k{{m, punkt(), punkt()}, m, std::fabs(wert(zufall)) + 0.5L};

        const TEbeneR3 e{punkt(), punkt(), punkt()};
        TLageKreisEbene lageEbene = TLageKreisEbene::kreisLiegtInEbene;
        const TPunktePaarR3 p = geo.schnittKreisEbene(k, e, lageEbene);
        // Only a real cut has points to put back. The other positions are passed over, and the
        // counter records how often the check ran.
        if (lageEbene == TLageKreisEbene::kreisSchneidetEbene) {
            ++ebenen;
            for (const TVektorR3& q : {p.punkt1, p.punkt2}) {
                erwarteAufKreis(q, k);
                const TVektorR3 d{q.x - e.ortsVektor.x, q.y - e.ortsVektor.y, q.z - e.ortsVektor.z};
                // The point lies in the cutting plane when its difference from the ortsVektor
                // depends on the two directions; the erwarteAufKreis call above has already placed
                // it on the circle.
                EXPECT_NEAR(double(spat(d, e.richtungsVektor1, e.richtungsVektor2)), 0, 1e-10);
            }
        }

        const TKugel kugel{punkt(), std::fabs(wert(zufall)) + 0.5L};
        TLageKugelKreis lageKugel = TLageKugelKreis::kreisIstAequator;
        const TPunktePaarR3 s = geo.schnittKugelKreis(k, kugel, lageKugel);
        // The touching positions also return a point, but random data hardly ever meet them, so
        // only the case with two points is followed up.
        if (lageKugel == TLageKugelKreis::kugelSchneidetKreisZweimal) {
            ++kugeln;
            for (const TVektorR3& q : {s.punkt1, s.punkt2}) {
                erwarteAufKreis(q, k, 1e-10);
                EXPECT_NEAR(double(abstand(q, kugel.mittelpunkt)), double(kugel.radius), 1e-10);
            }
        }

        // A second circle in the same plane.
        const TVektorR3 m2{m.x + k.ebene.richtungsVektor1.x * 0.7L,
                           m.y + k.ebene.richtungsVektor1.y * 0.7L,
                           m.z + k.ebene.richtungsVektor1.z * 0.7L};
        const TKreisR3 k2{{m2, k.ebene.richtungsVektor1, k.ebene.richtungsVektor2}, m2,
                          std::fabs(wert(zufall)) + 0.5L};
        TLageZweiKreise lageKreise = TLageZweiKreise::identisch;
        TLageZweiEbenen lageEbenen = TLageZweiEbenen::ebenenSchneidenSich;
        int nummer = 0;
        const TPunktePaarR3 c = geo.schnittZweiKreise(k, k2, lageKreise, lageEbenen, nummer);
        // Circles that cut in one plane have two common points, and both must satisfy both
        // circles. The planes share their direction vectors, so the two plane checks differ only
        // in the ortsVektor.
        if (lageKreise == TLageZweiKreise::kreiseSchneidenSich) {
            ++kreise;
            for (const TVektorR3& q : {c.punkt1, c.punkt2}) {
                erwarteAufKreis(q, k, 1e-10);
                erwarteAufKreis(q, k2, 1e-10);
            }
        }
        geo.geoListe.clear();
    }
    // Without these lower limits the test would also pass if no cut were ever reported, because
    // the checks in the loop run only for cuts.
    EXPECT_GT(ebenen, 50);
    EXPECT_GT(kugeln, 10);
    EXPECT_GT(kreise, 30);
}

}  // namespace test_vektorR3clss_schnittKreiseTest
