/*
 * Sends the client chant warnings in a proto::U13051 and counts the effects that stand in the
 * scene's ground layer. The end times are taken from the client's own server clock, so the tests
 * move time past them with advance and count again.
 */
#include <cmath>

#include "data/proto/proto_130.h"
#include "game/effect/Effect.h"
#include "game/scene/SceneCtl.h"
#include "support/Children.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

class ChantWarnings : public support::InGame {
protected:
    /// The warnings' effects on the ground, by id, with their points.
    std::vector<std::pair<int, engine::Vec2>> onGround() {
        std::vector<std::pair<int, engine::Vec2>> found;
        for (const Effect* effect : support::childrenOf<Effect>(sceneCtl().getDownEffLayer())) {
            if (effect->getEffId() == 40003 || effect->getEffId() == 40004)
                found.emplace_back(effect->getEffId(), effect->getPosition());
        }
        return found;
    }
    // The clock is added to as seconds and scaled afterwards: at 100.25, inMs(2.5) gives 102750. A
    // negative argument gives a moment already past.
    static uint53 inMs(double seconds) {
        return static_cast<int64_t>(std::floor((sys::Time::instance->getServerMS() + seconds) * 1000));
    }
};

TEST_F(ChantWarnings, AWarningMarksItsPointUntilItsEnd) {
    // One warning draws two effects, 40003 and 40004, both at its point.
    receive(proto::U13051{.list = {{.skill_id = 10000, .x = 900, .y = 700, .end_ms = inMs(2.5)}}});
    const engine::Vec2 point{900, 700};
    EXPECT_THAT(onGround(), testing::UnorderedElementsAre(std::pair{40003, point}, std::pair{40004, point}));
    advance(2.3);
    EXPECT_EQ(onGround().size(), 2u) << "the chant has not ended";
    advance(0.4);
    EXPECT_TRUE(onGround().empty());
}

TEST_F(ChantWarnings, EachWarningDrawsItsOwnAndOnlyKnownSkillsDraw) {
    receive(proto::U13051{});
    EXPECT_TRUE(onGround().empty());
    receive(proto::U13051{.list = {{.skill_id = 10001, .x = 800, .y = 600, .end_ms = inMs(5)},
                                   {.skill_id = 10001, .x = 800, .y = 600, .end_ms = inMs(1)},
                                   {.skill_id = 99999, .x = 700, .y = 600, .end_ms = inMs(5)},
                                   {.skill_id = 10002, .x = 1000, .y = 600, .end_ms = inMs(-3)}}});
    EXPECT_EQ(onGround().size(), 4u) << "two at one point twice, none for an unknown skill, and the one that has "
                                        "passed already gone at the next tick";
    // Only the warning of one second has ended. Its twin at the same point runs for five and must
    // keep its pair, so an end is matched to its warning and not to a point.
    advance(1.1);
    EXPECT_EQ(onGround().size(), 2u);
}

}  // namespace
}  // namespace game
