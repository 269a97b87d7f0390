/*
 * Checks the world boss's lobby page and the two panels of its scene, the top damage and the
 * damage ranking, by feeding them records and reading the widgets. The lobby tests share a fixture
 * that unlocks the boss tabs and sets the role to the third step before the page opens. The page
 * draws its details when a row is selected, so a test that changes the activity, the level or a
 * boss's health has to select again before it reads the result. The two panels are created
 * directly and take their records through setters, without the lobby. Several tests edit the
 * config tables or compare with them, so the expected names and rewards follow the data.
 */
#include <set>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/WorldBossData.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_206.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/BossTexts.h"
#include "game/boss/info/WorldBossInfoView.h"
#include "game/boss/info/WorldBossMaxHurtInfoView.h"
#include "game/boss/worldBoss/WorldBossTexts.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "support/Items.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using proto::WorldBossState;

constexpr int16_t kWorldBossActivity = 4;
// A step is told by the role's level: 305 belongs to the third step, 205 to the second and 505 to
// the fifth.
constexpr int kStep3Level = 305;
constexpr int kStep5Level = 505;

// Opens the page as the player would, through the boss window, and plays the server with
// activity() and list(). The role's level has to be set before list(), since the first list
// decides which bosses get rows.
class WorldBossLobby : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const auto& tab : config::FunOpenData.DATA5.at("fun_open_boss")) {
            // Lowers each boss tab's condition to level 1 and leaves the rest of the tab's row as
            // it is.
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        setAttr("role_lev", kStep3Level);
        advance(11);  // the level's achievement pop-up closes by itself
    }
    void TearDown() override {
        // The notice listener writes into this fixture, so it is cut off before the game goes
        // down.
        scope.end();
        InGame::TearDown();
    }

    void activity(bool running) {
        receive(proto::U16802{.list = {{.act_id = kWorldBossActivity,
                                        .act_status = running ? config::ACTIVITY::ACT_STATUS_ACTIVE
                                                              : config::ACTIVITY::ACT_STATUS_IDEL}}});
    }
    void open() {
        CommonCtrl::instance->openContainer(BossTab::kWorld);
        settle();
    }
    void list(std::vector<WorldBossState> bosses) {
        receive(proto::U20601{.boss_list = std::move(bosses)});
        settle();
    }
    // Full health by default. With hp 0 the same record describes a killed boss, and with maxHp 0
    // one whose maximum is not known.
    static WorldBossState alive(uint32_t id, uint32_t hp = 100, uint32_t maxHp = 100, std::string killer = "") {
        return {.boss_id = id, .hp = hp, .max_hp = maxHp, .killer = std::move(killer)};
    }
    /// The bosses' names in list order.
    std::vector<std::string> heads() {
        std::vector<std::string> names;
        // Rows are numbered from 0 without gaps, so the first number without a node ends the list.
        for (int i = 0; findNode(fmt::format("mon_list_view/{}", i)); ++i) {
            names.push_back(textOf(fmt::format("mon_list_view/{}/mon_name_text", i)));
        }
        return names;
    }
    static std::string nameOf(int id) { return config::WorldBossData.DATA1.at(id).boss_name; }
    // Takes the row's place in the sorted list and not the boss's id: with bosses 1 to 4 listed,
    // select(1) is boss 2.
    void select(int index) { tap(fmt::format("mon_list_view/{}/Panel_2", index)); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(WorldBossLobby, ListsTheBossesOfTheRolesStepAndTheNextSortedWithTheFirstOfItsOwnStepSelected) {
    open();
    // The list is asked for before the seal count.
    const std::vector<int> ids = peer().sentIds();
    const auto listAt = std::ranges::find(ids, 20600);
    const auto tokenAt = std::ranges::find(ids, 20605);
    // Were the list's request not sent, listAt would be the end and could not lie before tokenAt.
    // The comparison therefore checks that both were sent as well as their order.
    EXPECT_TRUE(tokenAt != ids.end() && listAt < tokenAt);
    EXPECT_FALSE(isShown("WorldBossUI/mon_list_view"));  // hidden until the first list

    // Sent out of order, and with an id 99 that gets no row.
    list({alive(5), alive(3), alive(99), alive(1), alive(2), alive(4)});
    EXPECT_EQ(heads(), (std::vector{nameOf(1), nameOf(2), nameOf(3), nameOf(4), nameOf(5)}));
    EXPECT_EQ(textOf("WorldBossUI/mon_name_text"), nameOf(1));
    EXPECT_EQ(textOf("cond_text"), config::lang.format(BossTexts::kStepCondition, "三"));
    EXPECT_EQ(textOf("role_name_text"), config::lang[BossTexts::kNoKiller]);
    EXPECT_FALSE(textOf("time_text").empty());
    EXPECT_TRUE(isShown("select_img"));

    // A role whose own step has no boss sees the next step's, and nothing is chosen.
    CommonCtrl::instance->cleanView();
    settle();
    setAttr("role_lev", 205);
    open();
    list({alive(1), alive(4)});
    // Boss 4 had a row at level 305 but has none at 205: it belongs to the fourth step, two above
    // the role's, and the list reaches one step ahead.
    EXPECT_EQ(heads(), (std::vector{nameOf(1)}));
    EXPECT_FALSE(isShown("mon_list_view/0/select_img"));
    EXPECT_EQ(textOf("WorldBossUI/mon_name_text"), "");
    EXPECT_FALSE(isShown("item_1"));
    EXPECT_FALSE(isShown("challenge_btn"));
    EXPECT_FALSE(isShown("levelTipImg"));
    EXPECT_FALSE(isShown("killed_text"));
}

TEST_F(WorldBossLobby, OffersTheChallengeOnlyWhileTheActivityRunsToALivingBossThatTheRoleMayFight) {
    activity(false);
    open();
    // One boss for each case: 1 is hurt, 2 is dead, 3 lives without a maximum, and 4 is at full
    // health. With the activity idle, the not-open text stands where the bar or the button would.
    list({alive(1, 1, 3), alive(2, 0, 100), alive(3, 7, 0), alive(4)});
    EXPECT_EQ(textOf("killed_text"), config::lang[WorldBossTexts::kNotOpen]);
    EXPECT_FALSE(isShown("challenge_btn"));
    EXPECT_FALSE(isShown("bar_bg"));
    EXPECT_FALSE(isShown("levelTipImg"));

    // The activity's start is seen at the next selection.
    activity(true);
    EXPECT_FALSE(isShown("challenge_btn"));
    select(1);
    // Row 1 is boss 2, whose health is 0. The killed text names it and takes the place of the bar
    // and the button, even while the activity runs.
    EXPECT_EQ(textOf("killed_text"), config::lang.format(WorldBossTexts::kKilled, nameOf(2)));
    shot("WorldBossUI-killed");
    EXPECT_FALSE(isShown("bar_bg"));
    EXPECT_FALSE(isShown("challenge_btn"));
    EXPECT_FALSE(isShown("levelTipImg"));
    select(2);
    EXPECT_EQ(textOf("blood_text"), "100%");  // a boss without a known maximum that lives shows full

    // Boss 1 asks for level 301.
    setAttr("role_lev", 300);
    select(0);
    // 1 of 3 is 33.3%, cut to a whole number.
    EXPECT_EQ(textOf("blood_text"), "33%");
    EXPECT_FALSE(isShown("killed_text"));
    EXPECT_TRUE(isShown("levelTipImg"));
    EXPECT_FALSE(isShown("challenge_btn"));
    setAttr("role_lev", 301);
    // The new level is seen at a selection, so another row is chosen first and row 0 is then
    // selected afresh.
    select(3);
    select(0);
    EXPECT_FALSE(isShown("levelTipImg"));
    peer().clearSent();
    tap("challenge_btn");
    EXPECT_EQ(sent<proto::P20602>().base_id, 1U);
    // The challenge sends the boss's id and closes the window in the same tap.
    EXPECT_FALSE(isOpen("WorldBossUI"));
}

TEST_F(WorldBossLobby, LaterListsOnlyRebindTheRowsAndTheDetailsFollowAtTheNextSelection) {
    activity(true);
    open();
    list({alive(1, 50, 100), alive(2)});
    // Kept to compare by address: the same node after the next list means that the row was bound
    // again and not rebuilt.
    engine::Node* firstRow = findNode("mon_list_view/0");
    // Differs from the first list in order, in boss 1's health and killer, and by the added boss
    // 3. The rows that exist take the new values, but boss 3 gets none.
    list({alive(2), alive(1, 10, 100, "青丘"), alive(3)});
    EXPECT_EQ(heads(), (std::vector{nameOf(1), nameOf(2)}));
    EXPECT_EQ(findNode("mon_list_view/0"), firstRow);
    // The details still show the first list's 50 of 100, although the row's record now says 10.
    EXPECT_EQ(textOf("blood_text"), "50%");
    select(1);
    select(0);
    EXPECT_EQ(textOf("blood_text"), "10%");
    EXPECT_EQ(textOf("role_name_text"), "青丘");

    // Lists that come while another tab shows are dropped.
    CommonCtrl::instance->openContainer(BossTab::kRank);
    settle();
    list({alive(1, 90, 100)});
    CommonCtrl::instance->openContainer(BossTab::kWorld);
    settle();
    select(1);
    select(0);
    // The 90 sent while the ranking tab was up never reached the page, so selecting again shows
    // the 10 from before.
    EXPECT_EQ(textOf("blood_text"), "10%");
}

// Each boss stands on the plinth clear of the plate that names it, through the whole of its standing loop.
TEST_F(WorldBossLobby, EachBossStandsClearOfItsNamePlate) {
    // Gathers the names seen at both levels. Its size is compared with the whole table at the end,
    // so a boss that neither role gets to see fails the test instead of going unchecked.
    std::set<std::string> seen;
    // A role of the third step sees the third and fourth steps' bosses, one of the fifth the fifth and sixth.
    for (const int level : {kStep3Level, kStep5Level}) {
        setAttr("role_lev", level);
        // Up to ten announcements are closed, with 3 seconds for each to appear. Left open, they
        // would lie over the window and its rows.
        for (int i = 0; i < 10; ++i) {  // the new level's functions are announced first
            advance(3);
            if (isShown("FuncOpenUI/block")) tap("FuncOpenUI/block");
        }
        // The first list fixes the rows, so the window is thrown away and built again for the new
        // level.
        CommonCtrl::instance->cleanView();
        settle();
        open();
        list({alive(1), alive(2), alive(3), alive(4), alive(5), alive(6), alive(7), alive(8)});
        const std::vector<std::string> names = heads();
        for (size_t row = 0; row < names.size(); ++row) {
            SCOPED_TRACE(names[row]);
            select(static_cast<int>(row));
            engine::Node& figure = find("WorldBossUI/mon_node");
            // The figure's picture may not be there at once. The loop below dereferences inkOf()
            // without asking, so it has to wait until something is drawn.
            runUntil([&] { return support::inkOf(figure).has_value(); });
            const engine::Rect plate = support::screenRectOf(find("WorldBossUI/Image_5"));
            // The pose changes from frame to frame, so the drawn area is measured anew in each of
            // 90 ticks, while the plate is measured once.
            for (int frame = 0; frame < 90; ++frame) {
                const engine::Rect drawn = *support::inkOf(figure);
                EXPECT_FALSE(drawn.intersects(plate)) << "frame " << frame << " from " << drawn.minX() << ", "
                                                      << drawn.maxY() << " to " << plate.maxX() << ", " << plate.minY();
                // One overlap is enough to fail the boss. Stopping here gives one message for it
                // and not one for each remaining frame.
                if (drawn.intersects(plate)) break;
                tick();
            }
            shot(fmt::format("boss {}", names[row]));
            seen.insert(names[row]);
        }
    }
    EXPECT_EQ(seen.size(), config::WorldBossData.DATA1.size());
}

TEST_F(WorldBossLobby, ShowsTheSealCountAsTheServerTellsItAndItsRewardsAndRules) {
    open();
    list({alive(1)});
    // Two dashes stand for a count that the server has not told yet, which keeps it apart from a
    // count of 0.
    EXPECT_EQ(textOf("propNumText"), "--");
    receive(proto::U20606{.num = 2});
    settle();
    EXPECT_EQ(textOf("propNumText"), "2");

    // Boss 1 has four rewards; a row with two shows two cells.
    EXPECT_TRUE(isShown("item_4"));
    config::edit(config::WorldBossData).DATA1[1].total_gain.resize(2);
    // The cells were filled from the old row, so the page is closed and opened again to read the
    // shortened one.
    CommonCtrl::instance->cleanView();
    settle();
    open();
    list({alive(1)});
    EXPECT_TRUE(isShown("item_2"));
    EXPECT_FALSE(isShown("item_3"));
    EXPECT_FALSE(isShown("item_4"));

    tap("Button_1");
    EXPECT_EQ(textOf("bossDescText"), config::lang[WorldBossTexts::kSealTip]);
    shot("WorldBossUI-tip");
    tap("tipLayer");
    EXPECT_FALSE(isShown("tipLayer"));
}

TEST_F(WorldBossLobby, TheSealItemIsUsedThroughTheBatchDialogOrMissedWithANotice) {
    open();
    list({alive(1)});
    tap("Button_1_0");
    // Without the item the tap ends in this one notice and no dialog.
    EXPECT_EQ(notices, (std::vector{config::lang[WorldBossTexts::kNoResetItem]}));
    EXPECT_FALSE(isOpen("BatchPanelUI"));

    // The item's id is read from the table, so the bag holds whatever the page itself looks for.
    // Three of them make the same tap open the dialog.
    receive(support::bagOf({support::itemEntry(5, config::WorldBossData.DATA3.reset_item.value, 3)}));
    settle();
    tap("Button_1_0");
    EXPECT_TRUE(isOpen("BatchPanelUI"));
}

// The top-damage panel of the world-boss scene

class WorldBossTopDamage : public support::InGame {};

TEST_F(WorldBossTopDamage, NamesEachNewHolderAndKeepsTheFirstRewardUntilItCloses) {
    const auto rewardOf = [](int boss) { return config::WorldBossData.DATA1.at(boss).max_hurt_gain.front().base_id; };
    // The later check that the reward stays boss 1's would prove nothing if boss 4 gave the same
    // item.
    ASSERT_NE(rewardOf(1), rewardOf(4));
    const engine::Owned<WorldBossMaxHurtInfoView> panel = create<WorldBossMaxHurtInfoView>();
    const auto holder = [&] { return std::string(panel->text("role_name_text").getString()); };
    // Answers 0 for an empty cell, so that "no reward" can be compared like an item id.
    const auto reward = [&] {
        const auto& shown = panel->nested<GameItem>("item").getData();
        return shown ? shown->base_id : 0;
    };
    // The second round opens the same panel again. It has to start without holder and reward,
    // which shows that closing and opening clear what the first round left.
    for (int round = 0; round < 2; ++round) {
        panel->open();
        EXPECT_EQ(holder(), config::lang[CommonTexts::kNone]);
        EXPECT_EQ(reward(), 0);

        panel->setMaxHurt({.f_id = 999, .name = "无名"});  // a boss without a row
        EXPECT_EQ(holder(), config::lang[CommonTexts::kNone]);
        panel->setMaxHurt({.f_id = 1, .name = "青丘"});
        EXPECT_EQ(holder(), "青丘");
        EXPECT_EQ(reward(), rewardOf(1));
        panel->setMaxHurt({.f_id = 4, .name = "白泽"});
        EXPECT_EQ(holder(), "白泽");
        // The holder has changed to boss 4's, but the reward is still the one that the first known
        // boss put there.
        EXPECT_EQ(reward(), rewardOf(1));
        if (round == 0) {
            panel->setParent(&sys::LayerManager::instance->getUILayer());
            panel->root().setPosition({1000, 300});
            shot("WorldBossMaxHurtInfoUI");
            // The panel belongs to the test and is in the layer just for the picture, so it is
            // taken out again before it closes.
            panel->setParent(nullptr);
        }
        panel->close();
    }
}

// The damage ranking of the world-boss scene

class WorldBossRanking : public support::InGame {};

TEST_F(WorldBossRanking, SharesAndRewardsComeFromTheWorldBossesTable) {
    const auto& boss = config::WorldBossData.DATA1.at(1);
    const int64_t hpMax = config::MonData.monster.at(boss.mon_id).hp_max;
    // Boss 1 exists in both boss tables. Their monsters must differ in full health, or a share
    // worked out from the wrong table would look right.
    ASSERT_NE(hpMax, config::MonData.monster.at(config::LevBossData.DATA1.at(1).mon_id).hp_max);
    WorldBossInfoView& panel = addTemplate<WorldBossInfoView>(sys::LayerManager::instance->getUILayer());

    panel.setHurtList({.f_id = 999, .list = {{.name = "无名", .hurt = 10}}});
    EXPECT_FALSE(panel.nested<GameItem>("item1").getData());
    // One hundredth of the full health has to read 1.00%. The unknown boss 999 before it left the
    // reward cell empty.
    panel.setHurtList({.f_id = 1, .list = {{.name = "青丘", .hurt = static_cast<uint32_t>(hpMax / 100)}}});
    EXPECT_EQ(panel.text("name1").getString(), "青丘");
    EXPECT_EQ(panel.text("hurt1").getString(), "1.00%");
    // The cells count from 1 and the table's rewards from 0, so item1 is the first place's reward
    // and item3 the third's.
    EXPECT_EQ(panel.nested<GameItem>("item1").getData()->base_id, boss.rank_gain.at(0).base_id);
    EXPECT_EQ(panel.nested<GameItem>("item3").getData()->quantity, boss.rank_gain.at(2).num);
    panel.root().setPosition({0, 200});
    shot("WorldBossRanking");
}

}  // namespace
}  // namespace game
