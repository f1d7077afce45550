#include "linalg2d/matrixclss.h"

#include "matrixTestHilfen.h"

#include <cmath>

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

// Inexact data (a root in the matrix): the school elimination does not
// pivot, and with a small diagonal element it loses digits that a result
// within 1e-12 of its terms would still hide. Such a result is computed
// anew, so every shown component is the solution of the rounded system to
// its last digits, at every scale.
TEST(MatrixLgs, inexactSystemsWithASmallPivotKeepTheirDigitsAtEveryScale)
{
    const long double e = std::sqrt(2.0L) * 1e-5L;
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        SCOPED_TRACE(testing::Message() << "scale " << double(skala));
        const TMatrix m{{e * skala, skala, 0}, {skala, skala, skala}, {0, 2 * skala, 3 * skala}};
        const TVektorRN v{skala, 2 * skala, 4 * skala};
        // The reference: the rounded system solved exactly, rounded once.
        TMatrix mq = m;
        for (TVektorRN& zeile : mq)
            exakteMatrix::anhaengen(zeile, {binaerwert(zeile[0]), binaerwert(zeile[1]), binaerwert(zeile[2])});
        TVektorRN vq = v;
        exakteMatrix::anhaengen(vq, {binaerwert(v[0]), binaerwert(v[1]), binaerwert(v[2])});
        TVektorRN soll;
        ASSERT_TRUE(exakteMatrix::loesung(mq, vq, soll));

        TMatrizenRechnung engine;
        int loesungsdim = 99;
        bool nichtErmittelt = true;
        const TVektorRN gauss = engine.xVektorGauss(m, v, loesungsdim, nichtErmittelt);
        EXPECT_EQ(loesungsdim, 0);
        EXPECT_FALSE(nichtErmittelt);
        TLoesung loesung = TLoesung::keineLoesung;
        const TVektorRN cramer = engine.xVektorCramer(m, v, loesung);
        const TVektorRN invers = engine.xVektorInvers(m, v, loesung);
        for (const TVektorRN* x : {&gauss, &cramer, &invers}) {
            ASSERT_EQ(x->size(), 3u);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_LE(std::fabs((*x)[i] - soll[i]), 1e-17L * std::fabs(soll[i]))
                    << "component " << i << " of " << (x == &gauss ? "Gauss" : x == &cramer ? "Cramer" : "inverse");
        }
    }
}

}  // namespace test_matrixclss_lgsTest
