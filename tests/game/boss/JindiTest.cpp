/*
 * Checks the boss feature's lobby page, its reset popup, the panel shown inside the scene, and the
 * table rule that prices a reset. The tests put server messages into the running game, then read
 * the model and the widgets that follow from it. U31601 brings the bosses, U31606 the entered
 * floor and U31608 the entries. Respawn times are absolute, but some lines count them down locally
 * and hold their first value longer, so the expected texts depend on which line is read. The
 * pricing test needs the loaded tables only and no running game.
 */
#include "data/cfg/BelongBossData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_316.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossInfoPanel.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/JindiBossInfoView.h"
#include "game/boss/jinDi/JindiBossItem.h"
#include "game/boss/jinDi/JindiResetRules.h"
#include "game/boss/jinDi/JindiTexts.h"
#include "game/boss/jinDi/JindiView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"
#include "support/ShippedTables.h"
#include "sys/Time.h"
#include "util/BtnTree.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using proto::RealmBossEntry;
using testing::HasSubstr;

// The level that the first floor asks for. A role one level lower, at 500, meets the limit.
constexpr int kFloorOneLevel = 501;
constexpr int kAboveEverything = 10000;

class Jindi : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const auto& tab : config::FunOpenData.DATA5.at("fun_open_boss")) {
            // The cast to the base type makes the assignment replace only the unlock condition and
            // leave the rest of the row as it was.
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        // Level 620 is enough for floors 1 and 2 but not for floor 3, which the lobby test relies
        // on. VIP 0 is the lowest case for resets.
        setAttrs({{"role_lev", 620}, {"vip_lev", 0}});
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // An end time of 0 means a boss that is up. One that lies ahead means a dead boss that
    // respawns then.
    static RealmBossEntry boss(int floor, int id, uint32_t endTime = 0, std::vector<proto::BossKill> kills = {}) {
        return {.floor = proto::fit(floor), .id = proto::fit(id), .end_time = endTime, .kill_his = std::move(kills)};
    }
    void list(std::vector<RealmBossEntry> bosses) {
        receive(proto::U31601{.list = std::move(bosses)});
        settle();
    }
    void openLobby() {
        // Closing the open views first makes each call a new opening. That matters because the
        // page builds its list once for an opening.
        CommonCtrl::instance->cleanView();
        settle();
        CommonCtrl::instance->openContainer("JinDi");
        settle();
    }
    static const BossDataModel& model() { return BossMainCtrl::instance->getModel(); }
    static JindiView& lobby() { return BossMainCtrl::instance->view<JindiView>(); }
    std::string monsterOf(int floor, int id) {
        // Goes from floor and id to the boss's row and from its monster id to the name, the text
        // that the panel's lines should show.
        return config::MonData.monster.at(config::JindiBossData.DATA3.at(config::realmKey(floor, id)).boss.mon_id).name;
    }
};

TEST_F(Jindi, TheLobbyGroupsTheBossesByFloorAndSelectsTheFirstBossOfTheLowestFloor) {
    openLobby();
    EXPECT_TRUE(hasSent<proto::P31600>());
    EXPECT_TRUE(hasSent<proto::P31607>());
    EXPECT_FALSE(isShown("JindiUI/challenge_btn"));  // hidden until the first list

    // A boss that the table does not know is left out.
    list({boss(3, 1), boss(1, 1), boss(2, 1), boss(1, 2), boss(1, 9)});
    shot("three floors");
    // Only valid for this opening: a new one builds the page's tree again.
    util::BtnTree& tree = *lobby().getBtnTree();
    for (int floor = 1; floor <= 3; ++floor) {
        EXPECT_EQ(tree.getBigButton(floor).getTitleText(),
                  config::lang.format(JindiTexts::kFloorTitle, std::vector<std::string>{"一", "二", "三"}[floor - 1]));
    }
    // Floor 1 was sent with ids 1, 2 and 9. The last has no row, so two cards remain.
    ASSERT_EQ(tree.getChildItems().size(), 2U);
    ASSERT_TRUE(lobby().getCurBossData());
    // The list began with floor 3, so this selection comes from the order of the floors and not
    // from the order of arrival.
    EXPECT_EQ(lobby().getCurBossData()->floor, 1);
    EXPECT_EQ(lobby().getCurBossData()->id, 1);
    EXPECT_TRUE(isShown("JindiUI/challenge_btn"));
    EXPECT_FALSE(isShown("JindiUI/levelTipImg"));
    EXPECT_FALSE(isShown("JindiUI/killedImg"));
    EXPECT_FALSE(isShown("JindiUI/flushTime"));
    EXPECT_TRUE(isShown("JindiUI/emptyHisImg"));
    // Five rewards: cells 6 to 8 stay hidden.
    EXPECT_TRUE(isShown("JindiUI/item_5"));
    EXPECT_FALSE(isShown("JindiUI/item_6"));

    // The question button shows what the page is about; any touch hides it again.
    tap("JindiUI/Button_1");
    EXPECT_TRUE(isShown("JindiUI/tipLayer"));
    shot("tip");
    tap("JindiUI/tipLayer");
    EXPECT_FALSE(isShown("JindiUI/tipLayer"));

    // The floor's header folds it; another floor opens on its first boss.
    tap(tree.getBigButton(1));
    EXPECT_TRUE(tree.getChildItems().empty());
    // Floor 3 asks for more than the role's level.
    tap(tree.getBigButton(3));
    // A floor above the role's level can still be opened and looked at. Only the challenge button
    // gives way to the limit.
    EXPECT_TRUE(isShown("JindiUI/levelTipImg"));
    EXPECT_FALSE(isShown("JindiUI/challenge_btn"));
    tap(tree.getBigButton(2));
    EXPECT_EQ(lobby().getCurBossData()->floor, 2);
    tap("JindiUI/challenge_btn");
    // The challenge has to follow the header that was touched last, not the floor selected when
    // the page opened.
    EXPECT_EQ(sent<proto::P31602>().floor, 2);
    EXPECT_FALSE(isOpen("JindiUI"));  // the challenge closes the boss window
}

TEST_F(Jindi, ADeadBossCountsDownToItsRespawnAndThenAsksForTheList) {
    openLobby();
    // The first boss respawns in three seconds. The second has a time equal to now, which already
    // counts as up, so its card stays empty.
    list({boss(1, 1, now() + 3, {{.name = "青丘", .kill_time = now() - 60}}), boss(1, 2, now())});
    EXPECT_TRUE(isShown("JindiUI/killedImg"));
    EXPECT_EQ(textOf("JindiUI/flushTime"), config::lang.format(JindiTexts::kRespawnIn, "00:03"));
    EXPECT_FALSE(isShown("JindiUI/emptyHisImg"));
    EXPECT_THAT(textOf("JindiUI/challengeHisList"), HasSubstr("青丘"));
    shot("dead boss");
    // Looks the card up by its place at each call, so no reference is kept while the page changes.
    const auto card = [](int place) -> engine::Text& {
        return getClass<JindiBossItem>(*lobby().getBtnTree()->getChildItems().at(place)).text("time");
    };
    EXPECT_EQ(card(0).getString(), config::lang.format(JindiTexts::kRespawnIn, "00:03"));
    EXPECT_EQ(card(1).getString(), "");

    // Opening the lobby has already sent a P31600. Clearing it lets the later count of one stand
    // for the end of the countdown alone.
    peer().clearSent();
    advance(1);
    // The page reads the clock again; the card counts on its own and shows its first value once more.
    EXPECT_EQ(textOf("JindiUI/flushTime"), config::lang.format(JindiTexts::kRespawnIn, "00:02"));
    EXPECT_EQ(card(0).getString(), config::lang.format(JindiTexts::kRespawnIn, "00:03"));
    // This brings the time to 3.1 seconds. The page reached zero at three and hid its line, while
    // the card showed 00:03 at one second, 00:02 at two and 00:01 at three, and empties at four.
    advance(2.1);
    EXPECT_FALSE(isShown("JindiUI/killedImg"));
    EXPECT_FALSE(isShown("JindiUI/flushTime"));
    // Exactly one request goes out. The card's own count, which ends a second later, is not what
    // triggers it.
    EXPECT_EQ(countSent<proto::P31600>(), 1);
    EXPECT_EQ(card(0).getString(), config::lang.format(JindiTexts::kRespawnIn, "00:01"));
    advance(1);
    EXPECT_EQ(card(0).getString(), "");  // the card's own count has run out too

    // A boss whose respawn is now is up; showing it ends nothing but its own line.
    tap(getClass<JindiBossItem>(*lobby().getBtnTree()->getChildItems().at(1)).node("Panel_1"));
    settle();
    // The touch moves the selection to the second boss, so the two checks below read that boss's
    // state.
    ASSERT_EQ(lobby().getCurBossData()->id, 2);
    shot("second boss");
    EXPECT_FALSE(isShown("JindiUI/killedImg"));
    EXPECT_FALSE(isShown("JindiUI/flushTime"));
}

TEST_F(Jindi, BelowTheFloorsLevelTheLobbyShowsTheLimitAndNoRespawn) {
    // One level short of the floor is the nearest case that must be refused.
    setAttr("role_lev", kFloorOneLevel - 1);
    openLobby();
    list({boss(1, 1, now() + 100)});
    EXPECT_TRUE(isShown("JindiUI/levelTipImg"));
    EXPECT_FALSE(isShown("JindiUI/challenge_btn"));
    // The boss is dead for another hundred seconds, yet the level limit takes precedence and
    // neither mark of its death is shown.
    EXPECT_FALSE(isShown("JindiUI/killedImg"));
    EXPECT_FALSE(isShown("JindiUI/flushTime"));
}

TEST_F(Jindi, LaterListsChangeOnlyTheEntryLine) {
    openLobby();
    EXPECT_EQ(textOf("JindiUI/propNumText"), "100");  // nothing is known yet
    list({boss(1, 1)});
    receive(proto::U31608{.total = 5, .count = 2, .reset = 0});
    settle();
    // The line reads the count first and then the total, so 2 of 5 becomes "(2/5)".
    EXPECT_EQ(textOf("JindiUI/propNumText"), "(2/5)");

    // The address is kept to show that the next list does not rebuild the tree.
    util::BtnTree* built = lobby().getBtnTree();
    list({boss(1, 1, now() + 500), boss(2, 1)});
    EXPECT_EQ(lobby().getBtnTree(), built);
    // The second list gave this boss a respawn time 500 seconds ahead and added a floor. The page
    // keeps the data of its first list until it is opened again.
    EXPECT_EQ(lobby().getCurBossData()->end_time, 0U);
    EXPECT_FALSE(isShown("JindiUI/killedImg"));

    // A new opening builds anew.
    openLobby();
    list({boss(2, 1)});
    EXPECT_EQ(lobby().getCurBossData()->floor, 2);
}

TEST_F(Jindi, AnEmptyListShowsThePageWithNothingToChallenge) {
    openLobby();
    list({});
    EXPECT_FALSE(lobby().getCurBossData());
    peer().clearSent();
    // The button can be touched although no boss is selected, so the handler has to cope with an
    // empty selection and send nothing.
    tap("JindiUI/challenge_btn");
    EXPECT_FALSE(hasSent<proto::P31602>());
}

class JindiReset : public testing::Test {
protected:
    // The rule reads only the tables and its two arguments, so loading them is all the setup it
    // needs.
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(JindiReset, TheOfferFollowsTheVipLevelAndTheResetsMade) {
    const auto& tables = config::JindiBossData;
    const int64_t second = tables.resetRow(2)->loss.front().num;
    // An empty entries field stands for the time before U31608 has come. An empty price means that
    // nothing can be bought, and an empty nextVip that no higher level allows more.
    struct Case {
        int vip;
        std::optional<proto::U31608> entries;
        std::optional<int64_t> price;
        int left;
        std::optional<int> nextVip;
    };
    const int top = tables.DATA5.at(10).count;
    // What is left is the level's allowance less the resets made, but not below zero. VIP 2 allows
    // 2, so one made leaves 1. VIP 0 allows 1, so three made leave 0 and not -2. The price comes
    // from the row of the next reset: one made leads to row 2.
    const std::vector<Case> cases{
        // VIP 0 allows one; VIP 2 is the first that allows more.
        {0, proto::U31608{.total = 3, .count = 0, .reset = 0}, tables.resetRow(1)->loss.front().num, 1, 2},
        // The second reset of the day is priced from the second row.
        {2, proto::U31608{.reset = 1}, second, 1, 4},
        // None left, and more made than the level allows: nothing to buy, none left.
        {2, proto::U31608{.reset = 2}, std::nullopt, 0, 4},
        {0, proto::U31608{.reset = 3}, std::nullopt, 0, 2},
        // Before the entries are known nothing is for sale.
        {4, std::nullopt, std::nullopt, 3, 6},
        // No higher level allows more.
        {8, proto::U31608{.reset = 0}, tables.resetRow(1)->loss.front().num, top, std::nullopt},
        {10, proto::U31608{.reset = 0}, tables.resetRow(1)->loss.front().num, top, std::nullopt},
        // A level that the table lacks allows none.
        {11, proto::U31608{.reset = 0}, std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const JindiResetOffer offer = jindiResetOffer(c.vip, c.entries);
        // The level is added to the message because the cases share these lines. Some levels occur
        // twice, so the differing value has to tell them apart.
        EXPECT_EQ(offer.price, c.price) << "vip " << c.vip;
        EXPECT_EQ(offer.left, c.left) << "vip " << c.vip;
        EXPECT_EQ(offer.nextVip, c.nextVip) << "vip " << c.vip;
    }
}

TEST_F(Jindi, TheResetPopupChecksTheGoldBeforeItAsks) {
    // Gold and bound gold are counted together here, 10 and 25 making 35.
    setAttrs({{"vip_lev", 2}, {"assets_gold", 10}, {"assets_gold_bind", 25}});
    openLobby();
    list({boss(1, 1)});
    // One reset is made and VIP 2 allows two, so the popup shows 1 of 2 left, the price of the
    // second row and VIP 4 as the next level that allows more.
    receive(proto::U31608{.total = 3, .count = 0, .reset = 1});
    settle();
    tap("JindiUI/Button_1_0");
    settle();
    ASSERT_TRUE(isOpen("MeiRenVIPBuyUI"));
    const int64_t price = config::JindiBossData.resetRow(2)->loss.front().num;
    EXPECT_EQ(textOf("MeiRenVIPBuyUI/lossText"), config::lang.format(JindiTexts::kResetPrice, price));
    EXPECT_EQ(textOf("MeiRenVIPBuyUI/curNumText"), config::lang.format(FuBenLobbyTexts::kPurchasesLeft, 1, 2));
    EXPECT_EQ(textOf("MeiRenVIPBuyUI/nextVIPNum"), "4");

    // 35 gold in all is short of the second reset's price.
    ASSERT_GT(price, 35);
    // Cleared so that the check for P31609 looks only at what this touch sends.
    peer().clearSent();
    tap("MeiRenVIPBuyUI/button_1_2");
    settle();
    EXPECT_FALSE(hasSent<proto::P31609>());
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    // A refused purchase leaves the popup open. A successful one, further down, closes it.
    EXPECT_TRUE(isOpen("MeiRenVIPBuyUI"));
    closeOpenedWindows();

    // The bound gold now covers the price by itself, and the 10 gold is still there on top.
    setAttr("assets_gold_bind", price);
    openLobby();
    // A new opening needs its list again, while the entries told earlier are still known and are
    // not sent a second time.
    list({boss(1, 1)});
    tap("JindiUI/Button_1_0");
    settle();
    tap("MeiRenVIPBuyUI/button_1_2");
    settle();
    EXPECT_TRUE(hasSent<proto::P31609>());
    EXPECT_FALSE(isOpen("MeiRenVIPBuyUI"));
}

TEST_F(Jindi, WithNoResetLeftThePopupOffersNone) {
    // The gold is plentiful, so a disabled button cannot be put down to a lack of money.
    setAttrs({{"vip_lev", 0}, {"assets_gold", 1000}});
    openLobby();
    list({boss(1, 1)});
    tap("JindiUI/Button_1_0");  // before the entries are known
    settle();
    ASSERT_TRUE(isOpen("MeiRenVIPBuyUI"));
    EXPECT_EQ(textOf("MeiRenVIPBuyUI/lossText"), "");
    EXPECT_FALSE(isShown("MeiRenVIPBuyUI/fristLossText"));
    // The button is disabled, and the price and its label are gone: unknown entries are treated as
    // nothing for sale.
    EXPECT_FALSE(find<engine::Button>("MeiRenVIPBuyUI/button_1_2").isEnabled());
}

TEST_F(Jindi, AtTheTopVipLevelThePopupShowsNoNextLevel) {
    setAttrs({{"vip_lev", 10}, {"assets_gold", 1000}});
    openLobby();
    list({boss(1, 1)});
    // Two resets are made, so the popup should show the allowance less two. The allowance is read
    // from the table, which keeps the check right if the table changes.
    receive(proto::U31608{.total = 3, .count = 0, .reset = 2});
    settle();
    tap("JindiUI/Button_1_0");
    settle();
    ASSERT_TRUE(isOpen("MeiRenVIPBuyUI"));
    EXPECT_FALSE(isShown("MeiRenVIPBuyUI/nextImg"));
    EXPECT_FALSE(isShown("MeiRenVIPBuyUI/arrImg"));
    const int allowed = config::JindiBossData.DATA5.at(10).count;
    EXPECT_EQ(textOf("MeiRenVIPBuyUI/curNumText"),
              config::lang.format(FuBenLobbyTexts::kPurchasesLeft, allowed - 2, allowed));
    // Having no next level hides only the hint about it. Resets that are left can still be bought.
    EXPECT_TRUE(find<engine::Button>("MeiRenVIPBuyUI/button_1_2").isEnabled());
}

TEST_F(Jindi, ALineOfTheScenePanelWalksToItsBossOrMonsterAndFights) {
    constexpr int kFloorOneMap = 2501;
    // Both bosses are dead, so that the scene itself walks nowhere.
    receive(proto::U31606{.floor = 1});
    // Floor and list are told before the map change, so both are known when the scene and its
    // panel open.
    receive(proto::U31601{.list = {boss(1, 1, now() + 500), boss(1, 2, now() + 500)}});
    changeScene(kFloorOneMap);
    settle();
    OperateCtl& operate = *OperateCtl::instance;
    // Makes sure that the entry itself started nothing. Otherwise the wait below would end at once
    // without any walk.
    ASSERT_FALSE(operate.isHang());

    const config::PlacedMonster& guard = config::JindiBossData.DATA3.at(config::realmKey(1, 1)).boss;
    // The role has to start far away, or ending within 80 pixels would not prove that it walked.
    ASSERT_GT(role().getPixelPos().distance(guard), 200);
    tap("JindiSceneInfoUI/bossList/0/touchPanel");
    runUntil([&] { return operate.isHang(); }, 120);
    EXPECT_LT(role().getPixelPos().distance(guard), 80) << "a dead boss's place is walked to all the same";

    // The battle must be off again, because the second wait ends as soon as it is seen running.
    operate.stopHang();
    const config::PlacedMonster& mon = config::JindiBossData.floorRow(1)->mon.at(0);
    ASSERT_GT(role().getPixelPos().distance(mon), 200);
    // The monsters have a tab of their own, and it must be opened before a line in it can be
    // touched.
    tap("JindiSceneInfoUI/boss_2_touch");
    tap("JindiSceneInfoUI/normalList/0/touchPanel");
    runUntil([&] { return operate.isHang(); }, 120);
    EXPECT_LT(role().getPixelPos().distance(mon), 80);
}

class JindiPanel : public Jindi {
protected:
    JindiBossInfoView& openPanel() {
        // The view is created directly, without the HUD, so the tests call its update methods
        // themselves after a message.
        _panel = create<JindiBossInfoView>();
        // The HUD holds it at a node of its own, above the main screen.
        engine::Node& holder = scene().addChild(engine::make<engine::Node>(), kAboveEverything);
        holder.setPosition(300, 400);
        _panel->open();
        _panel->setParent(&holder);
        settle();
        return *_panel;
    }
    void TearDown() override {
        // Released before the base class shuts the game down, since the panel hangs in that game's
        // scene. References returned by openPanel end here.
        _panel.reset();
        Jindi::TearDown();
    }
    engine::Owned<JindiBossInfoView> _panel;
};

TEST_F(JindiPanel, ListsOnlyTheEnteredFloorsBossesWithTheirRespawn) {
    // A boss that the table does not know is left out.
    receive(proto::U31601{.list = {boss(1, 1), boss(2, 1, now() + 75), boss(2, 9), boss(2, 2, now()), boss(3, 1)}});
    // The floor is told after the list, so the panel must filter by the entered floor when it
    // opens and not when the list arrives.
    receive(proto::U31606{.floor = 2});
    settle();
    JindiBossInfoView& panel = openPanel();
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/0/nameText"), monsterOf(2, 1));
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/0/timeText"), "01:15");
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/1/nameText"), monsterOf(2, 2));
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/1/timeText"), config::lang[JindiTexts::kBossUp]);
    EXPECT_EQ(find<engine::Text>("JindiSceneInfoUI/bossList/1/timeText").getTextColor(),
              util::ColorTools::getC4bColor(util::ColorData::GREEN_COLOR));
    EXPECT_FALSE(findNode("JindiSceneInfoUI/bossList/2"));
    // The line counts locally, its first value shown for two seconds.
    advance(1);
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/0/timeText"), "01:15");
    advance(1);
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/0/timeText"), "01:14");
    // This makes 75.5 seconds. The first tick still shows 75 and each later one a second less, so
    // the 75th shows 00:01 and the 76th turns the line to the text for a boss that is up.
    advance(73.5);
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/0/timeText"), "00:01");
    advance(1);
    EXPECT_EQ(textOf("JindiSceneInfoUI/bossList/0/timeText"), config::lang[JindiTexts::kBossUp]);

    // The monster tab lists the floor's ordinary monsters, and a touch walks to one.
    tap("JindiSceneInfoUI/boss_2_touch");
    const auto& monsters = config::JindiBossData.floorRow(2)->mon;
    EXPECT_EQ(textOf("JindiSceneInfoUI/normalList/0/nameText"), config::MonData.monster.at(monsters[0].mon_id).name);
    EXPECT_FALSE(isShown("JindiSceneInfoUI/bossList"));

    // Folding hides the lists and their ground, and the headers stay.
    tap("JindiSceneInfoUI/showBtn");
    EXPECT_FALSE(panel.isUnfolded());
    EXPECT_FALSE(isShown("JindiSceneInfoUI/normalList"));
    EXPECT_FALSE(isShown("JindiSceneInfoUI/listBg"));
    EXPECT_TRUE(isShown("JindiSceneInfoUI/boss_2_touch"));
    tap("JindiSceneInfoUI/showBtn");
    // Unfolding brings back the tab that was open before, the monsters, and not the first one.
    EXPECT_TRUE(isShown("JindiSceneInfoUI/normalList"));
}

TEST_F(JindiPanel, ShowsTheRageAndCountsThePunishmentDown) {
    JindiBossInfoView& panel = openPanel();
    EXPECT_FALSE(isShown("JindiSceneInfoUI/timeImg"));
    receive(proto::U31605{.rage = 40});
    settle();
    // Receiving the message only changes the model. This call makes the panel read it.
    panel.setRageData();
    EXPECT_EQ(textOf("JindiSceneInfoUI/powerNumber"), "40");
    // The bar takes the rage as a percentage, 40 giving 40, so full rage is 100.
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("JindiSceneInfoUI/barImg").getPercent(), 40);

    receive(proto::U31610{.time = now() + 5});
    settle();
    panel.setRageTime();
    EXPECT_TRUE(isShown("JindiSceneInfoUI/timeImg"));
    // The expected text is worked out from the time kept in the model, so it stays right if the
    // server's clock has moved on while settling.
    EXPECT_EQ(
        textOf("JindiSceneInfoUI/timeText"),
        config::lang.format(JindiTexts::kPunishmentIn, util::Tools::formatTime2(*model()._jindiBossTime - now())));
    shot("rage and punishment");
    // A new time replaces the count; only its own end hides the strip.
    advance(2);
    receive(proto::U31610{.time = now() + 10});
    settle();
    panel.setRageTime();
    // Seven seconds have now passed since the first count began, which would have ended by then. A
    // strip that is still shown proves that the old count can no longer hide it.
    advance(5);
    EXPECT_TRUE(isShown("JindiSceneInfoUI/timeImg"));
    // Counted locally with its first value held a second, ten seconds end a second later.
    advance(5.5);
    EXPECT_TRUE(isShown("JindiSceneInfoUI/timeImg"));
    // The strip has been up for 11.1 seconds of the new count. Its first tick still shows 10, the
    // tenth shows 1 and the eleventh ends it, which is why 10.5 seconds were not enough.
    advance(0.6);
    EXPECT_FALSE(isShown("JindiSceneInfoUI/timeImg"));

    // A time already past hides the strip at once.
    receive(proto::U31610{.time = now() - 1});
    settle();
    panel.setRageTime();
    EXPECT_FALSE(isShown("JindiSceneInfoUI/timeImg"));
}

}  // namespace
}  // namespace game
