// Points, parameters and lengths the plane-geometry tab shows on typed
// decimals far out: intersections of a line and a circle and of two
// circles at 10^6 ... 10^9 show every digit right, and a vector of tiny
// components keeps its length.

#include "tests/plane/ui/r2TabFixture.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace test_r2ExaktPunkteTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// The place p + offset as typed, e.g. ("1000000", "0,4") -> "1000000,4" and
// ("1000000", "-0,2") -> "999999,8".
std::string ort(const std::string& basis, long double versatz)
{
    const long long b = std::stoll(basis);
    // offsets in tenths
    const long long zehntel = std::llround(versatz * 10);
    const long long ganz = b * 10 + zehntel;
    std::string t = std::to_string(ganz / 10);
    if (ganz % 10 != 0)
        t += "," + std::to_string(std::llabs(ganz % 10));
    return t;
}

// The points of the result grid, row by row.
std::vector<std::string> ergebnisPunkte(TR2Tab& t, int anzahl)
{
    std::vector<std::string> z;
    for (int r = 1; r <= anzahl; ++r) {
        z.push_back(t.StringGridR2ErgebnisPunkte->cells(1, r).toStdString());
        z.push_back(t.StringGridR2ErgebnisPunkte->cells(2, r).toStdString());
    }
    return z;
}

TEST_F(R2TabTest, LineAndCircleFarOutShowEveryDigitOfTheirIntersections)
{
    // circle about (p + 0,1; p + 0,2) of radius 0,5; the line through
    // (p + 0,3; p - 0,4) and (p + 0,7; p + 0,4) meets it at
    // (p + 0,4; p - 0,2) and (p + 0,6; p + 0,2)
    for (const char* p : {"1", "1000", "1000000", "100000000", "1000000000"}) {
        SCOPED_TRACE(p);
        rechnen(B::berechneGeradeKreisR2, [&](TR2Tab& t) {
            zweiPunkte(t, 1, ort(p, 0.3L).c_str(), ort(p, -0.4L).c_str(), ort(p, 0.7L).c_str(), ort(p, 0.4L).c_str());
            kreisEingeben(t, 2, ort(p, 0.1L).c_str(), ort(p, 0.2L).c_str(), "0,5");
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), std::vector<std::string>{"Kreis und Gerade schneiden sich in zwei Punkten"});
        EXPECT_EQ(ergebnisPunkte(tab, 2), (std::vector<std::string>{ort(p, 0.6L), ort(p, 0.2L), ort(p, 0.4L), ort(p, -0.2L)}));
    }
}

TEST_F(R2TabTest, TwoCirclesFarOutShowEveryDigitOfTheirIntersections)
{
    // circles about (p + 0,1; p + 0,2) and (p + 0,9; p - 0,2) of radius 0,5
    // meet at (p + 0,4; p - 0,2) and (p + 0,6; p + 0,2)
    for (const char* p : {"1", "1000", "1000000", "100000000", "1000000000"}) {
        SCOPED_TRACE(p);
        rechnen(B::berechneZweiKreiseR2, [&](TR2Tab& t) {
            kreisEingeben(t, 1, ort(p, 0.1L).c_str(), ort(p, 0.2L).c_str(), "0,5");
            kreisEingeben(t, 2, ort(p, 0.9L).c_str(), ort(p, -0.2L).c_str(), "0,5");
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), std::vector<std::string>{"Die Kreise schneiden sich in zwei Punkten"});
        const std::vector<std::string> s = ergebnisPunkte(tab, 2);
        const std::vector<std::string> a{ort(p, 0.6L), ort(p, 0.2L), ort(p, 0.4L), ort(p, -0.2L)};
        const std::vector<std::string> b{ort(p, 0.4L), ort(p, -0.2L), ort(p, 0.6L), ort(p, 0.2L)};
        EXPECT_TRUE(s == a || s == b) << ::testing::PrintToString(s);
    }
}

TEST_F(R2TabTest, ACircleThroughThreePointsFarOutHasItsExactCentreAndRadius)
{
    // through (p + 0,5; p), (p; p + 0,5), (p - 0,5; p): centre (p; p), r 0,5
    for (const char* p : {"1", "1000000", "100000000", "1000000000"}) {
        SCOPED_TRACE(p);
        rechnen(B::berechnePunktKreisR2, [&](TR2Tab& t) {
            punkte(t, {ort(p, 0.3L).c_str(), ort(p, 0.4L).c_str()});
            wahl(t.kreis[0].punkte);
            setzen(t.kreis[0].punkteGrid, {{1, 1, ort(p, 0.5L).c_str()}, {2, 1, p}, {1, 2, p}, {2, 2, ort(p, 0.5L).c_str()},
                                           {1, 3, ort(p, -0.5L).c_str()}, {2, 3, p}});
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), (std::vector<std::string>{p, p}));
        EXPECT_EQ(tab.StringGridR2Werte->cells(2, 1).toStdString(), "0,5");
        // (p + 0,3; p + 0,4) lies on it
        EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis).at(0), "(" + ort(p, 0.3L) + "; " + ort(p, 0.4L) + ") liegt auf dem Kreis.");
    }
}

// The number shown in a text after its prefix, read back with a decimal
// comma and a power of ten written as *10^(e).
long double gezeigt(const std::string& zeile, const std::string& vorne)
{
    EXPECT_TRUE(zeile.starts_with(vorne)) << zeile;
    std::string t = zeile.substr(std::min(vorne.size(), zeile.size()));
    long double exponent = 0;
    if (const auto i = t.find("*10^("); i != std::string::npos) {
        exponent = std::stold(t.substr(i + 5));
        t = t.substr(0, i);
    }
    for (char& c : t)
        if (c == ',')
            c = '.';
    return std::stold(t) * std::pow(10.0L, exponent);
}

TEST_F(R2TabTest, VectorsOfTinyComponentsKeepTheirLengths)
{
    rechnen(B::berechneVektorenR2, [](TR2Tab& t) { vektorenEingeben(t, {"2*1E-20", "2*1E-20", "2*1E-20", "2*1E-20"}); });
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
    ASSERT_EQ(memo.size(), 4U) << ::testing::PrintToString(memo);
    // sqrt(2) * 2 * 10^(-20), shown with 15 digits
    const long double laenge = std::sqrt(2.0L) * 2e-20L;
    EXPECT_NEAR(static_cast<double>(gezeigt(memo[0], "Länge des 1. Vektors: ") / laenge), 1, 1e-14) << memo[0];
    EXPECT_NEAR(static_cast<double>(gezeigt(memo[1], "Länge des 2. Vektors: ") / laenge), 1, 1e-14) << memo[1];
    EXPECT_NEAR(static_cast<double>(gezeigt(memo[2], "Skalarprodukt zwischen v1 und v2: ") / 8e-40L), 1, 1e-14)
        << memo[2];
    EXPECT_EQ(memo[3], "Winkel zwischen v1 und v2: 0°");
}

}  // namespace

}  // namespace test_r2ExaktPunkteTest
