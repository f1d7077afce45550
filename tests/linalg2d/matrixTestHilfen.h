#pragma once

// Helpers shared by the tests of the matrix engine.

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Notes x in the table as the tab does when a pupil types it: as the
// shortest decimal that reads back to x (0.096L as "0.096").
inline void alsGetipptMerken(TExakteEingaben& eingaben, long double x)
{
    char text[64];
    for (int stellen = 1; stellen <= 21; ++stellen) {
        std::snprintf(text, sizeof text, "%.*Lg", stellen, x);
        if (std::strtold(text, nullptr) == x) {
            // typed with a decimal comma, as the tab reads it
            std::string getippt = text;
            for (char& c : getippt)
                if (c == '.')
                    c = ',';
            eingaben.merkenText(x, getippt);
            return;
        }
    }
}

inline void alsGetipptMerken(TExakteEingaben& eingaben, const TVektorRN& v)
{
    for (long double x : v)
        alsGetipptMerken(eingaben, x);
}

inline void alsGetipptMerken(TExakteEingaben& eingaben, const TMatrix& m)
{
    for (const TVektorRN& zeile : m)
        alsGetipptMerken(eingaben, zeile);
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
