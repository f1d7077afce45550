// A line, a ray and a segment against a plane in its three forms; rays
// against lines and rays; segments against lines, rays and segments.

#include "space/vektorR3clss.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_schnitteTest {

using ::testing::ElementsAre;

namespace {

// Each test gets a new fixture object, so the step list and the error text start fresh. Within one
// test both are shared by its calls: a test that compares the whole list has to do so before a
// further call adds lines, or clear the list first.
class EuklidGeoR3Schnitte : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};
};

// The plane x = 5 in its three forms.
const TEbeneInKoordinaten x5K{1, 0, 0, 5};
// Position vector, then the two direction vectors. (0, 1, 0) x (0, 1, 1) = (1, 0, 0), and the
// point (5, 1, 1) fixes the right side at 5, so this is x = 5 again.
const TEbeneR3 x5P{{5, 1, 1}, {0, 1, 0}, {0, 1, 1}};
// Normal vector first, then a point of the plane. The normal has length 2, not 1: 2*x = 2*5 gives
// x = 5, so the routine has to cope with a normal that is not a unit vector.
const TEbeneInHesseForm x5H{{2, 0, 0}, {5, -3, 2}};
// The plane z = 0.
const TEbeneInKoordinaten z0K{0, 0, 1, 0};
// The position vector lies in z = 0 but is not the origin, and (1, 0, 0) x (0, 1, 0) = (0, 0, 1)
// is the normal.
const TEbeneR3 z0P{{1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
// A normal of length 3 with the plane point (2, 2, 0): 3*z = 0, the same plane as the two above.
const TEbeneInHesseForm z0H{{0, 0, 3}, {2, 2, 0}};

}  // namespace

// The three forms have to agree on point and position, for the overload that reports the position
// as well as for the one that returns the point alone.
TEST_F(EuklidGeoR3Schnitte, xAxisAgainstXEquals5InAllForms)
{
    const TGeradeR3 xAchse{{0, 0, 0}, {1, 0, 0}};
    // The start value differs from the position expected below, so a call that leaves its output
    // parameter untouched fails the checks.
    TLageGeradeEbene lk = TLageGeradeEbene::geradeLiegtInEbene;
    TLageGeradeEbene lp = lk, lh = lk;
    erwartePunkt(geo.schnittGeradeEbene(xAchse, x5K, lk), {5, 0, 0});
    erwartePunkt(geo.schnittGeradeEbene(xAchse, x5P, lp), {5, 0, 0});
    erwartePunkt(geo.schnittGeradeEbene(xAchse, x5H, lh), {5, 0, 0});
    EXPECT_EQ(lk, TLageGeradeEbene::geradeSchneidetEbene);
    EXPECT_EQ(lp, TLageGeradeEbene::geradeSchneidetEbene);
    EXPECT_EQ(lh, TLageGeradeEbene::geradeSchneidetEbene);
    erwartePunkt(geo.schnittGeradeEbene(xAchse, x5K), {5, 0, 0});
    erwartePunkt(geo.schnittGeradeEbene(xAchse, x5P), {5, 0, 0});
    erwartePunkt(geo.schnittGeradeEbene(xAchse, x5H), {5, 0, 0});

    // Lines in and parallel to z = 0 in every form.
    const struct {
        // The direction has no z component in these rows, so its product with the normal (0, 0, 1)
        // is 0 and the z of the position vector decides: 0 lies in the plane, 1 and -2 are
        // parallel to it.
        TGeradeR3 g;
        TLageGeradeEbene lage;
    } faelle[] = {
        {{{3, -1, 0}, {1, 2, 0}}, TLageGeradeEbene::geradeLiegtInEbene},
        {{{3, -1, 1}, {1, 2, 0}}, TLageGeradeEbene::geradeEchtParallelZurEbene},
        {{{3, -1, -2}, {0, 1, 0}}, TLageGeradeEbene::geradeEchtParallelZurEbene},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 'r'));
        // Without a single cut point the result is the null vector. That is also a valid cut
        // point, so a caller has to read the position before using the point.
        EXPECT_EQ(geo.schnittGeradeEbene(f.g, z0K, lk), TVektorR3{});
        EXPECT_EQ(geo.schnittGeradeEbene(f.g, z0P, lp), TVektorR3{});
        EXPECT_EQ(geo.schnittGeradeEbene(f.g, z0H, lh), TVektorR3{});
        EXPECT_EQ(lk, f.lage);
        EXPECT_EQ(lp, f.lage);
        EXPECT_EQ(lh, f.lage);
    }
    // Shifted by 1e-20 the line is parallel to z = 0: a plane is judged
    // at the scale of its data, not against an absolute bound.
    geo.schnittGeradeEbene({{3, -1, 1e-20L}, {1, 2, 0}}, z0K, lk);
    EXPECT_EQ(lk, TLageGeradeEbene::geradeEchtParallelZurEbene);
}

TEST_F(EuklidGeoR3Schnitte, lineAndPlaneStepList)
{
    TLageGeradeEbene lage = TLageGeradeEbene::geradeLiegtInEbene;
    geo.schnittGeradeEbene({{0, 0, 0}, {1, 0, 0}}, x5K, lage);
    // ElementsAre fixes the number, order and full wording of the lines, so a sentence added to or
    // changed in the engine has to be changed here too. The 5 comes from putting x = 0+r*(1) into
    // x = 5.
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("",
                    "&Überprüfung der Lage einer Geraden und einer Ebene in Koordinatenform und "
                    "ggf. Schnittpunktberechnung",
                    "Gerade: (x;y;z)=(0; 0; 0)+r*(1; 0; 0); Ebene: x = 5",
                    "Es wird ein Normalenvektor der Ebene bestimmt.",
                    "Normalenvektor der Ebene: (1; 0; 0) - Koeffizienten bzw. Vielfaches der "
                    "Koeffizienten a,b,c der Koordinatenform.",
                    "Normalenvektor der Ebene und Richtungsvektor der Geraden stehen nicht "
                    "senkrecht aufeinander, da ihr Skalarprodukt von 0 verschieden ist, d.h. "
                    "Gerade und Ebene schneiden sich.",
                    "Die Komponenten der Geraden x = 0+r*(1), y = 0+r*(0) und z = 0+r*(0) werden "
                    "in die Koordinatenform der Ebene eingesetzt und die erhaltene Gleichung nach "
                    "r aufgelöst.",
                    "Einsetzen von r = 5 in die Geradengleichung liefert den Schnittpunkt zwischen "
                    "Gerade und Ebene: (5; 0; 0)."));
}

TEST_F(EuklidGeoR3Schnitte, lineAndPlaneCutAgreesInAllFormsSeeded)
{
    // The fixed seed makes a failure repeatable with the same library. The standard leaves the
    // mapping of the distributions open, so another library may draw other numbers; the checks
    // therefore rest on properties and not on particular values.
    std::mt19937 zufall(56);
    std::uniform_int_distribution<int> w(-9, 9);
    int geprueft = 0;
    for (int i = 0; i < 200; ++i) {
        // The factor 1.0L turns the int into a long double, since braces do not allow the
        // narrowing conversion from int. Braces also fix the order of the draws from left to
        // right, which an ordinary argument list would not.
        const TVektorR3 o{w(zufall) * 1.0L, w(zufall) * 1.0L, w(zufall) * 1.0L};
        const TVektorR3 u{w(zufall) * 1.0L, w(zufall) * 1.0L, w(zufall) * 1.0L};
        const TVektorR3 v{w(zufall) * 1.0L, w(zufall) * 1.0L, w(zufall) * 1.0L};
        const TGeradeR3 g{{w(zufall) * 1.0L, w(zufall) * 1.0L, w(zufall) * 1.0L},
                          {w(zufall) * 1.0L, w(zufall) * 1.0L, w(zufall) * 1.0L}};
        // n = u x v, the same plane in the three forms.
        const TVektorR3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        // The product of normal and line direction. All inputs are whole numbers from -9 to 9, so
        // a component of n is at most 162 and this sum at most 4374 in size; both are exact and
        // may be compared with 0.
        const long double nu = n.x * g.richtungsVektor.x + n.y * g.richtungsVektor.y +
                               n.z * g.richtungsVektor.z;
        // n is null if u and v are parallel or one of them is null, and then there is no plane. nu
        // = 0 means that the line is parallel to the plane, lies in it or has a null direction.
        // What remains has exactly one cut point.
        if (n == TVektorR3{} || nu == 0)
            continue;
        ++geprueft;
        const TEbeneR3 p{o, u, v};
        // o lies on the plane, so the right side is n*o.
        const TEbeneInKoordinaten k{n.x, n.y, n.z, n.x * o.x + n.y * o.y + n.z * o.z};
        // n goes in with the length it has, without being normalised.
        const TEbeneInHesseForm h{n, o};
        TLageGeradeEbene lk, lp, lh;
        const TVektorR3 sk = geo.schnittGeradeEbene(g, k, lk);
        const TVektorR3 sp = geo.schnittGeradeEbene(g, p, lp);
        const TVektorR3 sh = geo.schnittGeradeEbene(g, h, lh);
        // ASSERT ends the test at the first wrong position, because the point comparisons that
        // follow make sense only for a real cut.
        ASSERT_EQ(lk, TLageGeradeEbene::geradeSchneidetEbene);
        ASSERT_EQ(lp, TLageGeradeEbene::geradeSchneidetEbene);
        ASSERT_EQ(lh, TLageGeradeEbene::geradeSchneidetEbene);
        // The coordinate form serves as the reference for the other two; its own point is then
        // checked against the plane and the line, so a mistake common to all three would show as
        // well.
        erwartePunkt(sp, sk, 1e-12);
        erwartePunkt(sh, sk, 1e-12);
        // On the plane: n*s = d; on the line: s - o_g parallel to u_g.
        const double groesse = 100 + std::fabs(double(k.d));
        // The tolerance grows with the size of the numbers: d = 900 gives 1000 and so 1e-10. The
        // constant 100 keeps it at 1e-11 when d is 0.
        EXPECT_NEAR(double(n.x * sk.x + n.y * sk.y + n.z * sk.z), double(k.d), 1e-13 * groesse);
        const TVektorR3 d{sk.x - g.ortsVektor.x, sk.y - g.ortsVektor.y, sk.z - g.ortsVektor.z};
        const TVektorR3& r = g.richtungsVektor;
        // These three are the components of d x r. They vanish together if d is a multiple of the
        // direction, which includes d = 0, a cut right at the position vector.
        EXPECT_NEAR(double(d.y * r.z - d.z * r.y), 0, 1e-12);
        EXPECT_NEAR(double(d.z * r.x - d.x * r.z), 0, 1e-12);
        EXPECT_NEAR(double(d.x * r.y - d.y * r.x), 0, 1e-12);
    }
    // Skipped draws check nothing, so without this bound the test would pass even if the filter
    // above threw away every case.
    EXPECT_GT(geprueft, 100);
}

TEST_F(EuklidGeoR3Schnitte, raysAndSegmentsAgainstZEquals0)
{
    // A ray is stored as a line: the position vector is its start and only r >= 0 belongs to it.
    // From (1, 2, 3) along (1, 1, -1) the plane is reached at r = 3 in (4, 5, 0). Starting in the
    // plane, r = 0, counts as a cut if the direction leaves the plane.
    const struct {
        TGeradeR3 strahl;
        TLageHalbgeradeEbene lage;
        TVektorR3 punkt;
    } strahlen[] = {
        {{{0, 0, 1}, {0, 0, 1}}, TLageHalbgeradeEbene::halbGeradeSchneidetEbeneNicht, {0, 0, 0}},
        {{{0, 0, 1}, {0, 0, -1}}, TLageHalbgeradeEbene::halbGeradeSchneidetEbene, {0, 0, 0}},
        {{{1, 2, 3}, {1, 1, -1}}, TLageHalbgeradeEbene::halbGeradeSchneidetEbene, {4, 5, 0}},
        {{{1, 2, 0}, {0, 0, 1}}, TLageHalbgeradeEbene::halbGeradeSchneidetEbene, {1, 2, 0}},
        {{{1, 2, 0}, {1, 1, 0}}, TLageHalbgeradeEbene::halbGeradeLiegtInEbene, {}},
        {{{1, 2, 4}, {1, 1, 0}}, TLageHalbgeradeEbene::halbGeradeEchtParallelZurEbene, {}},
    };
    for (const auto& f : strahlen) {
        SCOPED_TRACE(geo.geradeToStr(f.strahl, 'r'));
        TLageHalbgeradeEbene lk, lp, lh;
        erwartePunkt(geo.schnittHalbGeradeEbene(f.strahl, z0K, lk), f.punkt);
        erwartePunkt(geo.schnittHalbGeradeEbene(f.strahl, z0P, lp), f.punkt);
        erwartePunkt(geo.schnittHalbGeradeEbene(f.strahl, z0H, lh), f.punkt);
        EXPECT_EQ(lk, f.lage);
        EXPECT_EQ(lp, f.lage);
        EXPECT_EQ(lh, f.lage);
    }

    // The z values of the two ends decide. From (2, 2, 2) to (4, 0, -2) the sign changes and z is
    // 0 halfway, in (3, 1, 0). If both ends are on the same side, a perpendicular segment has its
    // own value, apart from the oblique one.
    const struct {
        TPunktePaarR3 strecke;
        TLageStreckeEbene lage;
        TVektorR3 punkt;
    } strecken[] = {
        {{{0, 0, 1}, {0, 0, 2}}, TLageStreckeEbene::streckeSchneidetNichtUndSenkrecht, {}},
        {{{0, 1, 1}, {0, 2, 2}}, TLageStreckeEbene::streckeSchneidetNichtUndNichtParallel, {}},
        {{{0, 0, -1}, {0, 0, 1}}, TLageStreckeEbene::streckeSchneidetEbene, {0, 0, 0}},
        {{{2, 2, 2}, {4, 0, -2}}, TLageStreckeEbene::streckeSchneidetEbene, {3, 1, 0}},
        {{{1, 0, 0}, {5, 3, 0}}, TLageStreckeEbene::streckeLiegtInEbene, {}},
        {{{1, 0, 7}, {5, 3, 7}}, TLageStreckeEbene::streckeEchtParallelZurEbene, {}},
    };
    for (const auto& f : strecken) {
        SCOPED_TRACE(geo.streckeToStr(f.strecke, 0));
        TLageStreckeEbene lk, lp, lh;
        erwartePunkt(geo.schnittStreckeEbene(f.strecke, z0K, lk), f.punkt);
        erwartePunkt(geo.schnittStreckeEbene(f.strecke, z0P, lp), f.punkt);
        erwartePunkt(geo.schnittStreckeEbene(f.strecke, z0H, lh), f.punkt);
        EXPECT_EQ(lk, f.lage);
        EXPECT_EQ(lp, f.lage);
        EXPECT_EQ(lh, f.lage);
    }
    // A segment whose ends coincide raises error 3 and goes on.
    TLageStreckeEbene lage;
    geo.schnittStreckeEbene({{1, 1, 1}, {1, 1, 1}}, z0K, lage);
    // Comparing with fehlerText keeps the test independent of the wording of the message.
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(3));
    // The position is written in spite of the error. The direction between equal ends is null, so
    // its product with the normal is 0, and z = 1 keeps the point out of the plane.
    EXPECT_EQ(lage, TLageStreckeEbene::streckeEchtParallelZurEbene);
}

TEST_F(EuklidGeoR3Schnitte, rayAndPlaneStepList)
{
    TLageHalbgeradeEbene lage;
    // The line through the ray meets z = 0 at r = -1, behind the start, so the line cuts the plane
    // while the ray does not.
    geo.schnittHalbGeradeEbene({{0, 0, 1}, {0, 0, 1}}, z0K, lage);
    EXPECT_EQ(lage, TLageHalbgeradeEbene::halbGeradeSchneidetEbeneNicht);
    // The steps are nested: the heading and introduction of the ray, then the complete listing of
    // the line against the plane with its own blank line and heading, then the conclusion for the
    // ray.
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("",
                    "&Berechnung des Schnitts eine Halbgeraden und einer Ebene in Koordinatenform",
                    "Der Anfang der Halbgeraden ist (0; 0; 1), die Richtung ist der Vektor von "
                    "(0; 0; 1)",
                    "Die Halbgerade wird zu einer Geraden ergänzt und der Schnitt mit der "
                    "gegebenen Ebene E bestimmt.",
                    "",
                    "&Überprüfung der Lage einer Geraden und einer Ebene in Koordinatenform und "
                    "ggf. Schnittpunktberechnung",
                    "Gerade: (x;y;z)=(0; 0; 1)+r*(0; 0; 1); Ebene: z = 0",
                    "Es wird ein Normalenvektor der Ebene bestimmt.",
                    "Normalenvektor der Ebene: (0; 0; 1) - Koeffizienten bzw. Vielfaches der "
                    "Koeffizienten a,b,c der Koordinatenform.",
                    "Normalenvektor der Ebene und Richtungsvektor der Geraden stehen nicht "
                    "senkrecht aufeinander, da ihr Skalarprodukt von 0 verschieden ist, d.h. "
                    "Gerade und Ebene schneiden sich.",
                    "Die Komponenten der Geraden x = 0+r*(0), y = 0+r*(0) und z = 1+r*(1) werden "
                    "in die Koordinatenform der Ebene eingesetzt und die erhaltene Gleichung nach "
                    "r aufgelöst.",
                    "Einsetzen von r = -1 in die Geradengleichung liefert den Schnittpunkt zwischen "
                    "Gerade und Ebene: (0; 0; 0).",
                    "Die Gerade g schneidet die Ebene in v=(0; 0; 0)",
                    "Da der Richtungsvektor der Halbgeraden die entgegengesetzte Richtung hat wie "
                    "der Vektor von v zum Startpunkt der Halbgeraden, schneidet die Halbgerade die "
                    "Ebene nicht."));
}

TEST_F(EuklidGeoR3Schnitte, raysAgainstLinesAndRays)
{
    using L = TLageZweiHalbgeraden;
    const TVektorR3 ex{1, 0, 0};
    const TVektorR3 mx{-1, 0, 0};
    // Each row carries two expected positions, because the same h2 is read once as a full line and
    // once as a ray. They differ if the part of h2 behind its start matters: a ray lying on a line
    // is one case, but against a ray on the same line the starts and directions split it up.
    const struct {
        TGeradeR3 h1, h2;
        L gerade;  // h1 against h2 taken as a line
        L zwei;    // h1 against the ray h2
        // One point for both calls. For (3, -2, 0) along +y the rays meet at parameter 2 in (3, 0,
        // 0); for (3, 2, 0) it would take -2, so the rays miss each other and the point is that of
        // the lines.
        TVektorR3 punkt;
    } faelle[] = {
        {{{0, 0, 0}, ex}, {{0, 0, 0}, mx}, L::halbgeradenLiegenAufeinander,
         L::ergaenzenSichzuEinerGeraden, {}},
        {{{0, 0, 0}, ex}, {{0, 0, 0}, ex}, L::halbgeradenLiegenAufeinander,
         L::identischeHalbgeraden, {}},
        // Starts 0 and 5 on the x axis, both along +x: start 2 lies on ray 1.
        {{{0, 0, 0}, ex}, {{5, 0, 0}, ex}, L::halbgeradenLiegenAufeinander,
         L::halbgeradenLiegenAufeinander, {}},
        {{{0, 0, 0}, ex}, {{5, 0, 0}, mx}, L::halbgeradenLiegenAufeinander,
         L::halbGeradenUeberlappensich, {}},
        {{{0, 0, 0}, mx}, {{5, 0, 0}, ex}, L::halbgeradenLiegenAufeinander, L::halbgeradeLiegtVor,
         {}},
        {{{0, 0, 0}, ex}, {{0, 1, 0}, ex}, L::echtParalleleHalbgeraden, L::echtParalleleHalbgeraden,
         {}},
        {{{0, 0, 0}, ex}, {{0, 0, 1}, {0, 1, 0}}, L::windschiefeHalbgeraden,
         L::windschiefeHalbgeraden, {}},
        {{{0, 0, 0}, ex}, {{3, -2, 0}, {0, 1, 0}}, L::halbGeradenschneidenSich,
         L::halbGeradenschneidenSich, {3, 0, 0}},
        // The lines meet behind the start of ray 2 only.
        {{{0, 0, 0}, ex}, {{3, 2, 0}, {0, 1, 0}}, L::halbGeradenschneidenSich,
         L::halbgeradenLiegenSchraegNebeneinander, {3, 0, 0}},
        // Behind the start of ray 1: the point is written all the same.
        {{{0, 0, 0}, mx}, {{3, -2, 0}, {0, 1, 0}}, L::halbgeradenLiegenSchraegNebeneinander,
         L::halbgeradenLiegenSchraegNebeneinander, {3, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.h1, 'r') + " / " + geo.geradeToStr(f.h2, 's'));
        // Both calls write this variable, so the first position has to be checked before the
        // second call replaces it.
        L lage;
        erwartePunkt(geo.schnittHalbGeradeGerade(f.h1, f.h2, lage), f.punkt);
        EXPECT_EQ(lage, f.gerade);
        erwartePunkt(geo.schnittZweiHalbGeraden(f.h1, f.h2, lage), f.punkt);
        EXPECT_EQ(lage, f.zwei);
    }
    // The list has grown over all rows of the loop; from here on it holds the steps of one call.
    geo.geoListe.clear();
    L lage;
    geo.schnittZweiHalbGeraden({{0, 0, 0}, ex}, {{5, 0, 0}, ex}, lage);
    // The conclusion is the last line. Start 5 lies on the ray from 0 along +x, but start 0 does
    // not lie on the ray from 5, hence the one-sided wording.
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Da der Anfangspunkt der 2. Halbgeraden auf der 1. Halbgeraden liegt, der Anfangspunkt "
              "der 1. Halbgeraden jedoch nicht auf der 2. Halbgeraden, liegt die 2. Halbgerade auf "
              "der 1. Halbgeraden.");
}

TEST_F(EuklidGeoR3Schnitte, segmentAgainstLineAndRay)
{
    using L = TLageStreckeHalbGerade;
    // The segment covers x = 1 to 3 on the x axis; all rows are to be read against it.
    const TPunktePaarR3 s{{1, 0, 0}, {3, 0, 0}};
    const struct {
        TGeradeR3 g;
        // A ray from x = 0 along +x covers the whole segment, one from 2 only the part from 2 to
        // 3, and one from 5 none of it. The full line lies on the segment in all three rows.
        L gerade, strahl;
        TVektorR3 punkt;
    } faelle[] = {
        {{{0, 0, 0}, {1, 0, 0}}, L::liegenAufeinander, L::liegenAufeinander, {}},
        {{{2, 0, 0}, {1, 0, 0}}, L::liegenAufeinander, L::ueberlappenSich, {}},
        {{{5, 0, 0}, {1, 0, 0}}, L::liegenAufeinander, L::strLiegtVor, {}},
        {{{0, 1, 0}, {1, 0, 0}}, L::echtParallel, L::echtParallel, {}},
        {{{0, 0, 1}, {0, 1, 0}}, L::liegenWindSchief, L::liegenWindSchief, {}},
        {{{2, -1, 0}, {0, 1, 0}}, L::schneidenSich, L::schneidenSich, {2, 0, 0}},
        {{{2, 1, 0}, {0, 1, 0}}, L::schneidenSich, L::strLiegtSchraegNeben, {2, 0, 0}},
        {{{5, -1, 0}, {0, 1, 0}}, L::strLiegtSchraegNeben, L::strLiegtSchraegNeben, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g, 'r'));
        L lage;
        const TVektorR3 pg = geo.schnittStreckeGerade(s, f.g, lage);
        EXPECT_EQ(lage, f.gerade);
        // The point is compared only for a real cut. In the last row the line crosses the x axis
        // at x = 5, outside the segment, and the test demands nothing of the point returned there.
        if (lage == L::schneidenSich)
            erwartePunkt(pg, f.punkt);
        // Here the point is compared in every row. For the ray from (2, 1, 0) along +y it is still
        // (2, 0, 0), although that lies behind the start at r = -1, so a point other than null
        // does not prove a cut.
        erwartePunkt(geo.schnittStreckeHalbGerade(s, f.g, lage), f.punkt);
        EXPECT_EQ(lage, f.strahl);
    }
}

TEST_F(EuklidGeoR3Schnitte, allElevenSegmentPositions)
{
    using L = TLageStreckeStrecke;
    // The first eleven rows give one case for each value. On the x axis, 0..2 and 1..3 overlap in
    // part (strAufeinander), 1..2 lies within 0..3 (strIneinander), and 0..1 and 2..3 are apart
    // (strHintereinander). The first row swaps the ends, which must not affect identity.
    const struct {
        TPunktePaarR3 s1, s2;
        L lage;
        // Not null in just the two rows where segments on different lines meet; segments on one
        // line are expected to return the null vector.
        TVektorR3 punkt;
    } faelle[] = {
        {{{0, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {0, 0, 0}}, L::strIdentisch, {}},
        {{{0, 0, 0}, {2, 0, 0}}, {{3, -1, 0}, {3, 1, 0}}, L::strSchraeg, {}},
        {{{0, 0, 0}, {2, 0, 0}}, {{1, -1, 1}, {1, 1, 1}}, L::strWindschief, {}},
        {{{0, 0, 0}, {2, 0, 0}}, {{1, -1, 0}, {1, 1, 0}}, L::strSchneidenSich, {1, 0, 0}},
        {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, L::strSchneidenSichImEckpunkt, {1, 0, 0}},
        {{{0, 0, 0}, {2, 0, 0}}, {{0, 1, 0}, {2, 1, 0}}, L::strEchtParallel, {}},
        {{{0, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {3, 0, 0}}, L::strAufeinander, {}},
        {{{1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {3, 0, 0}}, L::strIneinander, {}},
        {{{0, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}, L::strIneinanderMitEckpunktGemeinsam, {}},
        {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, L::strHintereinander, {}},
        {{{0, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}}, L::strHintereinanderMitEckpunktGemeinsam,
         {}},
        // Further cases of the same values.
        {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}, L::strIneinanderMitEckpunktGemeinsam, {}},
        {{{0, 0, 0}, {3, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, L::strIneinander, {}},
        {{{2, 0, 0}, {0, 0, 0}}, {{3, 0, 0}, {1, 0, 0}}, L::strAufeinander, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.streckeToStr(f.s1, 0) + " / " + geo.streckeToStr(f.s2, 0));
        L lage;
        erwartePunkt(geo.schnittZweiStrecken(f.s1, f.s2, lage), f.punkt);
        EXPECT_EQ(lage, f.lage);
    }
}

TEST_F(EuklidGeoR3Schnitte, segmentsStepList)
{
    TLageStreckeStrecke lage;
    // P1 = P3 = (0, 0, 0), with P2 at x = 2 and P4 at x = -1: the segments leave the common corner
    // in opposite directions and share nothing else.
    geo.schnittZweiStrecken({{0, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}}, lage);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Schnitts zweier Strecken",
                            "Die Strecken haben den gemeinsamen Eckpunkt (0; 0; 0)",
                            "Es werden die beiden Geraden bestimmt, auf denen die Strecken liegen.",
                            "Gerade durch die Punkte P1 und P2: (x;y;z)=(0; 0; 0)+r*(2; 0; 0)",
                            "Gerade durch die Punkte P3 und P4: (x;y;z)=(0; 0; 0)+t*(-1; 0; 0)", "",
                            "&Bestimmung des Schnitts zwischen zwei Strecken, die auf derselben "
                            "Geraden liegen",
                            "Die Geraden sind identisch, d.h. die Strecken P1P2 und P3P4 liegen auf "
                            "derselben Geraden.",
                            "Da P1 und P3 identisch sind, P2 nicht auf der Strecke P3P4 liegt, "
                            "sondern auf deren Verlängerung über P3 hinaus (P1P2 und P3P4 sind "
                            "gegengerichtet), liegen die Strecken hintereinander mit gemeinsamen "
                            "Eckpunkt P1 bzw. P3"));
    // The lower-case label of the second row.
    geo.geoListe.clear();
    // Called directly, this routine gets segments that already lie on one line, here the x axis.
    // The second segment is reversed, so P1 now coincides with P4 and another row of its case
    // distinction is reached.
    geo.schnittZweiStreckenAufderselbenGeraden({{0, 0, 0}, {2, 0, 0}}, {{-1, 0, 0}, {0, 0, 0}}, lage);
    EXPECT_EQ(lage, TLageStreckeStrecke::strHintereinanderMitEckpunktGemeinsam);
    // Only the beginning is fixed. The lower-case p4 is part of the expected text, so changing its
    // case in the engine breaks this test.
    EXPECT_THAT(zeilen(geo.geoListe).back(), ::testing::StartsWith("Da P1 und p4 identisch sind"));
}

}  // namespace test_vektorR3clss_schnitteTest
