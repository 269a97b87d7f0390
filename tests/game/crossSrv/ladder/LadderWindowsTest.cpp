/*
 * Plays the ladder's artefact, bonus, ranking and reward windows against a scripted peer. A test
 * feeds server records in with receive, opens a window through ladder_windows, lets it settle,
 * then reads widgets by name or looks at the packets the client sent. Records given before the
 * opening set the first picture; those given afterwards show which parts of an open window follow
 * the server and which stay as drawn. The role enters at level 480, the number that the level
 * conditions below count from.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_213.h"
#include "data/proto/proto_325.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderFabaoView.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/crossSrv/ladder/LadderWindows.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Scenario.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using proto::U21302;
using proto::U32501;
using proto::U32510;
using testing::ElementsAre;

constexpr int kZoneOne = 1;
constexpr int kZoneTwo = 2;

class LadderWindows : public support::Scenario {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 480}});
        advance(10);  // past the prompts that greet the role
        // Drops the packets of entering the world, so that sent and hasSent see what the windows
        // ask for.
        peer().clearSent();
    }
    void openFabao() {
        ladder_windows::openFabao();
        settle();
    }
    LadderFabaoView& fabao() { return LadderCtrl::instance->view<LadderFabaoView>(); }
    engine::Color colorOf(std::string_view name) { return find<engine::Text>(name).getTextColor(); }
    // The score travels in val1, and the rank is narrowed to 16 bits.
    proto::RankRecord entry(int rank, Int64 rid, std::string name, uint32_t score) {
        return {.rid = rid, .name = std::move(name), .rank = static_cast<uint16_t>(rank), .val1 = score};
    }
    Int64 me() const { return MainRoleVo::instance->id; }
};

// The artefacts

TEST_F(LadderWindows, ArtefactsNotOwnedComeFirstAndEachPageShowsItsClaimOrStamp) {
    // A row starts with the artefact's id, step and star: artefact 1 is at step 2, star 3, and
    // artefact 3 at step 1, star 0.
    receive(U21302{{{1, 2, 3, 0}, {3, 1, 0, 0}}});
    receive(U32501{.zone = kZoneTwo, .totle = 4, .succ = 2});
    openFabao();
    // Ids rise within both groups: 2, 4, 5, 6 and 7 are not owned, then come the owned 1 and 3.
    EXPECT_THAT(fabao().faqiList(), ElementsAre(2, 4, 5, 6, 7, 1, 3));
    EXPECT_FALSE(isShown("prevBtn"));
    EXPECT_TRUE(isShown("nextBtn"));
    // Artefact 2 asks for level 505.
    EXPECT_EQ(textOf("progressText"), "(480/505)");
    EXPECT_EQ(colorOf("progressText"), util::ColorTools::coveredColor(false));
    EXPECT_TRUE(isShown("getBtn"));
    EXPECT_FALSE(isShown("ylqImg"));
    EXPECT_EQ(textOf("property_1"), "攻  击：125");

    tap("nextBtn");  // artefact 4: ten wins
    EXPECT_EQ(textOf("progressText"), "(2/10)");
    // Pages count from 1 and one tap was made already, so four more reach page 6, where the list
    // holds artefact 1.
    for (int page = 3; page <= 6; ++page) tap("nextBtn");
    // Artefact 1, owned at step 2, star 3, with its condition of level 501 still shown.
    EXPECT_EQ(fabao().curShowIdx(), 6);
    // 480 is short of 501, yet the stamp is shown and the claim hidden: owning the artefact
    // decides this, not its condition.
    EXPECT_EQ(textOf("progressText"), "(480/501)");
    // Level 501 is worded as turn 5, level 1.
    EXPECT_EQ(textOf("getDesc"), "等级达到五转1级");
    EXPECT_EQ(textOf("property_1"), "攻  击：356");
    EXPECT_TRUE(isShown("ylqImg"));
    EXPECT_FALSE(isShown("getBtn"));
    tap("nextBtn");
    EXPECT_TRUE(isShown("prevBtn"));
    EXPECT_FALSE(isShown("nextBtn"));
    EXPECT_EQ(textOf("progressText"), "(4/10)");  // artefact 3: ten fights
}

TEST_F(LadderWindows, AClaimTurnsThePageInPlaceAndTheOrderWaitsForTheNextOpening) {
    receive(U32501{.zone = kZoneTwo});
    openFabao();
    // Nothing is owned yet, so page and id agree and one tap brings up artefact 2.
    tap("nextBtn");
    tap("getBtn");
    EXPECT_EQ(sent<proto::P21303>().id, 2);
    receive(proto::U21304{2, 1, 0, 0});
    settle();
    EXPECT_EQ(fabao().curShowIdx(), 2);
    EXPECT_TRUE(isShown("ylqImg"));
    EXPECT_FALSE(isShown("getBtn"));
    // Were the list sorted again at once, artefact 2 would go to the end and page 2 would show
    // artefact 3.
    EXPECT_THAT(fabao().faqiList(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    fabao().close();
    settle();
    openFabao();
    EXPECT_THAT(fabao().faqiList(), ElementsAre(1, 3, 4, 5, 6, 7, 2));
}

TEST_F(LadderWindows, ALadderConditionBeforeTheRecordCountsNothing) {
    // No U32501 has come, so the fights count as 0 instead of leaving the text empty.
    openFabao();
    tap("nextBtn");
    tap("nextBtn");  // artefact 3: ten fights
    EXPECT_EQ(textOf("progressText"), "(0/10)");
    EXPECT_EQ(colorOf("progressText"), util::ColorTools::coveredColor(false));
    // Records that arrive meanwhile redraw the page shown.
    receive(U32501{.zone = kZoneTwo, .totle = 12});
    receive(U21302{{{3, 1, 0, 0}}});
    settle();
    // The count is not capped at the ten asked for. Artefact 3 stays in view although, now owned,
    // it would sort last at the next opening.
    EXPECT_EQ(textOf("progressText"), "(12/10)");
    EXPECT_EQ(colorOf("progressText"), util::ColorTools::coveredColor(true));
    EXPECT_TRUE(isShown("ylqImg"));
}

TEST_F(LadderWindows, TheBuffListShowsEachArtefactsBonusAtItsStep) {
    // Artefact 1 is at step 3. Rows 2 and 7 belong to artefacts absent from the record, which
    // still get a line, at step 0.
    receive(U21302{{{1, 3, 5, 0}}});
    ladder_windows::openBuff();
    settle();
    EXPECT_EQ(textOf("name_1"), "攻击属性：");
    EXPECT_EQ(textOf("add_1"), "+15%");
    EXPECT_EQ(textOf("fb_level_1"), "（加成法宝：赤霄葫芦   3阶）");
    EXPECT_EQ(textOf("add_2"), "+0%");
    EXPECT_EQ(textOf("fb_level_2"), "（加成法宝：玄冰镜   0阶）");
    EXPECT_EQ(textOf("fb_level_7"), "（加成法宝：九龙神火罩   0阶）");
}

// The rankings

TEST_F(LadderWindows, LastSeasonShowsThePlayersPlaceOrThatItIsNotRanked) {
    // 30 is the current score. The window must not show it: the 250 expected below comes from
    // oldjifen in the answer.
    receive(U32501{.jifen = 30, .zone = kZoneOne});
    ladder_windows::openRank(1);
    settle();
    EXPECT_TRUE(hasSent<proto::P32509>());
    EXPECT_EQ(textOf("titleText"), config::lang[LadderTexts::kLastSeasonTitle]);
    EXPECT_TRUE(isShown("noRank"));
    EXPECT_EQ(textOf("myIdx"), "");  // it waits for the answer

    std::vector<proto::RankRecord> list;
    for (int rank = 1; rank <= 9; ++rank) {
        // The player is found by id in the seventh row. That row's own score is 4993, so a myScore
        // of 250 cannot have come from the list.
        list.push_back(entry(rank, rank == 7 ? me() : Int64{1, static_cast<uint32_t>(rank)}, "对手", 5000 - rank));
    }
    receive(U32510{.oldjifen = 250, .rank_list = list});
    EXPECT_EQ(textOf("myIdx"), "7");
    EXPECT_EQ(textOf("myLevel"), "黄金二阶");
    EXPECT_EQ(textOf("myScore"), "250");
    EXPECT_FALSE(isShown("noRank"));
    EXPECT_EQ(find<engine::ListView>("ListView_5").getItemCount(), 9);

    // An answer without rows clears the nine listed before and brings the noRank mark back.
    receive(U32510{.oldjifen = 0});
    EXPECT_EQ(textOf("myIdx"), config::lang[CommonTexts::kOffTheList]);
    EXPECT_EQ(textOf("myLevel"), "青铜一阶");
    EXPECT_TRUE(isShown("noRank"));
    EXPECT_EQ(find<engine::ListView>("ListView_5").getItemCount(), 0);
}

TEST_F(LadderWindows, TheZonesRankingAsksItsBoardAndShowsTheRanksHeldFromTheTop) {
    receive(U32501{.jifen = 4340, .zone = kZoneTwo});
    ladder_windows::openRank(1);
    settle();
    ladder_windows::openRank(2);  // the open window changes its mode
    // Zone two's board is type 16. The request leaves within the openRank call, as no settle comes
    // between.
    EXPECT_EQ(sent<proto::P16700>().type, 16);
    EXPECT_EQ(sent<proto::P16700>().page, 1);
    EXPECT_EQ(textOf("titleText"), config::lang[LadderTexts::kZoneRankTitle]);
    receive(proto::U16701{
        .type = 16,
        .page = 1,
        .tot_page = 1,
        .rank_list = {entry(1, {1, 1}, "甲", 900), entry(2, me(), "乙", 800), entry(4, {1, 4}, "丁", 100)}});
    // Rank 3 is missing, so the rows stop after rank 2 and the entry of rank 4 is left out.
    EXPECT_EQ(find<engine::ListView>("ListView_5").getItemCount(), 2);
    EXPECT_EQ(textOf("myIdx"), "2");
    EXPECT_EQ(textOf("myLevel"), "王者五阶");
    // The score is the jifen of U32501, not the 800 in the player's row.
    EXPECT_EQ(textOf("myScore"), "4340");
}

TEST_F(LadderWindows, AZoneWithoutARowAsksForNoBoard) {
    receive(U32501{.jifen = 10, .zone = 0});
    ladder_windows::openRank(2);
    settle();
    EXPECT_FALSE(hasSent<proto::P16700>());
    // An answer for a board that was not asked for changes nothing, even with a row in it.
    receive(proto::U16701{.type = 17, .page = 1, .tot_page = 1, .rank_list = {entry(1, {1, 1}, "甲", 900)}});
    EXPECT_TRUE(isShown("noRank"));
    EXPECT_EQ(textOf("myIdx"), config::lang[CommonTexts::kOffTheList]);
}

// The rewards

TEST_F(LadderWindows, RewardsShowTheZonesBracketsAndTheBoxOfTheGrade) {
    receive(U32501{.jifen = 250, .zone = kZoneOne, .is_reward = 1, .s_time = 1700000000, .e_time = 1700600000});
    ladder_windows::openReward();
    settle();
    EXPECT_EQ(textOf("myLevelName"), "黄金二阶");
    EXPECT_EQ(find<engine::Sprite>("boxImg").getPicture().getFrameName(), "box_3.png");
    EXPECT_EQ(find<engine::Sprite>("boxNameImg").getPicture().getFrameName(), "box_name_3.png");
    // In UTC the two times fall late on the 14th and the 21st, at 22:13:20 and 20:53:20. The
    // expected 15 and 22 need a clock some hours ahead, such as UTC+8, where they are 06:13:20 and
    // 04:53:20 of the next day.
    EXPECT_EQ(textOf("titleText_0"), config::lang.format(LadderTexts::kRewardSeasonDates, 2023, 11, 15, 2023, 11, 22));
    auto& brackets = find<engine::ListView>("listView");
    EXPECT_EQ(brackets.getItemCount(), 7);
    // A bracket of one rank shows a single number, a wider one both its ends.
    EXPECT_EQ(textOf("listView/0/idxText"), "1");
    EXPECT_EQ(textOf("listView/3/idxText"), "4-10");
    EXPECT_TRUE(isShown("getBtn"));
    EXPECT_FALSE(isShown("isGot"));
    tap("getBtn");
    EXPECT_TRUE(hasSent<proto::P32506>());

    // Only the claim follows a new record: the grade and box stay as they opened.
    receive(U32501{.jifen = 4340, .zone = kZoneOne, .is_reward = 0, .s_time = 1700000000, .e_time = 1700600000});
    EXPECT_FALSE(isShown("getBtn"));
    EXPECT_TRUE(isShown("isGot"));
    // A score of 4340 reads 王者五阶 in the ranking window, so a grade redrawn here would be noticed.
    EXPECT_EQ(textOf("myLevelName"), "黄金二阶");
}

TEST_F(LadderWindows, RewardsOfAZoneWithoutARowOrABoxShowNeither) {
    receive(U32501{.jifen = 250, .zone = 0, .s_time = 0});
    ladder_windows::openReward();
    settle();
    // A start time of 0 gives the not-opened title in place of the dates.
    EXPECT_EQ(textOf("titleText_0"), config::lang[CommonTexts::kNotOpened]);
    EXPECT_FALSE(isShown("box"));
    EXPECT_EQ(find<engine::ListView>("listView").getItemCount(), 0);
    EXPECT_TRUE(isShown("isGot"));

    // Grade and box are set at the opening, so the window must close before the next record and
    // the edit can count.
    ladder_windows::closeAll();
    settle();
    // Takes out the box entry that 250 points need in zone two. The brackets do not depend on it
    // and keep their seven rows.
    config::edit(config::LadderData).DATA6.erase("2_3");
    receive(U32501{.jifen = 250, .zone = kZoneTwo, .is_reward = 1});
    ladder_windows::openReward();
    settle();
    EXPECT_FALSE(isShown("box"));
    EXPECT_EQ(find<engine::ListView>("listView").getItemCount(), 7);
    EXPECT_TRUE(isShown("getBtn"));
}

}  // namespace
}  // namespace game
