#pragma once

// Typed decimal points for the space engine's exactness tests: their exact
// values as Boost rationals with the vector formulas of the reference, and
// a fixture that types each number into the engine as the tab does.

#include "core/Utils.h"
#include "space/vektorR3clss.h"
#include "tests/rationaleReferenz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace raumReferenz {

using namespace rationaleReferenz;
using TZahl = TDezimalzahl;

struct TRef {
    cpp_rational x, y, z;
};

struct TPunkt {
    TZahl x, y, z;
    TRef ref() const { return {x.rational(), y.rational(), z.rational()}; }
};

inline TRef minus(const TRef& a, const TRef& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline cpp_rational skalar(const TRef& a, const TRef& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline TRef kreuz(const TRef& a, const TRef& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline bool istNull(const TRef& a)
{
    return a.x == 0 && a.y == 0 && a.z == 0;
}

// The engine with its table of typed numbers and a seeded generator.
class TRaumExaktTest : public ::testing::Test {
protected:
    explicit TRaumExaktTest(std::uint64_t saat) : zufall(saat) {}

    // The number as the tab reads and notes it.
    long double getippt(const TZahl& z)
    {
        long double x = 0;
        const std::string t = z.text();
        EXPECT_TRUE(strToFloatOderTerm(t, x)) << t;
        geo.exakteEingaben.merkenText(x, t);
        return x;
    }
    TVektorR3 getippt(const TPunkt& p) { return {getippt(p.x), getippt(p.y), getippt(p.z)}; }
    long long ganz(long long von, long long bis)
    {
        return std::uniform_int_distribution<long long>(von, bis)(zufall);
    }

    TEuklidGeoR3 geo{false};
    std::mt19937_64 zufall;
};

}  // namespace raumReferenz
