/*
 * Checks, from a table of pairs, how many particles a shower spawns on a given frame; a pair holds
 * the period first, then the extra.
 */
#include <gtest/gtest.h>

#include "game/effect/EffectShower.h"

namespace game {
namespace {

TEST(EffectShowerCount, APeriodOfNoneOrLessSpawnsNothingAndAPairSpawnsItsExtraAndOneOnEachMultiple) {
    struct Case {
        std::vector<int> pair;
        int frame;
        int particles;
    };
    // With {15, 2}, frame 30 is a multiple of 15 and gives 2 + 1 = 3. An extra of -1 gives -1 + 1
    // = 0, and a pair with a value missing gives 0.
    for (const Case& c :
         {Case{{2, 1}, 0, 2}, Case{{2, 1}, 1, 0}, Case{{2, 1}, 44, 2}, Case{{15, 2}, 30, 3}, Case{{0, 1}, 0, 0},
          Case{{-3, 1}, 3, 0}, Case{{}, 0, 0}, Case{{2}, 0, 0}, Case{{1, -1}, 0, 0}}) {
        EXPECT_EQ(showerCountAt(c.pair, c.frame), c.particles) << testing::PrintToString(c.pair) << " at " << c.frame;
    }
}

}  // namespace
}  // namespace game
