/*
 * Drives the role's own plate and the plate of the selected target on the running main screen, and
 * checks the texts, bars and menus they show and the messages they send. Input comes as
 * attributes, server messages, events and taps, and advance() lets timers and easing run between
 * two expectations. HeadPlate holds the access to the role panel. TargetPlate builds on it with a
 * boss of known health, since the target's plate follows whatever figures() has selected.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_104.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_173.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/Hud.h"
#include "game/boss/BossEvent.h"
#include "game/chat/ChatCtrl.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/Effect.h"
#include "game/friend/FriendModel.h"
#include "game/main/ConcealItem.h"
#include "game/main/MainCtrl.h"
#include "game/main/MainTexts.h"
#include "game/main/MainView.h"
#include "game/main/RolePanel.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/Children.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

class HeadPlate : public support::InGame {
protected:
    static RolePanel& panel() { return *MainView::instance->getRolePanel(); }
    float percentOf(std::string_view bar) { return find<engine::LoadingBar>(bar).getPercent(); }
    /// The conceal menu's rows follow its cover and its ground.
    static ConcealItem& concealRow(size_t place) {
        // Places count from 1. The cover and the ground are children 0 and 1, so place 1 reads
        // child 2 and place 6 reads child 7.
        return getClass<ConcealItem>(*panel().node("concealNode").getChildren().at(place + 1));
    }
};

TEST_F(HeadPlate, FollowsTheRolesAttributes) {
    // Gold is written in full up to 99999 and in whole 万 (ten thousands) from 100000 on. The rest
    // is cut, not rounded: 123456789 / 10000 is 12345.6789 and shows as 12345万.
    for (const auto& [gold, shown] : {std::pair{99999, "99999"}, {100000, "10万"}, {123456789, "12345万"}}) {
        setAttr("assets_gold", gold);
        EXPECT_EQ(textOf("number_1"), shown);
    }
    setAttrs({{"hp_max", 1000}, {"hp", 500}, {"assets_copper", 20'000'000}, {"role_fc", 1234567}});
    EXPECT_EQ(percentOf("hpBar"), 50);
    shot("rich");
    // The health is still 500 here, so a maximum of zero has to give an empty bar instead of a
    // division by zero.
    setAttr("hp_max", 0);
    EXPECT_EQ(percentOf("hpBar"), 0);
}

TEST_F(HeadPlate, ARiseOfBoundGoldShowsForThreeSeconds) {
    setAttr("assets_gold_bind", 500);
    advance(2);
    setAttr("assets_gold_bind", 800);
    // The label reads 800 - 500 = +300 and is timed from this second change: it still stands after
    // 2.5 s.
    advance(2.5);
    EXPECT_TRUE(isShown("number_2_add"));
    EXPECT_EQ(textOf("number_2_add"), "+300");
    advance(1);
    // By now 3.5 s have passed since the rise, and a fall from 800 back to 500 must not bring the
    // label up again.
    setAttr("assets_gold_bind", 500);
    EXPECT_FALSE(isShown("number_2_add"));

    // The flight adds five children to the panel's root and has to take them away itself within
    // two seconds, so the count is compared before, during and after.
    const size_t before = panel().root().getChildrenCount();
    panel().flyBindGold(find("attackButton"), find("fun_open_bag"));
    EXPECT_EQ(panel().root().getChildrenCount(), before + 5);
    advance(2);
    EXPECT_EQ(panel().root().getChildrenCount(), before);
}

TEST_F(HeadPlate, ThePkModeIsRefusedOnASafeMapAndElseAwaitsTheServer) {
    // Yields the source of the button's current picture, so that the test can tell a change of
    // mode without naming any picture.
    const auto frame = [&] { return find<engine::Button>("battleStateButton").getPicture().getFrame().source; };
    const auto choose = [&] {
        tap("Panel_3");
        shot("pkMenu");
        support::tapOn(find("battleStateItem4"));
        // The menu closes on a choice whether or not the choice leads to a request.
        EXPECT_FALSE(isShown("battleStateButtonNode"));
    };
    choose();
    EXPECT_FALSE(hasSent<proto::P12023>());

    changeScene(1104);
    const auto peace = frame();
    choose();
    EXPECT_EQ(sent<proto::P12023>().mod, 4);
    // The request alone leaves the picture as it was. It changes when the attribute pk_mod
    // arrives, which stands for the server's answer.
    EXPECT_EQ(frame(), peace);
    setAttr("pk_mod", 4);
    EXPECT_NE(frame(), peace);
    // No expectation follows: the step passes if the plate takes such a value without throwing.
    setAttr("pk_mod", 99);
}

TEST_F(HeadPlate, TheConcealMenuTicksAllAndTheControllerOnlyAddsTicks) {
    const ConcealCtrl& conceal = *ConcealCtrl::instance;
    tap("Panel_1");
    shot("concealMenu");
    support::tapOn(concealRow(1).root());
    EXPECT_TRUE(concealRow(6).isSelected());
    // Row 1 ticked the others along with itself, as row 6 showed. Taking the tick from one of them
    // takes it from row 1 too, because no longer all are ticked.
    support::tapOn(concealRow(2).root());
    EXPECT_FALSE(concealRow(1).isSelected());
    EXPECT_FALSE(conceal.isConcealMonster());

    // The false passed for OTHER_ROLE does not undo its tick, so isConcealRole() stays true below,
    // while the true passed for MONSTER sets one.
    panel().setConcealItems(ConcealType::OTHER_ROLE, false, true);
    panel().setConcealItems(ConcealType::MONSTER, true, true);
    EXPECT_TRUE(conceal.isConcealRole());
    EXPECT_TRUE(conceal.isConcealMonster());

    // A tap beside the menu closes it and goes no further: the role still stands and has not set
    // off for that point.
    support::tapAt({800, 300});
    advance(0.2);
    EXPECT_FALSE(isShown("concealNode"));
    EXPECT_TRUE(role().isStand());
}

TEST_F(HeadPlate, TheBuffListGrowsWhileOpenAndClosesWithTheLastBuff) {
    tap("Panel_4");
    EXPECT_FALSE(isShown("buffNode"));
    // The end lies 100 s ahead in server time, so no buff runs out during the test and the list
    // changes by messages alone.
    const auto end = static_cast<uint32_t>(sys::Time::instance->getServerTime() + 100);
    receive(proto::U10401{.base_id = 1, .lev = 1, .end_time = end});
    EXPECT_FALSE(isShown("buffNode"));
    tap("Panel_4");
    receive(proto::U10401{.base_id = 3, .lev = 1, .end_time = end});
    receive(proto::U10401{.base_id = 777, .lev = 1, .end_time = end});  // in no table: no line
    // Two lines make this size. Buff 777 adds neither a line nor height.
    EXPECT_EQ(find("buffBg").getContentSize(), (engine::Size{418, 114}));
    shot("buffs");
    receive(proto::U10403{.base_id = 1});
    receive(proto::U10403{.base_id = 3});
    EXPECT_FALSE(isShown("buffNode"));
    EXPECT_TRUE(find<engine::Widget>("buffIcon").isGrey());
}

TEST_F(HeadPlate, TheSitPanelShowsWithOneEffectWhileTheRoleSits) {
    const engine::Node& sit = *find("clickArea").getParent();
    // The second sitting shows that the effect is neither lost nor doubled when the panel comes
    // back: the count goes 1, 0, 1.
    for (const int sits : {1, 0, 1}) {
        setAttr("sit", sits);
        advance(0.3);
        EXPECT_EQ(sit.isVisible(), sits == 1);
        EXPECT_EQ(support::childrenOf<Effect>(sit).size(), sits);
    }
    shot("sitting");
    tap("clickArea");
}

class TargetPlate : public HeadPlate {
protected:
    // Adds a new boss with each call and selects it. The health is written straight to its data
    // before the selection, so the plate starts from 10000 of 10000; tests then change it through
    // the returned reference.
    LivethingObj& selectBoss() {
        LivethingObj& boss = addMonster(kBoss);
        boss.getVo().hp_max = boss.getVo().hp = 10000;
        figures().setSelectTar(&boss);
        return boss;
    }
};

TEST_F(TargetPlate, ABossesLayersEaseDownAndJumpUp) {
    LivethingObj& boss = selectBoss();
    boss.setHp(7900);
    advance(0.35);
    // A layer holds 10000 / 5 = 2000. After 0.35 s the bar is still on its way down through the
    // fifth layer, and bar_3 trails behind bar_4.
    EXPECT_EQ(textOf("barNum"), "X5");
    EXPECT_GT(percentOf("bar_3"), percentOf("bar_4"));
    sys::fire(MainEvent::SYNC_BOSS_HP_DATA, BossHpData{.mon_id = boss.getRid(), .absorb = 30, .absorb_max = 40});
    // The shield bar shows 30 of 40, which is 75 percent.
    EXPECT_EQ(percentOf("dunBar"), 75);
    shot("boss");

    advance(5);
    EXPECT_EQ(textOf("barNum"), "X4");
    // 7900 is three full layers of 2000 and 1900 of the fourth: 1900 / 2000 gives 95 percent.
    EXPECT_FLOAT_EQ(percentOf("bar_4"), 95);
    boss.setHp(1500);
    advance(5);
    // 1500 lies in the last layer, so there is neither a count to show nor a further layer behind
    // the bar.
    EXPECT_FALSE(isShown("barNum"));
    EXPECT_FALSE(isShown("bar_2"));

    boss.setHp(9500);
    // A rise does not ease: 0.15 s are enough for 9500, four full layers and 1500 / 2000 = 75
    // percent of the fifth.
    advance(0.15);
    EXPECT_EQ(textOf("barNum"), "X5");
    EXPECT_FLOAT_EQ(percentOf("bar_4"), 75);
    EXPECT_TRUE(isShown("bar_2"));

    // No setHp follows, so the plate must notice the new maximum by itself, and a maximum of zero
    // must read as an empty bar.
    boss.getVo().hp_max = 0;
    advance(0.7);
    EXPECT_EQ(percentOf("bar_4"), 0);
}

TEST_F(TargetPlate, LingersAfterADeathAndIgnoresOrdinaryMonsters) {
    selectBoss().setHp(0);
    // The dead boss still has its plate after 1.2 s and has lost it by 1.8 s.
    advance(1.2);
    EXPECT_TRUE(isShown("headImg"));
    advance(0.6);
    EXPECT_FALSE(isShown("headImg"));

    selectBoss();
    figures().setSelectTar(&addMonster(kMonster));
    EXPECT_FALSE(isShown("headImg"));
}

TEST_F(TargetPlate, OnlyAPlayerHasAMenu) {
    selectBoss();
    tap("headBtn");
    EXPECT_FALSE(isShown("btnList") || isShown("crossList"));

    Role& player = addPlayer();
    figures().setSelectTar(&player);
    tap("headBtn");
    EXPECT_TRUE(isShown("btnList"));
    // The role rides no mount with two seats yet, so this entry is disabled.
    EXPECT_FALSE(find<engine::Widget>("doubleSteedBtn").isEnabled());
    shot("playerMenu");
    tap("chatBtn");
    EXPECT_FALSE(isShown("btnList"));
    EXPECT_EQ(ChatCtrl::instance->viewOpenType(), 2) << "the chat window opens on a talk with the player";
    ChatCtrl::instance->showOrHeightChat(false);
    tap("headBtn");
    tap("btnList/msgBtn");
    EXPECT_EQ(sent<proto::P17300>().rid, player.getVo().id) << "the player's details are asked for";
    EXPECT_EQ(sent<proto::P17300>().type, 1);
    tap("closeBtn");
    EXPECT_FALSE(isShown("headImg"));
}

TEST_F(TargetPlate, TheMenuOffersFriendshipOnceAndAsksBeforeBlacklisting) {
    Role& player = addPlayer();
    figures().setSelectTar(&player);
    tap("headBtn");
    EXPECT_EQ(textOf("friendBtn"), config::lang[MainTexts::kAddFriend]);
    tap("friendBtn");
    EXPECT_EQ(sent<proto::P15102>().type, static_cast<int>(Relation::Friend));
    EXPECT_FALSE(isShown("btnList"));

    tap("headBtn");
    tap("blacklistBtn");
    EXPECT_TRUE(isShown("btnList")) << "the menu stays while the question stands";
    // The latest request is still the one for friendship: nothing is sent for the blacklist before
    // the confirmation.
    EXPECT_EQ(sent<proto::P15102>().type, static_cast<int>(Relation::Friend));
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P15102>().rid, player.getRid());
    EXPECT_EQ(sent<proto::P15102>().type, static_cast<int>(Relation::Blacklist));
    EXPECT_FALSE(isShown("btnList"));

    Role& befriended = addPlayer({-300, 0});
    // The friend list arrives before the menu is opened, and the menu then shows the state instead
    // of the offer.
    receive(proto::U15101{.friend_ = {{.rid = befriended.getVo().id, .name = befriended.getVo().name}}});
    figures().setSelectTar(&befriended);
    tap("headBtn");
    EXPECT_EQ(textOf("friendBtn"), config::lang[MainTexts::kIsFriend]);
    EXPECT_FALSE(find<engine::Widget>("friendBtn").isEnabled());
}

TEST_F(TargetPlate, TheMenuInvitesToTheTeamAndOntoADoubleMount) {
    Role& player = addPlayer();
    figures().setSelectTar(&player);
    tap("headBtn");
    tap("teamBtn");
    EXPECT_EQ(sent<proto::P15314>().rid, player.getRid());
    EXPECT_FALSE(isShown("btnList"));

    // Mount 2020 has a second seat, and status 1 means that it is being ridden. The menu is opened
    // after both are set.
    setAttrs({{"skin_steed", 2020}, {"status_steed", 1}});
    tap("headBtn");
    ASSERT_TRUE(find<engine::Widget>("doubleSteedBtn").isEnabled());
    tap("doubleSteedBtn");
    EXPECT_EQ(sent<proto::P12054>().rid, player.getRid());
    EXPECT_FALSE(isShown("btnList"));
}

}  // namespace
}  // namespace game
