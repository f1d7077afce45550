// The verdicts of the plane-geometry tab on typed decimals: lines in every
// input form, segments, a point against a segment, ray and line, and
// circles, near the origin and far out, decided on the typed values.

#include "tests/plane/ui/r2TabFixture.h"

#include <algorithm>
#include <functional>

namespace test_r2ExaktTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// Line n through (x; y) with slope m.
void punktSteigung(TR2Tab& t, int n, const char* x, const char* y, const char* m)
{
    wahl(t.gerade[n - 1].punktSteigung);
    // Each grid entry is column, row, text: x goes to column 1 and y to column 2 of row 1, the row
    // of the line's first point.
    setzen(t.gerade[n - 1].punkteGrid, {{1, 1, x}, {2, 1, y}});
    // steigungAbschnitt writes to this same slope field. What tells the two forms apart is the
    // choice made through wahl and the value that goes with the slope.
    t.gerade[n - 1].steigung->setText(QString::fromUtf8(m));
}

// Line n with slope m and y-intercept c.
void steigungAbschnitt(TR2Tab& t, int n, const char* m, const char* c)
{
    // With m = 0,3 and c = 0,1 this is y = 0.3x + 0.1. At x = 0.2 it has the height 0.06 + 0.1 =
    // 0.16, which is why the table expects it to be identical with the line punktSteigung types
    // through (0,2; 0,16).
    wahl(t.gerade[n - 1].abschnitt);
    t.gerade[n - 1].steigung->setText(QString::fromUtf8(m));
    t.gerade[n - 1].abschnittEdit->setText(QString::fromUtf8(c));
}

// One row of the verdict table. The test runs aufgabe on whatever eingabe types and then looks for
// each of saetze in the memo. A new case needs no more than a new row. The name reaches the
// failure output through SCOPED_TRACE, so it has to tell the rows apart.
struct TFall {
    const char* name;
    B aufgabe;
    // Values are handed over as text with a decimal comma, so no case is rounded to a binary
    // number before it reaches the input fields.
    std::function<void(TR2Tab&)> eingabe;
    // Sentences the result memo must hold (as the end or the start of a line).
    std::vector<std::string> saetze;
};

// The three verdicts have no closing punctuation because a memo line may go on after them: the
// test accepts a line that starts with the sentence. None of them is the beginning of another, so
// one verdict cannot be taken for another.
const char* const identisch = "Die Geraden sind identisch";
const char* const parallel = "Die Geraden sind echt parallel";
const char* const schneiden = "Die Geraden schneiden sich";

// The table is a local static: it is built at the first call and lives until the program ends, so
// the returned reference stays valid and nothing depends on the order in which globals are
// initialised.
const std::vector<TFall>& faelle()
{
    // Many cases come in pairs that differ in one digit. Multiplying 3x - y = 0.6 by 0.1 gives
    // 0.3x - 0.1y = 0.06, the same line, while 0.05 on the right gives a parallel. Values such as
    // 0.1 and 0.3 have no exact binary form, so a comparison of rounded numbers without a
    // tolerance could tip to the wrong verdict.
    static const std::vector<TFall> f = {
        // ---- two lines, y = 3x - 0,6 and its parallels, in every form ----
        {"Punkte, identisch", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { zweiPunkte(t, 1, "0", "-0,6", "0,1", "-0,3"); zweiPunkte(t, 2, "0,2", "0", "0,5", "0,9"); },
         {identisch}},
        {"Punkte, parallel", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { zweiPunkte(t, 1, "0", "-0,6", "0,1", "-0,3"); zweiPunkte(t, 2, "0,2", "0,1", "0,5", "1"); },
         {parallel}},
        {"Koordinaten, identisch", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "3", "-1", "0,6"); koordinaten(t, 2, "0,3", "-0,1", "0,06"); },
         {identisch}},
        {"Koordinaten, parallel", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "3", "-1", "0,6"); koordinaten(t, 2, "0,3", "-0,1", "0,05"); },
         {parallel}},
        {"Vektoren, identisch", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "-0,6", "0,1", "0,3"); parameter(t, 2, "0,2", "0", "0,3", "0,9"); },
         {identisch}},
        {"Punkt und Steigung gegen Steigung und Abschnitt", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { punktSteigung(t, 1, "0,2", "0,16", "0,3"); steigungAbschnitt(t, 2, "0,3", "0,1"); },
         {identisch}},
        {"Punkt und Steigung gegen Steigung und Abschnitt, parallel", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { punktSteigung(t, 1, "0,2", "0,16", "0,3"); steigungAbschnitt(t, 2, "0,3", "0,2"); },
         {parallel}},
        {"Koordinaten gegen Punkte", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "3", "-1", "0,6"); zweiPunkte(t, 2, "0,2", "0", "0,5", "0,9"); },
         {identisch}},
        {"weit draußen, identisch", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             zweiPunkte(t, 1, "12345,6", "2345,6", "12345,8", "2346");
             zweiPunkte(t, 2, "12345,7", "2345,8", "12345,9", "2346,2");
         },
         {identisch}},
        {"weit draußen, parallel", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             zweiPunkte(t, 1, "12345,6", "2345,6", "12345,8", "2346");
             zweiPunkte(t, 2, "12345,7", "2345,9", "12345,9", "2346,3");
         },
         {parallel}},
        {"weit draußen, schneiden", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             // The lines are y = x and x + y = 2000000.4, which cross at (1000000.2; 1000000.2).
             zweiPunkte(t, 1, "1000000,1", "1000000,1", "1000000,3", "1000000,3");
             zweiPunkte(t, 2, "1000000,1", "1000000,3", "1000000,3", "1000000,1");
         },
         {schneiden}},

        // ---- lines typed by slope, far out: exact like the other forms ----
        {"Punkt und Steigung gegen zwei Punkte, weit draußen", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             punktSteigung(t, 1, "999999,35", "-999999,94", "0,75");
             zweiPunkte(t, 2, "999999,35", "-999999,93", "999999,75", "-999999,63");
         },
         {parallel}},
        {"Steigung und Abschnitt mit 17 Stellen, Punkt darauf", B::berechnePunktGeradeR2,
         [](TR2Tab& t) {
             // The point fits to the last digit: 3.65 * 1235.59789012345 = 4509.9322989505925, and
             // 3521.3379778518275 minus that is -988.594321098765. Changing a single digit of any
             // of these numbers takes the point off the line.
             steigungAbschnitt(t, 1, "-3,65", "3521,3379778518275");
             punkte(t, {"1235,59789012345", "-988,594321098765"});
         },
         {"Der Punkt liegt auf der Geraden"}},

        // ---- two segments ----
        {"Strecken hintereinander", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"0,1", "0,2", "0,4", "0,8", "0,5", "1", "0,7", "1,4"}); },
         {"Die Strecken liegen auf derselben Geraden und haben keinen Punkt gemeinsam"}},
        {"Strecken ineinander", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"0,3", "0,1", "0,9", "0,4", "0,5", "0,2", "0,7", "0,3"}); },
         {"Die Strecken liegen ineinander"}},
        {"Strecken ineinander, negativ", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"-0,4", "-0,2", "-1,3", "-0,5", "-0,7", "-0,3", "-1", "-0,4"}); },
         {"Die Strecken liegen ineinander"}},
        {"Strecken um 3*10^(-9) verschoben", B::berechneZweiStreckenR2,
         [](TR2Tab& t) {
             // The second segment is the first one moved by -3*10^(-9) in both coordinates. Both
             // have the direction (-0.09; 0.09), but x + y is -0.44 on the first and -0.440000006
             // on the second, so they lie on different parallels.
             punkte(t, {"-0,84", "0,4", "-0,93", "0,49", "-0,840000003", "0,399999997", "-0,930000003", "0,489999997"});
         },
         {"Die Strecken P1P2 und P3P4 sind echt parallel."}},
        {"Strecken kreuzen sich weit draußen", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"10000,1", "10000,1", "10000,5", "10000,5", "10000,1", "10000,5", "10000,5", "10000,1"}); },
         {"Die Strecken P1P2 und P3P4 liegen auf verschiedenen Geraden und schneiden sich in einem Punkt."}},

        // ---- a point against a segment, ray and line far out ----
        {"Mitte der Strecke", B::berechnePunktStreckeR2,
         [](TR2Tab& t) { punkte(t, {"12345,7", "2345,8", "12345,6", "2345,6", "12345,8", "2346"}); },
         {"Der Punkt P1=(12345,7; 2345,8) liegt auf der Strecke P2P3.", "Der Abstand beträgt 0"}},
        {"auf der Geraden", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { zweiPunkte(t, 1, "12345,6", "2345,6", "12345,8", "2346"); punkte(t, {"12345,7", "2345,8"}); },
         {"Der Punkt liegt auf der Geraden"}},
        // 22 significant digits: P misses the line y = x + 0,3 by 10^(-12)
        // vertically, below what an 80-bit number holds at 10^9.
        {"22 Stellen, neben der Geraden", B::berechnePunktGeradeR2,
         [](TR2Tab& t) {
             // At x = 1000000000.5 the line has the height 1000000000.8, and the point lies
             // 10^(-12) above it. The origin lies below y = x + 0.3, hence the verdict that the
             // two are in different half planes.
             zweiPunkte(t, 1, "1000000000", "1000000000,3", "1000000001", "1000000001,3");
             punkte(t, {"1000000000,5", "1000000000,800000000001"});
         },
         {"Der Punkt liegt nicht in derselben Halbebene wie der Ursprung"}},
        {"22 Stellen, auf der Geraden", B::berechnePunktGeradeR2,
         [](TR2Tab& t) {
             // The same line as in the case before, with the last digit of the point's height
             // taken away: now it has to count as lying on the line.
             zweiPunkte(t, 1, "1000000000", "1000000000,3", "1000000001", "1000000001,3");
             punkte(t, {"1000000000,5", "1000000000,8"});
         },
         {"Der Punkt liegt auf der Geraden"}},
        // a root far below the other coordinate is a coordinate of its own
        {"Wurzel mal 10^(-17) neben der y-Achse", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "0", "1"); punkte(t, {"sqrt(2)*10^(-17)", "5"}); },
         {"Die Gerade läuft durch den Ursprung. Der Punkt liegt nicht auf der Geraden."}},
        {"10^(-17) neben der y-Achse", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "0", "1"); punkte(t, {"1E-17", "5"}); },
         {"Die Gerade läuft durch den Ursprung. Der Punkt liegt nicht auf der Geraden."}},
        {"auf der Halbgeraden", B::berechnePunktHalbGeradeR2,
         [](TR2Tab& t) { zweiPunkte(t, 1, "12345,6", "2345,6", "12345,8", "2346"); punkte(t, {"12345,7", "2345,8"}); },
         {"Der Punkt liegt auf der Halbgeraden", "Der Abstand beträgt 0"}},

        // the foot of the perpendicular lies on the ray: the distance is that
        // from the line, 11,75 * 10^(-12) / 0,4
        {"Abstand von einer fast senkrechten Halbgeraden", B::berechnePunktHalbGeradeR2,
         [](TR2Tab& t) {
             // The ray runs in the direction (-10^(-12); 0.4) and the point lies 11.75 above its
             // start. The distance is 10^(-12) * 11.75 / 0.4 = 2.9375*10^(-11). The expected
             // sentence ends at 2,93 because the start of a line is enough for a match.
             zweiPunkte(t, 1, "1,5", "1,5", "1,499999999999", "1,9");
             punkte(t, {"1,5", "13,25"});
         },
         {"Der Punkt liegt nicht auf der Halbgeraden", "Der Abstand beträgt 2,93"}},

        // ---- circles ----
        {"Punkt auf dem Kreis", B::berechnePunktKreisR2,
         [](TR2Tab& t) { punkte(t, {"0,4", "0,6"}); kreisEingeben(t, 1, "0,1", "0,2", "0,5"); },
         {"(0,4; 0,6) liegt auf dem Kreis."}},
        {"Punkt knapp außerhalb eines winzigen Kreises", B::berechnePunktKreisR2,
         [](TR2Tab& t) { punkte(t, {"0,0000018", "0,00000240000024"}); kreisEingeben(t, 1, "0", "0", "0,000003"); },
         {" liegt im Äußeren des Kreises."}},
        // a root radius far out: the differences of the coordinates carry the
        // rounding of 10^9, not of 10^18
        {"Punkt knapp außerhalb eines Kreises mit Wurzelradius bei 10^9", B::berechnePunktKreisR2,
         [](TR2Tab& t) {
             // The differences to the centre are 1 and 1.1, and 1 + 1.21 = 2.21 exceeds the
             // squared radius 2. Squaring the coordinates themselves would bring in numbers near
             // 10^18, beside which such a difference is lost to rounding.
             punkte(t, {"1000000001", "1000000001,1"});
             kreisEingeben(t, 1, "1000000000", "1000000000", "sqrt(2)");
         },
         {" liegt im Äußeren des Kreises."}},
        {"Punkt auf einem Kreis mit Wurzelradius bei 10^9", B::berechnePunktKreisR2,
         [](TR2Tab& t) {
             // The counterpart of the case before: both differences are 1, so the squared distance
             // 2 equals the squared radius, although the radius is typed as a root.
             punkte(t, {"1000000001", "1000000001"});
             kreisEingeben(t, 1, "1000000000", "1000000000", "sqrt(2)");
         },
         {" liegt auf dem Kreis."}},
        {"Kreise berühren sich außen", B::berechneZweiKreiseR2,
         [](TR2Tab& t) { kreisEingeben(t, 1, "0,1", "0,1", "0,3"); kreisEingeben(t, 2, "0,4", "0,5", "0,2"); },
         {"Die Kreise berühren sich außen"}},
        {"Kreise berühren sich innen, weit draußen", B::berechneZweiKreiseR2,
         [](TR2Tab& t) {
             // The centres differ by (0.3; 0.4), so they are 0.5 apart, which equals 0.7 - 0.2:
             // the small circle touches the large one from within.
             kreisEingeben(t, 1, "100000,1", "100000,1", "0,7");
             kreisEingeben(t, 2, "100000,4", "100000,5", "0,2");
         },
         {"Die Kreise berühren sich innen"}},
        // ---- segments and rays against circles and ellipses, decided on the
        //      exact polynomial of the curve along them ----
        {"Strecke knapp neben der Ellipse", B::berechneStreckeEllipseR2,
         [](TR2Tab& t) {
             // The ellipse reaches furthest right at (0.6; 0.200000000001). The segment starts at
             // the same x but 10^(-12) lower, just beside that vertex, and runs to the right, so
             // it has no point in common with the ellipse.
             ellipseEingeben(t, "0,1", "0,200000000001", "0,5", "0,3");
             punkte(t, {"0,6", "0,2", "1", "0,2"});
         },
         {"Die Strecke liegt außerhalb der Ellipse"}},
        {"Strecke 10^(-7) außerhalb des Kreises, vom Kreis weg", B::berechneStreckeKreisR2,
         [](TR2Tab& t) {
             // The line carrying the segment cuts the circle at x = 999999 and x = 1000001, both
             // behind the start of the segment. Testing the carrying line alone would therefore
             // give the wrong answer.
             kreisEingeben(t, 1, "1000000", "1000000", "1");
             punkte(t, {"1000001,0000001", "1000000", "1000003", "1000000"});
         },
         {"Die Strecke liegt außerhalb des Kreises"}},
        {"Strecke 10^(-12) außerhalb des Kreises, durch den Kreis", B::berechneStreckeKreisR2,
         [](TR2Tab& t) {
             // The start again lies a hair outside, but this segment runs left to x = 999998 and
             // so passes both crossings, 1000001 and 999999.
             kreisEingeben(t, 1, "1000000", "1000000", "1");
             punkte(t, {"1000001,000000000001", "1000000", "999998", "1000000"});
         },
         {"Es existieren zwei Schnittpunkte"}},
        {"Strecke endet 10^(-12) vor dem Kreis", B::berechneStreckeKreisR2,
         [](TR2Tab& t) {
             // Here the end is the critical point: the segment comes from the right and stops
             // 10^(-12) before x = 1000001.
             kreisEingeben(t, 1, "1000000", "1000000", "1");
             punkte(t, {"1000003", "1000000", "1000001,000000000001", "1000000"});
         },
         {"Die Strecke liegt außerhalb des Kreises"}},
        {"Halbgerade vom Mittelpunkt aus", B::berechneHalbGeradeKreisR2,
         [](TR2Tab& t) {
             // The second point is (0.3; 0.4) away from the centre, exactly one radius of 0.5, so
             // it is itself the single intersection. The other crossing of the carrying line lies
             // behind the start.
             zweiPunkte(t, 1, "1000000,1", "1000000,2", "1000000,4", "1000000,6");
             kreisEingeben(t, 2, "1000000,1", "1000000,2", "0,5");
         },
         {"Kreis und Halbgerade schneiden sich einmal"}},
        {"Halbgerade 10^(-12) außerhalb, vom Kreis weg", B::berechneHalbGeradeKreisR2,
         [](TR2Tab& t) {
             // The ray leads away from the circle, so both crossings of its carrying line lie
             // behind the start, the nearer one by just 10^(-12).
             zweiPunkte(t, 1, "1000001,000000000001", "1000000", "1000002", "1000000");
             kreisEingeben(t, 2, "1000000", "1000000", "1");
         },
         {"Kreis und Halbgerade schneiden und berühren sich nicht"}},
        {"Halbgerade 10^(-12) außerhalb, zum Kreis hin", B::berechneHalbGeradeKreisR2,
         [](TR2Tab& t) {
             // The start is the same as in the case before, but the second point lies to the left.
             // A ray has no end, so it passes both crossings even though the second typed point
             // lies inside the circle.
             zweiPunkte(t, 1, "1000001,000000000001", "1000000", "1000000,5", "1000000");
             kreisEingeben(t, 2, "1000000", "1000000", "1");
         },
         {"Kreis und Halbgerade schneiden sich in zwei Punkten"}},
        {"Halbgerade beginnt auf dem Kreis, vom Kreis weg", B::berechneHalbGeradeKreisR2,
         [](TR2Tab& t) {
             // The start lies on the circle and counts as an intersection. The ray rises by
             // 10^(-7) for each unit to the right and leaves the circle at once, so no second
             // point follows.
             zweiPunkte(t, 1, "1000001", "1000000", "1000002", "1000000,0000001");
             kreisEingeben(t, 2, "1000000", "1000000", "1");
         },
         {"Kreis und Halbgerade schneiden sich einmal"}},
        // (the line tasks read the circle of the second circle input)
        {"Gerade berührt den Kreis", B::berechneGeradeKreisR2,
         [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "0,3"); kreisEingeben(t, 2, "0,1", "0,1", "0,2"); },
         {"Kreis und Gerade berühren sich"}},
        {"Gerade berührt den Kreis weit draußen", B::berechneGeradeKreisR2,
         [](TR2Tab& t) {
             // The line y = 10000.5 is horizontal and the centre lies at the height 10000.3, so
             // the distance equals the radius 0.2.
             zweiPunkte(t, 1, "10000,1", "10000,5", "10000,7", "10000,5");
             kreisEingeben(t, 2, "10000,4", "10000,3", "0,2");
         },
         {"Kreis und Gerade berühren sich"}},
    };
    return f;
}

TEST_F(R2TabTest, VerdictsOnTypedDecimalsAreExact)
{
    for (const TFall& f : faelle()) {
        SCOPED_TRACE(f.name);
        rechnen(f.aufgabe, f.eingabe);
        EXPECT_TRUE(recorder.meldungen.empty());
        // The memo is read after the calculation and searched once for each sentence. Neither the
        // order of the sentences nor further memo lines matter, so a report may grow without
        // breaking a case.
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        for (const std::string& satz : f.saetze)
            EXPECT_TRUE(std::any_of(memo.begin(), memo.end(),
                                    [&](const std::string& z) { return z.ends_with(satz) || z.starts_with(satz); }))
                << "missing: " << satz << "\nmemo:\n" << ::testing::PrintToString(memo);
    }
}

// A component far below the others is a component of its own, typed as a
// root or as a decimal, at 10^(-9), 1 and 10^12: the point
// (sqrt(2)*10^(-16) ... 10^(-25); 5) lies beside the line along the y-axis
// (its distance is that component), and the line
// sqrt(2)*10^(-16) ... 10^(-25)*x + y = 1 is no parallel of the x-axis but
// meets it at the reciprocal of its coefficient (and alike for the
// coefficient of y).
TEST_F(R2TabTest, TinyComponentsBesideTheOthersAtEveryScale)
{
    // Searches anywhere in a line, unlike the start-or-end match of the table test, because
    // fragments such as ") und (1;0)" stand in the middle. The memo is read afresh at each call,
    // so the answer refers to the latest calculation.
    const auto memoHat = [this](const std::string& satz) {
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        return std::any_of(memo.begin(), memo.end(),
                           [&](const std::string& z) { return z.find(satz) != std::string::npos; });
    };
    // The number after vorne in the memo line that holds it, up to ende.
    const auto zahlNach = [this](const std::string& vorne, char ende) {
        for (const std::string& z : memoZeilen(tab.MemoR2Ergebnis))
            if (const auto i = z.find(vorne); i != std::string::npos) {
                const std::string rest = z.substr(i + vorne.size());
                // "m*10^e" or "10^e" (a positive power of ten has no brackets)
                std::string t = rest.substr(0, rest.find(ende));
                // Brings a bare power into the bracketed notation before zahlGelesen reads it:
                // "10^16" becomes "10^(16)" and "7*10^15" becomes "7*10^(15)". A text that already
                // has the bracket, or no power of ten at all, stays as it is.
                if (const auto p = t.find("10^"); p != std::string::npos && t.find("10^(") == std::string::npos)
                    t = t.substr(0, p) + "10^(" + t.substr(p + 3) + ")";
                return zahlGelesen(t);
            }
        // Not a number fails each EXPECT_NEAR it gets into, so a missing memo line shows up as a
        // failure and not as a plausible value.
        return std::nanl("");
    };
    // Runs 3 scales times 4 exponents times 2 factors, 24 combinations. The first element of each
    // list of pairs spells out std::pair so that the element type can be deduced; the bare braces
    // after it rely on that.
    for (const char* skala : {"10^(-9)", "1", "10^12"})
        for (const auto& [klein, exponent] :
             {std::pair{"10^(-16)", -16}, {"10^(-17)", -17}, {"10^(-21)", -21}, {"10^(-25)", -25}})
            for (const auto& [wurzel, faktor] : {std::pair{"sqrt(2)", std::sqrt(2.0L)}, {"1", 1.0L}}) {
                const std::string winzig = std::string(wurzel) + "*" + klein;
                const std::string x = winzig + "*" + skala;
                const std::string y = std::string("5*") + skala;
                // The size of the component relative to the figure, without the scale. Lengths
                // have to be compared with wert * s, while ratios and intercepts from which the
                // scale cancels are compared with wert alone.
                const long double wert = faktor * std::pow(10.0L, exponent);
                // The scale as a number, to match the text in skala. The texts are wrapped in
                // std::string because == on two char pointers would compare addresses.
                const long double s = std::string(skala) == "1" ? 1 : std::string(skala) == "10^12" ? 1e12L : 1e-9L;
                SCOPED_TRACE(x);

                rechnen(B::berechnePunktGeradeR2, [&](TR2Tab& t) {
                    parameter(t, 1, "0", "0", "0", skala);
                    punkte(t, {x.c_str(), y.c_str()});
                });
                EXPECT_TRUE(recorder.meldungen.empty());
                EXPECT_TRUE(memoHat("Die Gerade läuft durch den Ursprung. Der Punkt liegt nicht auf der Geraden."))
                    << ::testing::PrintToString(memoZeilen(tab.MemoR2Ergebnis));
                // The distance from the y-axis is the x coordinate, wert * s. The tolerance of
                // 0.005 leaves room for a cell with few digits: 1,41 instead of 1.41421 is off by
                // about 0.003.
                EXPECT_NEAR(static_cast<double>(zahlGelesen(wertZelle(0)) / (wert * s)), 1, 0.005);
                // The counter-check: with an x of exactly 0 the same height must lie on the line,
                // so a program that declared each point to be beside it would fail here.
                rechnen(B::berechnePunktGeradeR2, [&](TR2Tab& t) {
                    parameter(t, 1, "0", "0", "0", skala);
                    punkte(t, {"0", y.c_str()});
                });
                EXPECT_TRUE(memoHat("Der Punkt liegt auf der Geraden"));

                // Dividing x*X + skala*Y = skala by skala leaves wert*X + Y = 1, with the
                // intercepts (0; 1) and (1/wert; 0). That is why the number read, times wert, must
                // be 1 at each scale.
                rechnen(B::geradeAngebenR2, [&](TR2Tab& t) { koordinaten(t, 1, x.c_str(), skala, skala); });
                EXPECT_TRUE(recorder.meldungen.empty());
                EXPECT_TRUE(memoHat("Die Gerade verläuft nicht durch den Ursprung"));
                EXPECT_NEAR(static_cast<double>(zahlNach("und hat die Achsenschnittpunkte (0;1) und (", ';') * wert),
                            1, 1e-14);
                // The coefficients are swapped, so the large intercept moves to the y-axis.
                // Cutting at the closing bracket works because 1/wert is large and its power of
                // ten is written without brackets.
                rechnen(B::geradeAngebenR2, [&](TR2Tab& t) { koordinaten(t, 1, skala, x.c_str(), skala); });
                EXPECT_TRUE(memoHat("Die Gerade verläuft nicht durch den Ursprung"));
                EXPECT_NEAR(static_cast<double>(zahlNach("und hat die Achsenschnittpunkte (0;", ')') * wert), 1,
                            1e-14);
                EXPECT_TRUE(memoHat(") und (1;0)"));
                // With 0 on the right the line passes through the origin, however small the
                // coefficient of x is.
                rechnen(B::geradeAngebenR2, [&](TR2Tab& t) { koordinaten(t, 1, x.c_str(), skala, "0"); });
                EXPECT_TRUE(memoHat("Die Gerade verläuft durch den Ursprung"));
            }
}

// Roots far out are judged relative to their size: at sqrt(2)*10^9 a miss
// of sqrt(2) (10^(-9) of the coordinates) lies beside the line, as a miss
// of 10^(-9) does at 1, and a point built from the line's own roots lies on
// it.
TEST_F(R2TabTest, RootsFarOutAreJudgedAtTheirOwnSize)
{
    // ort serves as both coordinates of the line's starting point. The direction has equal
    // components too, so the line is y = x in each case, and a point lies on it exactly when f.x
    // and f.y have the same value.
    const struct {
        const char *ort, *x, *y;
        const char* satz;
    } faelle[] = {
        {"sqrt(2)*10^9", "sqrt(2)*10^9+5*sqrt(3)", "sqrt(2)*10^9+5*sqrt(3)", "Der Punkt liegt auf der Geraden"},
        {"sqrt(2)*10^9", "sqrt(2)*10^9+5*sqrt(3)", "sqrt(2)*10^9+5*sqrt(3)+sqrt(2)",
         "Der Punkt liegt nicht auf der Geraden"},
        {"sqrt(2)*10^9", "sqrt(2)*10^9", "sqrt(2)*10^9-sqrt(2)", "Der Punkt liegt nicht auf der Geraden"},
        {"sqrt(2)", "sqrt(2)+5*sqrt(3)", "sqrt(2)+5*sqrt(3)+sqrt(2)*10^(-9)", "Der Punkt liegt nicht auf der Geraden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.y);
        rechnen(B::berechnePunktGeradeR2, [&](TR2Tab& t) {
            parameter(t, 1, f.ort, f.ort, "sqrt(3)", "sqrt(3)");
            punkte(t, {f.x, f.y});
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        // The verdict may stand inside a longer sentence, after a remark about the origin and
        // before a full stop, so neither a start nor an end match would do. The positive sentence
        // is not contained in the negative one, because "nicht" splits it.
        EXPECT_TRUE(std::any_of(memo.begin(), memo.end(),
                                [&](const std::string& z) { return z.find(f.satz) != std::string::npos; }))
            << ::testing::PrintToString(memo);
    }
}

}  // namespace

}  // namespace test_r2ExaktTest
