// Long sums of monomials under switches that do not multiply out at once:
// they are collected, and the factor all summands share is factored out,
// at once, instead of neighbour by neighbour in the passes (whose work grows
// with the cube of the length). The results of both ways have the same
// value; shorter sums keep the passes, with the same texts and random
// draws.

#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test_simptermclss_summenTest {

namespace {

// n random monomials c*x^i*y^j*z^k (exponents 0 to 4), some of them alike.
std::string zufallsSumme(std::mt19937& zufall, int n)
{
    std::uniform_int_distribution<int> exponent(0, 4);
    std::uniform_int_distribution<int> koeffizient(1, 9);
    std::uniform_int_distribution<int> zeichen(0, 2);
    std::string text;
    for (int m = 0; m < n; ++m) {
        if (m > 0)
            text += zeichen(zufall) == 0 ? "-" : "+";
        text += std::to_string(koeffizient(zufall)) + "*x^" + std::to_string(exponent(zufall)) +
                "*y^" + std::to_string(exponent(zufall)) + "*z^" +
                std::to_string(exponent(zufall));
    }
    return text;
}

// x^von + ... + x^bis, each times faktor.
std::string potenzSumme(const std::string& faktor, int von, int bis)
{
    std::string text;
    for (int i = von; i <= bis; ++i)
        text += (text.empty() ? "" : "+") + faktor + "x^" + std::to_string(i);
    return text;
}

// c*x^bis + c*x^(bis-1) + ... + c, the first coefficient hoechster (an
// empty coefficient is 1), as the display shows it.
std::string fallend(int bis, const std::string& c, const std::string& hoechster)
{
    std::string text;
    for (int i = bis; i >= 0; --i) {
        const std::string& k = i == bis ? hoechster : c;
        const std::string potenz = i == 0 ? "" : i == 1 ? "x" : "x^" + std::to_string(i);
        text += (text.empty() ? "" : "+") +
                (k.empty() ? (i == 0 ? "1" : potenz) : (i == 0 ? k : k + "*" + potenz));
    }
    return text;
}

TOption faktorisierend()
{
    TOption o;
    o.ergebnisTeilFaktorisieren = true;
    return o;
}

struct TErgebnis {
    bool fehlerfrei = false;
    std::string text;
    std::uint64_t zufall = 0;
    std::unique_ptr<TSimpTermTree> baum;
};

TErgebnis vereinfacht(const std::string& term, const TOption& option, bool direkt)
{
    RandomSeed(5);
    const std::uint64_t vorher = RandomErzeugt();
    TErgebnis e;
    e.baum = gebaut(term, option);
    TSimpTermTreePruefer::summenDirekt(*e.baum, direkt);
    e.baum->simplify();
    e.fehlerfrei = e.baum->noError();
    e.text = e.baum->getterm(TZahlDarstellung::alsDezimalZahl);
    e.zufall = RandomErzeugt() - vorher;
    return e;
}

// The value of the tree at x, y, z.
long double wert(TSimpTermTree& t, long double x, long double y, long double z)
{
    for (const auto& [name, v] : {std::pair{'x', x}, std::pair{'y', y}, std::pair{'z', z}})
        t.varSetRecord[name] = {true, v};
    return t.compute(t.root, TKindOfCompute::other, 0, 0);
}

void gleicherWert(TSimpTermTree& a, TSimpTermTree& b)
{
    for (const auto& [x, y, z] : {std::tuple{0.7L, -1.3L, 1.1L}, std::tuple{-0.9L, 0.6L, 1.4L},
                                  std::tuple{1.2L, 1.05L, -0.8L}}) {
        const long double wa = wert(a, x, y, z);
        const long double wb = wert(b, x, y, z);
        EXPECT_NEAR(static_cast<double>(wa), static_cast<double>(wb),
                    1e-12 * (1 + std::fabs(static_cast<double>(wb))));
    }
}

} // namespace

TEST(SimpSummen, LongSumsAreCollectedAndTheirCommonFactorTakenOut)
{
    struct Fall {
        std::string term;
        TOption option;
        std::string text;
    };
    const std::vector<Fall> faelle{
        // one variable: the lowest power comes out, the rest is shown
        // highest power first
        {potenzSumme("", 3, 22), {}, "x^3*(" + fallend(19, "", "") + ")"},
        // like summands collected; equal coefficients come out, different
        // ones only with ergebnisTeilFaktorisieren
        {potenzSumme("3*y*", 1, 20) + "+" + potenzSumme("3*y*", 1, 20), {},
         "6*x*y*(" + fallend(19, "", "") + ")"},
        {potenzSumme("4*", 1, 19) + "+6*x^20", {}, "x*(" + fallend(19, "4", "6") + ")"},
        {potenzSumme("4*", 1, 19) + "+6*x^20", faktorisierend(),
         "2*x*(" + fallend(19, "2", "3") + ")"},
        // a lone number keeps equal coefficients in the sum
        {"2+" + potenzSumme("2*", 1, 19), {}, fallend(19, "2", "2")},
        // summands that cancel; a monomial times a long sum keeps its factor
        {potenzSumme("", 1, 10) + "-(" + potenzSumme("", 1, 10) + ")", {}, "0"},
        {"2*z*(" + potenzSumme("y*", 1, 20) + ")", {}, "2*x*y*z*(" + fallend(19, "", "") + ")"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TErgebnis direkt = vereinfacht(f.term, f.option, true);
        EXPECT_TRUE(direkt.fehlerfrei);
        EXPECT_EQ(direkt.text, f.text);
        // simplified again it stays as it is
        TErgebnis wieder = vereinfacht(direkt.baum->gettermstring(TZahlDarstellung::alsDezimalZahl),
                                       f.option, true);
        EXPECT_EQ(wieder.text, f.text);
        // and has the value the passes find
        TErgebnis passen = vereinfacht(f.term, f.option, false);
        ASSERT_TRUE(passen.fehlerfrei);
        gleicherWert(*direkt.baum, *passen.baum);
    }
}

TEST(SimpSummen, RandomSumsHaveTheValueThePassesFind)
{
    std::mt19937 zufall(31337);
    for (int i = 0; i < 6; ++i) {
        const std::string term = zufallsSumme(zufall, 20 + 2 * i);
        SCOPED_TRACE(term);
        for (const TOption& option : {TOption{}, faktorisierend()}) {
            TErgebnis direkt = vereinfacht(term, option, true);
            TErgebnis passen = vereinfacht(term, option, false);
            ASSERT_TRUE(direkt.fehlerfrei);
            ASSERT_TRUE(passen.fehlerfrei);
            gleicherWert(*direkt.baum, *passen.baum);
        }
    }
}

TEST(SimpSummen, ShorterSumsAndOtherTermsKeepThePasses)
{
    std::mt19937 zufall(4711);
    std::vector<std::string> terme{potenzSumme("", 1, 19), potenzSumme("2*", 0, 18),
                                   zufallsSumme(zufall, 12), zufallsSumme(zufall, 19),
                                   // not a sum of monomials in variables
                                   potenzSumme("", 1, 20) + "+sin(x)",
                                   potenzSumme("", 1, 20) + "+pi",
                                   "(x+1)*(" + potenzSumme("", 1, 20) + ")"};
    TOption ausmultiplizieren;
    ausmultiplizieren.binomAufloesen = true;
    ausmultiplizieren.ausmultiplizieren = true;
    for (const std::string& term : terme) {
        SCOPED_TRACE(term);
        for (const TOption& option : {TOption{}, faktorisierend(), ausmultiplizieren}) {
            const TErgebnis an = vereinfacht(term, option, true);
            const TErgebnis aus = vereinfacht(term, option, false);
            EXPECT_EQ(an.fehlerfrei, aus.fehlerfrei);
            EXPECT_EQ(an.text, aus.text);
            EXPECT_EQ(an.zufall, aus.zufall);
        }
    }
}

// Sums of 200 and 400 monomials ended with the work limit (error 61):
// under no switches and in the algebra page's factorising (factored with
// multiplying out, then again without it) they simplify, and keep their
// value.
TEST(SimpSummen, SumsOfHundredsOfMonomialsSimplify)
{
    std::mt19937 zufall(2026);
    for (const int n : {200, 400}) {
        const std::string term = zufallsSumme(zufall, n);
        auto typed = gebaut(term);
        for (const bool seite : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (seite ? " factorising" : " no switches"));
            RandomSeed(3);
            auto t = gebaut(term);
            if (seite)
                t->setOption(false, true, false, true, true, true);
            t->simplify();
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            if (seite) {
                t->option.ausmultiplizieren = false;
                t->simplify();
                ASSERT_TRUE(t->noError()) << t->getErrorText();
            }
            EXPECT_LT(t->arbeitsSchritte(), 1000u);
            gleicherWert(*t, *typed);
        }
    }
}

}  // namespace test_simptermclss_summenTest
