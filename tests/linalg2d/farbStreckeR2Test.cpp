/*
 * Checks that comparing two coloured segments depends on their end points in order, not on colour
 * or pen style, and that a copy keeps all three.
 */
#include "linalg2d/farbStreckeR2.h"

#include "linalg2d/punktRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_farbStreckeR2Test {

namespace {

TEST(TTFarbStreckeR2, EqualOnlyForTheSameEndPoints)
{
    TTFarbStreckeR2 a({{0, 0}, {1, 1}}, clRed, TPenStyle::psSolid);
    TTFarbStreckeR2 b({{0, 0}, {1, 1}}, clBlue, TPenStyle::psDot);
    TTFarbStreckeR2 c({{0, 0}, {1, 2}}, clRed, TPenStyle::psSolid);
    // The same segment run backwards counts as different.
    TTFarbStreckeR2 d({{1, 1}, {0, 0}}, clRed, TPenStyle::psSolid);
    TTPunkt p({{1, 2}, TPunktArt::SonstigerPunkt, "", clRed});
    EXPECT_EQ(a.compare(&b), 0);
    EXPECT_EQ(a.compare(&c), 2);
    EXPECT_EQ(c.compare(&a), 2);
    EXPECT_EQ(a.compare(&d), 2);
    EXPECT_EQ(a.compare(&p), 2);
    EXPECT_EQ(p.compare(&a), 2);
    // The caller owns the object copy returns, so the unique_ptr frees it.
    std::unique_ptr<TTFarbStreckeR2> k(b.copy());
    EXPECT_EQ(k->strecke, b.strecke);
    EXPECT_EQ(k->farbe, clBlue);
    EXPECT_EQ(k->style, TPenStyle::psDot);
}

}  // namespace

}  // namespace test_farbStreckeR2Test
