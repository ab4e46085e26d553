/*
 * Checks the pull box arithmetic without a screen: the lengths stored in the trade size table, and
 * the size and text worked out from a set of counts.
 */
#include <gtest/gtest.h>

#include "general/pull_box.h"

using namespace general;
using namespace shell;

TEST(PullBox, StraightLengthIsEightTimesTheTradeSize) {
    for (int item = 1; item <= PullBoxSizeCount; ++item) {
        const TradeSize& t = TradeSizeItem(item);
        // Exact comparison works here because the sizes are whole, half or quarter inches, which a
        // float holds without rounding.
        EXPECT_EQ(std::stof(t.StraightLength), 8 * t.Inches) << t.Text;
        EXPECT_EQ(t.SixTimes, 6 * t.Inches) << t.Text;
    }
    EXPECT_STREQ(TradeSizeItem(4).Text, "1 1/4");
    EXPECT_STREQ(TradeSizeItem(4).StraightLength, "10");
    EXPECT_STREQ(TradeSizeItem(10).StraightLength, "32");
}

TEST(PullBox, AnglePullSizes) {
    // counts in the order 1/2, 3/4, 1, 1 1/4, 1 1/2, 2, 2 1/2, 3, 3 1/2, 4
    const struct {
        Single Counts[PullBoxSizeCount];
        Single Size;
        const char* Text;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 24, " 24 x 24 "},
        {{0, 0, 0, 0, 1, 2}, 15.5f, " 15.5 x 15.5 "},
        {{0, 0, 3}, 8, " 8 x 8 "},
        {{1}, 3, " 3 x 3 "},
        {{2}, 3.5f, " 3.5 x 3.5 "},
        {{99, 99, 99, 99, 99, 99, 99, 99, 99, 99}, 1584 + 98 * 4 + 24, " 2000 x 2000 "},
    };
    for (const auto& c : cases) {
        Single size = -1;
        ASSERT_TRUE(AnglePullSize(c.Counts, size));
        EXPECT_EQ(size, c.Size);
        EXPECT_EQ(AnglePullText(size), c.Text);
    }
}

TEST(PullBox, NoConduitNoSize) {
    const Single none[PullBoxSizeCount] = {};
    // The 7 must survive: with no conduit the call returns false and leaves size alone.
    Single size = 7;
    EXPECT_FALSE(AnglePullSize(none, size));
    EXPECT_EQ(size, 7);
}
