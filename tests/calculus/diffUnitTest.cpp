/*
 * Checks that gaps are ordered by position alone, whatever their kind, that a copied gap keeps
 * position and kind, and that a set of calculation tasks can hold and drop members with numbers up
 * to 54.
 */
#include "calculus/diffUnit.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_diffUnitTest {

namespace {

TEST(TLuecke, ComparesByPosition)
{
    TLuecke a(1, TLueckenArt::polMit);
    TLuecke b(1, TLueckenArt::polOhne);
    TLuecke c(2, TLueckenArt::hebbar);
    TTPunkt p({{1, 0}, TPunktArt::SonstigerPunkt, "", clRed});
    EXPECT_EQ(a.compare(&b), 0);
    EXPECT_EQ(a.compare(&c), -1);
    EXPECT_EQ(c.compare(&a), 1);
    // A gap and a point have no order between them, so both directions answer 2, like a null
    // argument, and not -1, 0 or 1.
    EXPECT_EQ(a.compare(&p), 2);
    EXPECT_EQ(p.compare(&a), 2);
    EXPECT_EQ(a.compare(nullptr), 2);
    std::unique_ptr<TLuecke> k(c.copy());
    EXPECT_EQ(k->wert, 2.0L);
    EXPECT_EQ(k->lueckenArt, TLueckenArt::hebbar);
}

TEST(TBerechnungAnalysisMenge, HoldsTasksOnBothSidesOfTheWordBoundary)
{
    TBerechnungAnalysisMenge m{TBerechnungAnalysis::berechnePlotter,
                               TBerechnungAnalysis::keineBerechnungAnalysis};
    EXPECT_TRUE(m.contains(TBerechnungAnalysis::berechnePlotter));
    EXPECT_TRUE(m.contains(TBerechnungAnalysis::keineBerechnungAnalysis));
    EXPECT_FALSE(m.contains(TBerechnungAnalysis::berechneNewton));
    m.exclude(TBerechnungAnalysis::berechnePlotter);
    m.exclude(TBerechnungAnalysis::keineBerechnungAnalysis);
    EXPECT_TRUE(m.empty());
    // One bit per task would need bit 54 here, beyond a single 32-bit word.
    EXPECT_EQ(static_cast<int>(TBerechnungAnalysis::keineBerechnungAnalysis), 54);
}

}  // namespace

}  // namespace test_diffUnitTest
