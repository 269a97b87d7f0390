/*
 * Plays the achievement window inside a booted game: server messages set which ids are claimed and
 * how far a type has come, taps move through the window, and the checks read node texts and
 * states. The fixture leaves ids 3 and 4 reached but unclaimed, and the tests count on that state
 * for the dots, the row order and the points. A test that needs more claims or worn pieces before
 * the first drawing sends them ahead of open().
 */
#include "data/cfg/AchievementData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_166.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementView.h"
#include "game/base/GameState.h"
#include "support/InGame.h"
#include "util/BtnTree.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kAchievementWindowMountType = 1;  // ids 1 to 6 reach steps 4 to 9
constexpr int kTokenTask = 9001;

class AchievementWindow : public support::InGame {
protected:
    // Progress 7 meets the steps of ids 1 to 4 (steps 4, 5, 6 and 7). Ids 1 and 2 are already
    // claimed, so 3 and 4 are what is left to claim.
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 20}});
        claimed({1, 2, 101, 201, kTokenTask});
        receive(proto::U16605{{{kAchievementWindowMountType, 7}}});  // reaches 3 and 4
        AchievementCtrl::instance->getAchieveMentClose();
        // Dropping what was sent during login lets later checks on sent messages see just what the
        // test caused.
        peer().clearSent();
    }

    void claimed(std::vector<uint16_t> ids) {
        proto::U16601 list;
        for (const uint16_t id : ids) list.achieved.push_back({id});
        receive(list);
    }
    void open() {
        AchievementCtrl::instance->showView();
        settle();
    }
    // Reads one named part of each row, going by child index 0, 1, 2 and so on until a row node is
    // missing. An empty list therefore gives an empty vector rather than a failure.
    std::vector<std::string> rowTexts(std::string_view list, std::string_view part) {
        std::vector<std::string> texts;
        for (int i = 0; findNode(fmt::format("{}/{}", list, i)); ++i) {
            texts.push_back(textOf(fmt::format("{}/{}/{}", list, i, part)));
        }
        return texts;
    }
    /// The catalogue's points of a group.
    static int64_t allPoints(int group) {
        int64_t sum = 0;
        // The conditional binds tighter than it looks: the sum grows by the row's points when the
        // group matches, and by 0 otherwise.
        for (const auto& [id, row] : config::AchievementData.DATA1) sum += row.group == group ? row.point : 0;
        return sum;
    }
    /// Seven pieces of the third tier, three of the first.
    void wearPieces() {
        std::vector<proto::ItemEntry> pieces;
        for (uint16_t slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
            // The series switches after slot 7: slot 7 wears 1003007 and slot 8 wears 1001008.
            const uint32_t series = slot <= 7 ? 1003000 : 1001000;
            pieces.push_back({.id = 500u + slot, .base_id = series + slot, .bind = 1, .quantity = 1, .pos = slot});
        }
        receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, pieces});
    }
};

// The expected order is ids 3, 4, 5, 6, 1, 2: unclaimed rows by id, then the claimed ones by id.
// So row 0 is id 3, row 2 is id 5 and row 4 is id 1.
TEST_F(AchievementWindow, OpensOnTheFirstDottedSubGroupWithUnclaimedRowsFirst) {
    open();
    EXPECT_FALSE(isShown("Achievement/Panel_1"));
    EXPECT_TRUE(find<engine::Widget>("Button_31").isEnabled());
    EXPECT_THAT(rowTexts("ListView_1", "Text_24"), ElementsAre("坐骑进阶到6阶", "坐骑进阶到7阶", "坐骑进阶到8阶",
                                                               "坐骑进阶到9阶", "坐骑进阶到4阶", "坐骑进阶到5阶"));
    // Progress is not capped at the target: the type stands at 7 while this row asks for 6.
    EXPECT_EQ(textOf("ListView_1/0/percent"), "7/6");
    EXPECT_TRUE(find<engine::Widget>("ListView_1/0/btn_1").isEnabled());
    // Id 5 asks for step 8 and progress is 7, so its button is there but disabled. A claimed row
    // such as row 4 hides the button and shows the stamp instead.
    EXPECT_FALSE(find<engine::Widget>("ListView_1/2/btn_1").isEnabled());
    EXPECT_FALSE(isShown("ListView_1/4/btn_1"));
    EXPECT_TRUE(isShown("ListView_1/4/hasGot"));
    EXPECT_EQ(textOf("ListView_1/0/Text_24_1"), config::lang.format(2053, 10));
    EXPECT_EQ(textOf("ListView_1/0/number_1"), "150");
    shot("list");

    tap("ListView_1/0/btn_1");
    // The tap just sends the request; the row changes when the server's U16602 for the same id
    // arrives.
    EXPECT_EQ(sent<proto::P16603>().id, 3);
    receive(proto::U16602{.id = 3});
    // The claimed row shows its stamp at once but keeps its place until the list is chosen again.
    EXPECT_TRUE(isShown("ListView_1/0/hasGot"));
    EXPECT_EQ(textOf("ListView_1/0/Text_24"), "坐骑进阶到6阶");
}

TEST_F(AchievementWindow, TheTreeDotsGroupsAndFoldsWithoutChangingTheList) {
    open();
    util::BtnTree& tree = *AchievementCtrl::instance->view<AchievementView>().getBtnTree();
    const auto hasDot = [](const engine::Node& button) { return util::Tools::hasRedPoint(button); };
    // The first group is dotted because ids 3 and 4 wait in its first sub-group. The second group
    // has nothing to claim.
    EXPECT_TRUE(hasDot(tree.getBigButton(1)));
    EXPECT_FALSE(hasDot(tree.getBigButton(2)));
    ASSERT_EQ(tree.getDetailBtnList().size(), 3u);
    EXPECT_TRUE(hasDot(*tree.getDetailBtnList()[0]));
    EXPECT_FALSE(hasDot(*tree.getDetailBtnList()[1]));

    tap(tree.getBigButton(2));
    EXPECT_EQ(tree.getDetailBtnList().size(), 4u);
    // Id 201, the level 5 row, is claimed and so comes after the two unclaimed ones.
    EXPECT_THAT(rowTexts("ListView_1", "Text_24"),
                ElementsAre("全身装备强化到10级", "全身装备强化到20级", "全身装备强化到5级"));
    // A second tap on the same group folds its sub-groups away, while the three rows of the list
    // stay as they were.
    tap(tree.getBigButton(2));
    EXPECT_TRUE(tree.getDetailBtnList().empty());
    EXPECT_EQ(rowTexts("ListView_1", "Text_24").size(), 3u);

    // Claiming the last dotted achievement of a group takes its dot away.
    receive(proto::U16602{.id = 3});
    // Ids 3 and 4 both have to be claimed first: after 3 alone, 4 would still be waiting.
    receive(proto::U16602{.id = 4});
    EXPECT_FALSE(hasDot(tree.getBigButton(1)));
}

TEST_F(AchievementWindow, RowsThatCountWornPiecesShowHowManyOfTheTenReachTheirTier) {
    wearPieces();
    open();
    util::BtnTree& tree = *AchievementCtrl::instance->view<AchievementView>().getBtnTree();
    tap(tree.getBigButton(2));
    tap(*tree.getDetailBtnList()[2]);
    // The three pieces of the first tier do not count for either row, which leaves 7 of 10, and a
    // row short of 10 cannot be claimed.
    EXPECT_THAT(rowTexts("ListView_1", "percent"), ElementsAre("7/10", "7/10"));
    EXPECT_FALSE(find<engine::Widget>("ListView_1/0/btn_1").isEnabled());
}

TEST_F(AchievementWindow, TheOverviewShowsTheLevelTheGroupsAndTheLatestClaims) {
    // This claim arrives after the login list, which is what puts id 3 ahead of the older ones in
    // the latest claims below.
    receive(proto::U16602{.id = 3});
    open();
    tap("Button_31");
    EXPECT_TRUE(isShown("Achievement/Panel_1"));
    EXPECT_FALSE(isShown("ListView_1"));
    EXPECT_FALSE(find<engine::Widget>("Button_31").isEnabled());
    EXPECT_TRUE(AchievementCtrl::instance->view<AchievementView>().getBtnTree()->getDetailBtnList().empty());

    // 1, 2, 3 and 101 of the first group, 201 of the second: 50 points, the second level.
    EXPECT_EQ(textOf("text_1"), config::lang.format(2056, 2));
    // Progress is counted inside the current level: 50 points just reach the second level, so it
    // starts at 0 of 100.
    EXPECT_EQ(textOf("levelNode/num"), "0/100");
    // Four claimed ids at 10 points each make 40. The total comes from the catalogue, so the check
    // follows the configured rows.
    EXPECT_EQ(textOf("Text_11/num"), fmt::format("40/{}", allPoints(1)));
    EXPECT_EQ(textOf("Text_12/num"), fmt::format("10/{}", allPoints(2)));
    EXPECT_EQ(textOf("Text_14/num"), fmt::format("0/{}", allPoints(4)));
    EXPECT_THAT(textOf("layoutAttr"), testing::HasSubstr("400"));  // the gain in health at the next level
    // The new claim leads, followed by the login list in its own order: 3, 1, 2, 101, 201. The
    // token task of the fixture was listed last, so it falls outside the five.
    EXPECT_THAT(rowTexts("ListView_9", "Text_24"), ElementsAre("坐骑进阶到6阶", "坐骑进阶到4阶", "坐骑进阶到5阶",
                                                               "角色等级达到60级", "全身装备强化到5级"));
    EXPECT_TRUE(isShown("ListView_9/0/hasGot"));
    shot("overview");

    // A token task takes a place among the latest five and shows nothing.
    receive(proto::U16602{.id = 9002});
    // The latest five are now 9002, 3, 1, 2 and 101. Id 201 drops out and 9002 has no row, which
    // leaves four texts.
    EXPECT_EQ(rowTexts("ListView_9", "Text_24").size(), 4u);
}

// Covers two cases with no divisor for a progress bar: the top level, which has no next level to
// count towards, and a catalogue without points.
TEST_F(AchievementWindow, TheTopLevelAndAnEmptyCatalogueDivideByNothing) {
    std::vector<uint16_t> all;
    for (const auto& [id, row] : config::AchievementData.DATA1) all.push_back(static_cast<uint16_t>(id));
    claimed(all);
    open();
    tap("Button_31");
    EXPECT_EQ(textOf("text_1"), config::lang.format(2056, 5));
    // At the top level a fixed text takes the place of the "points/needed" pair.
    EXPECT_EQ(textOf("levelNode/num"), config::lang[2059]);
    AchievementCtrl::instance->view<AchievementView>().close();

    config::edit(config::AchievementData).DATA1 = {};
    // The game is restarted and entered again so that the second half runs on the emptied
    // catalogue and not on the state built from the full one.
    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    enterWorld({{"role_lev", 20}});
    open();
    // With no group to open on, the window starts on the overview, which stayed hidden in the
    // first test.
    EXPECT_TRUE(isShown("Achievement/Panel_1"));
    EXPECT_EQ(textOf("Text_11/num"), "0/0");
    EXPECT_EQ(findNode("ListView_9/0"), nullptr);
}

}  // namespace
}  // namespace game
