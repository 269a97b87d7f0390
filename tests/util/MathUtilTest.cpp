/*
 * Checks the conversions between pixels and grid cells of 40 pixels, the distance measures, and
 * how rectangles treat their edges.
 */
#include <gtest/gtest.h>

#include "util/MathUtil.h"
#include "util/Rect.h"

namespace util::MathUtil {
namespace {

using engine::Vec2;

TEST(MathUtil, ACellOwnsItsUpperEdges) {
    // Cells count from 1 and round up, so 40 is still in cell 1 and 41 is in cell 2.
    EXPECT_EQ(changeToGridPos({40, 40}), (GridPos{1, 1}));
    EXPECT_EQ(changeToGridPos({41, 0}), (GridPos{2, 0}));
    EXPECT_EQ(changeToGridPos({0.5, 80}), (GridPos{1, 2}));
    EXPECT_TRUE(isSameGrid({1, 1}, {40, 40}));
    EXPECT_FALSE(isSameGrid({40, 40}, {41, 40}));
    // Far beyond an int, the cell must not wrap round to a negative number.
    EXPECT_GT(changeToGridPos({1e30, 0}).x, 0);
}

TEST(MathUtil, OnlyXSnapsToTheCellsCentre) {
    EXPECT_EQ(changeToPixelPos(GridPos{1, 1}), Vec2(20, 20));
    // x drops its fraction, 2 * 40 - 20 = 60, while y keeps it, 2.5 * 40 - 20 = 80.
    EXPECT_EQ(changeToPixelPos(2.5, 2.5), Vec2(60, 80));
}

TEST(MathUtil, Distances) {
    EXPECT_TRUE(distanceInGrid({0, 0}, {40, 0}));
    EXPECT_FALSE(distanceInGrid({0, 0}, {40.1, 0}));
    EXPECT_EQ(manhattan({1, 5}, {4, 1}), 7);
    EXPECT_EQ(mathDistance3({100, 0}, {}, AnimDir::RIGHT_UP), 100);
    // A distance against the facing direction costs double, so 100 becomes 200.
    EXPECT_EQ(mathDistance3({100, 0}, {}, AnimDir::LEFT_DOWN), 200);
    // 200 for x behind the facing direction, plus 25 for y.
    EXPECT_EQ(mathDistance3({-100, 10}, {}, AnimDir::RIGHT_DOWN), 225);
    EXPECT_EQ(mathDistance3({0, 10}, {}, AnimDir::LEFT_UP), 15);
}

TEST(Rect, EdgesThatMeetCountAsInside) {
    const auto rect = util::Rect::create(10, 10, 20, 20);
    EXPECT_TRUE(rect.includeRect(rect));
    EXPECT_FALSE(rect.includeRect(util::Rect::create(11, 10, 20, 20)));
    EXPECT_TRUE(rect.inRectByPos(30, 10));
    EXPECT_TRUE(rect.inRectByRect(util::Rect::create(30, 30, 5, 5)));
    EXPECT_FALSE(rect.inRectByRect(util::Rect::create(31, 30, 5, 5)));
}

}  // namespace
}  // namespace util::MathUtil
