/*
 * Drives the team dungeon lobby of dungeon 200 through a whole game: the fixture opens the lobby,
 * feeds it server records and reads back what its nodes show. The grade record of the day picks
 * the target, its reward and the state of the claim button, while the entry record sets how many
 * entries are left and which reward list applies. The other tests follow the request for the team
 * list, which runs on a timer, and the switch between the list and the player's own team. Sent
 * messages are cleared before a check that needs a fresh one, since an earlier request would
 * satisfy it.
 */
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMultiData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_210.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/multiFuben/MultiFubenRunTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr int kDungeon = 200;
constexpr std::string_view kLobby = "MultiFubenView";

class TeamDungeonLobby : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        // Sets the unlock to level 1 before any test opens the lobby, so that the level of the
        // test role does not keep it shut.
        static_cast<config::Unlock&>(tables.DATA4["MultiFuben"]) = {config::UnlockType::Level, 1};
    }

    void open() {
        CommonCtrl::instance->openContainer("MultiFuben");
        settle();
    }
    // Takes the best grade of the day and the highest grade whose reward was claimed, both as
    // grade numbers: 4 is S, 5 is SS and 6 is SSS.
    void daily(uint8_t most, uint8_t claimed) {
        receive(proto::U21000{.grade_max = most, .grade_gain = claimed});
        settle();
    }
    void entries(int used) {
        receive(proto::U13529{.id = kDungeon, .count = 0, .count_day = proto::fit(used)});
        settle();
    }
    std::string frameOf(std::string_view image) { return find<engine::ImageView>(image).getPicture().getFrameName(); }
    // Gives the item ids of the visible cells among the three, in order. Hidden cells are skipped,
    // so the result compares directly with a reward list of up to three items.
    std::vector<int> cells(std::string_view prefix) {
        std::vector<int> shown;
        for (int i = 1; i <= 3; ++i) {
            engine::Node& node = find(fmt::format("{}{}", prefix, i));
            if (node.isVisible()) shown.push_back(getClass<GameItem>(node).getData()->base_id);
        }
        return shown;
    }
    static std::vector<int> idsOf(const config::Gains& gains) {
        std::vector<int> ids;
        for (const auto& gain : gains) ids.push_back(gain.base_id);
        return ids;
    }
};

TEST_F(TeamDungeonLobby, TheDailyTargetFollowsTheBestGradeAndWhatWasClaimed) {
    open();
    ASSERT_TRUE(isOpen(kLobby));
    struct Case {
        uint8_t most, claimed;
        std::string_view frame;
        bool enabled, stamp, dot;
    };
    // The target is the grade after the claimed one, but at least S, and the button works once the
    // best grade reaches it. With 5 and 4 the target is 5, so it can be claimed; with 5 and 5 it
    // is 6, out of reach. At 6 and 6 the stamp replaces the button. The last row repeats the first
    // to show that the stamp goes away again.
    for (const Case& c :
         {Case{0, 0, "settlement_s.png", false, false, false}, Case{3, 0, "settlement_s.png", false, false, false},
          Case{5, 0, "settlement_s.png", true, false, true}, Case{5, 4, "settlement_ss.png", true, false, true},
          Case{5, 5, "settlement_sss.png", false, false, false}, Case{6, 6, "settlement_sss.png", false, true, false},
          Case{0, 0, "settlement_s.png", false, false, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.most, c.claimed));
        daily(c.most, c.claimed);
        EXPECT_EQ(frameOf("targetGrade"), c.frame);
        EXPECT_EQ(isShown("getImg"), c.stamp);
        EXPECT_EQ(isShown("getBtn"), !c.stamp);
        EXPECT_EQ(find<engine::Button>("getBtn").isEnabled(), c.enabled);
        EXPECT_EQ(util::Tools::hasRedPoint(find("getBtn")), c.dot);
    }
    daily(5, 4);
    EXPECT_EQ(textOf("targetTime"), config::lang.format(MultiFubenRunTexts::kWithin, "5分0秒"));
    tap("getBtn");
    EXPECT_TRUE(hasSent<proto::P21016>());
}

TEST_F(TeamDungeonLobby, TheEntriesLeftAndTheSmallerRewardsPastTheFifthEntry) {
    open();
    // The dungeon's own rewards show at once; the target waits for the day's grade record.
    EXPECT_EQ(cells("pass_item_"), idsOf(FuBenMainCtrl::instance->getBaseDataById(kDungeon)->pass));
    // Keeps the text the lobby starts with, because an entry record alone must not change it
    // before a grade record has come.
    const std::string sample = textOf("challengeTimeText");
    entries(3);
    EXPECT_EQ(textOf("challengeTimeText"), sample);

    daily(5, 4);
    // Grade 4 is claimed, so the row for grade 5 holds the rewards on show.
    const auto& reward = *config::DungeonMultiData.gradeReward(kDungeon, 5);
    struct Case {
        int used;
        std::string_view left;
        const config::Gains* shown;
    };
    // Five used entries of 20 leave 15 and still earn the full reward; the sixth switches to the
    // smaller list. With 25 used the count stops at 0 instead of going negative.
    for (const Case& c :
         {Case{5, "15/20", &reward.gain}, Case{6, "14/20", &reward.count_gain}, Case{25, "0/20", &reward.count_gain}}) {
        entries(c.used);
        EXPECT_EQ(textOf("challengeTimeText"), c.left) << c.used;
        EXPECT_EQ(cells("target_item_"), idsOf(*c.shown)) << c.used;
    }
}

TEST_F(TeamDungeonLobby, AsksForTheListAgainEveryFiveSecondsWhileItShows) {
    open();
    EXPECT_TRUE(hasSent<proto::P21001>());
    peer().clearSent();
    advance(5.1);
    EXPECT_TRUE(hasSent<proto::P21001>());

    // Each list that comes starts the five seconds again.
    advance(3);
    peer().clearSent();
    receive(proto::U21002{});
    settle();
    // Six seconds have now passed since the last request, more than one period, but only three
    // since the list came.
    advance(3);
    EXPECT_FALSE(hasSent<proto::P21001>());
    advance(2.1);
    EXPECT_TRUE(hasSent<proto::P21001>());

    // Closed, it asks no more.
    CommonCtrl::instance->cleanView();
    settle();
    peer().clearSent();
    advance(6);
    EXPECT_FALSE(hasSent<proto::P21001>());
}

TEST_F(TeamDungeonLobby, OpeningInATeamShowsTheOwnTeamAndStillAsksForTheList) {
    // The player's own id stands as the captain, and this record alone opens the lobby without a
    // call to open().
    receive(proto::U21006{.rid = roleVo().id, .mems = {{.rid = roleVo().id, .name = roleVo().name}}});
    settle();
    ASSERT_TRUE(isOpen(kLobby));
    EXPECT_TRUE(hasSent<proto::P21001>());
    EXPECT_TRUE(isShown("teamView"));
    EXPECT_FALSE(isShown("teamList"));
    // The own team stops the refresh until the next list comes.
    peer().clearSent();
    advance(6);
    EXPECT_FALSE(hasSent<proto::P21001>());
    receive(proto::U21002{});
    settle();
    advance(5.1);
    EXPECT_TRUE(hasSent<proto::P21001>());

    // This message ends the team, and the lobby goes back to the list.
    receive(proto::U21014{});
    settle();
    EXPECT_TRUE(isShown("teamList"));
    EXPECT_FALSE(isShown("teamView"));
}

}  // namespace
}  // namespace game
