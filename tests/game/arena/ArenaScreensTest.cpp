/*
 * Plays the arena's windows as a player would: the tests open the page, feed in server replies,
 * tap buttons and read back texts, red dots, requests and notices. By default the fixture's open()
 * puts the player at rank 5 with three challenges left and both rival lists received; the power is
 * set to 2000 beforehand. Listeners collect notices, questions and opened views in vectors for the
 * tests to compare. Countdowns are followed by moving the time with advance().
 */
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_201.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaRecordView.h"
#include "game/arena/ArenaTexts.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/base/PopMsgParam.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"
#include "sys/Scope.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using namespace proto;
using testing::HasSubstr;

constexpr uint8_t kSexKey = 46;

// The role id is built from the rank, so the same rank in both lists stands for the same role.
ArenaRival rival(uint32_t rank, uint32_t fc, std::string name = "对手") {
    return {.rank = rank,
            .rid = {3, rank},
            .name = std::move(name),
            .lev = 90,
            .sex = 1,
            .fc = fc,
            .show_arg = {{kSexKey, 1}}};
}

class ArenaScreens : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Lowers the tab's opening condition to level 1, so that the level the player enters with
        // does not keep the page shut.
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["BattleArena"]) = {
            config::UnlockType::Level, 1};
        setAttr("role_fc", 2000);
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE,
                     [this](const AtomNotice& notice) { atoms.push_back(notice.atom); });
        scope.listen(NoticeEvent::SHOW_POP_PANEL_MSG, [this](const PopMsgParam& pop) { asked.push_back(pop); });
        scope.listen(MainEvent::OPEN_VIEW, [this](const OpenedView& opened) { views.push_back(opened); });
    }
    void TearDown() override {
        // scope is declared first and so is destroyed after the vectors its listeners write to.
        // Ending it here cuts the listeners while those still exist and before the game is taken
        // down.
        scope.end();
        InGame::TearDown();
    }

    // The container is opened and settled first, so the replies reach a page that is already up.
    // Opening sends requests of its own, P20100 and two P20102 among them, and they stay in the
    // sent list: a test that looks for those later has to clear the list after this call.
    void open(U20101 info = {.rank = 5, .left_count = 3, .buy_count = 2}) {
        CommonCtrl::instance->openContainer("BattleArena");
        settle();
        receive(info);
        receive(U20103{.type = 1, .list = {rival(3, 1500, "甲"), rival(4, 1999, "乙"), rival(2, 2500, "丙")}});
        receive(U20103{.type = 2, .list = {rival(1, 9000, "冠军"), rival(2, 2500, "丙"), rival(3, 1500, "甲")}});
        settle();
    }
    static std::string page(std::string_view name) { return fmt::format("ArenaUI/{}", name); }
    engine::Button& button(std::string_view name) { return find<engine::Button>(page(name)); }
    bool dotted(std::string_view name) { return util::Tools::hasRedPoint(button(name)); }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<std::string> atoms;
    std::vector<PopMsgParam> asked;
    std::vector<OpenedView> views;
};

TEST_F(ArenaScreens, OpeningAsksForTheStateAndBothListsAndDrawsTheOwnLine) {
    CommonCtrl::instance->openContainer("BattleArena");
    settle();
    ASSERT_TRUE(isOpen("ArenaUI"));
    EXPECT_EQ(countSent<P20100>(), 1);
    std::vector<int> types;
    for (const P20102& asked : peer().allSent<P20102>()) types.push_back(asked.type);
    EXPECT_EQ(types, (std::vector{1, 2}));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().kind, 1);
    EXPECT_EQ(views.back().id, Value(21));

    receive(U20101{.rank = 5, .left_count = 3, .buy_count = 2, .daily = 0});
    EXPECT_THAT(textOf("ArenaUI"), HasSubstr("今日挑战次数：3/10"));
    EXPECT_EQ(textOf(page("textRank")), "5");
    EXPECT_TRUE(dotted("btnRank"));
    EXPECT_TRUE(isShown(page("btnLookTopThree")));
    EXPECT_FALSE(isShown(page("btnReturn")));
    shot("own-rivals");
}

// The sword, held low in the back hand, reaches past the column of the player's own line: nothing cuts it off.
TEST_F(ArenaScreens, TheOwnFigureShowsItsWholeWeapon) {
    constexpr int kSword = 3002;
    constexpr int kWeaponSlot = 4;  // among the figure's parts, from back to front
    setAttr("skin_weapon", kSword);
    open();
    shot("own-sword");
    const engine::Node* weapon = nullptr;
    // The parts lie two levels below the panel and are told apart by z-order; an invisible part in
    // the same slot does not count.
    for (const auto& figure : find(page("roleManPanel")).getChildren()) {
        for (const auto& part : figure->getChildren()) {
            if (part->isVisible() && part->getLocalZOrder() == kWeaponSlot) weapon = part.get();
        }
    }
    ASSERT_NE(weapon, nullptr);
    const engine::Rect drawn = weapon->getNodeToScreen().bounds({{}, weapon->getContentSize()});
    for (const engine::Node* up = weapon->getParent(); up; up = up->getParent()) {
        // Only panels that clip can cut the weapon off. Both rectangles are in screen coordinates
        // and axis-aligned, so two opposite corners inside the clip mean that the whole weapon is.
        const auto* panel = dynamic_cast<const engine::Panel*>(up);
        if (!panel || !panel->isClippingEnabled()) continue;
        const engine::Rect clip = panel->getNodeToScreen().bounds({{}, panel->getContentSize()});
        EXPECT_TRUE(clip.contains({drawn.minX(), drawn.minY()}) && clip.contains({drawn.maxX(), drawn.maxY()}))
            << panel->getName();
    }
}

TEST_F(ArenaScreens, TheBestRankStandsInTheMiddleAndWeakerRivalsAreDotted) {
    open();
    // Own rivals arrive as 3, 4, 2: the largest rank first, so 4 left, 3 right and 2 in the middle.
    EXPECT_EQ(textOf(page("textRank1")), "4");
    EXPECT_EQ(textOf(page("textRank2")), "3");
    EXPECT_EQ(textOf(page("textRank3")), "2");
    // The dot goes by power, not rank: the rivals with 1999 and 1500 get one against the player's
    // 2000, the one with 2500 does not.
    EXPECT_TRUE(dotted("btnChallenge1")) << "1999 against 2000";
    EXPECT_TRUE(dotted("btnChallenge2"));
    EXPECT_FALSE(dotted("btnChallenge3"));

    // The same slots are filled from the other list by the same rule: 3 left, 2 right, 1 in the
    // middle.
    tap(page("btnLookTopThree"));
    EXPECT_EQ(textOf(page("textRank3")), "1");
    EXPECT_EQ(textOf(page("textRank2")), "2");
    EXPECT_EQ(textOf(page("textRank1")), "3");
    EXPECT_THAT(textOf("ArenaUI"), HasSubstr("冠军"));
    EXPECT_TRUE(isShown(page("btnReturn")));
    EXPECT_FALSE(isShown(page("btnLookTopThree")));
    shot("top-three");
    // Going back draws the own rivals from the list already received; no new reply is fed in.
    tap(page("btnReturn"));
    EXPECT_EQ(textOf(page("textRank3")), "2");
}

TEST_F(ArenaScreens, ASlotWithoutARivalIsEmptyAndItsButtonDoesNothing) {
    open();
    // Sorted, 9 takes the left slot and 8 the right, which leaves the middle without a rival.
    // open() had put the rival of rank 2 there, so the old name must be wiped too.
    receive(U20103{.type = 1, .list = {rival(9, 1500, "甲"), rival(8, 1500, "乙")}});
    EXPECT_EQ(textOf(page("textRank3")), "");
    EXPECT_THAT(textOf(page("textRank2")), "8");
    EXPECT_THAT(textOf("ArenaUI"), testing::Not(HasSubstr("丙")));
    tap(page("btnChallenge3"));
    EXPECT_FALSE(hasSent<P20106>());
    EXPECT_TRUE(notices.empty() && atoms.empty());
}

TEST_F(ArenaScreens, BeyondRankOneHundredTheTopThreeCannotBeChallenged) {
    // At rank 101 even the rival with power 1500, weaker than the player's 2000, gets no dot on
    // the top-three page.
    open({.rank = 101, .left_count = 3});
    tap(page("btnLookTopThree"));
    EXPECT_FALSE(dotted("btnChallenge1") || dotted("btnChallenge2") || dotted("btnChallenge3"));
    tap(page("btnChallenge3"));
    EXPECT_EQ(atoms, std::vector<std::string>{"notice_area_rank"});
    EXPECT_FALSE(hasSent<P20106>());

    // Rank 100 may still challenge. The new state takes effect while the top-three page stays up,
    // so the middle button now asks for rank 1.
    receive(U20101{.rank = 100, .left_count = 3});
    tap(page("btnChallenge3"));
    EXPECT_EQ(sent<P20106>().rank, 1);
}

TEST_F(ArenaScreens, WithoutChallengesLeftEveryButtonSaysSo) {
    open({.rank = 5, .left_count = 0});
    for (const char* slot : {"btnChallenge1", "btnChallenge2", "btnChallenge3"}) tap(page(slot));
    tap(page("btnLookTopThree"));
    tap(page("btnChallenge3"));
    // Three taps on the own rivals and one on the top three make four equal notices; turning the
    // page adds none.
    EXPECT_EQ(notices, std::vector(4, config::lang[ArenaTexts::kNoChallenges]));
    EXPECT_FALSE(hasSent<P20106>());
}

TEST_F(ArenaScreens, AnOutrankedWeakerRivalIsBeatenBeneathTheWindow) {
    open();
    // Slot 1 gets the one rival who is both ranked below the player, 7 against 5, and weaker, 1500
    // against 2000. Such a fight is decided without the scene, so the page stays open beneath the
    // result.
    receive(U20103{.type = 1, .list = {rival(7, 1500), rival(6, 2000), rival(3, 1500)}});
    tap(page("btnChallenge1"));  // rank 7, power 1500
    EXPECT_EQ(sent<P20106>().rank, 7);
    EXPECT_TRUE(isOpen("ArenaUI"));
    peer().clearSent();

    receive(U20107{.result = 1, .id = 3, .rank = 5, .self = {{.rank = 5}, {.rank = 7, .sex = 1, .hp_max = 100}}});
    settle();
    ASSERT_TRUE(isOpen("ArenaFinishUI"));
    EXPECT_TRUE(isShown("ArenaFinishUI/imgWin"));
    EXPECT_FALSE(isShown("ArenaFinishUI/imgLose"));
    EXPECT_THAT(textOf("ArenaFinishUI"), HasSubstr("挑战成功，排名升至第5名"));
    EXPECT_TRUE(hasSent<P20100>() && hasSent<P20114>());
    const engine::Node& cells = find("ArenaFinishUI/listItem");
    // Two reward cells put the list at x 555; an empty list stands at x 640, as the verdict cases
    // below check.
    EXPECT_EQ(cells.getPosition(), (engine::Vec2{555, 252}));
    EXPECT_EQ(find<engine::ListView>("ArenaFinishUI/listItem").getItemCount(), 2);
    shot("won-at-once");

    peer().clearSent();
    std::vector<std::string> counts;
    // Each text is read before the clock moves. Seconds 0 and 1 both show 10, then the number
    // falls by one a second to 1 at second 10; at second 11 the window is gone, which leaves
    // eleven texts.
    for (int second = 0; second <= 11; ++second) {
        if (isOpen("ArenaFinishUI")) counts.push_back(textOf("ArenaFinishUI/closeCount"));
        advance(1);
    }
    EXPECT_EQ(counts.front(), config::lang.format(1064, 10));
    EXPECT_EQ(counts[1], config::lang.format(1064, 10));
    EXPECT_EQ(counts[2], config::lang.format(1064, 9));
    EXPECT_EQ(counts.back(), config::lang.format(1064, 1));
    EXPECT_EQ(counts.size(), 11) << "0 is drawn as it closes, 11 s after opening";
    EXPECT_FALSE(isOpen("ArenaFinishUI"));
    EXPECT_FALSE(hasSent<P20113>()) << "nothing to leave";
}

TEST_F(ArenaScreens, TheResultWindowShowsTheVerdictAndHandsOnItsLeavingOnceHowEverItCloses) {
    struct Case {
        const char* name;
        U20107 result;
        bool win;
        bool lose;
        std::string line;
        int cells;
        bool byOk;  ///< Else it is left to close itself.
    };
    // The images need an exact verdict, 1 for won and 0 for lost, so 7 shows neither, while the
    // text treats 7 as lost. An id without a reward row, 999, gives an empty list and the window
    // still opens.
    const std::vector<Case> cases = {
        {"won", {.result = 1, .id = 3, .rank = 5}, true, false, "挑战成功，排名升至第5名", 2, true},
        {"lost", {.result = 0, .id = 12, .rank = 7}, false, true, config::lang[ArenaTexts::kLost], 2, false},
        {"odd verdict", {.result = 7, .id = 3, .rank = 7}, false, false, config::lang[ArenaTexts::kLost], 2, true},
        {"no reward row", {.result = 0, .id = 999, .rank = 7}, false, true, config::lang[ArenaTexts::kLost], 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The result goes straight into the model, and before the window opens, because that is
        // where the window takes it from.
        ArenaCtrl::instance->getModel().setArenaResult(each.result);
        int left = 0;
        ArenaCtrl::instance->openFinishView([&left] { ++left; });
        settle();
        ASSERT_TRUE(isOpen("ArenaFinishUI"));
        EXPECT_EQ(isShown("ArenaFinishUI/imgWin"), each.win);
        EXPECT_EQ(isShown("ArenaFinishUI/imgLose"), each.lose);
        EXPECT_THAT(textOf("ArenaFinishUI"), HasSubstr(each.line));
        EXPECT_EQ(find<engine::ListView>("ArenaFinishUI/listItem").getItemCount(), each.cells);
        if (each.cells == 0) {
            EXPECT_EQ(find("ArenaFinishUI/listItem").getPosition().x, 640);
        }
        if (each.byOk) {
            tap("ArenaFinishUI/btn");
        } else {
            // 10.5 s is just short of the 11 s limit; the extra second passes it, and only then
            // may the callback run.
            advance(10.5);
            EXPECT_TRUE(isOpen("ArenaFinishUI")) << "it closes 11 s after opening";
            EXPECT_EQ(left, 0);
            advance(1);
        }
        settle();
        EXPECT_FALSE(isOpen("ArenaFinishUI"));
        EXPECT_EQ(left, 1);
        // 12 s is longer than the whole countdown, so a timer that outlived the window would run
        // the callback a second time here.
        advance(12);
        EXPECT_EQ(left, 1) << "a closed window counts no more";
    }
}

TEST_F(ArenaScreens, AnyOtherChallengeStopsTheActionAndClosesTheContainer) {
    open();
    // Equal power is not weaker: 2000 against 2000 goes to the scene although rank 7 lies below
    // the player's 5.
    receive(U20103{.type = 1, .list = {rival(7, 2000), rival(6, 2100), rival(3, 1500)}});
    // Gives the player a walk to interrupt; without it the idle check after the tap would prove
    // nothing.
    OperateCtl::instance->doFindWayBase(role().getPixelPos() + engine::Vec2(200, 0));
    ASSERT_FALSE(OperateCtl::instance->isIdle());
    tap(page("btnChallenge1"));  // rank 7 but equal power: the scene
    EXPECT_EQ(sent<P20106>().rank, 7);
    EXPECT_TRUE(OperateCtl::instance->isIdle()) << "the walk is stopped";
    settle();
    EXPECT_FALSE(isOpen("InterfaceUI"));

    open();
    // Slot 3 holds the smallest rank. That rival is weaker, with 1500, but rank 3 is better than
    // the player's 5, and this alone sends the fight to the scene.
    receive(U20103{.type = 1, .list = {rival(7, 1500), rival(6, 2100), rival(3, 1500)}});
    tap(page("btnChallenge3"));  // rank 3: above the player
    EXPECT_EQ(sent<P20106>().rank, 3);
    settle();
    EXPECT_FALSE(isOpen("InterfaceUI"));
}

TEST_F(ArenaScreens, APurchaseAsksThePriceAndStopsAtTen) {
    open();
    tap(page("btnAddChallengeNum"));
    ASSERT_EQ(asked.size(), 1);
    // With 2 bought, the price asked is that of the third purchase, 60.
    EXPECT_EQ(asked[0].contens, config::lang.format(ArenaTexts::kBuyPrice, 60));
    settle();
    tap("PopMsgUI/sureBtn");
    EXPECT_TRUE(hasSent<P20104>());

    receive(U20101{.rank = 5, .left_count = 3, .buy_count = 10});
    tap(page("btnAddChallengeNum"));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(atoms, std::vector<std::string>{"notice_arena_max_buy"});
}

TEST_F(ArenaScreens, TheRefreshCountsSixSecondsAndResumesAcrossAReopening) {
    open();
    // The request goes out with the tap, and the button is locked for six seconds. The title shows
    // 5s at once, reaches 0s after five seconds and turns back to its label on the sixth.
    tap(page("btnChange"));
    EXPECT_EQ(countSent<P20114>(), 1);
    std::vector<std::string> titles{button("btnChange").getTitleText()};
    EXPECT_FALSE(button("btnChange").isEnabled());
    for (int second = 1; second <= 6; ++second) {
        advance(1);
        titles.push_back(button("btnChange").getTitleText());
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s", "0s", config::lang[ArenaTexts::kRefresh]}));
    EXPECT_TRUE(button("btnChange").isEnabled());

    tap(page("btnChange"));
    advance(2);
    // Closes the page with the countdown under way, but the time goes on counting: 2 s before
    // closing and 1 s after leave 2s on the title, and 3 s more complete the six. Reopening must
    // not send the refresh request again.
    CommonCtrl::instance->cleanView();
    settle();
    advance(1);
    peer().clearSent();
    open();
    EXPECT_EQ(button("btnChange").getTitleText(), "2s");
    EXPECT_FALSE(hasSent<P20114>());
    advance(3);
    EXPECT_TRUE(button("btnChange").isEnabled());
}

TEST_F(ArenaScreens, RecordLinesNameTheOtherFighterEscaped) {
    // A rank above 0 is the new rank and goes into the text; with 0 the text takes the name alone.
    // On a loss with rank 0, type 2 picks the defending text, while 1 and the unknown 7 both pick
    // the challenging one.
    const struct {
        ArenaRecordLine line;
        int text;
    } cases[] = {
        {{.name = "甲", .result = 1, .rank = 4}, ArenaTexts::kWonRisen},
        {{.name = "甲", .result = 1, .rank = 0}, ArenaTexts::kWonKept},
        {{.name = "甲", .result = 0, .rank = 9}, ArenaTexts::kLostFallen},
        {{.name = "甲", .result = 0, .rank = 0, .type = 2}, ArenaTexts::kLostDefending},
        {{.name = "甲", .result = 0, .rank = 0, .type = 1}, ArenaTexts::kLostChallenging},
        {{.name = "甲", .result = 0, .rank = 0, .type = 7}, ArenaTexts::kLostChallenging},
    };
    for (const auto& c : cases) {
        const std::string line = ArenaRecordView::lineOf(c.line);
        const std::string expected =
            c.line.rank > 0 ? config::lang.format(c.text, "甲", c.line.rank) : config::lang.format(c.text, "甲");
        EXPECT_EQ(line, expected) << c.text;
    }
    // Names end up in rich text, where an unescaped tag would be taken as markup.
    EXPECT_THAT(ArenaRecordView::lineOf({.name = "<font url=x>甲</font>", .result = 1}),
                testing::Not(HasSubstr("<font url")));

    open();
    tap(page("btnFightRecord"));
    EXPECT_TRUE(hasSent<P20110>());
    receive(U20111{.list = {{.name = "甲", .result = 1, .rank = 4},
                            {.name = "乙", .result = 0, .rank = 0, .type = 1},
                            {.name = "丙", .result = 0, .rank = 0, .type = 2}}});
    settle();
    ASSERT_TRUE(isOpen("ArenaRecordUI"));
    EXPECT_THAT(textOf("ArenaRecordUI"), HasSubstr("排名升至第4名"));
    shot("records");
    tap("ArenaRecordUI/btnClose");
    EXPECT_FALSE(isOpen("ArenaRecordUI"));
}

TEST_F(ArenaScreens, TheRewardWindowShowsTheWaitingRewardAndTheTiers) {
    // The player stands at rank 5 now, but the waiting reward is for rank_last, 7. While daily is
    // 0 the window shows the reward of rank 7, 5000; once it is claimed, that of rank 5, 5500.
    open({.rank = 5, .left_count = 3, .daily = 0, .rank_last = 7});
    tap(page("btnRank"));
    settle();
    ASSERT_TRUE(isOpen("ArenaAwardUI"));
    EXPECT_TRUE(hasSent<P20115>());
    EXPECT_EQ(textOf("ArenaAwardUI/myAwardText"), config::lang[ArenaTexts::kRewardOfRank] + "7");
    EXPECT_EQ(textOf("ArenaAwardUI/weiwangText"), "5000");
    // The reference is used again after the later U20101, so the window has to update this same
    // button and not build a new one.
    auto& claim = find<engine::Button>("ArenaAwardUI/myAwardBtn");
    EXPECT_TRUE(claim.isEnabled());
    EXPECT_TRUE(util::Tools::hasRedPoint(claim));
    tap(claim);
    EXPECT_TRUE(hasSent<P20112>());

    receive(U20116{.list = {{.rank = 1, .name = "冠军", .fc = 9000, .guild_name = "青云阁"},
                            {.rank = 2, .name = "丙", .fc = 2500},
                            {.rank = 101, .name = "远", .fc = 10}}});
    settle();
    const std::string shown = textOf("ArenaAwardUI");
    EXPECT_THAT(shown, HasSubstr("冠军"));
    EXPECT_THAT(shown, HasSubstr(config::lang[ArenaTexts::kNoGuild]));
    EXPECT_THAT(shown, HasSubstr(config::lang[CommonTexts::kOffTheList]));
    EXPECT_THAT(shown, HasSubstr("4~ 5"));
    shot("rewards");

    receive(U20101{.rank = 5, .left_count = 3, .daily = 1, .rank_last = 7});
    EXPECT_FALSE(claim.isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(claim));
    EXPECT_EQ(textOf("ArenaAwardUI/myAwardText"), config::lang[ArenaTexts::kRewardClaimed]);
    EXPECT_EQ(textOf("ArenaAwardUI/weiwangText"), "5500") << "rank 5 now";
    tap("ArenaAwardUI/closeBtn");
    EXPECT_FALSE(isOpen("ArenaAwardUI"));
}

TEST_F(ArenaScreens, TheTutorialFindsTheMiddleChallengeButtonOnlyWhileTheWindowIsOpen) {
    // The lookup gives null while the page is closed, so a caller has to be ready for that; once
    // open, it returns the page's own button.
    EXPECT_EQ(ArenaCtrl::instance->getViewNode("btnChallenge3"), nullptr);
    open();
    EXPECT_EQ(ArenaCtrl::instance->getViewNode("btnChallenge3"), &find(page("btnChallenge3")));
}

}  // namespace
}  // namespace game
