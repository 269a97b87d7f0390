/*
 * Checks, on a table of wanted positions, where a picture may lie over a fixed panel.
 */
#include <gtest/gtest.h>

#include "util/tools/Panning.h"

namespace util {
namespace {

using engine::Size;
using engine::Vec2;

TEST(Panning, APictureIsHeldOverItsPanelAndANarrowOneEndsAtTheRightAndTop) {
    constexpr Size kPanel{1007, 567};
    const struct {
        Size picture;
        Vec2 wanted, held;
    } cases[] = {
        {{1326, 800}, {-159.5, -116.5}, {-159.5, -116.5}},
        {{1326, 800}, {50, 20}, {0, 0}},
        {{1326, 800}, {-400, -300}, {-319, -233}},
        {{1043, 692}, {-36, -125}, {-36, -125}},
        {{565, 750}, {-100, 10}, {442, 0}},
        {{1300, 400}, {-20, -50}, {-20, 167}},
    };
    for (const auto& c : cases) {
        // Each axis is held by itself between panel minus picture and 0: 1007 - 1326 = -319 is the
        // furthest left. For a picture 565 wide that difference is 442, and it wins over the 0.
        const Vec2 held = clampInto(c.wanted, c.picture, kPanel);
        EXPECT_FLOAT_EQ(held.x, c.held.x) << c.picture.width << " at " << c.wanted.x;
        EXPECT_FLOAT_EQ(held.y, c.held.y) << c.picture.height << " at " << c.wanted.y;
    }
}

}  // namespace
}  // namespace util
