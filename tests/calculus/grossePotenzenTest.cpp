// Clicks on terms with large powers of sums: the exact polynomial they
// multiply out to has some thousand coefficients of thousands of bits. Each
// click must end within about a second of processor time, with its answer
// or with a message, and the answers it gives must be right.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "platform/services.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace test_grossePotenzenTest {

using B = TBerechnungAnalysis;

// One click on "Berechne" of the analysis tab, with its display and the
// message boxes it opened.
struct Klick : AnalysisKlick {
    Klick(B b, const std::string& t) : AnalysisKlick(b, t, "0", "1") {}
};

TEST(GrossePotenzen, EveryClickEndsInTimeWithAnAnswerOrAMessage)
{
    const std::vector<B> alle = {B::berechneUntersuchung, B::berechneExtremwerte,   B::berechneWendetangenten,
                                 B::berechneNullstellen,  B::berechneStammfunktion, B::berechneBestimmtesIntegral};
    const struct {
        const char* term;
        std::vector<B> aufgaben;
    } faelle[] = {
        {"1/((x-0,7)^1000-x)", alle},
        {"(x-0,7)^600*(x+1,3)^400", alle},
        // the sketch's values at points of thousands of bits
        {"(2x-1)^1000+x", alle},
        // beyond what is multiplied out exactly
        {"1/((x-0,7)^2000-x)", alle},
    };
    // (the processor time of the click alone; a sanitizer build is slower)
    const double grenze = 1.5 * RechenUhr::langsamkeit;
    for (const auto& f : faelle) {
        for (const B b : f.aufgaben) {
            const Klick k(b, f.term);
            EXPECT_LE(k.sekunden, grenze) << f.term << " task " << static_cast<int>(b);
            EXPECT_FALSE(k.zeilen().empty()) << f.term << " task " << static_cast<int>(b);
        }
    }
}

TEST(GrossePotenzen, AnswersOfLargePowersAreRight)
{
    {
        // both gaps, the one at 0,7^1000 too
        const Klick k(B::berechneStammfunktion, "1/((x-0,7)^1000-x)");
        EXPECT_TRUE(k.hat("1,25325663996572*10^(-155)"));
        EXPECT_TRUE(k.hat("1,70053108157711"));
        EXPECT_TRUE(k.hat("Nennergrad kleiner als 3"));
    }
    {
        const Klick k(B::berechneBestimmtesIntegral, "1/((x-0,7)^1000-x)");
        EXPECT_TRUE(k.hat("Die Definitionslücke 1,25325663996572*10^(-155)"));
    }
    {
        const Klick k(B::berechneExtremwerte, "1/((x-0,7)^1000-x)");
        EXPECT_TRUE(k.hat("1,70053108157711 (Polstelle mit Vorzeichenwechsel)"));
    }
    {
        // x = (1 - 2000^(-1/999))/2, f(x) = 2000^(-1000/999) + x
        const Klick k(B::berechneExtremwerte, "(2x-1)^1000+x");
        EXPECT_TRUE(k.hat("(0,00378981976011833;0,00428602994035821) Tiefpunkt"));
    }
    {
        // 1/2 + 2/2002
        const Klick k(B::berechneBestimmtesIntegral, "(2x-1)^1000+x");
        EXPECT_TRUE(k.hat("Wert des bestimmten Integrals: 0,500999000999001"));
    }
    {
        const Klick k(B::berechneNullstellen, "(x-0,7)^600*(x+1,3)^400");
        EXPECT_TRUE(k.hat("-1,3"));
        EXPECT_TRUE(k.hat("0,7"));
    }
}

} // namespace test_grossePotenzenTest
