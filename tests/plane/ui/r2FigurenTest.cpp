// The triangle, parallelogram and kite reports of the plane-geometry tab,
// driven through the tab's controls. Expected values computed with SymPy.

#include "tests/plane/ui/r2TabFixture.h"

#include <algorithm>
#include <array>

namespace test_r2FigurenTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;



// The lines of want that the memo lacks.
std::vector<std::string> fehlend(const std::vector<std::string>& memo, const std::vector<std::string>& soll)
{
    // Lines are compared as a whole, tabs included, and in no particular order; further memo lines
    // are ignored. The callers compare the result with an empty vector, so a failure prints
    // exactly the lines that were not found.
    std::vector<std::string> f;
    for (const std::string& z : soll)
        if (std::find(memo.begin(), memo.end(), z) == memo.end())
            f.push_back(z);
    return f;
}

// The six corner coordinates, each times skala, typed into the tab.
void skaliertEingeben(TR2Tab& t, std::initializer_list<const char*> ecken, const char* skala)
{
    // The strings are all collected before any pointer is taken. e must outlive the call below,
    // since eckenEingeben receives pointers into it.
    std::vector<std::string> e;
    // The factor is appended as text, without brackets: "-sqrt(2)" becomes "-sqrt(2)*10^12", but a
    // sum such as "1+2" would have its last term alone scaled. Corners must therefore be single
    // terms.
    for (const char* z : ecken)
        e.push_back(std::string(z) + "*" + skala);
    // Needs exactly six entries, x and y of A, B and C in turn; a shorter list would be read
    // beyond its end.
    eckenEingeben(t, {e[0].c_str(), e[1].c_str(), e[2].c_str(), e[3].c_str(), e[4].c_str(), e[5].c_str()});
}

// True for a line equal to z in full. "4. Kreis/e" is therefore not found in "4. Kreis/e
// entfällt", on which the kite cases rely.
bool enthaelt(const std::vector<std::string>& zeilen, const std::string& z)
{
    return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
}

// The report of A(0;0), B(4;0), C(0;3), rounded to two decimals.
const std::vector<std::string> dreieckZeilen = {
    "Ergebnisse für das Dreieck mit A=(0; 0), B=(4; 0), C=(0; 3)",
    "Alle Zahlangaben auf 2 Nachkommastellen gerundet",
    "Länge der Seite a:\t\t5",
    "Länge der Seite b:\t\t3",
    "Länge der Seite c:\t\t4",
    "Winkel bei A:\t\t90°",
    "Winkel bei B:\t\t36,87°",
    "Winkel bei C:\t\t53,13°",
    "Umkreismittelpunkt:\t\t(2; 1,50)",
    "Umkreisradius:\t\t2,50",
    "Inkreismittelpunkt:\t\t(1; 1)",
    "Inkreisradius:\t\t1",
    "Mittelpunkt Feuerbachkreis:\t(1; 0,75)",
    "Radius Feuerbachkreis:\t1,25",
    "Mittelpunkt des Ankreises an a:\t(6; 6)",
    "Radius des Ankreises an a:\t6",
    "Radius des Ankreises an b:\t2",
    "Radius des Ankreises an c:\t3",
    "Schwerpunkt:\t\t(1,33; 1)",
    "Höhenschnittpunkt:\t\t(0; 0)",
    // (8/11; 9/11)
    "Gergonne-Punkt:\t\t(0,73; 0,82)",
    // (0.69579; 0.75118)
    "Fermat-Punkt:\t\t(0,70; 0,75)",
    "Flächeninhalt:\t\t6",
    "Umfang:\t\t\t12",
    "Höhe durch A:\t\t2,40",
    "Höhe durch B:\t\t4",
    "Höhe durch C:\t\t3",
    // 2.5, sqrt(73)/2, sqrt(13)
    "Seitenhalbierende durch A:\t2,50",
    "Seitenhalbierende durch B:\t4,27",
    "Seitenhalbierende durch C:\t3,61",
    // 2.42437, 4.21637, 3.35410
    "Winkelhalbierende durch A\t2,42",
    "Winkelhalbierende durch B\t4,22",
    "Winkelhalbierende durch C\t3,35",
    // 2.40832, sqrt(17), sqrt(10)
    "Gergonne-Gerade durch A\t2,41",
    "Gergonne-Gerade durch B\t4,12",
    "Gergonne-Gerade durch C\t3,16",
    "Seite durch A und C:\t\tx=0",
};

// Types the same 3-4-5 triangle in two ways, as corners and as a corner with two vectors, and
// expects the same report from both, besides the named and coloured objects left for the drawing.
TEST_F(R2TabTest, TriangleReportByPointsAndByVectors)
{
    waehlen(B::berechneDreieckR2);
    eckenEingeben(tab, {"0", "0", "4", "0", "0", "3"});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
    // Stops the test before memo[1] is read if the memo is too short; an EXPECT would go on and
    // index beyond the end.
    ASSERT_GE(memo.size(), 2U);
    EXPECT_EQ(memo[1], dreieckZeilen[0]);
    EXPECT_EQ(fehlend(memo, dreieckZeilen), std::vector<std::string>{});
    EXPECT_TRUE(methoden.allesZeichnen);
    EXPECT_TRUE(methoden.zeichnenMoeglich);
    const TZeichenblatt& b = tab.blatt();
    // These checks tie names and colours to fixed places in the drawing's arrays. An object
    // inserted before one of them shifts the later indices, which then have to be changed here as
    // well.
    EXPECT_EQ((std::vector<std::string>{b.kreisFeldR2[0].kreisname, b.kreisFeldR2[1].kreisname,
                                        b.kreisFeldR2[2].kreisname, b.kreisFeldR2[3].kreisname}),
              (std::vector<std::string>{"M", "W", "F", "A1"}));
    EXPECT_EQ(b.punktFeldR2[6].punktname, "F");
    EXPECT_EQ(b.streckenFeldR2[0].punktname2, "A1");
    EXPECT_EQ(b.geradenFeldR2[19].farbe, clLime);
    EXPECT_EQ(b.geradenFeldR2[25].farbe, clBlue);

    // A(0;0) with the vectors (4;0) and (0;3) yields B(4;0) and C(0;3), the corners from above.
    // The task is still selected, so waehlen is not called again.
    spannvektorenEingeben(tab, {"0", "0", "4", "0", "0", "3"});
    berechne();
    memo = memoZeilen(tab.MemoR2VielecksWerte);
    ASSERT_GE(memo.size(), 3U);
    // With vectors the heading moves from index 1 to index 2, behind the lines that derive the
    // corners. Finding the derivation of B at index 0 also shows that the first report was
    // replaced and not continued.
    EXPECT_EQ(memo[0], "B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=(4; 0)");
    EXPECT_EQ(memo[2], dreieckZeilen[0]);
    EXPECT_EQ(fehlend(memo, dreieckZeilen), std::vector<std::string>{});
}

// The same triangle at 10^(-9), 1 and 10^12: two decimals where they show
// the value (the texts at 1 as they always were), its digits where they
// would show 0 (the report read "(0,00; 0,00)" and "x=0" at 10^(-9)).
TEST_F(R2TabTest, TriangleReportKeepsItsDigitsAtEveryScale)
{
    // The order of the scales fixes the meaning of the three texts in each row below: index 0 is
    // 10^(-9), 1 is 1 and 2 is 10^12.
    const char* skalen[] = {"10^(-9)", "1", "10^12"};
    // Lengths and intercepts grow with the scale and the area with its square, so 6 becomes
    // 6*10^(-18) and 6*10^24, while slopes stay. The first figure is the 3-4-5 triangle moved by
    // (1; 1). Its Euler line runs through the circumcentre (3; 2.5) and the orthocentre (1; 1),
    // which gives the slope 1.5 / 2 = 0.75 and the intercept 1 - 0.75 = 0.25.
    const struct {
        std::initializer_list<const char*> ecken;
        std::vector<std::array<const char*, 3>> zeilen;
    } faelle[] = {
        {{"1", "1", "5", "1", "1", "4"},
         {{"Ergebnisse für das Dreieck mit A=(10^(-9); 10^(-9)), B=(5*10^(-9); 10^(-9)), C=(10^(-9); 4*10^(-9))",
           "Ergebnisse für das Dreieck mit A=(1; 1), B=(5; 1), C=(1; 4)",
           "Ergebnisse für das Dreieck mit A=(1000000000000; 1000000000000), B=(5000000000000; 1000000000000), "
           "C=(1000000000000; 4000000000000)"},
          {"Länge der Seite a:\t\t5*10^(-9)", "Länge der Seite a:\t\t5", "Länge der Seite a:\t\t5000000000000"},
          {"Umkreismittelpunkt:\t\t(3*10^(-9); 2,5*10^(-9))", "Umkreismittelpunkt:\t\t(3; 2,50)",
           "Umkreismittelpunkt:\t\t(3000000000000; 2500000000000)"},
          {"Mittelpunkt des Ankreises an b:\t(-10^(-9); 3*10^(-9))", "Mittelpunkt des Ankreises an b:\t(-1; 3)",
           "Mittelpunkt des Ankreises an b:\t(-1000000000000; 3000000000000)"},
          {"Schwerpunkt:\t\t(2,33*10^(-9); 2*10^(-9))", "Schwerpunkt:\t\t(2,33; 2)",
           "Schwerpunkt:\t\t(2333333333333,33; 2000000000000)"},
          // (19/11; 20/11)
          {"Gergonne-Punkt:\t\t(1,73*10^(-9); 1,82*10^(-9))", "Gergonne-Punkt:\t\t(1,73; 1,82)",
           "Gergonne-Punkt:\t\t(1727272727272,73; 1818181818181,82)"},
          // (1.69579; 1.75118)
          {"Fermat-Punkt:\t\t(1,7*10^(-9); 1,75*10^(-9))", "Fermat-Punkt:\t\t(1,70; 1,75)",
           "Fermat-Punkt:\t\t(1695788534087,55; 1751176106505,16)"},
          {"Flächeninhalt:\t\t6*10^(-18)", "Flächeninhalt:\t\t6", "Flächeninhalt:\t\t6*10^24"},
          {"Umfang:\t\t\t1,2*10^(-8)", "Umfang:\t\t\t12", "Umfang:\t\t\t12000000000000"},
          {"Höhe durch A:\t\t2,4*10^(-9)", "Höhe durch A:\t\t2,40", "Höhe durch A:\t\t2400000000000"},
          // sqrt(73)/2
          {"Seitenhalbierende durch B:\t4,27*10^(-9)", "Seitenhalbierende durch B:\t4,27",
           "Seitenhalbierende durch B:\t4272001872658,77"},
          {"Seite durch A und C:\t\tx=10^(-9)", "Seite durch A und C:\t\tx=1",
           "Seite durch A und C:\t\tx=1000000000000"},
          {"Seite durch B und C:\t\ty=-0,75x+4,75*10^(-9)", "Seite durch B und C:\t\ty=-0,75x+4,75",
           "Seite durch B und C:\t\ty=-0,75x+4750000000000"},
          // y = 4/3 x - 1/3, the intercept cut where two decimals show it
          {"Höhe mit Eckpunkt A:\t\ty=1,33x-3,33*10^(-10)", "Höhe mit Eckpunkt A:\t\ty=1,33x-0,33",
           "Höhe mit Eckpunkt A:\t\ty=1,33x-333333333333,33"},
          {"Höhe mit Eckpunkt B:\t\ty=10^(-9)", "Höhe mit Eckpunkt B:\t\ty=1",
           "Höhe mit Eckpunkt B:\t\ty=1000000000000"},
          {"Mittelsenkrechte der Seite b:\ty=2,5*10^(-9)", "Mittelsenkrechte der Seite b:\ty=2,5",
           "Mittelsenkrechte der Seite b:\ty=2500000000000"},
          {"Euler-Gerade:\t\ty=0,75x+2,5*10^(-10)", "Euler-Gerade:\t\ty=0,75x+0,25",
           "Euler-Gerade:\t\ty=0,75x+250000000000"}}},
        // B lies 10^(-16) of the figure beside the y-axis: the height
        // through B is x = 10^(-16) (it read "x=0")
        {{"0", "0", "10^(-16)", "1", "1", "0"},
         {{"Höhe mit Eckpunkt B:\t\tx=10^(-25)", "Höhe mit Eckpunkt B:\t\tx=10^(-16)",
           "Höhe mit Eckpunkt B:\t\tx=0,0001"},
          {"Höhenschnittpunkt:\t\t(10^(-25); 10^(-25))", "Höhenschnittpunkt:\t\t(10^(-16); 10^(-16))",
           "Höhenschnittpunkt:\t\t(0,0001; 0,0001)"},
          {"Seite durch A und C:\t\ty=0", "Seite durch A und C:\t\ty=0", "Seite durch A und C:\t\ty=0"}}},
        // symmetric about the y-axis, with roots: what lies on the axis
        // stays at 0 (no digits of the rounding)
        {{"-sqrt(2)", "0", "sqrt(2)", "0", "0", "sqrt(3)"},
         {{"Umkreismittelpunkt:\t\t(0; 2,89*10^(-10))", "Umkreismittelpunkt:\t\t(0; 0,29)",
           "Umkreismittelpunkt:\t\t(0; 288675134594,81)"},
          {"Gergonne-Punkt:\t\t(0; 8,01*10^(-10))", "Gergonne-Punkt:\t\t(0; 0,80)",
           "Gergonne-Punkt:\t\t(0; 801030709180,06)"},
          {"Höhe mit Eckpunkt C:\t\tx=0", "Höhe mit Eckpunkt C:\t\tx=0", "Höhe mit Eckpunkt C:\t\tx=0"},
          {"Euler-Gerade:\t\tx=0", "Euler-Gerade:\t\tx=0", "Euler-Gerade:\t\tx=0"},
          {"Fermat-Gerade durch C:\tx=0", "Fermat-Gerade durch C:\tx=0", "Fermat-Gerade durch C:\tx=0"}}},
    };
    // Each figure runs at each scale, nine reports in all, and each calculation is set up anew
    // through waehlen and skaliertEingeben.
    for (const auto& f : faelle)
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(skalen[i]);
            waehlen(B::berechneDreieckR2);
            skaliertEingeben(tab, f.ecken, skalen[i]);
            berechne();
            EXPECT_TRUE(recorder.meldungen.empty());
            const std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
            // Picks the column for this scale out of the rows, so that one call of fehlend names
            // all missing lines at once.
            std::vector<std::string> soll;
            for (const auto& z : f.zeilen)
                soll.push_back(z[i]);
            EXPECT_EQ(fehlend(memo, soll), std::vector<std::string>{});
        }
}

// The geometry engine's own worked lines write points with two decimals;
// at 10^(-9) every point read "(0,00; 0,00)".
TEST_F(R2TabTest, TriangleWorkedLinesKeepTheirDigitsAtEveryScale)
{
    const char* skalen[] = {"10^(-9)", "1", "10^12"};
    // Two of the points can be checked by hand. The perpendicular bisectors meet at (3; 2.5), the
    // middle of the hypotenuse. (2.6; 2.8) is the foot of the perpendicular from the incentre (2;
    // 2) to side a on 3x + 4y = 19: 6 + 8 - 19 = -5, divided by 25 gives -0.2, so the foot is (2 +
    // 0.6; 2 + 0.8).
    const std::array<const char*, 3> zeilen[] = {
        {"Schnittpunkt der beiden Mittelsenkrechten: (3*10^(-9); 2,5*10^(-9))",
         "Schnittpunkt der beiden Mittelsenkrechten: (3; 2,50)",
         "Schnittpunkt der beiden Mittelsenkrechten: (3000000000000; 2500000000000)"},
        {"Der Lotfußpunkt ist (2,6*10^(-9); 2,8*10^(-9))", "Der Lotfußpunkt ist (2,60; 2,80)",
         "Der Lotfußpunkt ist (2600000000000; 2800000000000)"},
        // (19/11; 20/11)
        {"Der Schnittpunkt dieser beiden Geraden ist der Gergonne-Punkt: (1,73*10^(-9); 1,82*10^(-9))",
         "Der Schnittpunkt dieser beiden Geraden ist der Gergonne-Punkt: (1,73; 1,82)",
         "Der Schnittpunkt dieser beiden Geraden ist der Gergonne-Punkt: (1727272727272,73; 1818181818181,82)"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(skalen[i]);
        waehlen(B::berechneDreieckR2);
        skaliertEingeben(tab, {"1", "1", "5", "1", "1", "4"}, skalen[i]);
        berechne();
        std::vector<std::string> soll;
        for (const auto& z : zeilen)
            soll.push_back(z[i]);
        // The lines are looked up in the steps kept in geo.geoListe and not in the memo, so this
        // test covers a different output from the report test before it.
        EXPECT_EQ(fehlend(schritte(geo.geoListe), soll), std::vector<std::string>{});
    }
}

// The three points lie on y = x and enclose no area. The refusal has to come with exactly one
// message and before any line reaches the memo.
TEST_F(R2TabTest, CollinearPointsGiveNoTriangleReport)
{
    waehlen(B::berechneDreieckR2);
    eckenEingeben(tab, {"0", "0", "1", "1", "2", "2"});
    berechne();
    EXPECT_EQ(recorder.meldungen.size(), 1U);
    EXPECT_TRUE(memoZeilen(tab.MemoR2VielecksWerte).empty());
    // The two drawing flags part company here: allesZeichnen stays off because there is no full
    // figure, yet zeichnenMoeglich is on.
    EXPECT_FALSE(methoden.allesZeichnen);
    EXPECT_TRUE(methoden.zeichnenMoeglich);
}

// One quadrilateral for the report test. Both tasks are given A, B and C and derive D themselves:
// the parallelogram by adding the vector BC to A, the kite by mirroring B at the line AC.
struct TViereck {
    const char* name;
    B aufgabe;
    // The list does not own its texts: it refers to an array that lives as long as the table entry
    // initialised in place. A copy of a TViereck that outlives the table would refer to an array
    // that is gone.
    std::initializer_list<const char*> ecken;
    std::vector<std::string> zeilen;
    // Lines the report must not have.
    std::vector<std::string> ohne;
    // Expected state of the flags in methoden after the calculation. A square has both circles,
    // another rectangle just the circumcircle, and a convex kite that is no rectangle can have the
    // incircle alone.
    bool inkreis;
    bool umkreis;
    // Besides the flag this also decides how many midline rows are expected in the memo, two or
    // none.
    bool mittellinie;
};

// Parallelogram and kite word this heading differently, one with a dash and one without. As lines
// are compared in full, the two constants cannot stand in for each other.
const std::string entfaellt = "4. Kreis/e - entfällt";
const std::string drachenEntfaellt = "4. Kreis/e entfällt";

TEST_F(R2TabTest, ParallelogramAndKiteReports)
{
    // Lengths and areas are cut, not rounded: 8/sqrt(5) = 3.5777 shows as 3,57, and sqrt(13) =
    // 3.6055 as 3,6 without a closing zero. Angles are rounded all the same: 116.565° shows as
    // 116,57°. Expected texts for a new case must follow both rules.
    const TViereck faelle[] = {
        {"Parallelogramm",
         B::berechneParallelogrammR2,
         {"0", "0", "4", "0", "5", "2"},
         {"D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=(1; 2)",
          "Ergebnisse für das Parallelogramm mit A=(0; 0), B=(4; 0), C=(5; 2), D=(1; 2)",
          "Alle Zahlangaben auf 2 Nachkommastellen abgeschnitten", "Länge der Seiten a und c:\t4",
          // sqrt(5), sqrt(29), sqrt(13)
          "Länge der Seite b und d:\t2,23", "Länge der Diagonale AC:\t5,38", "Länge der Diagonale BD:\t3,6",
          "Winkel bei A:\t\t63,43°", "Winkel bei B:\t\t116,57°", "Höhe auf die Seite a:\t2",
          // 8/sqrt(5)
          "Höhe auf die Seite b:\t3,57", entfaellt, "Flächeninhalt:\t\t8", "Umfang:\t\t\t12,47"},
         {"Alle Zahlangaben auf 2 Nachkommastellen gerundet"},
         false,
         false,
         true},
        {"Quadrat",
         B::berechneParallelogrammR2,
         {"0", "0", "2", "0", "2", "2"},
         {"Das Parallelogramm ist ein Quadrat - es existieren In- und Umkreis", "4. Kreis/e",
          "Umkreismittelpunkt:\t\t(1;1)", "Umkreisradius:\t\t1,41", "Inkreismittelpunkt:\t\t(1;1)",
          "Inkreisradius:\t\t1"},
         {entfaellt},
         true,
         true,
         true},
        {"Rechteck",
         B::berechneParallelogrammR2,
         {"0", "0", "4", "0", "4", "2"},
         {"Das Parallelogramm ist ein Rechteck - es existiert ein Umkreis", "Umkreismittelpunkt:\t\t(2;1)",
          "Umkreisradius:\t\t2,23"},
         {"Umkreisradius:\t\t2,24"},
         false,
         true,
         true},
        // 0.29 is stored a hair below itself; the cut keeps its decimals.
        {"Rechteck mit a = 0,29",
         B::berechneParallelogrammR2,
         {"0", "0", "0,29", "0", "0,29", "1"},
         {"Länge der Seiten a und c:\t0,29", "Winkel bei A:\t\t90°", "Flächeninhalt:\t\t0,29"},
         {"Länge der Seiten a und c:\t0,28"},
         false,
         true,
         true},
        {"konvexer Drachen",
         B::berechneDrachenR2,
         {"0", "0", "1", "1", "4", "0"},
         {"D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=(1; -1)",
          "Ergebnisse für den Drachen mit A=(0; 0), B=(1; 1), C=(4; 0), D=(1; -1)", "Länge der Seiten a und d:\t1,41",
          "Länge der Seite b und c:\t3,16", "Länge der Diagonale AC=e:\t4", "Länge der Diagonale BD=f:\t2",
          "Winkel bei A:\t\t90°", "Winkel bei B:\t\t116,57°", "Winkel bei C:\t\t36,87°", "Winkel bei D:\t\t116,57°",
          // centre (sqrt(5) - 1; 0), radius (sqrt(5) - 1)/sqrt(2)
          "4. Kreis/e", "Inkreismittelpunkt:\t\t(1,23;0)", "Inkreisradius:\t\t0,87", "Flächeninhalt:\t\t4",
          "6. Gleichung der Linien des Drachen"},
         {"Umkreisradius:\t\t2"},
         true,
         false,
         false},
        {"nicht konvexer Drachen",
         B::berechneDrachenR2,
         {"0", "0", "4", "2", "2", "0"},
         {"D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=(4; -2)", "Winkel bei A:\t\t53,13°",
          "Winkel bei B:\t\t18,43°", "Winkel bei C:\t\t270°", "Winkel bei D:\t\t18,43°", drachenEntfaellt},
         {},
         false,
         false,
         false},
        // A lies between C and the diagonals' intersection S(4;0).
        {"Drachen mit überstumpfem alpha",
         B::berechneDrachenR2,
         {"2", "0", "4", "2", "0", "0"},
         {"Winkel bei A:\t\t270°", "Winkel bei B:\t\t18,43°", "Winkel bei C:\t\t53,13°", drachenEntfaellt},
         {},
         false,
         false,
         false},
        // gamma = 360° - 178.854° = 181.146°: the diagonals meet outside
        // the kite, so it has no incircle although the angle sum of the
        // measured angles lies within 0.1 of 360°.
        {"Drachen mit 181°",
         B::berechneDrachenR2,
         {"0", "0", "2,01", "1", "2", "0"},
         {"Winkel bei A:\t\t52,90°", "Winkel bei B:\t\t62,98°", "Winkel bei C:\t\t181,15°", drachenEntfaellt},
         {"4. Kreis/e"},
         false,
         false,
         false},
    };
    for (const TViereck& f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen(f.aufgabe);
        eckenEingeben(tab, f.ecken);
        // The recorder collects messages from case to case, so it is emptied here; otherwise one
        // message would make all later cases fail too.
        recorder.meldungen.clear();
        berechne();
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
        EXPECT_EQ(fehlend(memo, f.zeilen), std::vector<std::string>{});
        // The forbidden lines catch a wrong branch or a wrong rounding that the wanted lines alone
        // would miss, such as 2,24 for sqrt(5), or a circle heading in a kite without a circle.
        for (const std::string& z : f.ohne)
            EXPECT_FALSE(enthaelt(memo, z)) << z;
        EXPECT_EQ(methoden.inkreisVorhanden, f.inkreis);
        EXPECT_EQ(methoden.umkreisVorhanden, f.umkreis);
        EXPECT_EQ(methoden.mittellinieVorhanden, f.mittellinie);
        // The diagonals are expected in each case of the table, even in the kites with a reflex
        // angle, where they meet outside the figure.
        EXPECT_TRUE(methoden.diagonalenVorhanden);
        // rfind with the position 0 looks for the text at the start of the line alone, so it works
        // as a prefix test. The count catches a midline that is missing, one too many, or one in a
        // kite report.
        EXPECT_EQ(std::count_if(memo.begin(), memo.end(),
                                [](const std::string& z) { return z.rfind("Mittelparallele zu", 0) == 0; }),
                  f.mittellinie ? 2 : 0);
        EXPECT_TRUE(methoden.zeichnenMoeglich);
    }
}

// Each kind of quadrilateral at 10^(-9), 1 and 10^12: two decimals cut where
// they show the value (the texts at 1 as they always were), its first three
// digits, cut as well, where they would show 0 (every length, area and
// intercept read 0 at 10^(-9)). Memo and worked lines alike.
TEST_F(R2TabTest, QuadrilateralReportsKeepTheirDigitsAtEveryScale)
{
    const char* skalen[] = {"10^(-9)", "1", "10^12"};
    // The rows mix memo and worked lines, which the test searches together. Cutting shows most
    // clearly at 10^12: 1414213562373.095 must end in ,09 and not in ,10. The rhombus has the area
    // 5 * 4 = 20, so its powers are 2*10^(-17) and 2*10^25, one place off the scale squared.
    const struct {
        const char* name;
        B aufgabe;
        std::initializer_list<const char*> ecken;
        std::vector<std::array<const char*, 3>> zeilen;
    } faelle[] = {
        {"Parallelogramm",
         B::berechneParallelogrammR2,
         {"0", "0", "2", "0", "3", "1"},
         {{"Ergebnisse für das Parallelogramm mit A=(0; 0), B=(2*10^(-9); 0), C=(3*10^(-9); 10^(-9)), "
           "D=(10^(-9); 10^(-9))",
           "Ergebnisse für das Parallelogramm mit A=(0; 0), B=(2; 0), C=(3; 1), D=(1; 1)",
           "Ergebnisse für das Parallelogramm mit A=(0; 0), B=(2000000000000; 0), C=(3000000000000; 1000000000000), "
           "D=(1000000000000; 1000000000000)"},
          {"Länge der Seiten a und c:\t2*10^(-9)", "Länge der Seiten a und c:\t2",
           "Länge der Seiten a und c:\t2000000000000"},
          {"Gerundete Länge der Seiten a und c: 2*10^(-9)", "Gerundete Länge der Seiten a und c: 2",
           "Gerundete Länge der Seiten a und c: 2000000000000"},
          // sqrt(2), sqrt(10)
          {"Länge der Seite b und d:\t1,41*10^(-9)", "Länge der Seite b und d:\t1,41",
           "Länge der Seite b und d:\t1414213562373,09"},
          {"Länge der Diagonale AC:\t3,16*10^(-9)", "Länge der Diagonale AC:\t3,16",
           "Länge der Diagonale AC:\t3162277660168,37"},
          {"Winkel bei A:\t\t45°", "Winkel bei A:\t\t45°", "Winkel bei A:\t\t45°"},
          {"Höhe auf die Seite a:\t10^(-9)", "Höhe auf die Seite a:\t1", "Höhe auf die Seite a:\t1000000000000"},
          {"Höhe auf die Seite b:\t1,41*10^(-9)", "Höhe auf die Seite b:\t1,41",
           "Höhe auf die Seite b:\t1414213562373,09"},
          {"Flächeninhalt:\t\t2*10^(-18)", "Flächeninhalt:\t\t2", "Flächeninhalt:\t\t2*10^24"},
          // 4 + 2 sqrt(2)
          {"Umfang:\t\t\t6,82*10^(-9)", "Umfang:\t\t\t6,82", "Umfang:\t\t\t6828427124746,19"},
          {"Der Umfang 6,82*10^(-9) ist die Summe aller Seitenlängen (s.o.)",
           "Der Umfang 6,82 ist die Summe aller Seitenlängen (s.o.)",
           "Der Umfang 6828427124746,19 ist die Summe aller Seitenlängen (s.o.)"},
          {"Seite durch A und B:\t\ty=0", "Seite durch A und B:\t\ty=0", "Seite durch A und B:\t\ty=0"},
          // y = x - 2 read "y=x" at 10^(-9)
          {"Seite durch B und C:\t\ty=x-2*10^(-9)", "Seite durch B und C:\t\ty=x-2",
           "Seite durch B und C:\t\ty=x-2000000000000"},
          {"Diagonale durch A und C:\ty=0,33x", "Diagonale durch A und C:\ty=0,33x",
           "Diagonale durch A und C:\ty=0,33x"},
          {"Mittelparallele zu a und c:\ty=5*10^(-10)", "Mittelparallele zu a und c:\ty=0,5",
           "Mittelparallele zu a und c:\ty=500000000000"},
          {"Mittelparallele zu d und b:\ty=x-10^(-9)", "Mittelparallele zu d und b:\ty=x-1",
           "Mittelparallele zu d und b:\ty=x-1000000000000"}}},
        // sqrt(5) cut to 2,23, not rounded to 2,24
        {"Rechteck",
         B::berechneParallelogrammR2,
         {"0", "0", "4", "0", "4", "2"},
         {{"Umkreismittelpunkt:\t\t(2*10^(-9);10^(-9))", "Umkreismittelpunkt:\t\t(2;1)",
           "Umkreismittelpunkt:\t\t(2000000000000;1000000000000)"},
          {"Umkreisradius:\t\t2,23*10^(-9)", "Umkreisradius:\t\t2,23", "Umkreisradius:\t\t2236067977499,78"},
          {"Der Radius des Umkreises ist die halbe Diagonallänge: 2,23*10^(-9)",
           "Der Radius des Umkreises ist die halbe Diagonallänge: 2,23",
           "Der Radius des Umkreises ist die halbe Diagonallänge: 2236067977499,78"},
          {"Flächeninhalt:\t\t8*10^(-18)", "Flächeninhalt:\t\t8", "Flächeninhalt:\t\t8*10^24"}}},
        {"Quadrat",
         B::berechneParallelogrammR2,
         {"0", "0", "2", "0", "2", "2"},
         {{"Umkreisradius:\t\t1,41*10^(-9)", "Umkreisradius:\t\t1,41", "Umkreisradius:\t\t1414213562373,09"},
          {"Inkreismittelpunkt:\t\t(10^(-9);10^(-9))", "Inkreismittelpunkt:\t\t(1;1)",
           "Inkreismittelpunkt:\t\t(1000000000000;1000000000000)"},
          {"Inkreisradius:\t\t10^(-9)", "Inkreisradius:\t\t1", "Inkreisradius:\t\t1000000000000"}}},
        // A(0;0), B(5;0), C(8;4), D(3;4): diagonals sqrt(80) and sqrt(20)
        {"Raute",
         B::berechneParallelogrammR2,
         {"0", "0", "5", "0", "8", "4"},
         {{"Länge der Diagonale AC:\t8,94*10^(-9)", "Länge der Diagonale AC:\t8,94",
           "Länge der Diagonale AC:\t8944271909999,15"},
          {"Länge der Diagonale BD:\t4,47*10^(-9)", "Länge der Diagonale BD:\t4,47",
           "Länge der Diagonale BD:\t4472135954999,57"},
          {"Inkreismittelpunkt:\t\t(4*10^(-9);2*10^(-9))", "Inkreismittelpunkt:\t\t(4;2)",
           "Inkreismittelpunkt:\t\t(4000000000000;2000000000000)"},
          {"Inkreisradius:\t\t2*10^(-9)", "Inkreisradius:\t\t2", "Inkreisradius:\t\t2000000000000"},
          {"Flächeninhalt:\t\t2*10^(-17)", "Flächeninhalt:\t\t20", "Flächeninhalt:\t\t2*10^25"}}},
        // incircle: centre (sqrt(5) - 1; 0), radius (sqrt(5) - 1)/sqrt(2)
        {"Drachen",
         B::berechneDrachenR2,
         {"0", "0", "1", "1", "4", "0"},
         {{"Ergebnisse für den Drachen mit A=(0; 0), B=(10^(-9); 10^(-9)), C=(4*10^(-9); 0), D=(10^(-9); -10^(-9))",
           "Ergebnisse für den Drachen mit A=(0; 0), B=(1; 1), C=(4; 0), D=(1; -1)",
           "Ergebnisse für den Drachen mit A=(0; 0), B=(1000000000000; 1000000000000), C=(4000000000000; 0), "
           "D=(1000000000000; -1000000000000)"},
          {"Länge der Seiten a und d:\t1,41*10^(-9)", "Länge der Seiten a und d:\t1,41",
           "Länge der Seiten a und d:\t1414213562373,09"},
          {"Länge der Seite b und c:\t3,16*10^(-9)", "Länge der Seite b und c:\t3,16",
           "Länge der Seite b und c:\t3162277660168,37"},
          {"Länge der Diagonale AC=e:\t4*10^(-9)", "Länge der Diagonale AC=e:\t4",
           "Länge der Diagonale AC=e:\t4000000000000"},
          {"Inkreismittelpunkt:\t\t(1,23*10^(-9);0)", "Inkreismittelpunkt:\t\t(1,23;0)",
           "Inkreismittelpunkt:\t\t(1236067977499,78;0)"},
          {"Inkreisradius:\t\t8,74*10^(-10)", "Inkreisradius:\t\t0,87", "Inkreisradius:\t\t874032048897,64"},
          {"Flächeninhalt:\t\t4*10^(-18)", "Flächeninhalt:\t\t4", "Flächeninhalt:\t\t4*10^24"}}},
    };
    for (const auto& f : faelle)
        for (std::size_t i = 0; i < 3; ++i) {
            // Names figure and scale together, as the same figure runs three times and the scale
            // alone would leave open which of the five figures failed.
            SCOPED_TRACE(std::string(f.name) + " " + skalen[i]);
            waehlen(f.aufgabe);
            skaliertEingeben(tab, f.ecken, skalen[i]);
            recorder.meldungen.clear();
            berechne();
            EXPECT_TRUE(recorder.meldungen.empty());
            // Memo lines and worked steps go into one list, so a wanted line counts as found
            // wherever it stands. This cannot tell whether a line that belongs in the memo turned
            // up among the steps instead.
            std::vector<std::string> texte = memoZeilen(tab.MemoR2VielecksWerte);
            for (const std::string& z : schritte(geo.geoListe))
                texte.push_back(z);
            std::vector<std::string> soll;
            for (const auto& z : f.zeilen)
                soll.push_back(z[i]);
            EXPECT_EQ(fehlend(texte, soll), std::vector<std::string>{});
        }
}

// The heading states two decimals; where a report shows a value with its
// significant digits instead (every value at 10^(-9), a tiny angle or line
// of a figure at 1), a second heading line says so, directly below it. At
// 1 and 10^12 ordinary figures keep their heading as it was.
TEST_F(R2TabTest, ReportHeadingNamesTheDigitsOfSmallValues)
{
    const std::string hinweis = "Werte, die dabei 0 ergäben, mit 3 gültigen Ziffern";
    // A row for each figure. The note depends on the shown values and not on the scale alone, so
    // it is expected separately for each scale.
    const struct {
        const char* name;
        B aufgabe;
        std::initializer_list<const char*> ecken;
        // The heading differs between the tasks: the triangle report is rounded, the other two are
        // cut. It has to match a memo line in full, since the test uses its position to find the
        // note.
        const char* kopf;
        // The thin triangle needs the note at each scale because an angle does not grow with the
        // figure: arctan(10^(-5)) stays at 0.000573°, which two decimals would show as 0. The
        // ordinary figures need it at 10^(-9) alone, where their lengths would vanish.
        std::array<bool, 3> mitHinweis;  // at 10^(-9), 1, 10^12
        // Checked at the scale 1 alone, since the texts change with the scale. An empty list means
        // that the heading and the note are all that is tested for the figure.
        std::vector<std::string> zeilenBei1;
    } faelle[] = {
        {"Dreieck", B::berechneDreieckR2, {"1", "1", "5", "1", "1", "4"},
         "Alle Zahlangaben auf 2 Nachkommastellen gerundet", {true, false, false}, {}},
        {"Parallelogramm", B::berechneParallelogrammR2, {"0", "0", "2", "0", "3", "1"},
         "Alle Zahlangaben auf 2 Nachkommastellen abgeschnitten", {true, false, false}, {}},
        {"Drachen", B::berechneDrachenR2, {"0", "0", "1", "1", "4", "0"},
         "Alle Zahlangaben auf 2 Nachkommastellen abgeschnitten", {true, false, false}, {}},
        // beta = arctan(10^(-5)) read "0°"; the incentre lies at 0,004999975
        {"dünnes Dreieck", B::berechneDreieckR2, {"0", "0", "1000", "0", "0", "0,01"},
         "Alle Zahlangaben auf 2 Nachkommastellen gerundet", {true, true, true},
         {"Winkel bei B:\t\t0,000573°", "Inkreismittelpunkt:\t\t(0,005; 0,005)"}},
        // only the height through B (x = 10^(-16), x = 0,0001 at 10^12)
        // shows digits at 1
        {"Höhe neben der Achse", B::berechneDreieckR2, {"0", "0", "10^(-16)", "1", "1", "0"},
         "Alle Zahlangaben auf 2 Nachkommastellen gerundet", {true, true, true},
         {"Höhe mit Eckpunkt B:\t\tx=10^(-16)"}},
    };
    const char* skalen[] = {"10^(-9)", "1", "10^12"};
    for (const auto& f : faelle)
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(f.name) + " " + skalen[i]);
            waehlen(f.aufgabe);
            skaliertEingeben(tab, f.ecken, skalen[i]);
            recorder.meldungen.clear();
            berechne();
            EXPECT_TRUE(recorder.meldungen.empty());
            const std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
            // Searches for the heading instead of using a fixed index, because the kite and
            // parallelogram reports put a line deriving D in front of it.
            const auto kopf = std::find(memo.begin(), memo.end(), f.kopf);
            ASSERT_NE(kopf, memo.end());
            // Both assertions have to stand before the next line is read: they stop the test if
            // the heading is missing or is the last line, where kopf + 1 may not be dereferenced.
            ASSERT_NE(kopf + 1, memo.end());
            // Without the note the line after the heading must be empty, so any other text slipped
            // in between fails as well.
            EXPECT_EQ(*(kopf + 1), f.mitHinweis[i] ? hinweis : std::string());
            // The count rules out a second note further down, and also a note that turns up
            // elsewhere when none is expected.
            EXPECT_EQ(std::count(memo.begin(), memo.end(), hinweis), f.mitHinweis[i] ? 1 : 0);
            if (i == 1) {
                EXPECT_EQ(fehlend(memo, f.zeilenBei1), std::vector<std::string>{});
            }
        }
}

// Three refusals in a row: a parallelogram without area, a kite whose A and C coincide by their
// coordinates, and one where they coincide because both vectors are equal.
TEST_F(R2TabTest, QuadrilateralReportsRefuseWhatIsNoParallelogramOrKite)
{
    waehlen(B::berechneParallelogrammR2);
    eckenEingeben(tab, {"0", "0", "1", "0", "2", "0"});
    berechne();
    EXPECT_EQ(recorder.meldungen.size(), 1U);
    // D is derived as A + C - B = (0 + 2 - 1; 0) = (1; 0) before the figure is refused, so this
    // line stays in the memo and nothing of the report may follow it.
    EXPECT_EQ(memoZeilen(tab.MemoR2VielecksWerte),
              std::vector<std::string>{"D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=(1; 0)"});
    EXPECT_TRUE(methoden.zeichnenMoeglich);

    waehlen(B::berechneDrachenR2);
    eckenEingeben(tab, {"1", "1", "2", "0", "1", "1"});
    // The refused parallelogram left a message behind. Without this step the exact comparison
    // below would see two.
    recorder.meldungen.clear();
    berechne();
    // Compares the whole list, so the right wording together with a second message would fail too.
    // With A = C there is no line AC at which B could be mirrored.
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"Die Angaben legen keinen Drachen fest, da A und C nicht verschieden sind."});
    // Unlike the flat parallelogram above, which still has three different corners, this input
    // leaves the drawing flag off.
    EXPECT_FALSE(methoden.zeichnenMoeglich);

    // B(0;0) with the vector (1;2) twice puts A and C on the same point. The cause is the one from
    // before, but the message has to name the vectors, as they are what was typed. The kite task
    // is still selected.
    spannvektorenEingeben(tab, {"0", "0", "1", "2", "1", "2"});
    recorder.meldungen.clear();
    berechne();
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{
                  "Die Angaben legen keinen Drachen fest, da die Spannvektoren nicht verschieden sind."});
}

// For a kite the typed corner is B and the vectors lead to A and C, unlike the triangle, whose
// vectors start at A. The sums are (1 - 1; 1 - 1) and (1 + 3; 1 - 1), and mirroring B at the
// x-axis then gives D(1; -1).
TEST_F(R2TabTest, KiteBySpanningVectorsFromB)
{
    // B(1;1), BA = (-1;-1), BC = (3;-1): the convex kite A(0;0), C(4;0).
    waehlen(B::berechneDrachenR2);
    spannvektorenEingeben(tab, {"1", "1", "-1", "-1", "3", "-1"});
    berechne();
    const std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
    // Guards the range below: begin() + 3 would lie beyond the end of a shorter memo.
    ASSERT_GE(memo.size(), 3U);
    EXPECT_EQ((std::vector<std::string>(memo.begin(), memo.begin() + 3)),
              (std::vector<std::string>{"A ergibt sich als Summe von Ortsvektor B und Spannvektor 1: A=(0; 0)",
                                        "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=(4; 0)",
                                        "D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=(1; -1)"}));
    // This is the convex kite of the report table, so the way it was typed must not change the
    // finding that it has an incircle.
    EXPECT_TRUE(methoden.inkreisVorhanden);
}

} // namespace

}  // namespace test_r2FigurenTest
