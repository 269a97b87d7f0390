/*
 * Checks jumpToView(), which compares a jump's unlock condition in FunOpenData with the role's
 * state, shows a notice if it is not met, and otherwise fires CLOSE_VIEW before it runs the opener
 * registered for the target. The openers and the CLOSE_VIEW listener append to gSteps, so that
 * string tells both what happened and in which order.
 */
#include "data/cfg/FunOpenData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_308.h"
#include "game/base/BaseView.h"
#include "game/jump/JumpManager.h"
#include "game/notice/NoticeScenario.h"
#include "sys/Time.h"

namespace game {
namespace {

using sys::JumpManager::jumpToView;

constexpr int kTestTarget = 990'001;
std::string gSteps;
// Lives for the whole run, so the target is registered in each test. Defined after gSteps, it is
// also destroyed before the string that its opener writes to.
const sys::JumpRegistration kJump(kTestTarget, [] { gSteps += "open;"; });

class Jumps : public NoticeScenario {
    void SetUp() override {
        NoticeScenario::SetUp();
        // The string is shared by the tests, so it is emptied once the base set-up is through.
        gSteps.clear();
        scope.listen(View::CLOSE_VIEW, [] { gSteps += "close;"; });
    }
};

TEST_F(Jumps, ALockedJumpSaysWhyAndAnAllowedOneClosesTheWindowsFirst) {
    using enum config::UnlockType;
    // The notice for a locked task quotes the task's level, hence the 40 expected below.
    config::edit(config::TaskData).DATA1[10061].level = 40;
    // Each case has a condition, the expected steps and the expected notice. A refused jump must
    // leave the steps empty: not even the windows close.
    const std::tuple<config::Unlock, std::string, std::string> cases[] = {
        {{Level, 30}, "close;open;", ""},
        {{Level, 105}, "", "一转5级开启该功能"},
        {{Task, 10061}, "", "完成40级的主线任务后开启该功能"},
        {{Task, 1}, "", config::lang[380]},
        {{Activity, 10061}, "", config::lang[380]},
    };
    for (const auto& [condition, steps, notice] : cases) {
        config::edit(config::FunOpenData).DATA3[kTestTarget] = {condition};
        jumpToView({config::Jump::kFunction, kTestTarget});
        EXPECT_EQ(std::exchange(gSteps, {}), steps);
        EXPECT_EQ(centerTexts(), notice);
        // Lets the notice pass, so that the next case reads only its own.
        advance(1.5);
    }
}

TEST_F(Jumps, TaskRunsAndUnknownTargetsLeaveTheWindowsAlone) {
    // Here an empty string means that CLOSE_VIEW was not fired either.
    for (const config::Jump& jump : {config::Jump{1, 999}, {2, 999}, {3, 999}, {3, 1}, {4, 1001}}) jumpToView(jump);
    EXPECT_EQ(gSteps, "");
    EXPECT_EQ(centerTexts(), "");
}

TEST_F(Jumps, ATargetCountsWhileItsRegistrationLives) {
    constexpr int kScopedTarget = 990'002;
    config::edit(config::FunOpenData).DATA3[kScopedTarget] = {{config::UnlockType::Level, 1}};
    const config::Jump jump{config::Jump::kFunction, kScopedTarget};
    {
        const sys::JumpRegistration scoped(kScopedTarget, [] { gSteps += "scoped;"; });
        // A second registration of the id neither takes the target nor, as it goes, removes the first.
        {
            const sys::JumpRegistration shadow(kScopedTarget, [] { gSteps += "shadow;"; });
        }
        jumpToView(jump);
        EXPECT_EQ(std::exchange(gSteps, {}), "close;scoped;");
    }
    jumpToView(jump);
    // The condition still holds, so the windows close, but no opener is left to run.
    EXPECT_EQ(gSteps, "close;");
}

TEST_F(Jumps, TheGuildMapNeedsAGuild) {
    config::edit(config::FunOpenData).DATA3[2055] = {{config::UnlockType::Level, 1}};
    jumpToView({config::Jump::kFunction, 2055});
    // The unlock condition is met, so the windows close before the lack of a guild is noticed.
    EXPECT_EQ(gSteps, "close;");
    EXPECT_EQ(centerTexts(), config::lang[2718]);
}

TEST_F(Jumps, AnOpenEventUnlocksItsJumpAndTheDungeonRunEntersTheDungeonThatItsArgumentNames) {
    constexpr int kEvent = 10061;
    constexpr int kEnterDungeon = 53;
    constexpr int kDungeon = 400;
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    receive(proto::U30802{.list = {{.id = kEvent, .start_time = now - 60, .end_time = now + 3600}}});
    config::edit(config::FunOpenData).DATA3[kTestTarget] = {{config::UnlockType::Activity, kEvent}};
    jumpToView({config::Jump::kFunction, kTestTarget});
    EXPECT_EQ(std::exchange(gSteps, {}), "close;open;");

    // A run takes its condition from DATA6, while a function jump takes its own from DATA3.
    config::edit(config::FunOpenData).DATA6[kEnterDungeon] = {{config::UnlockType::Level, 1}};
    jumpToView({config::Jump::kRun, kEnterDungeon});
    EXPECT_EQ(std::exchange(gSteps, {}), "close;") << "the condition holds";
    EXPECT_FALSE(hasSent<proto::P13501>()) << "without a dungeon";
    // The third value of the jump is its argument, here the dungeon's id, which must arrive in
    // P13501.
    jumpToView({config::Jump::kRun, kEnterDungeon, kDungeon});
    EXPECT_EQ(centerTexts(), "");
    ASSERT_TRUE(hasSent<proto::P13501>());
    EXPECT_EQ(sent<proto::P13501>().id, kDungeon);
}

}  // namespace
}  // namespace game
