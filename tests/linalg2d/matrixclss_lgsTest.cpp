#include "linalg2d/matrixclss.h"

#include "matrixTestHilfen.h"

namespace test_matrixclss_lgsTest {

TEST(MatrixLgs, xVektorGaussSolutionSets)
{
    const struct {
        const char* name;
        TMatrix m;
        TVektorRN v;
        int loesungsdim;
        bool nichtErmittelt;
        TVektorRN x;  // checked when a solution was determined
    } faelle[] = {
        {"regular 2x2", {{1, 1}, {1, -1}}, {3, 1}, 0, false, {2, 1}},
        {"regular 3x3", {{1, 1, 1}, {0, 2, 5}, {2, 5, -1}}, {6, -4, 27}, 0, false, {5, 3, -2}},
        {"needs a row swap", {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}, {5, 4, 3}, 0, false, {1, 2, 3}},
        {"circle through (0;0), (2;0), (0;2)", {{1, 0, 0}, {1, 2, 0}, {1, 0, 2}}, {0, -4, -4}, 0, false,
         {0, -2, -2}},
        // the determinant 1e-21 is tiny; the system is solved as a family of rank 3
        {"tiny entries", {{1e-7L, 0, 0}, {0, 1e-7L, 0}, {0, 0, 1e-7L}}, {1e-7L, 2e-7L, 3e-7L}, 0, false,
         {1, 2, 3}},
        {"one free unknown", {{1, 1}, {2, 2}}, {1, 2}, 1, false, {0, 1}},
        {"no solution", {{1, 1}, {2, 2}}, {1, 3}, -1, true, {}},
        {"contradiction 3x3", {{1, 0, 0}, {1, 1, 1}, {1, 2, 2}}, {0, -2, -8}, -1, true, {}},
        {"three equations, two unknowns", {{1, 1}, {1, -1}, {2, 1}}, {2, 0, 3}, 0, false, {1, 1}},
        {"underdetermined", {{1, 1, 1}, {0, 1, 0}}, {1, 5}, 1, false, {-5, 5, 1}},
        {"zero on the diagonal, column swap", {{1, 1, 1}, {0, 0, 1}}, {1, 2}, 1, false, {-2, 1, 2}},
        {"two free unknowns", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 2, 3}, 2, false, {-4, 1, 1}},
        {"zero matrix", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}, 3, false, {1, 1, 1}},
        // The substitution may not take column 4 for the first row: the row
        // below has an element there too. (1; -1; -0,5; -0,5) is no solution;
        // exact arithmetic finds one with the free unknown x1 = 1.
        {"column swap blocked further down", {{0, 0, 0, 2}, {0, 1, 2, 0}, {0, 1, 0, 2}}, {-1, -2, -1}, 1,
         false, {1, 0, -1, -0.5L}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TMatrizenRechnung engine;
        int loesungsdim = 99;
        bool nichtErmittelt = false;
        // The data as a pupil types them.
        const TVektorRN x = engine.xVektorGauss(alsGetippt(f.m), alsGetippt(f.v), loesungsdim, nichtErmittelt);
        EXPECT_EQ(engine.errortext, "");
        EXPECT_EQ(loesungsdim, f.loesungsdim);
        EXPECT_EQ(nichtErmittelt, f.nichtErmittelt);
        if (!f.nichtErmittelt)
            erwarteVektor(x, f.x);
    }
}

TEST(MatrixLgs, CramerAndInverseAgreeWithGaussOrRefuse)
{
    TMatrizenRechnung engine;
    TLoesung loesung = TLoesung::keineLoesung;
    erwarteVektor(engine.xVektorCramer({{1, 1}, {1, -1}}, {3, 1}, loesung), {2, 1});
    EXPECT_EQ(loesung, TLoesung::eineLoesung);
    erwarteVektor(engine.xVektorInvers({{1, 1}, {1, -1}}, {3, 1}, loesung), {2, 1});
    EXPECT_EQ(loesung, TLoesung::eineLoesung);
    erwarteVektor(engine.xVektorCramer({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}, {3, 5, 5}, loesung), {1, 1, 1});

    loesung = TLoesung::eineLoesung;
    erwarteVektor(engine.xVektorCramer({{1, 1}, {2, 2}}, {1, 3}, loesung), {0, 0});
    EXPECT_EQ(loesung, TLoesung::keineOderUnendlichViele);
    loesung = TLoesung::eineLoesung;
    EXPECT_TRUE(engine.xVektorInvers({{1, 1}, {2, 2}}, {1, 3}, loesung).empty());
    EXPECT_EQ(loesung, TLoesung::keineOderUnendlichViele);
    EXPECT_EQ(engine.errortext, "");
}

}  // namespace test_matrixclss_lgsTest
