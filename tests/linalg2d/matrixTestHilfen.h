#pragma once

// Helpers shared by the tests of the matrix engine.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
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

// The exact value x has when a pupil types it: that of the shortest
// decimal that reads back to x (0.096L as "0.096").
inline std::optional<mpq_class> getipptWert(long double x)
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
            std::optional<mpq_class> q = exakterBruch(getippt);
            if (q && gerundet(*q) == x)
                return q;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// v, m carrying the exact values of their elements as the tab attaches them
// when a pupil types them (see getipptWert).
inline TVektorRN alsGetippt(TVektorRN v)
{
    std::vector<std::optional<mpq_class>> q;
    for (long double x : v)
        q.push_back(getipptWert(x));
    exakteMatrix::anhaengen(v, std::move(q));
    return v;
}

inline TMatrix alsGetippt(TMatrix m)
{
    for (TVektorRN& zeile : m)
        zeile = alsGetippt(zeile);
    return m;
}

// v, m carrying the given texts' exact values (texte row by row).
inline TVektorRN zeileMitTexten(const std::vector<std::string>& texte)
{
    TVektorRN v;
    std::vector<std::optional<mpq_class>> q;
    for (const std::string& t : texte) {
        q.push_back(exakterBruch(t));
        v.push_back(q.back() ? gerundet(*q.back()) : 0.0L);
    }
    exakteMatrix::anhaengen(v, std::move(q));
    return v;
}

inline TMatrix matrixMitTexten(const std::vector<std::vector<std::string>>& texte)
{
    TMatrix m;
    for (const auto& zeile : texte)
        m.push_back(zeileMitTexten(zeile));
    return m;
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
