// The value-pair helpers shared by the analysis page and the function
// determination: reading a grid and the deviation matrix of a curve.

#include "plotter/bestimmenUnit.h"

#include "linalg2d/MatrixUnit.h"
#include "linalg2d/punktRecords.h"
#include "platform/services.h"
#include "symbolic/Inttermclss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test_bestimmenUnitTest {

namespace {

struct Gitter : TMatrixGitter {
    std::vector<std::vector<std::string>> zellen;
    std::pair<int, int> gewaehlt{-1, -1};
    int rowCount() const override { return static_cast<int>(zellen.size()); }
    int colCount() const override { return 2; }
    std::string cells(int c, int r) const override { return zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    void setCells(int c, int r, const std::string& t) override { zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t; }
    void zelleWaehlen(int c, int r) override { gewaehlt = {c, r}; }
};

TEST(BestimmenMethoden, GridToMatrixReadsColumnByColumn)
{
    TDiensteRecorder dienste;
    installiereDienste(&dienste);
    Gitter g;
    g.zellen = {{"x", "y"}, {"1", "2*pi"}, {"-0,5", "sqrt(2)"}};
    TMatrix m;
    EXPECT_TRUE(TBestimmenMethoden::tryStringGridToMatrix(g, m));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1][0], -0.5L);
    EXPECT_NEAR(static_cast<double>(m[0][1]), 6.283185307179586, 1e-15);

    // Column 0 is read before column 1: the bad cell of row 2 in column 0
    // is named, not the empty one of row 1 in column 1.
    g.zellen = {{"x", "y"}, {"1", ""}, {"a", "3"}};
    EXPECT_FALSE(TBestimmenMethoden::tryStringGridToMatrix(g, m));
    EXPECT_EQ(g.gewaehlt, (std::pair<int, int>{0, 2}));
    installiereDienste(nullptr);
    EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre("Ungültige Eingabe im Feld(2;1) - 2. Zeile und 1. Spalte -"));
}

TEST(BestimmenMethoden, DeviationMatrixKeepsYWhereTheCurveIsUndefined)
{
    TIntTermTree t("1/x", "x");
    t.build();
    TListe punkte;
    punkte.insertLast(new TTPunkt(TVektorR2{2, 3}, TPunktArt::SonstigerPunkt, clRed));
    punkte.insertLast(new TTPunkt(TVektorR2{0, 7}, TPunktArt::SonstigerPunkt, clRed));
    const TMatrix m = TBestimmenMethoden::abweichungsMatrix(t, punkte);
    EXPECT_EQ(m, (TMatrix{{3, 0.5L}, {7, 7}}));
    std::string abweichungen;
    std::string korrelation;
    TBestimmenMethoden::abweichungUndKorrelation(m, abweichungen, korrelation);
    EXPECT_EQ(abweichungen, "6,25");
    EXPECT_EQ(korrelation, "1");
}

} // namespace

}  // namespace test_bestimmenUnitTest
