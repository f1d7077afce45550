/*
 * Runs the derivative, tangent, curvature and intersection-angle methods of TDiffMethoden on short
 * terms and compares the texts, trees and numbers with values that can be worked out by hand. A
 * test parses its terms with baum, sets the number form where the text depends on it, and attaches
 * an AnalysisAnzeige where messages, edits or check boxes are read back. Resulting trees are then
 * taken from the return value or from members such as ersterTermTree. Where random draws shape a
 * tree, the shared generator is seeded first, so the order of the tests does not matter.
 */
#include "calculus/diffUnit.h"

#include "platform/random.h"
#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/termBaum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace test_diffUnit_ableitungenTest {

namespace {

// A point at (x; y) with the other fields at their defaults.
TPunkt punktBei(long double x, long double y)
{
    TPunkt p;
    p.v = {x, y};
    return p;
}


// Parses the text in the variable x. A tree written as *baum(...) in an argument lives until the
// whole expression ends, so it lasts through the call but must not be referred to afterwards.
std::unique_ptr<TDiffTermTree> baum(const std::string& text) { return diffBaum(text, "x"); }

TEST(Ableitungen, UpToThreeDerivativesIntoTheEdits)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    std::string a1, a2, a3;
    ASSERT_TRUE(m.ableitungen(*baum("x^3"), 3, a1, a2, a3));
    EXPECT_EQ(a1, "3*x^2");
    EXPECT_EQ(a2, "6*x");
    EXPECT_EQ(a3, "6");
    EXPECT_EQ(tab.texte["LabeledEditAbleitung3"], "6");
    ASSERT_NE(m.dritterTermTree, nullptr);

    // Assigning in place keeps the pointer in m valid and drops the texts and ticks of the first
    // run, so what is read below comes from the second.
    tab = AnalysisAnzeige{};
    ASSERT_TRUE(m.ableitungen(*baum("x^3"), 1, a1, a2, a3));
    // a2 still held 6*x from the first run, so the empty text shows that the call clears an output
    // it does not compute.
    EXPECT_EQ(a2, "");
    // at throws for a box that was never set, so this asks for an explicit untick and not just for
    // a missing entry.
    EXPECT_FALSE(tab.gesetzteKreuze.at("CheckBoxAbleitung2"));
    EXPECT_FALSE(tab.gesetzteKreuze.at("CheckBoxAbleitung3"));
}

TEST(Ableitungen, LargeDerivativeStopsTheChain)
{
    // Small enough to be derived, but its first derivative has more than
    // 100 nodes.
    const std::string term = "sin(x)*cos(x)*e^x*x^3*ln(x)*sqrt(x)*tan(x)";
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    std::string a1, a2, a3;
    // Stopping early is no error, so the answer stays true. The message is read only if the
    // assertion fails, so at(0) does no harm when there is none.
    ASSERT_TRUE(m.ableitungen(*baum(term), 3, a1, a2, a3)) << tab.meldungen.at(0);
    EXPECT_GT(m.ersterTermTree->count(), TDiffTermTree::maxKnoten);
    EXPECT_FALSE(a1.empty());
    EXPECT_EQ(a2, "");
    // The derivatives not computed leave their edits empty, not waiting.
    EXPECT_EQ(tab.texte["LabeledEditAbleitung2"], "");
    EXPECT_EQ(tab.texte["LabeledEditAbleitung3"], "");
    EXPECT_FALSE(tab.gesetzteKreuze.at("CheckBoxAbleitung2"));
}

// The chain goes on from a derivative of up to 100 nodes and stops after
// one of more. Term trees have an odd number of nodes, so 99 and 101 are
// the two sides of the limit.
TEST(Ableitungen, TheChainStopsJustPastOneHundredNodes)
{
    // The simplifier's random identity checks shape the derivatives'
    // trees: they start from the generator's first state (its default seed),
    // whatever the tests before have drawn.
    RandomSeed(5489);
    std::string potenzen = "x^2";
    // The shared part runs from x^2 to x^25; the last summand added in each row decides on which
    // side of the limit a derivative falls.
    for (int k = 3; k <= 25; ++k)
        potenzen += "+x^" + std::to_string(k);
    struct Fall {
        std::string term;
        int ersteKnoten;
        bool zweite;
        int zweiteKnoten;
        bool dritte;
    };
    // In the first row 99 and 97 nodes both let the chain go on. In the second, 101 nodes end it
    // after the first derivative. In the third, 99 let the second derivative through, whose 101
    // then stop the third. The 0 in the second row is not read, since the nodes are counted only
    // where zweite holds.
    const Fall faelle[] = {
        {potenzen + "+x^26", 99, true, 97, true},
        {potenzen + "+x^27", 101, false, 0, false},
        {potenzen + "+sin(x)", 99, true, 101, false},
    };
    for (const Fall& f : faelle) {
        TDiffMethoden m;
        AnalysisAnzeige tab;
        m.anzeige = &tab;
        std::string a1, a2, a3;
        ASSERT_TRUE(m.ableitungen(*baum(f.term), 3, a1, a2, a3)) << f.term;
        EXPECT_EQ(TBinTreeNode::count(m.ersterTermTree->root), f.ersteKnoten) << f.term;
        EXPECT_EQ(!a2.empty(), f.zweite) << f.term;
        EXPECT_EQ(!a3.empty(), f.dritte) << f.term;
        if (f.zweite) {
            EXPECT_EQ(TBinTreeNode::count(m.zweiterTermTree->root), f.zweiteKnoten) << f.term;
        }
        if (!f.dritte) {
            EXPECT_FALSE(tab.gesetzteKreuze.at("CheckBoxAbleitung3")) << f.term;
        }
    }
}

// The next derivative of a derivative 0 is a copy of it when no rule lines
// are wanted; it must be what deriving the copy gives: the term in both
// number forms, the tree, errors, switches, rule lines, and the draws of
// the call and of a derivative after it.
TEST(Ableitungen, TheDerivativeOfZeroIsTheLongWaysDerivative)
{
    // The using declarations put the three names into the public part of a struct, so the test can
    // call them directly and still runs the code of TDiffMethoden.
    struct Offen : TDiffMethoden {
        using TDiffMethoden::ableiten;
        using TDiffMethoden::naechsteAbleitung;
        using TDiffMethoden::ohneNeueRegelZeilen;
    };
    // Flattens the visible state of a tree into one string, so that a single comparison covers it
    // and a mismatch prints all of it.
    auto zustand = [](TDiffTermTree& d) {
        std::string z = d.gettermstring(TZahlDarstellung::alsDezimalZahl) + " | " +
                        d.gettermstring(TZahlDarstellung::alsBruch) + " | " +
                        (d.noError() ? "ok" : d.getErrorText()) + " | " +
                        std::to_string(static_cast<int>(d.zahlDarstellung)) + " " +
                        std::to_string(d.mitLoesungsweg) + " |";
        // The cast is unchecked: it relies on the rule list holding TString elements.
        for (int i = 0; i < d.diffRegelListe.count(); ++i)
            z += " " + static_cast<const TString*>(d.diffRegelListe.getElemN(i))->getValue();
        return z;
    };
    // What follows: the derivative of the result and the draws of both.
    auto danach = [&](TDiffTermTree& d, std::uint64_t vorher) {
        // The count is taken before the copy is derived, which separates the draws of the step
        // under test from those of the derivative after it. Deriving a copy leaves d unchanged,
        // which matters because lang is compared with kurz later.
        const std::uint64_t nachAbleitung = RandomErzeugt();
        std::unique_ptr<TDiffTermTree> weiter(d.copy());
        weiter->derive(TZahlDarstellung::alsBruch);
        return zustand(*weiter) + " draws " + std::to_string(nachAbleitung - vorher) + " " +
               std::to_string(RandomErzeugt() - nachAbleitung);
    };
    // Beside several writings of 0 there are terms for which a plain copy would be wrong, such as
    // 5, whose derivative is 0, and x, whose derivative is 1.
    std::vector<std::string> terme = {"0", "5", "-2,5", "0,0", "0+0", "0*x", "x", "3*x^2-x",
                                      "1/x", "2/x^3"};
    // A fixed seed gives the same twelve extra numbers on each run.
    RandomSeed(4711);
    for (int i = 0; i < 12; ++i)
        terme.push_back(std::to_string(Random(7) - 3));
    for (const std::string& term : terme)
        for (const bool ohneZeilen : {true, false})
            for (const TZahlDarstellung form :
                 {TZahlDarstellung::alsDezimalZahl, TZahlDarstellung::alsBruch}) {
                SCOPED_TRACE(term + (ohneZeilen ? " without lines" : " with lines"));
                Offen m;
                m.zahlDarstellung = form;
                const auto a = baum(term);
                // Runs the step inside ohneNeueRegelZeilen or bare, so that both ways are taken
                // under the same setting.
                auto schritt = [&](auto f) {
                    if (ohneZeilen)
                        m.ohneNeueRegelZeilen(f);
                    else
                        f();
                };
                // Both ways start from this same seed; without seeding again before the second, it
                // would meet other draws and could simplify differently.
                RandomSeed(17);
                std::unique_ptr<TDiffTermTree> lang(a->copy());
                std::uint64_t vorher = RandomErzeugt();
                schritt([&] { m.ableiten(*lang); });
                const std::string langerWeg = zustand(*lang) + danach(*lang, vorher);

                RandomSeed(17);
                std::unique_ptr<TDiffTermTree> kurz;
                vorher = RandomErzeugt();
                schritt([&] { kurz = m.naechsteAbleitung(*a); });
                ASSERT_NE(kurz, nullptr);
                EXPECT_TRUE(kurz->equal(kurz->root, lang->root));
                EXPECT_EQ(zustand(*kurz) + danach(*kurz, vorher), langerWeg);
            }
}

TEST(Tangente, TangentAndNormalAtAPoint)
{
    // For x^2 at 1 the slope is 2 and the value 1, so the normal has the slope -1/2 and the
    // intercept 1+0,5=1,5. At 0 the slope is 0 and the normal is vertical: it has only the text
    // x=0 and no tree, because it is no function of x.
    const struct {
        const char* term;
        long double x1;
        const char* tangente;
        const char* normale;
        bool normalenBaum;
    } faelle[] = {
        {"x^2", 1, "2*x-1", "-0,5*x+1,5", true},
        {"x^2", 0, "0", "x=0", false},
        {"x", 2, "x", "-x+4", true},
    };
    for (const auto& f : faelle) {
        TDiffMethoden m;
        m.zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
        // None of the curves passes through y=99 here, so the check of p.v.y below proves that the
        // method writes the function value into the point.
        TPunkt p = punktBei(f.x1, 99);
        std::string tt, nt;
        auto t = m.tangentenTermTree(*baum(f.term), p, tt, nt);
        ASSERT_NE(t, nullptr) << f.term;
        EXPECT_EQ(tt, f.tangente) << f.term;
        EXPECT_EQ(nt, f.normale) << f.term;
        EXPECT_EQ(p.v.y, f.x1 * (std::string(f.term) == "x" ? 1 : f.x1)) << f.term;
        // After this call ersterTermTree holds the tree of the normal, and it stays null where the
        // normal is vertical.
        EXPECT_EQ(m.ersterTermTree != nullptr, f.normalenBaum) << f.term;
    }
}

TEST(Tangente, LineTexts)
{
    TDiffMethoden m;
    m.zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
    EXPECT_EQ(m.geradenGleichung("x", 2, -1), "y=2x-1");
    // A slope of 1 or -1 is written without its digit, an intercept of 0 is dropped, and a slope
    // of 0 leaves just the number.
    EXPECT_EQ(m.geradenGleichung("x", 1, 0), "y=x");
    EXPECT_EQ(m.geradenGleichung("x", -1, 4), "y=-x+4");
    EXPECT_EQ(m.geradenGleichung("t", 0, 3), "y=3");
    // Given a point instead of an intercept, the method works it out: 2-(-1)*2=4.
    EXPECT_EQ(m.geradenGleichung("x", -1, punktBei(2, 2)), "y=-x+4");
    // a slope or intercept that is not 0 is written however small, in
    // either form
    EXPECT_EQ(m.geradenGleichung("x", 2E-60L, -1E-60L), "y=2*10^(-60)x-10^(-60)");
    m.zahlDarstellung = TZahlDarstellung::alsBruch;
    EXPECT_EQ(m.geradenGleichung("x", 2E-60L, 0.5L), "y=2*10^(-60)x+1/2");
    EXPECT_EQ(m.geradenGleichung("x", 0, 1E-20L), "y=10^(-20)");
}

TEST(Tangente, UndefinedValueIsReported)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    // The root has no real value at -1. The call must then return null and report exactly one
    // message, of which only the beginning is compared.
    TPunkt p = punktBei(-1, 0);
    std::string tt, nt;
    EXPECT_EQ(m.tangentenTermTree(*baum("sqrt(x)"), p, tt, nt), nullptr);
    ASSERT_EQ(tab.meldungen.size(), 1u);
    EXPECT_EQ(tab.meldungen[0].rfind("Fehler bei der Funktionswertberechnung: ", 0), 0u);
}

TEST(Kruemmung, NumberSecondDerivativeIsWrittenBare)
{
    TDiffMethoden m;
    m.zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
    std::string s;
    auto k = m.kruemmungsTermTree(*baum("x^2"), s);
    ASSERT_NE(k, nullptr);
    // The pattern is f''/((1+f'^2)^(3/2)) with f''=2 and f'=2*x. A plain number stands without
    // brackets, while the 6*x of the cubic below needs them. At x=1 the denominator is 5^(3/2).
    EXPECT_EQ(s, "2/((1+(2*x)^2)^(3/2))");
    EXPECT_NEAR(static_cast<double>(k->treeValue(0.0L)), 2.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(k->treeValue(1.0L)), 2.0 / std::pow(5.0, 1.5), 1e-12);
    k = m.kruemmungsTermTree(*baum("x^3"), s);
    EXPECT_EQ(s.substr(0, 5), "(6*x)");
}

TEST(SchnittWinkel, AnglesAtEachIntersection)
{
    TDiffMethoden m;
    bool gemeldet = false;
    auto l = m.schnittWinkel(*baum("x"), *baum("-x"), gemeldet);
    // Each intersection takes four elements: the point, the angle of the first curve, that of the
    // second, and the angle between them. Here that is 45, 135 and 90 degrees.
    ASSERT_EQ(l->count(), 4);
    EXPECT_NEAR(static_cast<double>(static_cast<TExtended*>(l->getElemN(1))->getValue()), 45, 1e-12);
    EXPECT_NEAR(static_cast<double>(static_cast<TExtended*>(l->getElemN(2))->getValue()), 135, 1e-12);
    EXPECT_NEAR(static_cast<double>(static_cast<TExtended*>(l->getElemN(3))->getValue()), 90, 1e-12);

    // The line y=2 meets x^2-2 at -2 and 2, where the slopes are -4 and 4. A falling curve counts
    // from 180, so its angle is 180-a at -2 and a at 2. The angle between the curves is the
    // smaller one, a, at both places.
    const double a = std::atan(4.0) * 180 / M_PI;  // 75.96...
    for (bool numerisch : {false, true}) {
        bool fehler = false;
        l = numerisch ? m.schnittWinkelNumerisch(*baum("2"), *baum("x^2-2"), -5, 5, gemeldet, fehler)
                      : m.schnittWinkel(*baum("2"), *baum("x^2-2"), gemeldet);
        ASSERT_EQ(l->count(), 8) << numerisch;
        auto w = [&](int i) { return static_cast<double>(static_cast<TExtended*>(l->getElemN(i))->getValue()); };
        EXPECT_NEAR(w(1), 0, 1e-12);
        EXPECT_NEAR(w(2), 180 - a, 1e-7);
        EXPECT_NEAR(w(3), a, 1e-7);
        EXPECT_NEAR(w(5), 0, 1e-12);
        EXPECT_NEAR(w(6), a, 1e-7);
        EXPECT_NEAR(w(7), a, 1e-7);
    }
}

// A slope far below 1 is an angle of its own size, whatever the scale of
// the other data; a negative one rises by nearly 180 degrees.
TEST(SchnittWinkel, SmallSlopesKeepTheirAngle)
{
    const long double grad = 180 / std::numbers::pi_v<long double>;
    const struct {
        const char* f;
        long double m;
    } faelle[] = {
        {"10^(-12)*x", 1e-12L},
        {"-10^(-12)*x", -1e-12L},
        {"10^(-9)*x^3+10^(-26)*x", 1e-26L},
        {"-x^3-10^(-17)*x", -1e-17L},
        {"-10^12*x^3-10^(-13)*x", -1e-13L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.f);
        TDiffMethoden m;
        bool gemeldet = false;
        auto l = m.schnittWinkel(*baum(f.f), *baum("0"), gemeldet);
        int bei0 = 0;
        // Steps by whole groups, so the cast meets only points and never the angles between them.
        // If no point lies at 0, the assertion below stops the test before w reads past the end.
        while (bei0 < l->count() && static_cast<const TTPunkt*>(l->getElemN(bei0))->punkt.v.x != 0)
            bei0 += 4;
        ASSERT_LE(bei0 + 4, l->count());
        auto w = [&](int i) { return static_cast<TExtended*>(l->getElemN(bei0 + i))->getValue(); };
        // atan(m) = m for these m to far below the last place.
        const long double winkel = f.m * grad;
        // The slope -10^(-12), for example, gives 180 less about 5.7*10^(-11) degrees.
        const long double alpha = f.m > 0 ? winkel : 180 + winkel;
        EXPECT_NEAR(static_cast<double>(w(1)), static_cast<double>(alpha), 16 * 0x1p-64L * 180);
        // The bound above is absolute, about 1.6*10^(-16), and would accept 0 for the slope
        // 10^(-26), whose angle is about 5.7*10^(-25). Rising slopes are therefore also held to a
        // bound relative to their own angle.
        if (f.m > 0) {
            EXPECT_LE(std::fabs(w(1) - winkel), 16 * 0x1p-64L * winkel);
        }
        EXPECT_EQ(w(2), 0);
        // The angle to the x-axis has the size of winkel on either side. For a falling line the
        // bound also allows for the rounding of a number near 180; for a rising one the comparison
        // is 0 and that part vanishes.
        EXPECT_LE(std::fabs(w(3) - std::fabs(winkel)), 16 * 0x1p-64L * std::fabs(winkel) + 16 * 0x1p-64L * 180 * (f.m < 0));
    }
}

}  // namespace

}  // namespace test_diffUnit_ableitungenTest
