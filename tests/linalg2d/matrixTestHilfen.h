#pragma once

// Helpers shared by the tests of the matrix engine.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linalg2d/matrixclss.h"
#include "platform/services.h"

inline void erwarteVektor(const TVektorRN& ist, const TVektorRN& soll, double toleranz = 1e-15)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(double(ist[i]), double(soll[i]), toleranz) << "component " << i;
}

inline void erwarteMatrix(const TMatrix& ist, const TMatrix& soll, double toleranz = 1e-15)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        erwarteVektor(ist[i], soll[i], toleranz);
    }
}

// m*x = v in every row, within relativ of the size of the row's terms.
inline ::testing::AssertionResult loestSystem(const TMatrix& m, const TVektorRN& x, const TVektorRN& v,
                                              long double relativ = 1e-12L)
{
    if (m.empty() || x.size() != m[0].size())
        return ::testing::AssertionFailure() << "solution of length " << x.size();
    for (std::size_t i = 0; i < m.size(); ++i) {
        long double summe = -v[i];
        long double groesse = std::fabs(v[i]);
        for (std::size_t k = 0; k < x.size(); ++k) {
            summe += m[i][k] * x[k];
            groesse += std::fabs(m[i][k] * x[k]);
        }
        if (!(std::fabs(summe) <= relativ * groesse))
            return ::testing::AssertionFailure() << "row " << i << ": residual " << double(summe) << " of "
                                                 << double(groesse);
    }
    return ::testing::AssertionSuccess();
}

// An engine whose demonstration stops are answered at once: at every stop
// beimHalt runs (it may read the published state and the step texts), then
// "Weiter" is pressed.
class MatrixDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        installiereDienste(&recorder);
        recorder.beimWarten = [this](int) {
            if (beimHalt)
                beimHalt();
            engine.weiter = true;
        };
    }
    void TearDown() override { installiereDienste(nullptr); }

    TDiensteRecorder recorder;
    TMatrizenRechnung engine;
    std::function<void()> beimHalt;
};
