/*
 * Checks the prompts that offer an item, a dungeon or a feature in a corner of the screen, and the
 * activity reminder. A prompt comes from an offered command or from a change in the bag, and waits
 * in a stack whose newest entry shows. Dismissing or using it uncovers the one below, provided
 * that one is still worth showing. The tests therefore lay down an older prompt first and read
 * which text comes up next, while waits and server messages change the state in between.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_165.h"
#include "game/bag/BagScenario.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/chat/GMCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/notice/NoticeTipCtrl.h"
#include "sys/Time.h"

namespace game {
namespace {

using support::itemEntry;
using support::kPurseItem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using enum PromptType;

const NoticeTipCommand kRune{FUWEN, 7010101, PromptRune{.base_id = 7010101, .pos = 1, .type = 1, .id = 9}};

class Prompts : public support::BagScenario {
protected:
    static NoticeTipCtrl& prompts() { return *NoticeTipCtrl::instance; }
    static void offer(const NoticeTipCommand& command) { prompts().addCommandQueue(command); }
    // Asks for the frame first, so that texts left in a hidden window do not count as shown.
    std::string shown() { return isShown("NoticeTipUI/bg") ? textOf("NoticeTipUI") : ""; }
    // Takes off the top prompt alone; one that waits below it comes up.
    void dismiss() { tap("NoticeTipUI/closeButton"); }
};

TEST_F(Prompts, EachTypeShowsItsOwnGroup) {
    // The boss prompt gets its name through this row, so the row is pointed at a boss known to the
    // test.
    config::edit(config::LevBossData).DATA1[1].mon_id = kBoss;
    const std::pair<NoticeTipCommand, std::string> cases[] = {
        {{EquipQuality, 1, ItemInfo(1002001), 1, 380}, "流云剑"},
        {{RankBoss, 2, PromptBoss{1}}, "白无常"},
        {{ExteriorGrown, 1}, config::lang.format(2905, "坐骑")},
        {{.type = ExteriorGrownTmp, .value = 3, .time = 30}, "您的羽翼将在30分钟后"},
        {{ExteriorDan, 2}, config::lang.format(2906, "神兵")},
        {{ITEM, 4020101, ItemInfo(4020101, 1)}, "青玉葫芦"},
        {{FuBen, 1, PromptLinks{{"JinjieFuben", "进阶副本"}, {"JingyanFuben", "经验副本"}, {"PataFuben", "爬塔"}}},
         "经验副本"},
        {{ShouLing, 1}, config::lang[2910]},
        {kRune, "破军符文"},
    };
    // A start value that no prompt contains, so the first round passes the check for a leftover
    // text.
    std::string previous = "none";
    for (const auto& [command, text] : cases) {
        offer(command);
        settle();
        EXPECT_THAT(shown(), HasSubstr(text));
        // Stores this round's text for the next one and checks that the previous prompt's text has
        // gone, as groups share one window.
        EXPECT_THAT(shown(), Not(HasSubstr(std::exchange(previous, text))));
        shot(command.key());
    }
    // The numbers −1, 99 and 77 stand for commands that find no row in their tables. They are
    // offered last, on top of a filled stack.
    for (const NoticeTipCommand& rowless : {NoticeTipCommand{RankBoss, 2, PromptBoss{-1}},
                                            {ExteriorDan, 99},
                                            {EquipUpgrade, 1, ItemInfo(77)},
                                            {ITEM, 77, ItemInfo(77)}}) {
        offer(rowless);
    }
    tap("NoticeTipUI/useButton");
    EXPECT_TRUE(isShown("type_4"));
}

TEST_F(Prompts, KeepsOnePromptForEachKeyWithTheNewestOnTop) {
    for (const int line : {1, 2, 3, 1}) offer({ExteriorDan, line});
    prompts().removeCommandQueue({ExteriorDan, 3});
    EXPECT_THAT(shown(), HasSubstr("坐骑"));
    tap("NoticeTipUI/goButton");
    settle();
    EXPECT_EQ(shown(), "") << "the next stands aside while the line's window shows";
    InterfaceCtrl::instance->hideView();
    settle();
    EXPECT_THAT(shown(), HasSubstr("神兵"));
    dismiss();
    EXPECT_EQ(shown(), "");
}

TEST_F(Prompts, StandsAsideWhileAWindowThatItWouldCoverShows) {
    // It stands in the corner where the bag shows its right-hand columns, a full-screen window its content, the
    // console its send button and the board game its roll button.
    struct Case {
        // Names the case in failure messages and names its picture.
        std::string_view window;
        std::function<void()> open;
        std::string_view close;
    };
    const Case cases[] = {
        {"bag", [] { bag().showView(); }, "BagUI/closeButton"},
        {"character window", [] { InterfaceCtrl::instance->showView(1); }, "titleFrameNode/returnButton"},
        {"console", [this] { receive(proto::U10101{}); }, "GMPanelUI/Button_7"},
        {"config editor", [] { GMCtrl::instance->openConfigEditorPanel(); }, "GMConfigDebugPanel/Button_1"},
        {"board game",
         [this] {
             MonopolyCtrl::instance->showView();
             receive(proto::U16501{.cycles = 1, .route = 1});
         },
         "MonopolyUI/Button_25"},
    };
    // The prompt comes from the bag's list itself; nothing is offered by hand.
    receive(support::bagOf({itemEntry(1, kPurseItem, 4)}));
    settle();
    ASSERT_THAT(shown(), HasSubstr("小袋铜钱"));
    // One prompt serves the whole loop: it has to come back after each window closes, or the next
    // case would pass without testing anything.
    for (const Case& each : cases) {
        each.open();
        settle();
        EXPECT_EQ(shown(), "") << each.window;
        shot(std::string(each.window));
        tap(each.close);
        settle();
        EXPECT_THAT(shown(), HasSubstr("小袋铜钱")) << each.window;
    }
}

TEST_F(Prompts, AQuestionStandsOverThem) {
    // Whichever came first, a question's buttons take the tap, not the prompt that shows beside it.
    for (const bool promptFirst : {true, false}) {
        bool confirmed = false;
        if (promptFirst) offer({ShouLing, 1});
        // settle() follows each step, so that whichever is asked for first is really up before the
        // other arrives.
        askToConfirm("是否花费300金币？", [&] { confirmed = true; });
        settle();
        if (!promptFirst) offer({ShouLing, 1});
        settle();
        // Unlike a window, a question does not send the prompt away; both are on the screen when
        // the button is tapped.
        ASSERT_NE(shown(), "");
        shot(promptFirst ? "question-over-an-older-prompt" : "question-under-a-newer-prompt");
        tap("PopMsgUI/sureBtn");
        EXPECT_TRUE(confirmed);
        // Leaves no prompt behind, so that the next round starts with the question alone.
        dismiss();
    }
}

TEST_F(Prompts, DropsWhatComesTooEarlyOrWhileSuppressed) {
    setAttr("role_lev", 107);
    offer({PataFuben, 1});
    setAttr("role_lev", 108);
    // The offer made at 107 was dropped, not kept: reaching 108 does not bring it up.
    EXPECT_EQ(shown(), "");
    offer({PataFuben, 1});
    EXPECT_NE(shown(), "");

    prompts().changeFlag(true);
    offer({ShouLing, 1});
    prompts().changeFlag(false);
    // The prompt for PataFuben was showing before the flag was set, so an empty result means that
    // suppression cleared it as well as refusing the new one.
    EXPECT_EQ(shown(), "");
}

TEST_F(Prompts, ATickedBoxMutesOnlyItsOwnKey) {
    offer({ShouLing, 1});
    tap("type_6_CheckBox_0");
    dismiss();
    offer({ExteriorGrown, 2});
    offer({ExteriorGrown, 1});
    tap("type_3_CheckBox");
    dismiss();
    dismiss();

    advance(590);
    offer({ExteriorGrown, 1});
    EXPECT_EQ(shown(), "");
    offer({ExteriorGrown, 2});
    EXPECT_THAT(shown(), HasSubstr("神兵"));
    advance(11);
    offer({ExteriorGrown, 1});
    offer({ShouLing, 1});
    EXPECT_THAT(shown(), HasSubstr("坐骑"));
}

TEST_F(Prompts, AResultScreenHoldsBackThePromptAndTheCentresTextsUntilItCloses) {
    offer({ShouLing, 1});
    showNotice("获得青玉葫芦×1");
    // Enough frames for the text to appear and few enough for it to be still on its way when the
    // result screen opens.
    tick(12);
    ASSERT_NE(shown(), "");
    ASSERT_THAT(textOf("center_notice_box"), HasSubstr("青玉葫芦"));
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW, SettlementRecord{.viewType = SettlementType::fail});
    settle();
    ASSERT_TRUE(isShown("SettlementFailView"));
    EXPECT_EQ(shown(), "") << "the prompt that showed makes way";
    EXPECT_FALSE(isShown("center_notice_box")) << "and so does the line on its way";
    offer({ITEM, 4020101, ItemInfo(4020101, 1)});
    showNotice("背包已满，部分物品未能获得");
    // Longer than a text stays in the centre, so the new one must be waiting, not running its time
    // out unseen.
    advance(2);
    EXPECT_EQ(shown(), "") << "nor does a new one show";
    EXPECT_EQ(textOf("center_notice_box"), "");
    shot("held-under-result");

    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    tick(12);
    // The prompt offered during the result screen is newer than the one that made way, so it comes
    // up first.
    EXPECT_THAT(shown(), HasSubstr("青玉葫芦"));
    EXPECT_THAT(textOf("center_notice_box"), HasSubstr("背包已满"));
}

TEST_F(Prompts, ARuneCountsDownAnewWheneverItComesOnTop) {
    const std::string& caption = config::lang[205];
    offer(kRune);
    advance(4.5);
    // The number falls by one each second: 7 after 4 s and 1 after 10 s, so it starts at 11, and
    // the prompt goes after 11 s. The half seconds keep the checks away from the steps.
    EXPECT_EQ(textOf("fuwenBtn"), caption + "7");
    offer({ShouLing, 1});
    // More than the whole countdown. The covered rune neither expires nor goes on from 7 but
    // starts again at 11.
    advance(20);
    dismiss();
    advance(10.5);
    EXPECT_EQ(textOf("fuwenBtn"), caption + "1");
    advance(1);
    EXPECT_EQ(shown(), "");
}

TEST_F(Prompts, TheChooserStartsAtTheCopiesThatAreBoundAlike) {
    proto::ItemEntry bound = itemEntry(1, kPurseItem, 9);
    bound.bind = 1;
    receive(support::bagOf({bound}));
    receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(2, kPurseItem, 4)}});
    shot("chooser");
    tap("NoticeTipUI/useButton");
    // The pair is the copy's id and the quantity. The chooser starts at the 4 unbound pieces that
    // came in, not at 13 with the 9 bound ones.
    EXPECT_THAT(uses(), ElementsAre(Pair(2, 4)));
    EXPECT_EQ(shown(), "");
}

TEST_F(Prompts, AGrownStackIsUsedFromOneCopyBoundAsItIs) {
    // A bound copy first, then the free ones; the free copy that grows is offered without its id.
    proto::ItemEntry bound = itemEntry(1, kPurseItem, 1);
    bound.bind = 1;
    const struct {
        std::vector<proto::ItemEntry> free;
        std::pair<int64_t, int64_t> use;
    } cases[] = {
        {{itemEntry(2, kPurseItem, 60)}, {2, 65}},
        {{itemEntry(2, kPurseItem, 40), itemEntry(3, kPurseItem, 20)}, {2, 40}},
    };
    // In the second case 20 grows to 25, which makes 65 unbound pieces in two copies. One use
    // draws on one copy, so it takes the 40 of copy 2.
    for (const auto& [free, use] : cases) {
        std::vector<proto::ItemEntry> held{bound};
        held.insert(held.end(), free.begin(), free.end());
        receive(support::bagOf(held));
        const proto::ItemEntry& last = free.back();
        receive(proto::U16002{config::STORAGETYPE_BAG,
                              {itemEntry(static_cast<int>(last.id), kPurseItem, int64_t{last.quantity} + 5)}});
        ASSERT_TRUE(isShown("type_4_numberPanel"));
        tap("NoticeTipUI/useButton");
    }
    EXPECT_THAT(uses(), ElementsAre(cases[0].use, cases[1].use))
        << "never the bound copy, nor more than one copy holds";
}

TEST_F(Prompts, ATimedItemThatExpiredWhileItsPromptWaitedIsPassedOver) {
    // The purse lasts 600 s; its prompt waits under a newer one, and the one under it comes up in its place once it
    // has expired, as using it would be refused.
    for (const auto& [waited, next] : {std::pair{599, "小袋铜钱"}, {601, "坐骑"}}) {
        offer({ExteriorDan, 1});
        receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(2, kPurseItem, 1, {expiresIn(600)})}});
        ASSERT_THAT(shown(), HasSubstr("小袋铜钱"));
        offer({ShouLing, 1});
        advance(waited);
        dismiss();
        EXPECT_THAT(shown(), HasSubstr(next)) << "after " << waited << " s";
        // Empties the stack, which would otherwise carry its prompts into the next round.
        prompts().cleanCommand();
    }
    // With nothing under the purse, passing it over has to end in a closed window, not in an empty
    // one.
    offer({ITEM, kPurseItem, ItemInfo(itemEntry(3, kPurseItem, 1, {expiresIn(10)}))});
    offer({ShouLing, 1});
    advance(11);
    dismiss();
    EXPECT_EQ(shown(), "") << "nothing is left to show";
}

TEST_F(Prompts, APromptOnShowWhoseTimedItemRunsOutGivesWayToTheNext) {
    // It goes by itself as the time runs out, and a tap on 使用 in the frame that it runs out sends nothing.
    for (const bool tapsUse : {false, true}) {
        const proto::ItemEntry purse = itemEntry(4, kPurseItem, 1, {expiresIn(30)});
        receive(support::bagOf({purse}));
        offer({ExteriorDan, 1});
        offer({ITEM, kPurseItem, ItemInfo(purse)});
        // One second is left of the 30, so the prompt is still valid here.
        advance(29);
        ASSERT_THAT(shown(), HasSubstr("小袋铜钱"));
        if (tapsUse) {
            // The server's time moves on between two frames.
            sys::Time::instance->setServerTime(sys::Time::instance->getServerTime() + 2);
            tap("NoticeTipUI/useButton");
        } else {
            // Reaches the same 31 s as the other round, but with frames in between, so the prompt
            // can notice the expiry itself.
            advance(2);
        }
        EXPECT_THAT(shown(), HasSubstr("坐骑")) << (tapsUse ? "once 使用 is tapped" : "once the purse has run out");
        EXPECT_THAT(uses(), IsEmpty());
        prompts().cleanCommand();
    }
}

TEST_F(Prompts, APromptWhoseItemLeftTheBagIsPassedOver) {
    // The purse is used from the bag, all of it or some, while its prompt waits under a newer one or shows.
    const struct {
        // Whether a newer prompt covers the purse while it is used.
        bool waits;
        proto::U16002 partlyUsed;
        const char* next;
    } cases[] = {
        {true, {}, "坐骑"},
        {false, {}, "坐骑"},
        {true, {config::STORAGETYPE_BAG, {itemEntry(2, kPurseItem, 1)}}, "小袋铜钱"},
    };
    for (const auto& [waits, partlyUsed, next] : cases) {
        // Starts from an empty bag, so that the purse counts as newly gained in each round.
        receive(support::bagOf({}));
        offer({ExteriorDan, 1});
        receive(proto::U16003{config::STORAGETYPE_BAG, {itemEntry(2, kPurseItem, 3)}});
        ASSERT_THAT(shown(), HasSubstr("小袋铜钱"));
        if (waits) offer({ShouLing, 1});
        // An empty list stands for a purse used up, which the server reports as a removal.
        // Otherwise the stack drops from 3 to 1, and its prompt stays good.
        if (partlyUsed.items.empty()) {
            receive(proto::U16004{config::STORAGETYPE_BAG, {{2, kPurseItem}}});
        } else {
            receive(partlyUsed);
        }
        if (waits) dismiss();
        settle();
        EXPECT_THAT(shown(), HasSubstr(next)) << (waits ? "waiting" : "on show") << ", " << partlyUsed.items.size();
        prompts().cleanCommand();
    }
}

TEST_F(Prompts, OneGiftIsUsedAndSeveralGoToTheGiftPanel) {
    offer({ITEM, kPurseItem, ItemInfo(kPurseItem, 1)});
    tap("NoticeTipUI/useButton");
    EXPECT_THAT(uses(), IsEmpty()) << "the bag has none";

    // The single gift is sent off at once as Pair(5, 1). With three, no use is sent and the panel
    // opens.
    for (const int quantity : {1, 3}) {
        receive(support::bagOf({itemEntry(5, 5000001, quantity)}));
        offer({ITEM, 5000001, ItemInfo(itemEntry(5, 5000001, quantity))});
        tap("NoticeTipUI/useButton");
    }
    EXPECT_THAT(uses(), ElementsAre(Pair(5, 1)));
    EXPECT_TRUE(isOpen("NoticeGiftOpenUI"));
}

TEST_F(Prompts, ADungeonLinkWithdrawsItsPrompt) {
    offer({FuBen, 1, PromptLinks{{"JinjieFuben", "进阶"}, {"JingyanFuben", "经验"}}});
    // Two links were given, so the third name's place stays hidden.
    EXPECT_FALSE(isShown("type_5_name_3"));
    tap("type_5_name_2");
    EXPECT_EQ(shown(), "");
}

TEST_F(Prompts, OneActivityReminderShowsAtATimeAndLeadsToTheSchedule) {
    std::vector<bool> announced;
    sys::Scope scope;
    scope.listen(NoticeEvent::SHOW_ACTIVE_TIPS, [&](bool shows) { announced.push_back(shows); });
    setAttr("role_lev", 110);
    // The second request comes before the window has settled and the third once it is up, so both
    // moments are covered.
    prompts().showActTipsView(4);
    prompts().showActTipsView(3);
    settle();
    prompts().showActTipsView(2);
    EXPECT_THAT(textOf("ActiveTipUI"), HasSubstr("蟠桃宴"));

    tap("ActiveTipUI/goButton");
    EXPECT_TRUE(isOpen("InterfaceUI"));
    // Three requests give a single true; the false comes when the button closes the reminder.
    EXPECT_THAT(announced, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
