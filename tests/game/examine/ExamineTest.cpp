/*
 * Boots the game with a channel id and the examine flag set, then checks what ExamineCtrl changes:
 * role models, the first map, task rows, the creation and loading screens and the tint of three
 * windows. Channel 32 gets these changes; channel 7, with the same flag, is checked for models,
 * map and tasks and keeps its own.
 */
#include "data/cfg/TaskData.h"
#include "data/proto/proto_100.h"
#include "game/examine/ExamineCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/login/LoadingCtrl.h"
#include "game/mail/MailCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "support/Scenario.h"
#include "sys/Globals.h"

namespace game {
namespace {

using engine::Vec2;

class Review : public support::Scenario {
protected:
    static constexpr int kKillTask = 10019;

    // The channel id is stored before boot() and the flag raised after it; tests that go on to
    // connect() or enterWorld() call this first.
    ExamineCtrl& bootOnChannel(const char* channel) {
        settings.set("ReleasePlatformID", channel);
        boot();
        globals.IS_EXAMINE = true;
        return *ExamineCtrl::instance;
    }
};

TEST_F(Review, AReviewChannelSubstitutesModelsTheFirstMapAndEachTaskOnce) {
    ExamineCtrl& review = bootOnChannel("32");
    EXPECT_EQ(review.getRoleExId(102, 1), 159);
    EXPECT_EQ(review.getRoleExId(101, 0), 160);
    EXPECT_EQ(review.getRoleExId(5000, 1), 5000);
    EXPECT_EQ(review.getExCreateRoleMap().pos, Vec2(1900, 7860));

    review.changeTaskData(-1);
    review.changeTaskData(kKillTask);
    // A copy, not a reference: the calls below may write to the row, and the first result has to
    // survive for the comparison.
    const config::TaskRow task = config::TaskData.DATA1.at(kKillTask);
    EXPECT_EQ(task.aim_map, 1002);
    EXPECT_THAT(task.aim_target, testing::AnyOf(10201, 10202, 10203, 10206, 10207));
    EXPECT_EQ(task.end_npc.npc_id, task.aim_target);
    EXPECT_EQ(task.end_npc.x, task.aim_pos.at(0).x);
    // If each call drew evenly from the five targets, ten repeats would all hit the same one only
    // about once in ten million runs.
    for (int again = 0; again < 10; ++again) {
        review.changeTaskData(kKillTask);
        EXPECT_EQ(config::TaskData.DATA1.at(kKillTask).aim_target, task.aim_target);
    }
}

TEST_F(Review, AnyOtherChannelKeepsItsModelsAndTasks) {
    ExamineCtrl& review = bootOnChannel("7");
    review.changeTaskData(kKillTask);
    EXPECT_EQ(config::TaskData.DATA1.at(kKillTask).aim_map, 1001);
    EXPECT_EQ(review.getRoleExId(101, 1), 101);
    EXPECT_EQ(review.getExCreateRoleMap().mapId, 1001);
}

TEST_F(Review, RoleCreationIsMirroredAndLoadingShowsNoProgress) {
    bootOnChannel("32");
    connect();
    receive(proto::U10014{});
    EXPECT_FALSE(isShown("descImg"));
    tap("randomBtn");
    EXPECT_LT(find("createBtn").convertToWorldSpace({}).x, 640);

    LoadingCtrl::instance->openView(true);
    settle();
    // The figure is not fixed; the pattern takes any from 100 to 399.
    EXPECT_THAT(textOf("LoadingUI"), testing::MatchesRegex("切換場景中，等待過程下載量為[1-3][0-9][0-9]KB"));
}

TEST_F(Review, TheShopFriendAndMailWindowsTintTheirFrames) {
    const engine::Color tint = bootOnChannel("32").getColorBlend().color;
    // Were the tint plain white, the checks below could pass on frames that nothing had coloured.
    ASSERT_NE(tint, engine::Color::rgb(0xffffff)) << "the channel has a tint of its own";
    enterWorld();
    const auto tinted = [this, tint](std::string_view frame) { return find(frame).getColor() == tint; };
    ShopCtrl::instance->openView();
    settle();
    EXPECT_TRUE(tinted("ShopUI/Image_BG"));
    FriendCtrl::instance->openView();
    settle();
    EXPECT_TRUE(tinted("FriendBgUI/Image_BG"));
    MailCtrl::instance->openView();
    settle();
    EXPECT_TRUE(tinted("MailUI/mailPanel"));
}

}  // namespace
}  // namespace game
