// The compiled evaluation against the plain walk of the tree: for many random
// typed terms and points, the value of treeValue(x) and of treeValues agrees
// bit for bit with the walk, and so does the error of every point.

#include "core/termclss.h"
#include "core/termclss_intern.h"

#include "termclssTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

class TermCompiledTest : public TDiensteAufzeichnung {
protected:
    std::mt19937 zufall{20261212};

    int wahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }

    // A random term text as a pupil would type it, nested up to `tiefe`.
    std::string term(int tiefe)
    {
        static constexpr std::array blaetter{"x", "x", "x", "0", "1", "2", "3", "0,5", "-1",
                                             "1,5E20", "1E-20", "e", "pi", "100000", "7"};
        static constexpr std::array funktionen{
            "sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot", "sinh", "cosh",
            "tanh", "coth", "arsinh", "arcosh", "artanh", "arcoth", "ln", "sqrt", "abs", "sign",
            "exp", "sec", "csc", "log10", "lg", "sqrt3"};
        static constexpr std::array operatoren{"+", "-", "*", "/", "^"};
        if (tiefe <= 0 || wahl(4) == 0)
            return blaetter[static_cast<std::size_t>(wahl(blaetter.size()))];
        switch (wahl(6)) {
        case 0:
            return std::string(funktionen[static_cast<std::size_t>(wahl(funktionen.size()))]) +
                   "(" + term(tiefe - 1) + ")";
        case 1:
            // a whole exponent, the short way of x^2 .. x^64 included
            return "(" + term(tiefe - 1) + ")^" + std::to_string(wahl(70) - 3);
        case 2:
            return "-(" + term(tiefe - 1) + ")";
        default:
            return "(" + term(tiefe - 1) + ")" +
                   operatoren[static_cast<std::size_t>(wahl(operatoren.size()))] + "(" +
                   term(tiefe - 1) + ")";
        }
    }

    static bool gleicheBits(long double a, long double b)
    {
        // the 80 bits of the x87 format (the rest of the object is padding)
        return std::memcmp(&a, &b, 10) == 0;
    }
};

TEST_F(TermCompiledTest, compiledEvaluationAgreesWithTheTreeWalk)
{
    std::vector<long double> xs{0.0L, 1.0L, -1.0L, 2.0L, 0.5L, -0.5L, 3.0L, 1e-20L, -1e300L, 1e4000L};
    std::uniform_real_distribution<long double> verteilt(-20.0L, 20.0L);
    for (int i = 0; i < 40; ++i)
        xs.push_back(verteilt(zufall));
    std::vector<long double> werte(xs.size());
    std::vector<int> fehler(xs.size());
    int gebaut = 0;
    int gueltig = 0;
    int fehlerhaft = 0;
    for (int n = 0; n < 6000; ++n) {
        const std::string text = term(1 + n % 6);
        TTermTree baum(text);
        baum.build();
        if (!baum.noError())
            continue;
        ++gebaut;
        SCOPED_TRACE(text);
        baum.treeValues(xs, werte, fehler);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            int walkFehler = 0;
            const long double soll = termintern::baumWert(baum, baum.root, xs[i], walkFehler);
            const long double ist = baum.treeValue(xs[i]);
            ASSERT_EQ(baum.termTreeError.number, walkFehler) << static_cast<double>(xs[i]);
            ASSERT_EQ(fehler[i], walkFehler) << static_cast<double>(xs[i]);
            if (walkFehler == 0) {
                ++gueltig;
                ASSERT_TRUE(gleicheBits(ist, soll)) << static_cast<double>(xs[i]);
                ASSERT_TRUE(gleicheBits(werte[i], soll)) << static_cast<double>(xs[i]);
            } else {
                ++fehlerhaft;
            }
        }
    }
    // the random terms reach values and errors alike
    EXPECT_GT(gebaut, 4000);
    EXPECT_GT(gueltig, 40000);
    EXPECT_GT(fehlerhaft, 20000);
}

} // namespace
