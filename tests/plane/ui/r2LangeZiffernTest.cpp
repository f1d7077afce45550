// The plane-geometry tab on typed numbers with more digits than an 80-bit
// number holds: every field keeps the exact value of what was typed, and the
// distances and contact points it shows are exact values rounded once.

#include "tests/plane/ui/r2TabFixture.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace test_r2LangeZiffernTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// Selects the slope and intercept form of line n and types both texts. n counts from 1 and goes
// unchecked into gerade[n - 1]. The numbers stay text down to the edit fields, because a long
// double parameter would already have rounded the digits that these tests are about.
void steigungAbschnitt(TR2Tab& t, int n, const char* m, const char* c)
{
    // The form is chosen before anything is typed: the click on a form button rearranges the
    // inputs and clears old results.
    wahl(t.gerade[n - 1].abschnitt);
    t.gerade[n - 1].steigung->setText(QString::fromUtf8(m));
    t.gerade[n - 1].abschnittEdit->setText(QString::fromUtf8(c));
}

// Circle n by its centre and a point on it.
void kreisDurchPunkt(TR2Tab& t, int n, const char* mx, const char* my, const char* px, const char* py)
{
    // Types the centre into columns 0 and 1 of its grid, but the circle point into columns 1 and
    // 2, because column 0 of punkteGrid holds the row's label.
    wahl(t.kreis[n - 1].mittelpunktPunkt);
    setzen(t.kreis[n - 1].mittelpunktGrid, {{0, 1, mx}, {1, 1, my}});
    setzen(t.kreis[n - 1].punkteGrid, {{1, 1, px}, {2, 1, py}});
}

// The ellipse a*x^2 + b*y^2 + c*x + d*y = e.
void ellipseKoordinaten(TR2Tab& t, const char* a, const char* b, const char* c, const char* d, const char* e)
{
    // The five coefficients fill row 1 from column 0 on, as this grid has no label column; the
    // last cell is the right-hand side e.
    wahl(t.RadioButtonR2EllipseKoordinatenform);
    setzen(t.StringGridR2EllipseKoordinaten, {{0, 1, a}, {1, 1, b}, {2, 1, c}, {3, 1, d}, {4, 1, e}});
}

// The number after the prefix vorne in the memo line that starts with it.
long double gezeigt(const std::vector<std::string>& memo, const std::string& vorne)
{
    // The first matching line wins. The rest of the line goes to zahlGelesen, where std::stold
    // stops at the first character that is no part of a number, so words after the value do no
    // harm.
    for (const std::string& z : memo)
        if (z.starts_with(vorne))
            return zahlGelesen(z.substr(vorne.size()));
    // A missing line is reported without ending the test, since a function that returns a value
    // cannot use ASSERT. The NaN then also fails the comparison in ungefaehr, so it cannot pass
    // for a result.
    ADD_FAILURE() << "missing: " << vorne << "\n" << ::testing::PrintToString(memo);
    return std::nanl("");
}

// True if a line begins or ends with the sentence, so a point's name in front or further text
// behind is allowed, but a match in mid-line is not. An empty memo gives false.
bool enthaelt(const std::vector<std::string>& memo, const std::string& satz)
{
    return std::any_of(memo.begin(), memo.end(),
                       [&](const std::string& z) { return z.ends_with(satz) || z.starts_with(satz); });
}

// The shown value agrees with the exact one to the 15 digits shown.
void ungefaehr(long double gezeigt, long double exakt)
{
    // The quotient makes the tolerance relative, so exakt must not be 0. Rounding to 15 digits
    // shifts a value by at most 5e-15 of its size, which 2e-14 covers. An absolute tolerance of
    // 2e-14 would let a distance of 1e-7 be wrong from its eighth digit on.
    EXPECT_NEAR(static_cast<double>(gezeigt / exakt), 1.0, 2e-14) << static_cast<double>(gezeigt);
}

// One row of the table: the task, the inputs to type for it, sentences that must stand in the memo
// and sentences that must not. A sentence in nicht would also be absent from an empty memo, so the
// rows that use nicht name an expected sentence too.
struct TFall {
    const char* name;
    B aufgabe;
    std::function<void(TR2Tab&)> eingabe;
    std::vector<std::string> saetze;
    std::vector<std::string> nicht = {};
};

// The cases where objects differ do so near or below the spacing of 80-bit numbers, about 1.1e-19
// next to 1. The others hold exactly in decimals although the typed fractions have no finite
// binary form. A verdict with a tolerance, or one on rounded inputs, would get some of them wrong.
TEST_F(R2TabTest, VerdictsOnFieldsWithMoreDigitsThanAnEightyBitNumber)
{
    const std::vector<TFall> faelle = {
        {"Steigungsform, Punkt auf der Geraden", B::berechnePunktGeradeR2,
         [](TR2Tab& t) {
             // 0,5 * 1 + 0,1234567890123456 is exactly the typed y, so the point is on the line
             // without any tolerance.
             steigungAbschnitt(t, 1, "0,5", "0,1234567890123456");
             punkte(t, {"1", "0,6234567890123456"});
         },
         {"Der Punkt liegt auf der Geraden"}},
        {"Steigungsform gegen zwei Punkte, identisch", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             // The two points give the slope (1,1234567890123456 - 0,1234567890123456) / 2 = 0,5
             // and the same intercept, so the lines agree exactly although they were entered in
             // different forms.
             steigungAbschnitt(t, 1, "0,5", "0,1234567890123456");
             zweiPunkte(t, 2, "0", "0,1234567890123456", "2", "1,1234567890123456");
         },
         {"Die Geraden sind identisch"}},
        {"Koordinatenformen, 10^(-13) auseinander", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             // The normals are both (2; 3) and the right-hand sides differ by 10^(-13), so the
             // lines are parallel but not identical.
             koordinaten(t, 1, "2", "3", "1000000");
             koordinaten(t, 2, "2", "3", "1000000,0000000000001");
         },
         {"Die Geraden sind echt parallel"}},
        {"Koordinatenformen, b um 10^(-19) verschieden", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             // The determinant is 1 * 1,0000000000000000001 - 1 * 1 = 10^(-19). It is not 0, so
             // the lines meet, at (1; 0).
             koordinaten(t, 1, "1", "1", "1");
             koordinaten(t, 2, "1", "1,0000000000000000001", "1");
         },
         {"Die Geraden schneiden sich"}},
        {"Koordinatenformen, 1/3 gegen 21 Dreien", B::berechneZweiGeradenR2,
         [](TR2Tab& t) {
             // 1/3 exceeds the 21 threes by 1/(3*10^21), about 3.3e-22. As 80-bit numbers both
             // would be the same, and the lines would count as identical.
             koordinaten(t, 1, "1/3", "1", "1");
             koordinaten(t, 2, "0,333333333333333333333", "1", "1");
         },
         {"Die Geraden schneiden sich"}},
        {"Kreis durch einen Punkt, Punkt 10^(-19) außerhalb", B::berechnePunktKreisR2,
         [](TR2Tab& t) {
             // The radius squared is 0,64 + 0,36 = 1, while the point gives about 1 + 1.2e-19, so
             // it is just outside.
             punkte(t, {"0,6000000000000000001", "0,8"});
             kreisDurchPunkt(t, 1, "0", "0", "0,8", "0,6");
         },
         {" liegt im Äußeren des Kreises."}},
        {"Kreis durch einen Punkt, Punkt darauf", B::berechnePunktKreisR2,
         [](TR2Tab& t) {
             // The long tails cancel exactly: the circle point is 0,3 to the right of the centre
             // and the tested point 0,3 above it. Rounding the coordinates near 1000000 first
             // would spoil that equality.
             punkte(t, {"1000000,1000000000000000001", "0,3000000000000000002"});
             kreisDurchPunkt(t, 1, "1000000,1000000000000000001", "0,0000000000000000002", "1000000,4000000000000000001",
                             "0,0000000000000000002");
         },
         {" liegt auf dem Kreis."}},
        {"Halbachsen 2 und 2,0000000000000000001", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             // (2; 0) is a vertex whatever the other half axis is, so the point's verdict says
             // nothing about b. The forbidden sentence checks that axes 10^(-19) apart do not
             // count as equal.
             ellipseEingeben(t, "0", "0", "2", "2,0000000000000000001");
             punkte(t, {"2", "0"});
         },
         {"liegt auf der Ellipse."},
         {"Die Ellipse ist ein Kreis"}},
        {"x^2+1,0000000000000000001y^2=1, (0; 1) außen", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             // At (0; 1) the left side is 1,0000000000000000001, which is greater than 1, so the
             // point is outside although it would be on the unit circle.
             ellipseKoordinaten(t, "1", "1,0000000000000000001", "0", "0", "1");
             punkte(t, {"0", "1"});
         },
         {"liegt im Äußeren der Ellipse."},
         {"Die Ellipse ist ein Kreis"}},
        {"x^2+2y^2=3, Punkt 10^(-19) außerhalb", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             // 1 + 2 * (1 + 10^(-19))^2 is about 3 + 4e-19, just above the right-hand side.
             ellipseKoordinaten(t, "1", "2", "0", "0", "3");
             punkte(t, {"1", "1,0000000000000000001"});
         },
         {"liegt im Äußeren der Ellipse."}},
        {"x^2+2y^2=3, Punkt darauf", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             // 1 + 2 * 1 = 3 holds exactly. The half axes sqrt(3) and sqrt(3/2) are irrational, so
             // a verdict taken from their rounded values could miss it.
             ellipseKoordinaten(t, "1", "2", "0", "0", "3");
             punkte(t, {"1", "1"});
         },
         {"liegt auf der Ellipse."}},
        {"x^2+y^2=2 ist ein Kreis", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             // Equal coefficients make this a circle of radius sqrt(2): two sentences are
             // expected, and neither may depend on the rounded root.
             ellipseKoordinaten(t, "1", "1", "0", "0", "2");
             punkte(t, {"1", "1"});
         },
         {"liegt auf der Ellipse.", "Die Ellipse ist ein Kreis"}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        rechnen(f.aufgabe, f.eingabe);
        EXPECT_TRUE(recorder.meldungen.empty()) << ::testing::PrintToString(recorder.meldungen);
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        for (const std::string& satz : f.saetze)
            EXPECT_TRUE(enthaelt(memo, satz)) << "missing: " << satz << "\n" << ::testing::PrintToString(memo);
        for (const std::string& satz : f.nicht)
            EXPECT_FALSE(enthaelt(memo, satz)) << "wrong: " << satz;
    }
}

// Figures built from roots are decided alike at the origin and away from
// it: a direction 1000 + sqrt(2) - 1000 carries the rounding of
// 1000 + sqrt(2).
TEST_F(R2TabTest, LinesOfRootsAreParallelAtEveryOffset)
{
    for (const char* o : {"0", "1000", "1000000"}) {
        for (const char* w : {"sqrt(2)", "sqrt(3)"}) {
            SCOPED_TRACE(std::string(o) + " " + w);
            // The coordinates are put together as terms such as "1000+2*sqrt(2)", so that the tab
            // evaluates them itself. The strings outlive both rechnen calls, which use their
            // c_str() pointers.
            const std::string a = o, b = std::string(o) + "+1", c = std::string(o) + "+3";
            const std::string x1 = std::string(o) + "+" + w, x2 = std::string(o) + "+2*" + w;
            rechnen(B::berechneZweiGeradenR2, [&](TR2Tab& t) {
                zweiPunkte(t, 1, a.c_str(), a.c_str(), x1.c_str(), b.c_str());
                zweiPunkte(t, 2, a.c_str(), b.c_str(), x2.c_str(), c.c_str());
            });
            EXPECT_TRUE(enthaelt(memoZeilen(tab.MemoR2Ergebnis), "Die Geraden sind echt parallel"))
                << ::testing::PrintToString(memoZeilen(tab.MemoR2Ergebnis));
            // The same figures with the first line as a ray. This task has its own sentence for
            // the parallel case, so the line task's result does not cover it.
            rechnen(B::berechneHalbGeradeGeradeR2, [&](TR2Tab& t) {
                zweiPunkte(t, 1, a.c_str(), a.c_str(), x1.c_str(), b.c_str());
                zweiPunkte(t, 2, a.c_str(), b.c_str(), x2.c_str(), c.c_str());
            });
            EXPECT_TRUE(enthaelt(memoZeilen(tab.MemoR2Ergebnis), "Die Halbgerade und die Gerade verlaufen echt parallel"))
                << ::testing::PrintToString(memoZeilen(tab.MemoR2Ergebnis));
        }
    }
}

// Whether the typed x has points on the circle depends on r^2 - (x - mx)^2. For x =
// 0,9999999999999999 this is about 2e-16, still positive. For 1000000,4000000001 the offset from
// the centre is 0,3000000001, more than the radius 0,3, and for 1000000,3999999999 it is
// 0,2999999999.
TEST_F(R2TabTest, TheTangentCoordinateKeepsItsDigits)
{
    struct TKoordinatenFall {
        const char* name;
        const char* mx;
        const char* r;
        const char* x;
        bool zwei;  // two tangents, else no curve point
    };
    const TKoordinatenFall faelle[] = {
        {"Einheitskreis, 16 Neunen", "0", "1", "0,9999999999999999", true},
        {"weit draußen, 10^(-10) außerhalb", "1000000,1", "0,3", "1000000,4000000001", false},
        {"weit draußen, 10^(-10) innerhalb", "1000000,1", "0,3", "1000000,3999999999", true},
    };
    for (const TKoordinatenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        rechnen(B::berechneTangenteKreisR2, [&](TR2Tab& t) {
            kreisEingeben(t, 1, f.mx, "0", f.r);
            wahl(t.RadioButtonXKoordinate);
            t.EditPunktkoordinate->setText(QString::fromUtf8(f.x));
        });
        // schnittVorhanden and the message are checked together: two tangents come without any
        // message, a missing curve point with exactly one.
        EXPECT_EQ(methoden.schnittVorhanden, f.zwei);
        if (f.zwei)
            EXPECT_TRUE(recorder.meldungen.empty());
        else
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Zu der angegebenen Koordinate gibt es keinen Kreispunkt"});
    }

    // A coordinate beyond the range is refused with the range message.
    rechnen(B::berechneTangenteKreisR2, [](TR2Tab& t) {
        // Read as 0, the typed 1E-400 would be a valid coordinate with two tangents to the unit
        // circle. It must be refused instead of being silently replaced.
        kreisEingeben(t, 1, "0", "0", "1");
        wahl(t.RadioButtonXKoordinate);
        t.EditPunktkoordinate->setText(QStringLiteral("1E-400"));
    });
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{zahlBereichMeldung});
    EXPECT_TRUE(tab.eingabeFehler);
}

TEST_F(R2TabTest, DistancesToACircleAreExactAtEveryScale)
{
    // The distance of a point to a circle 10^(-7) away, far out as well.
    for (const char* p : {"1", "1000", "1000000000"}) {
        // The centre is at (p - 1; 0) and the radius is 1, so the nearest circle point is (p; 0)
        // and the distance is 10^(-7) for each p. Near 10^9 the 80-bit spacing is about 5.8e-11,
        // so a rounded subtraction would leave about three correct digits.
        SCOPED_TRACE(p);
        const std::string mx = std::string(p);
        // The digits are appended as text; adding 1e-7 to a floating-point number would round the
        // input before the tab sees it.
        const std::string px = mx + ",0000001";
        const std::string mittelpunkt = std::to_string(std::stoll(mx) - 1);
        rechnen(B::berechnePunktKreisR2, [&](TR2Tab& t) {
            punkte(t, {px.c_str(), "0"});
            kreisEingeben(t, 1, mittelpunkt.c_str(), "0", "1");
        });
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ungefaehr(gezeigt(memo, "Der Abstand PA zum Kreis beträgt "), 1e-7L);
    }

    // A line 10^(-7) above the unit circle, a ray that starts 10^(-7)
    // outside it and leads away.
    rechnen(B::berechneGeradeKreisR2, [](TR2Tab& t) {
        // The line y = 1,0000001 is closest to the unit circle at (0; 1), which makes the distance
        // exactly 10^(-7).
        steigungAbschnitt(t, 1, "0", "1,0000001");
        kreisEingeben(t, 2, "0", "0", "1");
    });
    std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
    EXPECT_TRUE(enthaelt(memo, "Kreis und Gerade schneiden sich nicht"));
    ungefaehr(gezeigt(memo, "Ihr Abstand AB beträgt "), 1e-7L);

    rechnen(B::berechneHalbGeradeKreisR2, [](TR2Tab& t) {
        // The line that carries this ray cuts the circle twice, but the ray runs to the right from
        // (1,0000001; 0). The distance therefore has to be measured from its starting point.
        zweiPunkte(t, 1, "1,0000001", "0", "2", "0");
        kreisEingeben(t, 2, "0", "0", "1");
    });
    memo = memoZeilen(tab.MemoR2Ergebnis);
    ungefaehr(gezeigt(memo, "Ihr Abstand AB beträgt "), 1e-7L);

    // A point 10^(-7) outside a circle given by its centre and a point: the
    // radius is a root, the distance sqrt(2) + 10^(-7) - sqrt(2).
    rechnen(B::berechnePunktKreisR2, [](TR2Tab& t) {
        // The radius squared is 2,00000238358225, so the expected value 2 - r is about 0,5857856.
        punkte(t, {"2", "0"});
        kreisDurchPunkt(t, 1, "0", "0", "1,4142135", "0,0016");
    });
    memo = memoZeilen(tab.MemoR2Ergebnis);
    const mpq_class r2 = mpq_class("14142135/10000000") * mpq_class("14142135/10000000") +
                         mpq_class("16/10000") * mpq_class("16/10000");
    // The root is taken with at least 200 bits from the exact square. The later conversion to
    // double costs about 1e-16, far less than ungefaehr tolerates.
    mpf_class r(r2, 200);
    r = sqrt(r);
    ungefaehr(gezeigt(memo, "Der Abstand PA zum Kreis beträgt "), 2.0L - static_cast<long double>(r.get_d()));
}

TEST_F(R2TabTest, ThalesContactPointsAreExactNearTheCircle)
{
    // P (1 + 10^(-12); 0) and the unit circle: the contact points are
    // (1/p; ±sqrt(p^2 - 1)/p).
    rechnen(B::berechneTangentenThalesR2, [](TR2Tab& t) {
        // p^2 - 1 is about 2e-12. In 80-bit arithmetic the rounding of p^2 would leave about seven
        // correct digits in that difference, so 15 shown digits require it to be formed exactly.
        kreisEingeben(t, 1, "0", "0", "1");
        punkte(t, {"1,000000000001", "0"});
    });
    EXPECT_TRUE(recorder.meldungen.empty());
    const mpq_class p("1000000000001/1000000000000");
    // The fraction under the root is exact, and the root is the first rounded step, with at least
    // 256 bits.
    mpf_class y(mpq_class((p * p - 1) / (p * p)), 256);
    y = sqrt(y);
    // Rows 1 and 2 hold the two contact points and column 2 their y. They differ in sign alone,
    // and std::fabs keeps the test independent of which comes first.
    for (int zeile : {1, 2}) {
        const long double gy = zahlGelesen(tab.StringGridR2ErgebnisPunkte->cells(2, zeile).toStdString());
        ungefaehr(std::fabs(gy), static_cast<long double>(y.get_d()));
    }
}

}  // namespace

}  // namespace test_r2LangeZiffernTest
