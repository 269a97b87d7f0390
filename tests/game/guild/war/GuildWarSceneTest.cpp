/*
 * Checks what the client does on the guild war's map: the panel opens and the HUD folds away on
 * arrival, and the reports U21203 to U21208 then drive the totem, the holder, the ranking, the
 * score, the streak and the base buttons. The tests enter through enterWar, which also drops the
 * requests sent on arrival. After that they feed a report or tap a button and read the panel, the
 * automatic battle's state or the next request. Several of them move time forward by exact
 * amounts, because the streak and the folding panel depend on it.
 */
#include <regex>

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_212.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/friend/FriendEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarTexts.h"
#include "game/marry/MarryEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamEvent.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using proto::U21203;
using proto::U21204;
using proto::U21205;
using proto::U21206;
using proto::U21207;
using proto::U21208;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kWarMap = 1250;
// Neither opens nor closes the war panel, unlike the other two maps: kWarMap opens it and
// kWarFieldMap closes it.
constexpr int kBattleMap = 1200;
constexpr int kWarFieldMap = 1002;
// Given to the role in SetUp, so that a holder report with this id means the role's own guild has
// the totem.
constexpr Int64 kGuildWarSceneOwnGuild{5, 9};
constexpr char kWarPanel[] = "GuildWarSceneUI";

class GuildWarScene : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        roleVo().guild_id = kGuildWarSceneOwnGuild;
    }
    // Lets the panel finish opening before anything is read, then forgets the requests made on
    // arrival.
    void enterWar() {
        changeScene(kWarMap);
        settle();
        peer().clearSent();
    }
    static OperateCtl& operate() { return *OperateCtl::instance; }
    // Lists the tags in ascending order whatever the place on screen, so a hidden button shows up
    // as a gap in the numbers.
    std::vector<int> shownButtons() {
        std::vector<int> shown;
        for (int tag = 1; tag <= 6; ++tag) {
            if (isShown(fmt::format("btn_{}", tag))) shown.push_back(tag);
        }
        return shown;
    }
    // The streak picture is emptied by a loading bar laid on it, whose percentage falls from 100
    // to 0 over the five seconds.
    float streakMask() { return childrenOf<engine::LoadingBar>(find<engine::Node>("liansha_img")).at(0)->getPercent(); }
    // Looks at direct children only and matches derived types as well. The pointers still belong
    // to the parent and last no longer than its children do.
    template <class T>
    static std::vector<T*> childrenOf(const engine::Node& parent) {
        std::vector<T*> found;
        for (const auto& child : parent.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }
};

TEST_F(GuildWarScene, TheWarsMapFoldsTheHudAwayOpensThePanelAndGoesForTheTotemAndAFieldMapUndoesIt) {
    enterWar();
    ASSERT_TRUE(isOpen(kWarPanel));
    for (const char* part : {"MapPanelNode", "ActivityPanelNode", "NewPanelNode", "TaskPanelNode", "SitPanelNode",
                             "GuideTaskPanelNode", "fun_open_stronger"}) {
        EXPECT_FALSE(isShown(part)) << part;
    }
    EXPECT_TRUE(isShown("SkillPanelNode"));

    // The automatic battle begun on arrival heads for the totem first, without asking where the bases are.
    receive(U21208{2, {{1, 700, 1140}, {4, 2020, 1220}}});
    runUntil([] { return MainRole::instance->isMove(); });
    // P21212 asks where to stand at a base. The totem is approached without it, so its absence
    // tells the two targets apart.
    EXPECT_FALSE(hasSent<proto::P21212>());
    EXPECT_TRUE(operate().isHang());

    changeScene(kBattleMap);
    settle();
    EXPECT_TRUE(isOpen(kWarPanel)) << "a map of another kind changes nothing";
    // Opened here so that leaving for the field map has to close this window along with the panel.
    GuildWarCtrl::instance->openExchangeView();
    changeScene(kWarFieldMap);
    settle();
    EXPECT_FALSE(isOpen(kWarPanel));
    EXPECT_FALSE(isOpen("GuildWarExchangeUI"));
    EXPECT_TRUE(isShown("MapPanelNode"));
}

TEST_F(GuildWarScene, TheBarOffersTheEnemyBasesThatStandTheTotemHomeAndTheLookout) {
    enterWar();
    EXPECT_THAT(shownButtons(), ElementsAre(1, 2, 3, 4, 5, 6)) << "before any positions";
    tap("btn_5");
    EXPECT_FALSE(operate().isFindingWay()) << "home is not known yet";

    // The first value is the own base. Base 2 is not among the positions, so its button goes, and
    // the totem, number 4, stays.
    receive(U21208{2, {{1, 700, 1140}, {3, 2020, 420}, {4, 2020, 1220}}});
    EXPECT_THAT(shownButtons(), ElementsAre(1, 3, 4, 5, 6));
    // With button 2 hidden, button 3 moves up right beside button 1: the distance is one button's
    // width plus a gap of 5, not two such steps.
    const float pitch = find<engine::Node>("btn_1").getContentSize().width + 5;
    EXPECT_FLOAT_EQ(find<engine::Node>("btn_3").getPosition().x - find<engine::Node>("btn_1").getPosition().x, pitch);
    receive(U21208{2, {{1, 700, 1140}, {4, 2020, 1220}}});
    EXPECT_THAT(shownButtons(), ElementsAre(1, 4, 5, 6));

    tap("btn_1");
    EXPECT_EQ(sent<proto::P21212>().type, 1) << "a march on base 1 asks where to stand";
    EXPECT_TRUE(GuildWarCtrl::instance->isSpecialHang());

    // Holding the totem takes its button away, but not the link that leads to it.
    receive(U21204{kGuildWarSceneOwnGuild, "本宗"});
    EXPECT_EQ(textOf("guild_name_txt"), "本宗");
    EXPECT_FALSE(find<engine::Widget>("btn_4").isEnabled());
    // Ends the march begun by btn_1, so that the way-finding seen below can come only from the
    // link.
    operate().stopHang();
    const engine::RichText& link = *childrenOf<engine::RichText>(find<engine::Node>("go_txt")).at(0);
    // The link's place is known in the text's own space, and the node's transform turns it into
    // the screen point to tap.
    support::tapAt(link.getNodeToScreen() * link.findLink("totem").value());
    settle();
    EXPECT_TRUE(operate().isFindingWay());

    // An empty report means nobody holds the totem, so the text falls back and its button works
    // again.
    receive(U21204{});
    EXPECT_EQ(textOf("guild_name_txt"), config::lang[GuildWarTexts::kNoHolder]);
    EXPECT_TRUE(find<engine::Widget>("btn_4").isEnabled());

    tap("btn_6");
    EXPECT_TRUE(isOpen("GuildLookoutViewUI"));
}

TEST_F(GuildWarScene, TheBarStandsClearOfTheRowOfWaitingRequests) {
    enterWar();
    // Five waiting requests stretch the row under the bar's whole width.
    sys::fire(TeamEvent::SHOW_INVITE_BTN, 3);
    sys::fire(FriendEvent::SHOW_FRIEND_APPLY_BTN, 2);
    sys::fire(MarryEvent::RECEIVE_GLAMOUR_INFO, 1);
    sys::fire(TeamEvent::SHOW_MAIN_TEAM_BTN, true);
    sys::fire(FBEvent::FB_SHOW_EXP_BTN, true);
    advance(0.5);
    shot("guildWarBarAndRequests");
    // Takes a node's content box through its transform to the screen, so that nodes under
    // different parents can be compared.
    const auto onScreen = [this](std::string_view name) {
        const auto& node = find<engine::Node>(name);
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    for (int tag = 1; tag <= 6; ++tag) {
        const std::string button = fmt::format("btn_{}", tag);
        for (const std::string_view request : {"inviteBtn", "friendApply", "flowerBtn", "useExpItemBtn"}) {
            ASSERT_TRUE(isShown(request)) << request;
            EXPECT_FALSE(onScreen(button).intersects(onScreen(request))) << button << " over " << request;
        }
    }
}

TEST_F(GuildWarScene, TheTotemTheRankingAndTheNextScoreRewardFollowTheirReports) {
    enterWar();
    EXPECT_EQ(textOf("percent_txt"), "0%");
    EXPECT_EQ(textOf("name_txt"), "复活图腾");
    // A full health of 0 must not be divided by, and the panel stays at 0% even though health is
    // 9.
    receive(U21203{.base_id = 35800, .name = "图腾", .hp = 9, .hp_max = 0});
    EXPECT_EQ(textOf("percent_txt"), "0%") << "no full health";
    // One third is written as a whole percentage, while the bar keeps the fraction.
    receive(U21203{.base_id = 35800, .name = "图腾", .hp = 1, .hp_max = 3});
    EXPECT_EQ(textOf("percent_txt"), "33%");
    EXPECT_NEAR(find<engine::LoadingBar>("bar").getPercent(), 33.33, 0.01);

    // Towers and health both give the order 3, 2, 1 here. The next report leaves the towers at 0,
    // so there health alone puts 20 before 10.
    receive(U21205{{{.name = "甲", .tower = 1, .total_hp = 10},
                    {.name = "<b>乙</b>", .tower = 3, .total_hp = 30},
                    {.name = "丙", .tower = 2, .total_hp = 20}}});
    // A guild's name is shown as it stands, never as markup.
    const std::string lines = config::lang.format(GuildWarTexts::kGuildLine, "<b>乙</b>", 3) + "|" +
                              config::lang.format(GuildWarTexts::kGuildLine, "丙", 2) + "|" +
                              config::lang.format(GuildWarTexts::kGuildLine, "甲", 1) + "|";
    EXPECT_THAT(textOf("left_mc"), HasSubstr(lines));
    receive(U21205{{{.name = "甲", .total_hp = 10}, {.name = "丙", .total_hp = 20}}});
    const std::string twoLines = textOf("left_mc");
    EXPECT_THAT(twoLines, HasSubstr(config::lang.format(GuildWarTexts::kGuildLine, "丙", 0) + "|" +
                                    config::lang.format(GuildWarTexts::kGuildLine, "甲", 0)));
    EXPECT_THAT(twoLines, testing::Not(HasSubstr("乙"))) << "the third line is emptied";

    struct Case {
        uint32_t score;
        int row;
    };
    // The next reward is the first row not below the score: 1000 still shows the row of 1000, and
    // 1001 moves on to 2000. Beyond the last row, as with 9000, the row of 8000 stays.
    for (const Case& each : {Case{0, 1000}, Case{1000, 1000}, Case{1001, 2000}, Case{9000, 8000}}) {
        receive(U21206{.score = each.score, .goods = 7});
        EXPECT_EQ(textOf("score_txt"), std::to_string(each.score));
        const std::string line = config::lang.format(GuildWarTexts::kNextReward, each.row);
        // The configured line carries tags that the text on screen no longer has, so they are
        // stripped before comparing.
        EXPECT_THAT(textOf("left_mc"), HasSubstr(std::regex_replace(line, std::regex("<[^>]*>"), ""))) << each.score;
    }
    EXPECT_EQ(textOf("material_txt"), "7");
    // Belongs to the last case above, a score of 9000, and so to the reward of the row of 8000.
    EXPECT_EQ(getClass<GameItem>(find<engine::Node>("itemReward_1")).getData()->base_id, 4000204);
    EXPECT_FALSE(isShown("itemReward_4")) << "a reward of three items";
}

TEST_F(GuildWarScene, AStreakOfThreeOrMoreShowsForFiveSecondsAsItsPictureEmptiesFromTheTop) {
    enterWar();
    EXPECT_FALSE(isShown("liansha_mc"));
    receive(U21207{5});
    ASSERT_TRUE(isShown("liansha_mc"));
    EXPECT_EQ(textOf("liansha_txt"), "5");
    advance(1);
    shot("streak");
    advance(1.5);
    // 1 and 1.5 seconds have passed, half of the five, so half of the picture is left. The
    // tolerance of 3 points equals 0.15 seconds.
    EXPECT_NEAR(streakMask(), 50, 3);
    receive(U21207{4});
    EXPECT_EQ(textOf("liansha_txt"), "4");
    EXPECT_NEAR(streakMask(), 100, 3) << "each report starts the five seconds again";
    advance(4.5);
    EXPECT_TRUE(isShown("liansha_mc"));
    // 4.5 and 0.6 seconds make 5.1, just past the end counted from the second report, not the
    // first.
    advance(0.6);
    EXPECT_FALSE(isShown("liansha_mc"));

    receive(U21207{5});
    receive(U21207{2});
    EXPECT_FALSE(isShown("liansha_mc")) << "below three hides it at once";

    // Closing while a streak shows leaves no timer behind, and the next opening starts without one.
    receive(U21207{6});
    changeScene(kWarFieldMap);
    changeScene(kWarMap);
    settle();
    EXPECT_FALSE(isShown("liansha_mc"));
    // Longer than a streak lasts, so a timer left from the earlier opening would have run out by
    // now.
    advance(6);
    EXPECT_FALSE(isShown("liansha_mc"));
}

TEST_F(GuildWarScene, ThePanelCountsTheWarDownFoldsAwayAndAsksBeforeLeaving) {
    const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYP_GUILD_WAR,
                                       &config::ActivityRow::type);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so each part of the time is filled.
    const int64_t end = sys::Time::instance->getServerTime() + 3725;
    receive(proto::U16800{
        {.act_id = proto::fit(row->id), .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE, .end_ts = proto::fit(end)}});
    enterWar();
    // Its ticks fall anywhere in the server's second, so the time shown is up to a second behind.
    const int64_t left = end - sys::Time::instance->getServerTime();
    EXPECT_THAT(textOf("title_time_txt"),
                testing::AnyOf(util::Tools::formatTime2(left), util::Tools::formatTime2(left + 1)));

    tap("hide_btn");
    EXPECT_FALSE(isShown("show_btn")) << "only once the panel is out";
    // The button that brings the panel back appears only when the slide is over, so 0.3 seconds
    // have to pass first.
    advance(0.3);
    EXPECT_TRUE(isShown("show_btn"));
    EXPECT_FALSE(isShown("left_mc"));
    tap("show_btn");
    EXPECT_TRUE(isShown("left_mc"));
    EXPECT_TRUE(isShown("hide_btn"));

    tap("exit_btn");
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kLeaveDungeon]));
    // The exit button just asks. The request to leave goes out on the confirmation.
    EXPECT_FALSE(hasSent<proto::P13014>());
    tap("sureBtn");
    EXPECT_TRUE(hasSent<proto::P13014>());
}

}  // namespace
}  // namespace game
