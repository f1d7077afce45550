/*
 * Checks the intersection functions of TEuklidGeoR2 for lines, rays and segments. A call can be
 * judged by three results: the returned point, the position written to lage, and the German worked
 * solution that it appends to geo.geoListe. The tests read that text through zeilen, where
 * headings start with "&" and the verdict stands last. Ray and segment functions first examine the
 * carrier lines, so their text contains nested sections. As the text accumulates, a test takes a
 * new object for each case or clears the list before it reads the text of the next call.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"
#include "platform/random.h"

namespace test_vektorR2clss_schnittGeradenTest {

using ::testing::ElementsAre;

namespace {

// The number of the given heading lines ("&...") in the worked solution.
int ueberschriften(TListe& liste, const std::string& ueberschrift)
{
    // The comparison yields 0 or 1, so the sum is the number of matches. The whole line must
    // agree, so a longer heading with the same beginning is not counted.
    int n = 0;
    for (const std::string& z : zeilen(liste))
        n += z == "&" + ueberschrift;
    return n;
}

}  // namespace

// ---- lines ------------------------------------------------------------------

TEST(EuklidGeoR2SchnittGeraden, coordinateForms)
{
    TEuklidGeoR2 geo(false);
    // Skew lines do not exist in the plane, so this start value cannot pass for a result if the
    // call leaves lage unset.
    TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
    EXPECT_EQ(geo.schnittZweiGeraden(TGeradeInKoordinaten{1, 1, 2}, TGeradeInKoordinaten{1, -1, 0},
                                     lage),
              (TVektorR2{1, 1}));
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
    // The three numbers of a line are a, b and c in a*x + b*y = c. Here x + y = 2 and x - y = 0
    // give x = y = 1. The list is compared completely, from the empty line before the heading to
    // the verdict, so any change of wording shows up here.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Schnitt zweier Geraden in Koordinatenform",
                            "Die Koordinatenformen ergeben folgendes Gleichungssystem:",
                            "1*x +1*y = 2", "1*x -1*y = 0",
                            "Das System hat die Lösung x=1 und y=1. Dies sind die Koordinaten "
                            "des Schnittpunktes."));

    // The next call appends its text; without clearing, the full comparison would also meet the
    // lines of the first call.
    geo.geoListe.clear();
    geo.schnittZweiGeraden(TGeradeInKoordinaten{1, 1, 2}, TGeradeInKoordinaten{2, 2, 4}, lage);
    // (2, 2, 4) is twice (1, 1, 2). This is decided before the system of equations is written
    // down, so the text has only the heading and the verdict.
    EXPECT_EQ(lage, TLageZweiGeraden::identischeGeraden);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Schnitt zweier Geraden in Koordinatenform",
                            "Die Koordinatenformen sind Vielfache voneinander, also sind die "
                            "Geraden identisch"));

    geo.geoListe.clear();
    geo.schnittZweiGeraden(TGeradeInKoordinaten{1, 1, 2}, TGeradeInKoordinaten{1, 1, 3}, lage);
    // The left sides agree but 2 is not 3. Unlike the identical case, the system of equations is
    // shown before it is called unsolvable.
    EXPECT_EQ(lage, TLageZweiGeraden::echtParalleleGeraden);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Schnitt zweier Geraden in Koordinatenform",
                            "Die Koordinatenformen ergeben folgendes Gleichungssystem:",
                            "1*x +1*y = 2", "1*x +1*y = 3",
                            "Das System ist nicht lösbar, also sind die Geraden echt parallel."));

    // x = 3 and y = -2: the axis-parallel case of Cramer's rule
    EXPECT_EQ(geo.schnittZweiGeraden(TGeradeInKoordinaten{2, 0, 6}, TGeradeInKoordinaten{0, 4, -8},
                                     lage),
              (TVektorR2{3, -2}));
    // The determinant is 2 * 4 - 0 * 0 = 8, which gives x = (6 * 4 - 0 * (-8)) / 8 = 3 and y = (2
    // * (-8) - 0 * 6) / 8 = -2.
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
}

// Decimal coefficients: the determinant of parallel lines is about 1e-14,
// not 0, and must not give a far intersection point.
TEST(EuklidGeoR2SchnittGeraden, decimalCoordinateFormsThatAreParallel)
{
    TEuklidGeoR2 geo(false);
    // The second line has the left side of the first times 9.9 in two rows (95.3 * 9.9 = 943.47,
    // 84.2 * 9.9 = 833.58) and times 3 in the last. The right side decides: 1 * 9.9 = 9.9 means
    // identical, while 5 means parallel, and so does 0 in place of 2 * 3 = 6. Most of these
    // decimals have no exact binary form, hence the small remainder in the determinant.
    const struct {
        TGeradeInKoordinaten g1, g2;
        TLageZweiGeraden lage;
    } faelle[] = {
        {{95.3L, 84.2L, 1}, {943.47L, 833.58L, 5}, TLageZweiGeraden::echtParalleleGeraden},
        {{95.3L, 84.2L, 1}, {943.47L, 833.58L, 9.9L}, TLageZweiGeraden::identischeGeraden},
        {{12.7L, -45.9L, 2}, {38.1L, -137.7L, 0}, TLageZweiGeraden::echtParalleleGeraden},
    };
    for (const auto& f : faelle) {
        // Preset to the very answer that a determinant not recognised as zero would lead to.
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        geo.schnittZweiGeraden(f.g1, f.g2, lage);
        EXPECT_EQ(lage, f.lage);
    }
    // Tiny coefficients: a determinant of 1e-18 is no zero at their scale.
    TLageZweiGeraden lage = TLageZweiGeraden::echtParalleleGeraden;
    // Together with the rows above this rules out a fixed limit for zero: about 1e-14 must count
    // as zero there, while the smaller 1e-18 must not count as zero here. The limit has to follow
    // the size of the coefficients.
    const TVektorR2 s = geo.schnittZweiGeraden(TGeradeInKoordinaten{1e-9L, 0, 2e-9L},
                                               TGeradeInKoordinaten{0, 1e-9L, 3e-9L}, lage);
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
    // A double between 2 and 4 has steps of about 4.4e-16, so the tolerance leaves room for
    // roughly two of them.
    EXPECT_NEAR(double(s.x), 2, 1e-15);
    EXPECT_NEAR(double(s.y), 3, 1e-15);
}

TEST(EuklidGeoR2SchnittGeraden, parameterFormsCrossing)
{
    TEuklidGeoR2 geo(false);
    TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
    // A line in this form is a start point and a direction. Equating (0, 0) + r*(1, 1) with (2, 0)
    // + t*(-1, 1) and moving t to the left gives r + t = 2 and r - t = 0, hence r = t = 1. The
    // moved direction changes its sign, which is why the text shows t*(1) and t*(-1).
    EXPECT_EQ(geo.schnittZweiGeraden(TGeradeR2{{0, 0}, {1, 1}}, TGeradeR2{{2, 0}, {-1, 1}}, lage),
              (TVektorR2{1, 1}));
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
    EXPECT_THAT(
        zeilen(geo.geoListe),
        ElementsAre("", "&Schnitt zweier Geraden in Parameterform",
                    "Da die Richtungsvektoren (1; 1) und (-1; 1) keine Vielfache voneinander "
                    "sind, schneiden sich die beiden Geraden.",
                    "Gleichsetzen der beiden Parameterformen und Umformung ergibt folgendes "
                    "Gleichungssystem: ",
                    "r*(1)+t*(1)=2", "r*(1)+t*(-1)=0", "Das System hat die Lösung r=1 und t=1",
                    "Setzt man den Wert für r in die Parameterform der 1. Geraden ein, so erhält "
                    "man den Schnittpunkt: (1; 1)"));
}

TEST(EuklidGeoR2SchnittGeraden, parameterFormsParallelOrIdentical)
{
    // The directions are multiples in both rows, so the start point of the first line decides. In
    // the first row (1, 2) + t*(-2, -4) reaches (0, 0) at t = 0.5. In the second, (1, 2) + t*(2,
    // 4) has x = 0 at t = -0.5, but y is 0 there and not 1.
    const struct {
        TGeradeR2 g1, g2;
        TLageZweiGeraden lage;
        const char* schluss;
    } faelle[] = {
        {{{0, 0}, {1, 2}}, {{1, 2}, {-2, -4}}, TLageZweiGeraden::identischeGeraden,
         "Da (0; 0) ein Punkt der 2. Geraden ist, sind die Geraden identisch."},
        {{{0, 1}, {1, 2}}, {{1, 2}, {2, 4}}, TLageZweiGeraden::echtParalleleGeraden,
         "Da (0; 1) kein Punkt der 2. Geraden ist, sind die Geraden echt parallel."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluss);
        TEuklidGeoR2 geo(false);
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        geo.schnittZweiGeraden(f.g1, f.g2, lage);
        EXPECT_EQ(lage, f.lage);
        const auto z = zeilen(geo.geoListe);
        // Must hold before the fixed indices up to 8 are used.
        ASSERT_EQ(z.size(), 9u);
        EXPECT_EQ(z[2], "Die Richtungsvektoren der beiden Geraden sind Vielfache voneinander. Also "
                        "sind die beiden Geraden identisch oder echt parallel.");
        // The length counts bytes: the text has 37 characters, and the ü takes two bytes in UTF-8.
        EXPECT_EQ(z[3].substr(0, 38), "Um dies zu entscheiden, wird geprüft,");
        // the point test of the first start point stands in between
        EXPECT_EQ(z[5], "&Lage eines Punktes bzgl. einer Geraden in Parameterform");
        EXPECT_EQ(z[8], f.schluss);
    }
}

TEST(EuklidGeoR2SchnittGeraden, randomLinePairsMeetOnBoth)
{
    // A fixed seed, so that the pair number in a failure message leads to the same two lines in
    // each run.
    RandomSeed(20240911);
    // With Random() between 0 and 1 the values lie between -10 and 10.
    const auto zufall = [] { return (Random() - 0.5L) * 20; };
    int geschnitten = 0;
    for (int i = 0; i < 500; ++i) {
        // The elements in braces are evaluated from left to right, so the start point is drawn
        // before the direction and the sequence is the same with every compiler.
        const TGeradeR2 g1{{zufall(), zufall()}, {zufall(), zufall()}};
        const TGeradeR2 g2{{zufall(), zufall()}, {zufall(), zufall()}};
        TEuklidGeoR2 geo(false);
        TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
        const TVektorR2 s = geo.schnittZweiGeraden(g1, g2, lage);
        // Nearly parallel pairs may be classed as parallel and have no point to check. The count
        // after the loop keeps such skips from emptying the test.
        if (lage != TLageZweiGeraden::geradenSchneidenSich)
            continue;
        ++geschnitten;
        // the distance of s from each line, relative to the size of the figures
        for (const TGeradeR2& g : {g1, g2}) {
            const TVektorR2 d{s.x - g.ortsVektor.x, s.y - g.ortsVektor.y};
            // The cross product of d and the direction, divided by the length of the direction, is
            // the distance from the line. For d = (3, 5) and direction (0, 2) it is 3 * 2 - 5 * 0
            // = 6, and 6 / 2 = 3.
            const long double kreuz = d.x * g.richtungsVektor.y - d.y * g.richtungsVektor.x;
            const long double laenge = std::hypot(g.richtungsVektor.x, g.richtungsVektor.y);
            // The 1 keeps the divisor away from zero when s is the start point. For a distant s
            // the allowed error grows with the distance, as the rounding does.
            const long double skala = 1 + std::hypot(d.x, d.y);
            EXPECT_LT(std::fabs(kreuz) / laenge / skala, 1e-12L) << "pair " << i;
        }
        // the coordinate forms of the same lines give the same point
        const auto koordinaten = [](const TGeradeR2& g) {
            // The normal (dy, -dx) supplies the coefficients, and its product with the start point
            // the right side. Start (2, 0) with direction (-1, 1) becomes x + y = 2, the first
            // line of the coordinate test above.
            return TGeradeInKoordinaten{
                g.richtungsVektor.y, -g.richtungsVektor.x,
                g.richtungsVektor.y * g.ortsVektor.x - g.richtungsVektor.x * g.ortsVektor.y};
        };
        const TVektorR2 k = geo.schnittZweiGeraden(koordinaten(g1), koordinaten(g2), lage);
        EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
        // The tolerance is relative for large values and absolute near zero: at s.x = 1000 it is
        // about 1e-6, at s.x = 0 it is 1e-9.
        EXPECT_NEAR(double(k.x), double(s.x), 1e-9 * (1 + std::fabs(double(s.x))));
        EXPECT_NEAR(double(k.y), double(s.y), 1e-9 * (1 + std::fabs(double(s.y))));
    }
    // At least 491 of the 500 pairs must have been checked, so a function that calls too many
    // lines parallel fails here.
    EXPECT_GT(geschnitten, 490);
}

// ---- rays -------------------------------------------------------------------

TEST(EuklidGeoR2SchnittGeraden, rayAndLine)
{
    // The ray starts at the origin and runs along the positive x axis; the names in the table
    // below give the line that meets it.
    const TGeradeR2 strahl{{0, 0}, {1, 0}};
    // The line x = -1 meets the extended ray behind its start: the position says that they miss
    // each other, yet (-1, 0) is still returned. The start itself belongs to the ray, as the row
    // through the origin shows. Where the lines coincide or are parallel, the point in the row is
    // a filler.
    const struct {
        const char* name;
        TGeradeR2 gerade;
        TLageZweiHalbgeraden lage;
        TVektorR2 punkt;
        const char* schluss;
    } faelle[] = {
        {"x = -1", {{-1, 5}, {0, 1}}, TLageZweiHalbgeraden::halbgeradenLiegenSchraegNebeneinander,
         {-1, 0},
         "Da die Geraden sich im Punkte (-1; 0) schneiden und dieser Punkt nicht auf der "
         "Halbgeraden liegt, liegen die Halbgeraden und die Gerade schräg nebeneinander."},
        {"x = 1", {{1, 5}, {0, 1}}, TLageZweiHalbgeraden::halbGeradenschneidenSich, {1, 0},
         "Da die beiden Geraden sich im Punkte (1; 0) schneiden und dieser Punkt auf der "
         "Halbgeraden liegt, schneiden sich auch die Halbgeraden und die Gerade in diesem Punkt."},
        {"through the start", {{1, 1}, {1, 1}}, TLageZweiHalbgeraden::halbGeradenschneidenSich,
         {0, 0},
         "Da die beiden Geraden sich im Punkte (0; 0) schneiden und dieser Punkt auf der "
         "Halbgeraden liegt, schneiden sich auch die Halbgeraden und die Gerade in diesem Punkt."},
        {"y = 0", {{3, 0}, {-2, 0}}, TLageZweiHalbgeraden::halbgeradenLiegenAufeinander, {0, 0},
         "Da die beiden Geraden identisch sind, liegt die Halbgerade auf der Geraden."},
        {"y = 1", {{3, 1}, {-2, 0}}, TLageZweiHalbgeraden::echtParalleleHalbgeraden, {0, 0},
         "Da die beiden Geraden echt parallel verlaufen, verlaufen auch die Halbgerade und die "
         "Gerade echt parallel."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageZweiHalbgeraden lage = TLageZweiHalbgeraden::windschiefeHalbgeraden;
        const TVektorR2 s = geo.schnittHalbgeradeGerade(strahl, f.gerade, lage);
        EXPECT_EQ(lage, f.lage);
        // Without a single intersection of the carrier lines the returned point has no meaning and
        // is not compared.
        if (lage != TLageZweiHalbgeraden::halbgeradenLiegenAufeinander &&
            lage != TLageZweiHalbgeraden::echtParalleleHalbgeraden) {
            EXPECT_EQ(s, f.punkt);
        }
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt einer Halbgeraden mit einer Geraden in Parameterform");
        EXPECT_EQ(z[2], "Zunächst wird die Halbgerade zu einer Geraden ergänzt un´d der Schnitt "
                        "zwischen den beiden Geraden bestimmt.");
        // The line intersection must appear exactly once, as a nested section of the ray solution.
        EXPECT_EQ(ueberschriften(geo.geoListe, "Schnitt zweier Geraden in Parameterform"), 1);
        EXPECT_EQ(z.back(), f.schluss);
    }
}

TEST(EuklidGeoR2SchnittGeraden, twoRays)
{
    // On a common carrier line the starts and directions decide. Rays from 0 to the right and from
    // 2 to the left overlap between 0 and 2; from 0 to the left and from 2 to the right they share
    // nothing. In the last row the lines meet at (1, 1), but the second ray, (2, 0) + t*(1, -1),
    // reaches that point at t = -1, behind its start.
    const struct {
        const char* name;
        TGeradeR2 h1, h2;
        TLageZweiHalbgeraden lage;
        const char* schluss;
    } faelle[] = {
        {"opposite from one start", {{0, 0}, {1, 0}}, {{0, 0}, {-1, 0}},
         TLageZweiHalbgeraden::ergaenzenSichzuEinerGeraden,
         "Da die Geraden und die Anfangspunkte der beiden Halbgeraden identisch sind und die "
         "Richtungsvektoren der beiden Halbgeraden entgegengesetzt gerichtet sind, ergänzen sich "
         "die beiden Halbgeraden zu einer Geraden."},
        {"identical", {{0, 0}, {1, 0}}, {{0, 0}, {3, 0}},
         TLageZweiHalbgeraden::identischeHalbgeraden,
         "Da die Geraden und die Anfangspunkte der beiden Halbgeraden identisch sind und die "
         "Richtungsvektoren der beiden Halbgeraden gleichgerichtet sind, sind auch die "
         "Halbgeraden identisch."},
        {"second on first", {{0, 0}, {1, 0}}, {{2, 0}, {1, 0}},
         TLageZweiHalbgeraden::halbgeradenLiegenAufeinander,
         "Da der Anfangspunkt der 2. Halbgeraden auf der 1. Halbgeraden liegt, der Anfangspunkt der "
         "1. Halbgeraden jedoch nicht auf der 2. Halbgeraden, liegt die 2. Halbgerade auf der "
         "1. Halbgeraden."},
        {"first on second", {{2, 0}, {1, 0}}, {{0, 0}, {1, 0}},
         TLageZweiHalbgeraden::halbgeradenLiegenAufeinander,
         "Da der Anfangspunkt der 1. Halbgeraden auf der 2. Halbgeraden liegt, der Anfangspunkt der "
         "2. Halbgeraden jedoch nicht auf der 1. Halbgeraden, liegt die 1. Halbgerade auf der "
         "2. Halbgeraden."},
        {"overlapping", {{0, 0}, {1, 0}}, {{2, 0}, {-1, 0}},
         TLageZweiHalbgeraden::halbGeradenUeberlappensich,
         "Da die Anfangspunkte der beiden Halbgeraden jeweils auf der anderen Halbgeraden liegen, "
         "überlappen sich die Halbgeraden."},
        {"apart on one line", {{0, 0}, {-1, 0}}, {{2, 0}, {1, 0}},
         TLageZweiHalbgeraden::halbgeradeLiegtVor,
         "Da kein Anfangspunkt einer Halbgeraden auf der jeweils anderen Halbgeraden liegt, "
         "liegen die Halbgeraden auf einer Geraden, haben aber keinen Punkt gemeinsam."},
        {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {-1, 0}},
         TLageZweiHalbgeraden::echtParalleleHalbgeraden,
         "Da die Geraden echt parallel verlaufen, verlaufen auch die Halbgeraden echt parallel."},
        {"crossing", {{0, 0}, {1, 1}}, {{2, 0}, {-1, 1}},
         TLageZweiHalbgeraden::halbGeradenschneidenSich,
         "Da die Geraden sich im Punkte (1; 1) schneiden und dieser Punkt auf beiden Halbgeraden "
         "liegt, schneiden sich auch die Halbgeraden in diesem Punkt."},
        {"start on the other ray", {{1, 0}, {0, 1}}, {{0, 0}, {1, 0}},
         TLageZweiHalbgeraden::halbGeradenschneidenSich,
         "Da die Geraden sich im Punkte (1; 0) schneiden und dieser Punkt auf beiden Halbgeraden "
         "liegt, schneiden sich auch die Halbgeraden in diesem Punkt."},
        {"crossing behind a start", {{0, 0}, {1, 1}}, {{2, 0}, {1, -1}},
         TLageZweiHalbgeraden::halbgeradenLiegenSchraegNebeneinander,
         "Da die Geraden sich im Punkte (1; 1) schneiden und dieser Punkt aber nicht auf beiden "
         "Halbgeraden liegt, liegen die Halbgeraden in derselben Ebene schräg nebeneinander."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageZweiHalbgeraden lage = TLageZweiHalbgeraden::windschiefeHalbgeraden;
        const TVektorR2 s = geo.schnittZweiHalbGeraden(f.h1, f.h2, lage);
        EXPECT_EQ(lage, f.lage);
        // Taken before the point tests below use the same geo, so text that they add cannot
        // displace the verdict.
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt zweier Halbgeraden");
        EXPECT_EQ(z.back(), f.schluss);
        // Only a real crossing defines a point. It must then lie on both rays according to
        // lagePunktHalbgerade, which confirms the point without an expected value in the table.
        if (lage == TLageZweiHalbgeraden::halbGeradenschneidenSich) {
            EXPECT_EQ(geo.lagePunktHalbgerade(s, f.h1), TPunktLage::liegtAuf);
            EXPECT_EQ(geo.lagePunktHalbgerade(s, f.h2), TPunktLage::liegtAuf);
        }
    }

    // same carrier line, different starts: the two start tests stand between
    // the explanation and the verdict
    TEuklidGeoR2 geo(false);
    TLageZweiHalbgeraden lage = TLageZweiHalbgeraden::windschiefeHalbgeraden;
    geo.schnittZweiHalbGeraden({{0, 0}, {1, 0}}, {{2, 0}, {-1, 0}}, lage);
    // One test for each start point against the other ray.
    EXPECT_EQ(ueberschriften(geo.geoListe, "Lage eines Punktes bzgl. einer orientierten Strecke"),
              2);
    const auto z = zeilen(geo.geoListe);
    // Searched by its text, because its index depends on the length of the line section before it.
    const auto erklaerung = std::find(z.begin(), z.end(),
                                      "Die Geraden sind identisch, die Anfangspunkte der beiden "
                                      "Halbgeraden sind verschieden.");
    // The lines after it are read through the iterator, which must not be the end.
    ASSERT_NE(erklaerung, z.end());
    EXPECT_EQ(*(erklaerung + 1), "Nun muss noch die Lage der Anfangspunkte der beiden Halbgeraden "
                                 "bzgl. der jeweils anderen Halbgeraden untersucht werden.");
    // Two steps after the line checked above; the one in between is left unchecked.
    EXPECT_EQ(*(erklaerung + 3), "&Lage eines Punktes bzgl. einer orientierten Strecke");
}

// ---- segments ---------------------------------------------------------------

TEST(EuklidGeoR2SchnittGeraden, twoSegments)
{
    // In the verdicts P1 and P2 are the ends of the first segment, P3 and P4 those of the second.
    // On one line the x ranges tell the cases apart: 0-1 and 2-3 lie behind each other, 0-2 and
    // 1-3 partly overlap, 1-2 lies inside 0-3. With a common end the directions away from it
    // decide: opposite ones mean behind each other, equal ones mean that one segment lies inside
    // the other.
    const struct {
        const char* name;
        TPunktePaarR2 s1, s2;
        TLageStreckeStrecke lage;
        TVektorR2 punkt;  // where the position defines one
        const char* schluss;
    } faelle[] = {
        {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, TLageStreckeStrecke::strSchneidenSich,
         {1, 1},
         "Da die Geraden sich schneiden und der Schnittpunkt S = (1; 1) auf beiden Strecken "
         "liegt, schneiden sich die Strecken in diesem Punkt."},
        {"end on the other", {{0, 0}, {2, 0}}, {{1, 0}, {1, 1}},
         TLageStreckeStrecke::strSchneidenSich, {1, 0},
         "Da die Geraden sich schneiden und der Schnittpunkt S = (1; 0) auf beiden Strecken "
         "liegt, schneiden sich die Strecken in diesem Punkt."},
        {"lines cross beside", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}},
         TLageStreckeStrecke::strSchraeg, {},
         "Da die Geraden sich schneiden und der Schnittpunkt (2; 0) nicht auf beiden Strecken "
         "liegt, schneiden sich die Strecken nicht. Sie liegen in derselben Ebene und sind nicht "
         "parallel zueinander."},
        {"common end", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}},
         TLageStreckeStrecke::strSchneidenSichImEckpunkt, {1, 0},
         "Da die Streckenvektoren verschiedenen Richtungen haben, liegen die Strecken in derselben "
         "Ebene und schneiden sich in dem Eckpunkt P2."},
        {"common start", {{0, 0}, {1, 0}}, {{1, 1}, {0, 0}},
         TLageStreckeStrecke::strSchneidenSichImEckpunkt, {0, 0},
         "Da die Streckenvektoren verschiedenen Richtungen haben, liegen die Strecken in derselben "
         "Ebene und schneiden sich in dem Eckpunkt P1."},
        {"identical", {{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}, TLageStreckeStrecke::strIdentisch, {},
         "Da die Endpunkte der Strecke P1P2 auch Endpunkte der Strecke P3P4 sind, sind die "
         "Strecken identisch."},
        {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, TLageStreckeStrecke::strEchtParallel, {},
         "Da die Geraden echt parallel sind, sind auch die beiden Strecken echt parallel."},
        {"one after the other", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}},
         TLageStreckeStrecke::strHintereinander, {},
         "Da auch P4 nicht auf der Strecke P1P2 liegt, liegen die Strecken hintereinander."},
        {"partly on each other", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}},
         TLageStreckeStrecke::strAufeinander, {},
         "Da P2 auf der Strecke P3P4 liegt, liegen die Strecken teilweise aufeinander."},
        {"first inside second", {{1, 0}, {2, 0}}, {{0, 0}, {3, 0}},
         TLageStreckeStrecke::strIneinander, {},
         "Da auch P2 auf der Strecke P3P4 liegt, liegt P1P2 im Inneren von P3P4."},
        {"second inside first", {{0, 0}, {3, 0}}, {{2, 0}, {1, 0}},
         TLageStreckeStrecke::strIneinander, {},
         "Da auch P4 auf der Strecke P1P2 liegt, liegt P3P4 im Inneren von P1P2."},
        {"only P1 on the second", {{1, 0}, {-1, 0}}, {{0, 0}, {3, 0}},
         TLageStreckeStrecke::strAufeinander, {},
         "Da P2 nicht auf der Strecke P3P4 liegt, liegen die Strecken teilweise aufeinander."},
        {"behind with a common end", {{0, 0}, {2, 0}}, {{2, 0}, {3, 0}},
         TLageStreckeStrecke::strHintereinanderMitEckpunktGemeinsam, {2, 0},
         "Da P2 und P3 identisch sind, P1 nicht auf der Strecke P3P4 liegt, sondern auf deren "
         "Verlängerung über P3 hinaus (P2P1 und P3P4 sind gegengerichtet), liegen die Strecken "
         "hintereinander mit gemeinsamen Eckpunkt P2 bzw. P3"},
        {"inside with a common end", {{0, 0}, {3, 0}}, {{1, 0}, {3, 0}},
         TLageStreckeStrecke::strIneinanderMitEckpunktGemeinsam, {3, 0},
         "Da P2 und P4 identisch sind, P1 nicht auf der Strecke P3P4 liegt, sondern auf deren "
         "Verlängerung über P3 hinaus (P2P1 und P4P3 sind gleichgerichtet), liegen die Strecken "
         "ineinander mit gemeinsamen Eckpunkt P2 bzw. P4"},
        {"first inside with a common end", {{3, 0}, {1, 0}}, {{0, 0}, {3, 0}},
         TLageStreckeStrecke::strIneinanderMitEckpunktGemeinsam, {3, 0},
         "Da P1 und P4 identisch sind und P2 auf der Strecke P3P4 liegt, liegen die Strecken "
         "ineinander mit gemeinsamen Eckpunkt P1 bzw. P4."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // Skew segments are impossible in the plane, so an unset position is noticed.
        TLageStreckeStrecke lage = TLageStreckeStrecke::strWindschief;
        const TVektorR2 s = geo.schnittZweiStrecken(f.s1, f.s2, lage);
        EXPECT_EQ(lage, f.lage);
        // Compared in every row: without a common point the result must equal an empty TVektorR2.
        // This also holds where the carrier lines cross outside a segment, as at (2, 0) in the
        // third case, unlike the ray and line above, which still return such a point.
        EXPECT_EQ(s, f.punkt);
        // Parallel, separate or identical segments are ordinary results and leave no error text.
        EXPECT_EQ(geo.errorText, "");
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Berechnung des Schnitts zweier Strecken");
        EXPECT_EQ(z.back(), f.schluss);
    }
}

TEST(EuklidGeoR2SchnittGeraden, twoSegmentsWorkedSolution)
{
    TEuklidGeoR2 geo(false);
    TLageStreckeStrecke lage = TLageStreckeStrecke::strWindschief;
    // P2 and P3 coincide. The intersection of the carrier lines is then not worked out: the text
    // goes from the two line equations straight to the section for segments on one line. Each
    // direction is end minus start, so the second line gets (3, 0) - (2, 0) = (1, 0). The verdict
    // is left open here, because the table above checks it for the same two segments.
    geo.schnittZweiStrecken({{0, 0}, {2, 0}}, {{2, 0}, {3, 0}}, lage);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Schnitts zweier Strecken",
                            "Die Strecken haben den gemeinsamen Eckpunkt (2; 0)",
                            "Es werden die beiden Geraden bestimmt, auf denen die Strecken liegen.",
                            "Gerade durch die Punkte P1 und P2: (x;y)=(0; 0)+r*(2; 0)",
                            "Gerade durch die Punkte P3 und P4: (x;y)=(2; 0)+t*(1; 0)", "",
                            "&Schnitt zweier Strecken, die auf derselben Geraden liegen",
                            ::testing::_));

    // apart on one line: the carrier intersection stands between the line
    // texts and the section of the segments on one line
    geo.geoListe.clear();
    geo.schnittZweiStrecken({{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, lage);
    const auto z = zeilen(geo.geoListe);
    // Guards the fixed indices up to 7 and those counted back from the end.
    ASSERT_GE(z.size(), 8u);
    EXPECT_EQ(z[2], "Zunächst werden zwei Geraden bestimmt, auf denen die Strecken liegen.");
    EXPECT_EQ(z[5], "Nun wird der Schnitt zwischen den Geraden bestimmt.");
    EXPECT_EQ(z[7], "&Schnitt zweier Geraden in Parameterform");
    // Counted from the end, so the length of the line section in between does not matter. The
    // heading is followed by the result for P3 and then by the verdict, which depends on P4.
    EXPECT_EQ(z[z.size() - 3], "&Schnitt zweier Strecken, die auf derselben Geraden liegen");
    EXPECT_EQ(z[z.size() - 2], "P3 liegt nicht auf der Strecke P1P2.");
}

TEST(EuklidGeoR2SchnittGeraden, segmentAndRay)
{
    const TGeradeR2 strahl{{0, 0}, {1, 0}};
    // A segment on the line of the ray is judged by its ends: both, one or none of them on the
    // ray. From -1.5 to 2 only (2, 0) is on it, so the two overlap; from -3 to -1 neither is. The
    // row with 2.5 also fixes the number format of the text, which has a decimal comma.
    const struct {
        const char* name;
        TPunktePaarR2 strecke;
        TLageStreckeHalbGerade lage;
        TVektorR2 punkt;
        const char* schluss;
    } faelle[] = {
        {"crossing", {{2, -1}, {2, 1}}, TLageStreckeHalbGerade::schneidenSich, {2, 0},
         "Da der Schnittpunkt sowohl auf der Strecke als auch auf der Halbgeraden liegt, "
         "schneiden sich Strecke und Halbgerade in diesem Punkt."},
        {"end on the ray", {{3, 0}, {3, 2}}, TLageStreckeHalbGerade::schneidenSich, {3, 0},
         "Da der Schnittpunkt sowohl auf der Strecke als auch auf der Halbgeraden liegt, "
         "schneiden sich Strecke und Halbgerade in diesem Punkt."},
        {"through the start", {{0, -1}, {0, 1}}, TLageStreckeHalbGerade::schneidenSich, {0, 0},
         "Da der Schnittpunkt sowohl auf der Strecke als auch auf der Halbgeraden liegt, "
         "schneiden sich Strecke und Halbgerade in diesem Punkt."},
        {"before the start", {{-2, -1}, {-2, 1}}, TLageStreckeHalbGerade::strLiegtSchraegNeben,
         {},
         "Da der Schnittpunkt nicht auf beiden Objekten (Strecke und Halbgerade) liegt, liegt "
         "die Strecke schräg zur Halbgeraden."},
        {"beside the segment", {{2, 1}, {2, 3}}, TLageStreckeHalbGerade::strLiegtSchraegNeben, {},
         "Da der Schnittpunkt nicht auf beiden Objekten (Strecke und Halbgerade) liegt, liegt "
         "die Strecke schräg zur Halbgeraden."},
        {"on the ray", {{1, 0}, {2, 0}}, TLageStreckeHalbGerade::liegenAufeinander, {},
         "Da beide Streckenendpunkte auf der Halbgeraden liegen, liegt die Strecke auf der "
         "Halbgeraden."},
        {"over the start", {{-1.5L, 0}, {2, 0}}, TLageStreckeHalbGerade::ueberlappenSich, {},
         "Da nur der Streckenendpunkt (2; 0) auf der Halbgeraden liegt, überlappen sich Strecke "
         "und Halbgerade."},
        {"over the start, first end", {{2.5L, 0}, {-1, 0}},
         TLageStreckeHalbGerade::ueberlappenSich, {},
         "Da nur der Streckenendpunkt (2,5; 0) auf der Halbgeraden liegt, überlappen sich "
         "Strecke und Halbgerade."},
        {"before the ray", {{-3, 0}, {-1, 0}}, TLageStreckeHalbGerade::strLiegtVor, {},
         "Da kein Streckenendpunkt auf der Halbgeraden liegt, liegt die Strecke vor der "
         "Halbgeraden."},
        {"parallel", {{0, 1}, {4, 1}}, TLageStreckeHalbGerade::echtParallel, {},
         "Da die Geraden echt parallel verlaufen, liegen auch Strecke und Halbgerade echt "
         "parallel."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
        // The ray is passed first and the segment second, the reverse of the order in the name.
        // Where there is no common point an empty vector is expected, even if the carrier lines
        // meet, as at (-2, 0) in the row before the start.
        EXPECT_EQ(geo.schnittStreckeHalbGerade(strahl, f.strecke, lage), f.punkt);
        EXPECT_EQ(lage, f.lage);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt einer Strecke mit einer Halbgeraden");
        EXPECT_EQ(z.back(), f.schluss);
    }

    // crossing lines: the ray test comes first, then the segment test with
    // the names S, P1, P2
    TEuklidGeoR2 geo(false);
    TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
    geo.schnittStreckeHalbGerade(strahl, {{2, -1}, {2, 1}}, lage);
    const auto z = zeilen(geo.geoListe);
    // The whole line is compared, so the heading for an oriented segment, which belongs to the ray
    // test, does not match here.
    const auto segmentTest = std::find(z.begin(), z.end(), "&Lage eines Punktes bzgl. einer Strecke");
    // The line after the heading is read next, so the heading must have been found.
    ASSERT_NE(segmentTest, z.end());
    EXPECT_EQ(*(segmentTest + 1),
              "Punkt S=(2; 0) Strecke mit den Endpunkten P1=(2; -1) und P2=(2; 1)");
    // If the heading of the ray test were missing, the search would return the end, which is not
    // before segmentTest, and the check would fail as well.
    EXPECT_LT(std::find(z.begin(), z.end(), "&Lage eines Punktes bzgl. einer orientierten Strecke"),
              segmentTest);
}

TEST(EuklidGeoR2SchnittGeraden, segmentAndLine)
{
    // The line y = x. It has no start, so none of the rows below can overlap it or lie before it.
    const TGeradeR2 gerade{{0, 0}, {1, 1}};
    // The positions come from the same enum as for segment and ray. In the third row the segment
    // lies on x + y = 2, which meets the line at (1, 1), but it ends at (0.5, 1.5) before reaching
    // that point. The verdict names the point, while the returned vector stays empty.
    const struct {
        const char* name;
        TPunktePaarR2 strecke;
        TLageStreckeHalbGerade lage;
        TVektorR2 punkt;
        const char* schluss;
    } faelle[] = {
        {"crossing", {{0, 2}, {2, 0}}, TLageStreckeHalbGerade::schneidenSich, {1, 1},
         "Da der Schnittpunkt der beiden Geraden (1; 1) auf der Strecke liegt, schneiden sich "
         "Strecke und Gerade in diesem Punkt."},
        {"end on the line", {{3, 3}, {5, 0}}, TLageStreckeHalbGerade::schneidenSich, {3, 3},
         "Da der Schnittpunkt der beiden Geraden (3; 3) auf der Strecke liegt, schneiden sich "
         "Strecke und Gerade in diesem Punkt."},
        {"beside", {{0, 2}, {0.5L, 1.5L}}, TLageStreckeHalbGerade::strLiegtSchraegNeben, {},
         "Da der Schnittpunkt der beiden Geraden (1; 1) nicht auf der Strecke liegt, schneiden "
         "sich Strecke und Gerade nicht. Die Strecke und die gegebene Gerade liegen schräg "
         "nebeneinander."},
        {"on the line", {{-1, -1}, {4, 4}}, TLageStreckeHalbGerade::liegenAufeinander, {},
         "Da die beiden Geraden identisch sind, liegt die Strecke auf der gegebenen Geraden."},
        {"parallel", {{0, 1}, {1, 2}}, TLageStreckeHalbGerade::echtParallel, {},
         "Da die beiden Geraden echt parallel sind, sind auch Strecke und gegebene Gerade "
         "parallel."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
        // Here the segment comes first and the line second, unlike the call for segment and ray.
        EXPECT_EQ(geo.schnittStreckeGerade(f.strecke, gerade, lage), f.punkt);
        EXPECT_EQ(lage, f.lage);
        const auto z = zeilen(geo.geoListe);
        EXPECT_EQ(z[1], "&Schnitt zwischen Strecke und Gerade");
        EXPECT_EQ(z.back(), f.schluss);
    }

    // A new object, so that index 2 below is the third line of this solution.
    TEuklidGeoR2 geo(false);
    TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
    geo.schnittStreckeGerade({{0, 1}, {1, 2}}, gerade, lage);
    // The carrier line starts at the first end of the segment and takes (1, 2) - (0, 1) = (1, 1)
    // as its direction.
    EXPECT_EQ(zeilen(geo.geoListe)[2], "Es wird die Gerade bestimmt, auf der die Strecke liegt. "
                                       "Ergebnis: (x;y)=(0; 1)+t*(1; 1)");
}

}  // namespace test_vektorR2clss_schnittGeradenTest
