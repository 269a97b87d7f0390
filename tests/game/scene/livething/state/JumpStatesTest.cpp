/*
 * Follows jumps from the ground to the landing and compares the states passed, the heights reached
 * and the messages sent. A test starts a jump, may let it run for some frames, and then hands the
 * figure to watch(), which ticks until the jump is over and checks the landing itself. The states
 * it returns therefore begin with the one the figure is in at that moment, not with the take-off.
 */
#include "data/proto/proto_130.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/StateJumpUp.h"
#include "support/FakeAudio.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;
using enum LtStateType;
using testing::ElementsAre;

class Jumping : public support::InGame {
protected:
    struct Flight {
        std::vector<LtStateType> states;
        float peak = 0;
        float lowest = 1000;  ///< From the first hop's peak to the last one's.
    };

    Flight watch(LivethingObj& figure, Vec2 target) {
        Flight flight;
        // This is the way left when watching starts, and it is a divisor below, so the figure must
        // not be at the target yet.
        const float whole = figure.getPixelPos().distance(target);
        runUntil([&] {
            // A state is noted when it differs from the last one, so several hops within JUMP_UP
            // give one entry. The landing state is noted too, since this runs before the check
            // that ends the loop.
            if (flight.states.empty() || !figure.isIn(flight.states.back()))
                flight.states.push_back(figure.getCurStateID());
            flight.peak = std::max(flight.peak, figure.getOffY());
            const float left = figure.getPixelPos().distance(target) / whole;
            // Leaves out the first and last quarter, where take-off and landing would always give
            // low heights. With two equal hops the peaks lie at 0.25 and 0.75, so the middle holds
            // the dip between them.
            if (left > 0.25 && left < 0.75) flight.lowest = std::min(flight.lowest, figure.getOffY());
            return !figure.isJump();
        });
        EXPECT_EQ(figure.getPixelPos(), target);
        EXPECT_EQ(figure.getOffY(), 0);
        tick();
        if (figure.isMainRole()) {
            EXPECT_EQ(Vec2(sent<P13011>().x, sent<P13011>().y), target);
        }
        return flight;
    }
};

TEST_F(Jumping, APlainJumpPeaksAtAQuarterOfTheHeightAndReportsItsWay) {
    const Vec2 target = kStartPos + Vec2{400, 0};
    role().doJump(target);
    tick(12);
    shot("arc");
    const Flight flight = watch(role(), target);
    EXPECT_THAT(flight.states, ElementsAre(JUMP_UP, STAND));
    EXPECT_NEAR(flight.peak, JumpHeight / 4, 1);
    EXPECT_EQ(sent<P13010>().move_type, MoveType::JUMP);
    EXPECT_EQ(sent<P13010>().steps.at(0).x, target.x);
    EXPECT_EQ(countSent<P13011>(), 3);
}

TEST_F(Jumping, ASecondJumpCarriesOnFromTheHeightReached) {
    const Vec2 target = kStartPos + Vec2{500, 0};
    role().doJump(kStartPos + Vec2{300, 0});
    tick(13);
    role().doJump(target);
    const Flight flight = watch(role(), target);
    EXPECT_THAT(flight.states, ElementsAre(JUMP_UP2, STAND));
    // A jump from the ground peaks at JumpHeight / 4; at least 50 more shows that the second one
    // began in the air.
    EXPECT_GT(flight.peak, JumpHeight / 4 + 50);
}

TEST_F(Jumping, ComputedHopsReboundInTheAirAndGivenOnesTouchDown) {
    const Vec2 far = kStartPos + Vec2{2 * JumpMaxDis, 0};
    role().doJump(far, JumpAction::MultiHop);
    EXPECT_GT(watch(role(), far).lowest, JumpHeight / 8);

    // On the way back the midpoint is given as a stop, so the figure comes down almost to the
    // ground there.
    role().doJumpUp({.target = kStartPos, .multi = true, .multiList = {{lerp(kStartPos, far, 0.5)}}});
    EXPECT_LT(watch(role(), kStartPos).lowest, JumpHeight / 20);
}

TEST(JumpHops, AreOfEqualLengthAndFewHoweverFarTheTarget) {
    // JumpMaxDis is shared by the whole program, so its value is kept and put back at the end.
    const float usual = std::exchange(JumpMaxDis, 300);
    // 700 pixels at 300 a hop need three hops. A third, 233.3, is rounded up to 234, then 468, and
    // the last point is the target itself, which makes the final hop 232.
    EXPECT_THAT(StateJumpUp::splitIntoHops({}, {700, 0}), ElementsAre(Vec2(234, 0), Vec2(468, 0), Vec2(700, 0)));
    EXPECT_THAT(StateJumpUp::splitIntoHops({5, 5}, {5, 5}), ElementsAre(Vec2(5, 5)));
    // At 300 a hop this way would need some 47,000 hops, so their number has to be bounded.
    EXPECT_LT(StateJumpUp::splitIntoHops({}, {1e7, 1e7}).size(), 100u);
    JumpMaxDis = usual;
}

TEST_F(Jumping, AFlightRisesFliesAndFallsAndItsSoundEndsWithIt) {
    const Vec2 target = kStartPos + Vec2{1200, 100};
    role().doJump(target, JumpAction::ToFly);
    runUntil([] { return role().isIn(JUMP_FLY); });
    tick(15);
    shot("flight");
    EXPECT_NEAR(role().getOffY(), JumpHeight / 4, 2);
    EXPECT_EQ(audio().loopingEffects.size(), 1u);
    EXPECT_THAT(watch(role(), target).states, ElementsAre(JUMP_FLY, JUMP_DOWN, STAND));
    EXPECT_EQ(sent<P13010>().move_type, MoveType::JUMP_TO_FLY);
    EXPECT_TRUE(audio().loopingEffects.empty());
    EXPECT_FALSE(hasSent<P12026>());
}

TEST_F(Jumping, AnotherPlayerJumpsWithoutAWordAndWalksOnAfterLanding) {
    Role& player = addPlayer();
    player.doJump(kStartPos, JumpAction::MultiHop);
    // The path is extended while the player is in the air, so it must go on to MOVE on landing
    // instead of STAND.
    player.getMovePath().push_back({.gpos = kStartPos + Vec2{200, 0}});
    EXPECT_THAT(watch(player, kStartPos).states, ElementsAre(JUMP_UP, MOVE));
    EXPECT_FALSE(hasSent<P13010>() || hasSent<P13011>());
}

TEST_F(Jumping, ADeathInTheAirBringsTheBodyDown) {
    for (const LtStateType state : {JUMP_UP, JUMP_FLY, JUMP_DOWN}) {
        Role& player = addPlayer();
        player.doJump(kStartPos + Vec2{900, 0}, JumpAction::ToFly);
        // Waiting for a height above 0 matters: at the first moment of a jump the check below
        // would hold without the body being brought down.
        runUntil([&] { return player.isIn(state) && player.getOffY() > 0; });
        player.doDie();
        EXPECT_EQ(player.getOffY(), 0);
    }
}

}  // namespace
}  // namespace game
