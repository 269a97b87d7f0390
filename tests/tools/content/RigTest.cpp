/*
 * Poses one small rig at given moments and checks the numbers that come out for its joints and
 * bones. Every test goes through `pose`, which builds the rig anew, so no look or action carries
 * over from one case to the next.
 */
#include <gmock/gmock.h>

#include "content/figure/Rig.h"
#include "engine/base/Error.h"

namespace content {
namespace {

Terms pose(const Moment& moment, Terms look = {}) {
    const Rig rig(engine::Json::parse(R"({
        "looks": {"reach": 10}, "joints": {"arm": 5, "leg": 1}, "bones": {"hand": "{arm + reach}"},
        "actions": {"stand": {"leg": 2}, "strike": {"arm": [0, 100, 40], "leg": 3}, "kick": {"like": "strike", "leg": 9},
                    "walk": {"loop": true, "arm": [-30, 30]}, "limp": {"knee": 1}}})"));
    return rig.pose(moment, std::move(look), {});
}

TEST(Rig, AnActionEndsOnItsLastKeyAndALoopReturnsTowardsItsFirst) {
    // Keys are spread evenly over the frames. Frame 1 of 5 in "strike" is a quarter of the way
    // through 0, 100, 40, so halfway to 100: 50. "walk" has four frames for two keys and a way
    // back: frame 3 is halfway from 30 to -30, so 0. An unknown action is posed as "stand".
    const struct {
        Moment moment;
        double arm, leg;
    } cases[] = {
        {{"strike", false, 1, 5}, 50, 3}, {{"strike", false, 4, 5}, 40, 3}, {{"kick", false, 2, 5}, 100, 9},
        {{"walk", false, 2, 4}, 30, 1},   {{"walk", false, 3, 4}, 0, 1},    {{"unheard of"}, 5, 2},
    };
    for (const auto& [moment, arm, leg] : cases) {
        const Terms names = pose(moment);
        EXPECT_DOUBLE_EQ(names.at("arm").number(), arm) << moment.action << moment.index;
        EXPECT_DOUBLE_EQ(names.at("leg").number(), leg) << moment.action << moment.index;
    }
}

TEST(Rig, BonesFollowLooksAndJointsAndUndeclaredNamesAreRefused) {
    EXPECT_EQ(pose({"stand"}).at("hand").number(), 15);
    // The hand is arm + reach, 5 + 10 by default; a look replaces the rig's own value, which gives
    // 5 + 20.
    EXPECT_EQ(pose({"stand"}, {{"reach", 20}}).at("hand").number(), 25);
    EXPECT_THROW(pose({"stand"}, {{"raech", 20}}), engine::Error);
    // "limp" moves a knee, which is not among the joints.
    EXPECT_THROW(pose({"limp"}), engine::Error);
}

}  // namespace
}  // namespace content
