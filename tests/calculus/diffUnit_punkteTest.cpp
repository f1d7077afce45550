/*
 * Compares points, gaps and coloured segments with one another and through the sorted list.
 * compare gives -1, 0 or 1 where an order exists and 2 where none does. The list is tested on top
 * of that order: it sorts on insertion, is walked from reset to endpos and finds an element within
 * its tolerance. The last tests hold the set of tasks and some enumerators to fixed contents and
 * numbers.
 */
#include "calculus/diffUnit.h"

#include "core/listClss.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Kind, text and colour are the same for the points built here, so they differ in their
// coordinates alone.
TPunkt punkt(long double x, long double y)
{
    return TPunkt{{x, y}, TPunktArt::SonstigerPunkt, "", clRed};
}

TEST(TTPunkt, ComparesByXThenYWithinTheTolerance)
{
    struct Fall {
        TVektorR2 a;
        long double prec;
        TVektorR2 b;
        int erwartet;
    };
    const Fall faelle[] = {
        {{1, 2}, 0, {1, 2}, 0},
        {{1, 2}, 0, {2, 0}, -1},
        {{3, 0}, 0, {2, 9}, 1},
        {{1, 2}, 0, {1, 3}, -1},
        {{1, 4}, 0, {1, 3}, 1},
        // x equal within the default tolerance: y decides
        {{1, 5}, 0, {1 + 1e-18L, 4}, 1},
        // x closer than the tolerance, y not
        {{1, 2}, 0.01L, {1.005L, 3}, -1},
        {{1, 2}, 0.01L, {1.005L, 2.009L}, 0},
        {{1, 2}, 0.01L, {1.02L, 2}, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << double(f.a.x) << ";" << double(f.a.y) << " prec "
                                        << double(f.prec));
        // The tolerance goes to the left operand alone. With 0,01 the x values 1 and 1,005 count
        // as equal and y decides: 2 against 3 gives -1, 2 against 2,009 gives 0. 1,02 is 0,02
        // away, so x decides.
        TTPunkt a(punkt(f.a.x, f.a.y), f.prec);
        TTPunkt b(punkt(f.b.x, f.b.y));
        EXPECT_EQ(a.compare(&b), f.erwartet);
    }
}

TEST(TTPunkt, OtherClassesAreNotComparable)
{
    TTPunkt p(punkt(1, 2));
    TLuecke l(1, TLueckenArt::hebbar);
    TTFarbStreckeR2 s({{1, 2}, {1, 2}}, clRed, TPenStyle::psSolid);
    // 2 means not comparable, in both directions and for a null pointer, so a caller must not read
    // a positive result as greater.
    EXPECT_EQ(p.compare(&l), 2);
    EXPECT_EQ(l.compare(&p), 2);
    EXPECT_EQ(p.compare(&s), 2);
    EXPECT_EQ(p.compare(nullptr), 2);
}

TEST(TTPunkt, ConstructorsAndCopyKeepRecordAndTolerance)
{
    TTPunkt p({3, 4}, TPunktArt::Hochpunkt, clBlue, 0.5L);
    EXPECT_EQ(p.punkt, (TPunkt{{3, 4}, TPunktArt::Hochpunkt, "", clBlue}));
    std::unique_ptr<TTPunkt> k(p.copy());
    EXPECT_EQ(k->punkt, p.punkt);
    EXPECT_EQ(k->precision(), 0.5L);
    EXPECT_EQ(TTPunkt({1, 1}, TPunktArt::Wendepunkt, clGreen).precision(), 0.0L);
}

TEST(TTPunkt, SortedListOrdersAndFindsWithinTheTolerance)
{
    TSortListe liste;
    for (TVektorR2 v : {TVektorR2{2, 1}, TVektorR2{-1, 5}, TVektorR2{2, -3}, TVektorR2{0, 0}})
        ASSERT_TRUE(liste.insert(new TTPunkt(punkt(v.x, v.y), 0.01L)));
    std::vector<TVektorR2> reihe;
    for (liste.reset(); !liste.endpos(); liste.advance())
        reihe.push_back(static_cast<TTPunkt*>(liste.getElem())->punkt.v);
    EXPECT_EQ(reihe, (std::vector<TVektorR2>{{-1, 5}, {0, 0}, {2, -3}, {2, 1}}));

    // The search point is given no tolerance; the 0,01 stored with the elements lets 2,005 match
    // 2, while 2,05 further down is too far away.
    TTPunkt gesucht(punkt(2.005L, 1));
    TBase* gefunden = liste.findElem(&gesucht);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(static_cast<TTPunkt*>(gefunden)->punkt.v, (TVektorR2{2, 1}));

    TTPunkt fern(punkt(2.05L, 1));
    EXPECT_EQ(liste.findElem(&fern), nullptr);
}

TEST(TLuecke, ComparesByPosition)
{
    TLuecke a(1, TLueckenArt::polMit);
    TLuecke b(1, TLueckenArt::polOhne);
    TLuecke c(2, TLueckenArt::hebbar);
    // The kind of gap does not count: polMit and polOhne at 1 are equal.
    EXPECT_EQ(a.compare(&b), 0);
    EXPECT_EQ(a.compare(&c), -1);
    EXPECT_EQ(c.compare(&a), 1);
    std::unique_ptr<TLuecke> k(c.copy());
    EXPECT_EQ(k->wert, 2.0L);
    EXPECT_EQ(k->lueckenArt, TLueckenArt::hebbar);
}

TEST(TTFarbStreckeR2, EqualOnlyForTheSameEndPoints)
{
    TTFarbStreckeR2 a({{0, 0}, {1, 1}}, clRed, TPenStyle::psSolid);
    TTFarbStreckeR2 b({{0, 0}, {1, 1}}, clBlue, TPenStyle::psDot);
    TTFarbStreckeR2 c({{0, 0}, {1, 2}}, clRed, TPenStyle::psSolid);
    TTFarbStreckeR2 d({{1, 1}, {0, 0}}, clRed, TPenStyle::psSolid);
    // Colour and style do not count, but the order of the end points does: d is a reversed and
    // gives 2.
    EXPECT_EQ(a.compare(&b), 0);
    EXPECT_EQ(a.compare(&c), 2);
    EXPECT_EQ(c.compare(&a), 2);
    EXPECT_EQ(a.compare(&d), 2);
    std::unique_ptr<TTFarbStreckeR2> k(b.copy());
    EXPECT_EQ(k->strecke, b.strecke);
    EXPECT_EQ(k->farbe, clBlue);
    EXPECT_EQ(k->style, TPenStyle::psDot);
}

TEST(TBerechnungAnalysisMenge, HoldsTasksOnBothSidesOfTheWordBoundary)
{
    // keineBerechnungAnalysis has the ordinal 54, past the 32 bits of one word.
    TBerechnungAnalysisMenge m{TBerechnungAnalysis::berechnePlotter,
                               TBerechnungAnalysis::keineBerechnungAnalysis};
    EXPECT_TRUE(m.contains(TBerechnungAnalysis::berechnePlotter));
    EXPECT_TRUE(m.contains(TBerechnungAnalysis::keineBerechnungAnalysis));
    EXPECT_FALSE(m.contains(TBerechnungAnalysis::berechneNewton));
    m.exclude(TBerechnungAnalysis::berechnePlotter);
    m.exclude(TBerechnungAnalysis::keineBerechnungAnalysis);
    EXPECT_TRUE(m.empty());
}

TEST(TAlgorithmenArt, OrdinalsThatThePlotterGroupsBy)
{
    // An enumerator inserted before one of these shifts its number and fails here.
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::integralTrapeze), 10);
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::bogenlaengeSehnen), 27);
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::schraffiereRechts), 36);
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::numerisch), 46);
    EXPECT_EQ(static_cast<int>(TBerechnungAnalysis::keineBerechnungAnalysis), 54);
    EXPECT_EQ(static_cast<int>(TPunktArt::Randmaximum), 16);
}

}  // namespace
