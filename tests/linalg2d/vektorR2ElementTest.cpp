/*
 * Pins down how a TTVektorR2 point behaves as a list element. Comparison goes by x, then y, with
 * exact values, and a copy lives on unchanged when its source is edited. Besides -1, 0 and 1,
 * compare returns 2 for an argument of another class or nullptr, so callers must not read every
 * positive result as "greater".
 */
#include "linalg2d/vektorR2Element.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/listClss.h"

namespace test_vektorR2ElementTest {

TEST(TTVektorR2, comparesExactlyByXThenY)
{
    const struct {
        TVektorR2 a, b;
        int ergebnis;
    } faelle[] = {
        {{1, 5}, {1, 5}, 0},
        {{1, 4}, {1, 5}, -1},
        {{1, 6}, {1, 5}, 1},
        {{2, 0}, {1, 9}, 1},
        {{-2, 9}, {1, 0}, -1},
        {{1, 5}, {1, 5 + 1e-17L}, -1},  // no tolerance
    };
    for (const auto& f : faelle) {
        const TTVektorR2 a(f.a);
        const TTVektorR2 b(f.b);
        EXPECT_EQ(a.compare(&b), f.ergebnis);
        EXPECT_EQ(b.compare(&a), -f.ergebnis);
    }
}

TEST(TTVektorR2, copyIsEqualAndIndependent)
{
    TTVektorR2 original(3, -4);
    const std::unique_ptr<TTVektorR2> kopie(original.copy());
    EXPECT_EQ(kopie->vektorR2, (TVektorR2{3, -4}));
    EXPECT_EQ(kopie->compare(&original), 0);
    original.vektorR2.x = 7;
    EXPECT_EQ(kopie->vektorR2.x, 3);
}

TEST(TTVektorR2, anotherClassIsNotComparable)
{
    const TTVektorR2 punkt(1, 2);
    const TString text("(1; 2)");
    EXPECT_EQ(punkt.compare(&text), 2);
    EXPECT_EQ(punkt.compare(nullptr), 2);
}

TEST(TTVektorR2, listSearchFindsOnlyTheExactPoint)
{
    TListe polygon;
    polygon.insertLast(new TTVektorR2(0, 0));
    polygon.insertLast(new TTVektorR2(4, 0));
    polygon.insertLast(new TTVektorR2(4, 3));
    const TTVektorR2 gesucht(4, 0);
    EXPECT_EQ(polygon.elemPos(&gesucht), 1);
    const TTVektorR2 fast(4, 1e-30L);
    // A miss is reported as count(), here 3, one past the last valid position because positions
    // start at 0.
    EXPECT_EQ(polygon.elemPos(&fast), polygon.count());
}

}  // namespace test_vektorR2ElementTest
