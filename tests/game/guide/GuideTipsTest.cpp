/*
 * Checks which tip is open as levels, charges, events and taps arrive. A level, an added task or
 * the rebirth state picks a row, and the controller hands out one tip, or null once it has closed,
 * so the tests ask tip() again after each step instead of keeping the pointer. A bubble is placed
 * against the button it speaks of and watches that button on its ticks; a card has a button and a
 * cross of its own. Time is counted in ticks of the tip.
 */
#include "data/proto/proto_308.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/TaskEvent.h"
#include "game/guide/GuideScenario.h"
#include "game/guide/GuideTips.h"
#include "game/guide/GuideTipsCtrl.h"
#include "game/rebirth/ReincarnationEvent.h"
#include "support/Children.h"
#include "sys/Time.h"

namespace {

using namespace game;
using support::Tutorial;

constexpr int kFirstChargeLevel = 118;
// Converts to the seconds that advance takes. As 15 seconds are 75 ticks, one tick is 0.2 seconds.
constexpr double kTick = GuideTips::kTickMs / 1000;

// The tutorial fixture with the first charge's button on the main screen, which the bubble of that
// tip needs as its target.
struct Tips : Tutorial {
    /// The first charge's button stands while its event is listed with a tier to claim, which the list says before
    /// the main screen opens.
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        logIn();
        // A week ahead of the server's clock, so that the event does not end during a test.
        const auto end = static_cast<uint32_t>(sys::Time::instance->getServerTime() + 7 * sys::kSecondsPerDay);
        receive(proto::U30802{.type = proto::P30801::kOpening, .list = {{.id = 1000, .end_time = end}}});
        receive(proto::U30804{.id = 1000, .now = 1, .end_time = end});
        enterWorld({{"role_lev", kLevel}});
        peer().clearSent();
    }

    static GuideTipsCtrl& ctrl() { return *GuideTipsCtrl::instance; }
    // Null while no tip is open, so assert on it before reading the tip.
    static GuideTips* tip() { return ctrl().tips(); }
    static engine::Node& firstCharge() { return *MainCtrl::instance->getActBtn("fun_open_firstCharge"); }
    /// Where the tip's root stands, from the target's lower left corner.
    static engine::Vec2 offsetFromTarget(engine::Node& target) {
        // Both corners are taken to world space because the tip and its target have different
        // parents.
        return tip()->root().convertToWorldSpace({}) - target.convertToWorldSpace({});
    }
};

TEST_F(Tips, ALevelShowsTheBubbleUnderItsButtonUntilItsTimeRunsOut) {
    setAttr("role_lev", kFirstChargeLevel);
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->id(), 3);
    EXPECT_EQ(textOf("descText"), "首充享豪礼，战力大提升！");
    const engine::Size bubble = find("bg2").getContentSize();
    // For a button 80 wide and a bubble of 200 by 90, the offset would be 40 - 200 + 60 = -100
    // across and -90 - 20 = -110 down.
    const float half = firstCharge().getContentSize().width / 2;
    // It extends left, with its point 60 px in from its right end under the button's centre.
    EXPECT_EQ(offsetFromTarget(firstCharge()), engine::Vec2(half - bubble.width + 60, -bubble.height - 20));
    shot("bubbleTip");

    // 74 ticks are 14.8 seconds, just short of the end; ten more pass it.
    advance(kTick * 74);
    EXPECT_NE(tip(), nullptr);
    advance(kTick * 10);
    EXPECT_EQ(tip(), nullptr) << "15 seconds are 75 ticks";
}

TEST_F(Tips, ChargingKeepsTheFirstChargeTipBackAndANewTipReplacesTheOld) {
    // The charge is set before the level, so that it already counts when the level's row is looked
    // up.
    setAttr("charge", 10);
    setAttr("role_lev", kFirstChargeLevel);
    EXPECT_EQ(tip(), nullptr);

    setAttr("charge", 0);
    // The level is moved off 118 and back, so that reaching it is seen again, now with nothing
    // charged.
    setAttr("role_lev", kFirstChargeLevel + 1);
    EXPECT_EQ(tip(), nullptr) << "a level without a row";
    setAttr("role_lev", kFirstChargeLevel);
    ASSERT_NE(tip(), nullptr);
    setAttr("role_lev", kFirstChargeLevel + 1);
    EXPECT_NE(tip(), nullptr) << "a level without a row leaves the open tip";

    // The first charge's tip is still open here, so this row has to replace it.
    setAttr("role_lev", 135);
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->id(), 10);
    EXPECT_EQ(textOf("descText"), "购买金钻，尊享特权！");
    tap(privilegeButton());
    EXPECT_EQ(tip(), nullptr) << "touching the button closes it";
}

TEST_F(Tips, TheRebirthTipStaysOnATouchAndGoesWhenNothingIsLeftToCollect) {
    setAttr("role_lev", 150);
    sys::fire(ReincarnationEvent::RECEIVE_STATE, true);
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->id(), 5);
    const engine::Size bubble = find("bg2").getContentSize();
    // This bubble extends right, with its point 60 px in from its left end, so its width does not
    // enter the sum and its arrow is mirrored.
    EXPECT_EQ(offsetFromTarget(rebirthButton()),
              engine::Vec2(rebirthButton().getContentSize().width / 2 - 60, -bubble.height - 20));
    EXPECT_TRUE(find<engine::ImageView>("arrow2").isFlippedX());
    // Unlike the privilege tip, this one outlives a touch on its button; only the state event
    // takes it away.
    tap(rebirthButton());
    EXPECT_NE(tip(), nullptr);

    sys::fire(ReincarnationEvent::RECEIVE_STATE, false);
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(Tips, ATipHidesWithItsTargetAndClosesWhenItGoes) {
    setAttr("role_lev", 135);
    ASSERT_NE(tip(), nullptr);
    privilegeButton().setVisible(false);
    // The target is looked at on the tip's ticks, so a change needs some ticks to show. The tip is
    // hidden but still held, which is why tip() can be read.
    advance(kTick * 3.5);
    EXPECT_FALSE(tip()->root().isVisible());
    privilegeButton().setVisible(true);
    advance(kTick * 3.5);
    EXPECT_TRUE(tip()->root().isVisible());

    privilegeButton().removeFromParent();
    // A target that is gone closes the tip, where a hidden one only hides it.
    advance(kTick * 1.5);
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(Tips, TheFirstChargeCardShowsItsBeautyAndPowerAndClosesByItsCross) {
    sys::fire(TaskEvent::TASK_ADD, 10017);
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->id(), 1);
    EXPECT_EQ(textOf("operateBtn"), "立即充值");
    EXPECT_EQ(support::childrenOf<engine::SkeletonAnimation>(tip()->node("effNode")).size(), 1u);
    advance(0.5);
    shot("beautyCard");
    tap("closeBtn");
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(Tips, TheCardsButtonJumpsAndClosesIt) {
    auto& row = config::edit(config::GuideTipsData).tips[13];
    // The card's button jumps to the function named in its row, so the row is given one here
    // before the tip opens.
    row.param = "fun_open_firstCharge";
    sys::fire(TaskEvent::TASK_ADD, 10033);
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->id(), 13);
    EXPECT_TRUE(isShown("content"));
    EXPECT_FALSE(isShown("content2"));
    EXPECT_EQ(textOf("operateBtn"), "立即查看");
    advance(0.5);
    shot("cardTip");

    tap("operateBtn");
    EXPECT_EQ(tip(), nullptr);
    // An added task opens a tip only if a row is listed for its id; this one has none.
    sys::fire(TaskEvent::TASK_ADD, 10034);
    EXPECT_EQ(tip(), nullptr);
}

}  // namespace
