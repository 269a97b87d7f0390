/*
 * Drives the rank-boss page as the server and the player would: it opens the boss container on the
 * rank tab, feeds the page boss lists and taps, then reads the drawn widgets, the requests that
 * went out and the watch list in the model. The fixture unlocks the boss tabs, sets a level that
 * reaches the first bosses and empties the watch list. A test opens the page first and then sends
 * a list, because the page draws its boss only once a list has come. The lists are built from the
 * boss table, so a test names just the bosses whose state matters to it.
 */
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_204.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/rankBoss/RankBossView.h"
#include "game/common/CommonCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::RankBossState;
using proto::U20401;

// The item a challenge costs: one in the bag lets the challenge through, and with none the quick
// purchase asks for this id.
constexpr int kToken = 4000101;
// High enough for the first bosses to be challenged and watched; the test of the level tip goes
// down to 50 to fall below them.
constexpr int kStepOneLevel = 150;

class RankLobby : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Opens each boss tab from level 1, so that the page can also be opened at level 50. The
        // assignment goes through the Unlock part of the row and leaves the row's other fields as
        // they are.
        for (const auto& tab : config::FunOpenData.DATA5.at("fun_open_boss")) {
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        setAttr("role_lev", kStepOneLevel);
        advance(12);  // the level's achievement closes by itself
        // The level change has watched the step's bosses; the player starts from none here.
        BossDataModel& model = BossMainCtrl::instance->getModel();
        // The list is emptied before it is stored, so the saved copy is empty as well. With the
        // memory alone cleared, a model built later would read the old bosses back.
        model._rankBossCareList.clear();
        model.setRankBossCareCache();
    }

    // An empty value asks for no boss in particular. Requests sent while opening are forgotten at
    // the end, so a test counts only what follows.
    void open(Value boss = {}) {
        CommonCtrl::instance->openContainer(std::string(BossTab::kRank), std::move(boss));
        settle();
        peer().clearSent();
    }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static RankBossState alive(uint32_t id, uint32_t hp = 0, uint32_t maxHp = 0) {
        return {.boss_id = id, .reborn_ts = 0, .hp = hp, .max_hp = maxHp, .fire_num = 3, .killer = ""};
    }
    // The time of rebirth is an absolute server time taken at the call, so build the state just
    // before sending it: time that passes in between shortens the countdown.
    static RankBossState dead(uint32_t id, uint32_t left) {
        return {.boss_id = id, .reborn_ts = now() + left, .hp = 0, .max_hp = 100, .fire_num = 0, .killer = "青丘"};
    }
    /// Every boss of the tables alive, but for those given.
    static U20401 listOf(std::vector<RankBossState> given, uint8_t token = 0) {
        U20401 record{.token = token};
        // The loop runs over the table, not over the given states: a given id without a row is
        // silently left out, and such a list has to be written by hand.
        for (const auto& [id, row] : config::LevBossData.DATA1) {
            const auto found = std::ranges::find(given, static_cast<uint32_t>(id), &RankBossState::boss_id);
            record.boss_list.push_back(found == given.end() ? alive(static_cast<uint32_t>(id)) : *found);
        }
        return record;
    }
    static RankBossView& lobby() { return BossMainCtrl::instance->view<RankBossView>(); }
    // The index counts heads from 0 while the bosses' ids start at 1, so boss 2 is read at index
    // 1.
    std::string head(int index, std::string_view part) {
        return textOf(fmt::format("RankBossUI/headList/{}/{}", index, part));
    }
    bool headShown(int index, std::string_view part) {
        return isShown(fmt::format("RankBossUI/headList/{}/{}", index, part));
    }
    engine::ListView& heads() { return find<engine::ListView>("RankBossUI/headList"); }
};

// With three seconds left, the head shows 00:03 at once, still 00:03 after the first second, then
// 00:02 and 00:01. The third second therefore sends nothing; the fourth one ends the countdown and
// asks once.
TEST_F(RankLobby, ADeadBossCountsDownOnItsHeadAndAsksForTheListOneTickAfterZero) {
    open();
    EXPECT_FALSE(isShown("RankBossUI/challengeBtn"));  // nothing until the first list
    receive(listOf({dead(1, 3)}));
    settle();
    peer().clearSent();

    // Read before any time passes, which is why three seconds give four texts.
    std::vector<std::string> counts{head(0, "flushTimeText")};
    for (int second = 1; second <= 3; ++second) {
        advance(1);
        counts.push_back(head(0, "flushTimeText"));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"00:03", "00:03", "00:02", "00:01"}));
    EXPECT_TRUE(find<engine::ImageView>("RankBossUI/headList/0/roleHeadImg").isGrey());
    EXPECT_FALSE(headShown(0, "barImg"));
    EXPECT_FALSE(hasSent<proto::P20400>());
    advance(1);
    EXPECT_EQ(countSent<proto::P20400>(), 1);
    // No new list has arrived at this point: the head turns back to its living look by itself.
    EXPECT_FALSE(find<engine::ImageView>("RankBossUI/headList/0/roleHeadImg").isGrey());
    EXPECT_TRUE(headShown(0, "barImg"));
    EXPECT_FALSE(headShown(0, "flushTimeText"));
    // The details follow the next list, not the head.
    EXPECT_TRUE(isShown("RankBossUI/kiledImg"));
}

TEST_F(RankLobby, AListOfNoKnownBossShowsNoSampleBossAndNothingToChallenge) {
    open();
    // Written by hand, since listOf would drop an id that is not in the table.
    receive(U20401{.boss_list = {alive(999)}});
    settle();
    // The page itself has to be up, or the hidden parts below would prove nothing.
    ASSERT_TRUE(isShown("RankBossUI/headList"));
    for (const std::string_view part : {"bossName", "bossBloodText", "propNameText", "propNumText", "conditionText"})
        EXPECT_EQ(textOf(fmt::format("RankBossUI/{}", part)), "") << part;
    for (const std::string_view part : {"namePlate", "barImg", "challengeBtn", "careBox", "item_1"})
        EXPECT_FALSE(isShown(fmt::format("RankBossUI/{}", part))) << part;
}

// The bag is empty and a challenge costs one, hence (0/1). A token field of 0 means today's free
// claim is still open, so the button is enabled and carries the red point.
TEST_F(RankLobby, WithoutTokensTheLineIsRedAndTheChallengeOffersToBuyOne) {
    open();
    receive(listOf({}, 0));
    settle();
    engine::Button& claim = find<engine::Button>("RankBossUI/jianglingBtn");
    EXPECT_TRUE(claim.isEnabled());
    EXPECT_TRUE(util::Tools::hasRedPoint(claim));
    engine::Text& count = find<engine::Text>("RankBossUI/propNumText");
    EXPECT_EQ(count.getString(), "(0/1)");
    EXPECT_EQ(count.getTextColor(), util::ColorTools::coveredColor(false));
    EXPECT_EQ(textOf("RankBossUI/propNameText"), config::lang.format(259, "妖王令"));

    tap("RankBossUI/challengeBtn");
    EXPECT_FALSE(hasSent<proto::P20402>());
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr(config::lang[1148]));
    tap("PopMsgUI/sureBtn");
    settle();
    const auto& asked = ShopCtrl::instance->quickData();
    ASSERT_TRUE(asked.has_value());
    // The purchase repeats the figures of the line: one needed, none held.
    EXPECT_EQ(std::tuple(asked->itemId, asked->num, asked->hasNum), std::tuple(kToken, 1, 0));
}

TEST_F(RankLobby, EnoughTokensChallengeAndAClaimedTokenDisablesTheClaim) {
    // The bag is filled before the page opens, so the count line already finds its token when the
    // list draws it.
    receive(support::bagOf({support::itemEntry(1, kToken, 1)}));
    open();
    receive(listOf({}, U20401::kClaimed));
    settle();
    engine::Button& claim = find<engine::Button>("RankBossUI/jianglingBtn");
    EXPECT_FALSE(claim.isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(claim));
    EXPECT_EQ(find<engine::Text>("RankBossUI/propNumText").getTextColor(), util::ColorTools::coveredColor(true));

    tap("RankBossUI/challengeBtn");
    // No boss was asked for on opening, so the first one is selected and named in the request.
    EXPECT_EQ(sent<proto::P20402>().base_id, 1U);
    EXPECT_FALSE(isOpen("InterfaceUI"));
}

// A living boss reported with 0 hp counts as untouched, and a maximum of 0 gives 100% instead of a
// division by zero. Otherwise the share is cut down, not rounded: 1 of 3 is 33%. The last case
// must stay at 99%: multiplying its hp by 100 overflows 32 bits, and a float cannot tell the two
// numbers apart.
TEST_F(RankLobby, TheHpShowsFullWithoutACountOrAMaximum) {
    const struct {
        uint32_t hp, maxHp;
        const char* shown;
    } cases[] = {{0, 100, "100%"}, {1, 3, "33%"}, {5, 0, "100%"}, {4'000'000'000, 4'000'000'001, "99%"}};
    open();
    for (const auto& c : cases) {
        receive(listOf({alive(1, c.hp, c.maxHp)}));
        settle();
        EXPECT_EQ(textOf("RankBossUI/bossBloodText"), c.shown) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(head(0, "bloodText"), c.shown);
    }
}

TEST_F(RankLobby, ABossAskedForFromPlaceSevenOnIsBroughtToTheRowsLeftEdge) {
    // Enough bosses of later steps that any head can stand at the left edge.
    auto& rows = config::edit(config::LevBossData).DATA1;
    for (int id = 10; id <= 24; ++id) {
        config::LevBossRow row = rows.at(9);
        // The field has to follow the key: listOf sends the key as the id, while the check below
        // compares the selected boss with the field.
        row.boss_id = id;
        row.step = 5 + id;
        rows[id] = row;
    }
    // Places 9 and 7 are selected and scrolled to, and place 6 is selected where it stands. An
    // unknown id (99) and no id at all both fall back to the first boss.
    const struct {
        Value asked;
        int selectedPlace;
        bool jumps;
    } cases[] = {
        {Value(9), 9, true}, {Value(7), 7, true}, {Value(6), 6, false}, {Value(99), 1, false}, {Value(), 1, false}};
    for (const auto& c : cases) {
        open(c.asked);
        receive(listOf({}));
        settle();
        // The place is used as the table key, which holds as long as the ids run from 1 without a
        // gap.
        EXPECT_EQ(lobby().getCurBossId(), static_cast<uint32_t>(config::LevBossData.DATA1.at(c.selectedPlace).boss_id));
        const engine::Rect first = heads().getItemBounds(c.selectedPlace - 1);
        // The container moves left as the list scrolls, so its position plus the head's own offset
        // is the head's distance from the left edge: for a head brought there the two cancel out.
        const float left = heads().getContainer().getPosition().x + first.origin.x;
        if (c.jumps) {
            EXPECT_NEAR(left, 0, 1) << c.selectedPlace;
            // The heads now in view are bound and only the chosen one is drawn selected.
            EXPECT_TRUE(headShown(c.selectedPlace - 1, "selectBg"));
            EXPECT_FALSE(headShown(c.selectedPlace, "selectBg"));
        } else {
            // An unscrolled list keeps its container at about 0; scrolling would make it clearly
            // negative.
            EXPECT_GT(heads().getContainer().getPosition().x, -1) << c.selectedPlace;
            EXPECT_TRUE(headShown(c.selectedPlace - 1, "selectBg"));
        }
        // Closes the page, so that the next case opens a new one with its own boss instead of
        // keeping this selection.
        CommonCtrl::instance->cleanView();
        settle();
    }
}

TEST_F(RankLobby, LaterListsRebindTheHeadsAndTheSelectedBossKeepsItsNameAndRewards) {
    open();
    receive(listOf({}));
    settle();
    tap("RankBossUI/headList/1/touchLayer");
    EXPECT_EQ(lobby().getCurBossId(), 2U);
    // A boss without a killer gets the placeholder text here.
    EXPECT_EQ(textOf("RankBossUI/prevRoleNameText"), config::lang[1034]);

    // The same boss again, now dead with a killer: its state changes, not what the page drew of its monster.
    RankBossState killed = dead(2, 30);
    killed.fire_num = 9;
    receive(listOf({killed}));
    settle();
    EXPECT_EQ(lobby().getCurBossId(), 2U);
    EXPECT_TRUE(isShown("RankBossUI/kiledImg"));
    EXPECT_FALSE(isShown("RankBossUI/challengeBtn"));
    // This list names a killer, yet the text stays as it was drawn at the selection. The name
    // appears only after another boss was selected and this one is tapped again, at the end of the
    // test.
    EXPECT_EQ(textOf("RankBossUI/prevRoleNameText"), config::lang[1034]);
    EXPECT_TRUE(headShown(1, "flushTimeText"));
    EXPECT_TRUE(headShown(1, "selectBg"));
    EXPECT_EQ(textOf("RankBossUI/bossName"), "黑\n无\n常");  // one character a line on its plate

    // Another boss with another monster draws its own.
    tap("RankBossUI/headList/3/touchLayer");
    // Boss 2 is sent as dead once more while boss 4 is selected, so both heads must be grey
    // whichever of them is chosen.
    receive(listOf({killed, dead(4, 10)}));
    settle();
    tap("RankBossUI/headList/1/touchLayer");
    EXPECT_EQ(textOf("RankBossUI/prevRoleNameText"), "青丘");
    EXPECT_TRUE(find<engine::ImageView>("RankBossUI/headList/1/roleHeadImg").isGrey());
    EXPECT_TRUE(find<engine::ImageView>("RankBossUI/headList/3/roleHeadImg").isGrey());
}

TEST_F(RankLobby, BelowTheBossesStepThereIsNoAttentionBoxAndNoChallenge) {
    setAttr("role_lev", 50);
    open();
    // Boss 1 is alive and out of reach, so it shows the level tip; boss 2 is dead, and for it the
    // killed mark takes the place of the tip.
    receive(listOf({dead(2, 30)}));
    settle();
    EXPECT_FALSE(isShown("RankBossUI/careBox"));
    EXPECT_TRUE(isShown("RankBossUI/levelTipImg"));
    EXPECT_FALSE(isShown("RankBossUI/challengeBtn"));
    tap("RankBossUI/headList/1/touchLayer");
    EXPECT_TRUE(isShown("RankBossUI/kiledImg"));
    EXPECT_FALSE(isShown("RankBossUI/levelTipImg"));
    EXPECT_FALSE(isShown("RankBossUI/challengeBtn"));
}

TEST_F(RankLobby, WhileThePageIsPutAsideListsAreDroppedAndNothingIsAsked) {
    open();
    receive(listOf({}));
    settle();
    lobby().hideCallback();
    receive(listOf({dead(1, 30)}));
    settle();
    advance(25);
    EXPECT_FALSE(hasSent<proto::P20400>());
    // The dropped list had boss 1 dead, so a button still on show proves that it was not drawn.
    EXPECT_TRUE(isShown("RankBossUI/challengeBtn"));
    lobby().showCallback();
    EXPECT_FALSE(hasSent<proto::P20400>());
    // Coming back sends nothing at once; the one request follows within ten seconds. The 25
    // seconds spent aside were thus long enough for a running timer to have asked.
    advance(10);
    EXPECT_EQ(countSent<proto::P20400>(), 1);
}

TEST_F(RankLobby, TickingTheBoxWatchesTheBossAndTheNoticeCanBeTurnedOff) {
    open();
    receive(listOf({}));
    settle();
    tap("RankBossUI/careBox");
    EXPECT_TRUE(isShown("RankBossUI/curePanel"));
    shot("attention");
    EXPECT_EQ(BossMainCtrl::instance->getModel().getRankBossCareStatus(1), true);
    // The list is saved as the text of a Lua table, with the boss id as a string key.
    EXPECT_EQ(engine::UserDefault::instance->getStringForKey(BossDataModel::kCareKey), R"({["1"]=true,})");
    EXPECT_EQ(BossDataModel().getRankBossCareStatus(1), true);  // what the next start reads

    // Closed without its box ticked, the notice comes again; closed with it ticked, never again.
    tap("RankBossUI/button_1_0_0");
    tap("RankBossUI/careBox");
    // Unticking removes the entry rather than storing false, so the status is empty.
    EXPECT_EQ(BossMainCtrl::instance->getModel().getRankBossCareStatus(1), std::nullopt);
    tap("RankBossUI/careBox");
    EXPECT_TRUE(isShown("RankBossUI/curePanel"));
    // This is the notice's own box: it only silences the notice and leaves the boss watched.
    tap("RankBossUI/careBox_0");
    EXPECT_EQ(BossMainCtrl::instance->getModel().getRankBossCareStatus(1), true);
    tap("RankBossUI/btnClose");
    // Two taps: the first stops watching, the second watches again and would have raised the
    // notice.
    tap("RankBossUI/careBox");
    tap("RankBossUI/careBox");
    EXPECT_FALSE(isShown("RankBossUI/curePanel"));
    EXPECT_EQ(BossMainCtrl::instance->getModel().getRankBossCareStatus(1), true);
}

}  // namespace
}  // namespace game
