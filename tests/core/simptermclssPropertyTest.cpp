// Simplification keeps the value of a term: for random small terms built
// to reach the rules for powers (also with exponents that are no
// integers), e and ln, abs, the angle, arc, hyperbolic and area functions,
// under random switches, the simplified term has the value of the typed one
// wherever both can be evaluated. Every simplification ends (the test's
// time limit catches a loop) and none crashes.

#include "core/simptermclss.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

class TRegelZufallsTerm {
public:
    explicit TRegelZufallsTerm(std::uint64_t seed) : zustand_(seed) {}

    std::string term(int tiefe)
    {
        if (tiefe == 0 || zahl(5) == 0)
            return blatt();
        const std::string a = term(tiefe - 1);
        switch (zahl(12)) {
        case 0: return a + "+" + term(tiefe - 1);
        case 1: return a + "-(" + term(tiefe - 1) + ")";
        case 2: return "(" + a + ")*(" + term(tiefe - 1) + ")";
        case 3: return "(" + a + ")/(" + term(tiefe - 1) + ")";
        case 4: {
            static const char* const exponenten[] = {"2",     "3",   "(-1)", "(-2)",
                                                     "0,5",   "1,5", "(-0,5)", "x"};
            return "(" + a + ")^" + exponenten[zahl(8)];
        }
        case 5: {
            static const char* const funktionen[] = {"sin",  "cos",  "tan",  "cot", "sinh",
                                                     "cosh", "tanh", "coth", "ln",  "abs",
                                                     "sqrt", "sign"};
            return std::string(funktionen[zahl(12)]) + "(" + a + ")";
        }
        case 6: {
            // e with a logarithm in the exponent: e^(ln u), e^(A±ln u),
            // e^(A*ln u). ln(a^n) becomes n*ln(a), which holds for a
            // positive a only, and e^(n*ln(a)) becomes a^n for any a: so u
            // is a term without powers
            static const char* const formen[] = {"", "x+", "x-", "2*"};
            return "e^(" + std::string(formen[zahl(4)]) + "ln(" + ohneAufruf() + "))";
        }
        case 7: {
            // an angle or hyperbolic function of an inverse function; the
            // inverse functions cancel on their own range only, so the
            // inner argument is a term without calls
            static const char* const aussen[] = {"sin", "cos", "tan", "cot",
                                                 "sinh", "cosh", "tanh", "coth"};
            static const char* const innen[] = {"arcsin", "arccos", "arctan", "arccot",
                                                "arsinh", "arcosh", "artanh", "arcoth"};
            return std::string(aussen[zahl(8)]) + "(" + innen[zahl(8)] + "(" + ohneAufruf() +
                   "))";
        }
        case 8: {
            static const char* const arkus[] = {"arcsin", "arccos", "arctan", "arccot",
                                                "arsinh", "arcosh", "artanh", "arcoth"};
            return std::string(arkus[zahl(8)]) + "(" + ohneAufruf() + ")";
        }
        case 9: {
            // a power of a power, also with exponents that are no integers
            static const char* const innen[] = {"2", "(-2)", "3", "x", "0,5"};
            static const char* const aussen[] = {"0,5", "1,5", "(-0,5)", "2", "x"};
            return "((" + a + ")^" + innen[zahl(5)] + ")^" + aussen[zahl(5)];
        }
        default: return blatt();
        }
    }

private:
    std::string blatt()
    {
        static const char* const blaetter[] = {"x", "x", "x", "0", "1", "2", "(-3)", "0,5", "pi",
                                               "e"};
        return blaetter[zahl(10)];
    }
    // A small term without function calls.
    std::string ohneAufruf()
    {
        switch (zahl(4)) {
        case 0: return blatt();
        case 1: return blatt() + "*" + blatt();
        case 2: return blatt() + "-" + blatt();
        default: return blatt() + "/" + blatt();
        }
    }
    int zahl(int n)
    {
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((zustand_ >> 33) % static_cast<std::uint64_t>(n));
    }
    std::uint64_t zustand_;
};

TEST(SimpRegelnEigenschaft, SimplifyingKeepsTheValueWhereBothAreDefined)
{
    RandomSeed(424242);
    const long double stellen[] = {-2.3L, -1.6L, -0.7L, 0.35L, 0.8L, 1.6L, 3.1L};
    TRegelZufallsTerm zufall(20250611);
    int verglichen = 0;
    int vereinfacht = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = zufall.term(3);
        TOption option;
        const int schalter = Random(64);
        option.binomAufloesen = (schalter & 1) != 0;
        option.ergebnisTeilFaktorisieren = (schalter & 2) != 0;
        option.hypErsetzen = (schalter & 4) != 0;
        option.trigPythagorasAnwenden = (schalter & 8) != 0;
        option.quotientInProduktVerwandeln = (schalter & 16) != 0;
        option.ausmultiplizieren = (schalter & 32) != 0;
        std::string bits;
        for (int bit = 0; bit < 6; ++bit)
            bits += (schalter >> bit & 1) != 0 ? '1' : '0';
        SCOPED_TRACE(text + " with the switches " + bits);

        TSimpTermTree original(text, option);
        original.build();
        ASSERT_TRUE(original.noError()) << original.getErrorText();
        TSimpTermTree t(text, option);
        t.build();
        t.simplify();
        if (!t.noError())
            continue;
        ++vereinfacht;
        for (const long double x : stellen) {
            const long double soll = original.treeValue(x);
            if (!original.noError() || !std::isfinite(soll) || std::fabs(soll) > 1e12L)
                continue;
            // Numbers in a simplified term have 15 digits: where the value
            // reacts that strongly to a change of the 15th digit (sin of a
            // huge argument), the two values cannot be compared.
            const long double nebenan = original.treeValue(x * (1 + 1e-14L));
            if (!original.noError() ||
                std::fabs(nebenan - soll) > 1e-11L * std::fmax(1.0L, std::fabs(soll)))
                continue;
            const long double ist = t.treeValue(x);
            if (!t.noError())
                continue;
            ++verglichen;
            EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                        1e-9 * std::fmax(1.0, std::fabs(static_cast<double>(soll))))
                << "x = " << static_cast<double>(x) << ", simplified "
                << t.getterm(TZahlDarstellung::alsDezimalZahl);
        }
    }
    // The terms must reach the comparison often enough to mean something.
    EXPECT_GT(vereinfacht, 1000);
    EXPECT_GT(verglichen, 3000);
}

} // namespace
