#pragma once

// Typed decimal points for the space engine's exactness tests: their exact
// values as Boost rationals with the vector formulas of the reference, and
// a fixture that reads each number as the tab does, with its exact value.

#include "core/Utils.h"
#include "space/vektorR3clss.h"
#include "tests/rationaleReferenz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

// The engine and a seeded generator.
class TRaumExaktTest : public ::testing::Test {
protected:
    explicit TRaumExaktTest(std::uint64_t saat) : zufall(saat) {}

    // The number as the tab reads it, and its exact value.
    long double getippt(const TZahl& z)
    {
        long double x = 0;
        const std::string t = z.text();
        EXPECT_TRUE(strToFloatOderTerm(t, x)) << t;
        return x;
    }
    static std::optional<mpq_class> exakt(const TZahl& z) { return exakterBruch(z.text()); }
    // A point as the tab reads it: the values with their exact values.
    TVektorR3 getippt(const TPunkt& p)
    {
        TVektorR3 v{getippt(p.x), getippt(p.y), getippt(p.z)};
        v.exakt = exaktAnteil({v.x, v.y, v.z}, {exakt(p.x), exakt(p.y), exakt(p.z)});
        return v;
    }
    // The point of three typed texts (numbers or terms).
    static TVektorR3 vektor(const char* const* t)
    {
        long double w[3] = {0, 0, 0};
        std::optional<mpq_class> q[3];
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(strToFloatOderTerm(t[i], w[i])) << t[i];
            q[i] = exakterBruch(t[i]);
        }
        return {w[0], w[1], w[2], exaktAnteil({w[0], w[1], w[2]}, {q[0], q[1], q[2]})};
    }
    TEbeneInKoordinaten getippt(const TZahl& a, const TZahl& b, const TZahl& c, const TZahl& d)
    {
        TEbeneInKoordinaten e{getippt(a), getippt(b), getippt(c), getippt(d)};
        e.exakt = exaktAnteil({e.a, e.b, e.c, e.d}, {exakt(a), exakt(b), exakt(c), exakt(d)});
        return e;
    }
    TKugel getippt(const TPunkt& m, const TZahl& radius)
    {
        return TEuklidGeoR3::mitRadius(TKugel{getippt(m), getippt(radius)}, exakt(radius));
    }
    long long ganz(long long von, long long bis)
    {
        return std::uniform_int_distribution<long long>(von, bis)(zufall);
    }

    TEuklidGeoR3 geo{false};
    std::mt19937_64 zufall;
};

}  // namespace raumReferenz
