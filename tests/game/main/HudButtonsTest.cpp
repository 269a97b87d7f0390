/*
 * Checks which function buttons the main screen shows, where they stand, how long the menu stays
 * open and which red dots light up. Buttons come and go by direct calls to the view, by events and
 * by bag messages, and their neighbours then move up or aside in steps of 80, or of 70 in the
 * preview panel. Places are compared as positions inside the button's parent, except in the
 * overlap test, which converts boxes to the screen. That test and the one for dots use FullHud,
 * where the functions are unlocked before the world is entered.
 */
#include "engine/base/Error.h"
#include "game/effect/Effect.h"
#include "game/friend/FriendEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudScenario.h"
#include "game/marry/MarryEvent.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/team/TeamEvent.h"
#include "support/Children.h"
#include "support/Items.h"

namespace {

using namespace game;
using engine::Vec2;
using support::FullHud;
using support::Hud;

// The corner of the menu, where its first icon stands, where folded icons gather and where a new
// icon starts. Places run from here in steps of 80, to the left and upwards.
constexpr Vec2 kCorner{1241, 55};

TEST_F(Hud, TheMenuStaysAMinuteForThePlayerAndTenSecondsOtherwise) {
    openMenu();
    EXPECT_FALSE(isShown("SkillPanelNode"));
    // openMenu() has already used 0.3 s, so this looks at 59.3 s and the next step at 60.8 s, on
    // both sides of the minute.
    advance(59);
    EXPECT_TRUE(isShown("fun_open_skill"));
    advance(1.5);
    EXPECT_FALSE(isShown("fun_open_skill"));
    EXPECT_TRUE(isShown("SkillPanelNode"));
    EXPECT_EQ(placeOf("fun_open_setting"), kCorner);

    // Opened by a call instead of a tap on the button, the menu has ten seconds and is folded
    // again after 10.5.
    view().basicOpenButtonOnClick();
    advance(10.5);
    EXPECT_TRUE(isShown("SkillPanelNode"));

    openMenu();
    // Using a function replaces the rest of the minute by ten seconds, counted from this tap: the
    // menu still stands after 9 s and is gone after 10.5 s.
    tap("fun_open_skill");
    advance(9);
    EXPECT_TRUE(find("skillOpenButton").isVisible());
    advance(1.5);
    EXPECT_FALSE(find("skillOpenButton").isVisible());
}

// The scenarios' way to a function of the menu unfolds it for a button that only the menu holds (the settings), as for
// one whose place the menu's own button can take (the skills).
TEST_F(Hud, ScenariosTapAFunctionOfTheFoldedMenuWhateverItsKindOfButton) {
    ASSERT_FALSE(isShown("fun_open_skill"));
    tapFunction("fun_open_skill");
    runUntil([] { return isOpen("SkillUI"); }, 2);
    closeOpenedWindows();
    // The limit of 70 s leaves room for the full minute that an opened menu may stay. The next tap
    // has to start from a folded menu again.
    runUntil([this] { return !isShown("fun_open_setting"); }, 70);

    tapFunction("fun_open_setting");
    runUntil([] { return isOpen("SysSetView"); }, 2);

    // An advancement line has no button of its own, and a tap would open another line: it is refused by name.
    EXPECT_THAT([this] { tapFunction("fun_open_wing_c"); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("tap fun_open_grown")));
}

TEST_F(Hud, AMenuThatIsOpenedWhileItFoldsStaysOpenAndCanBeUsedAgain) {
    openMenu();
    tap("skillOpenButton");
    // This call comes while the icons still slide in. The end of that folding must not hide the
    // menu that has just been reopened, which the second that follows would reveal.
    view().basicOpenButtonOnClick();
    advance(1);
    EXPECT_TRUE(isShown("fun_open_skill"));
    tap("skillOpenButton");
    advance(kSlideSeconds);
    // After an ordinary fold the menu's button must be within reach again, or the tap in
    // openMenu() would throw.
    EXPECT_NO_THROW(openMenu());
}

TEST_F(Hud, ANewMenuIconTakesItsPlaceAndSlidesTheOthersAside) {
    openMenu();
    EXPECT_EQ(placeOf("fun_open_skill"), kCorner);
    EXPECT_EQ(placeOf("fun_open_friend"), kCorner + Vec2(0, 80));

    // Position 1 puts the new icon ahead of the skills, so it takes the corner. It stays hidden
    // there at first, while the others slide away.
    const engine::Node* grown = view().addFunOpenButton({"fun_open_grown", ButtonPlace::BasicPanel, 1}, true);
    ASSERT_TRUE(grown);
    EXPECT_FALSE(grown->isVisible());
    EXPECT_EQ(grown->getPosition(), kCorner);
    // An atom that already has its button is refused with null, so a repeated unlocking cannot
    // place a second icon.
    EXPECT_FALSE(view().addFunOpenButton({"fun_open_grown", ButtonPlace::BasicPanel, 1}, true));
    advance(0.3);
    // Halfway through the slide the skills have covered about 40 of their 80 units.
    EXPECT_NEAR(placeOf("fun_open_skill").x, kCorner.x - 40, 8);

    // This icon arrives in the middle of the slide and without one of its own. The final places
    // must still count both newcomers.
    view().addFunOpenButton({"fun_open_fuwen", ButtonPlace::BasicPanel, 30}, false);
    advance(0.7);
    EXPECT_EQ(placeOf("fun_open_skill"), kCorner + Vec2(-80, 0));
    EXPECT_EQ(placeOf("fun_open_fuwen"), kCorner + Vec2(-80, 80));
}

TEST_F(FullHud, NoFunctionsButtonCoversAnotherOrLeavesTheScreen) {
    // These three buttons wait for an event of their own, so unlocking the functions does not
    // bring them out.
    for (const char* atom : {"fun_open_mail", "fun_open_dig", "fun_open_hongbao"})
        sys::fire(MainEvent::SHOW_MAIN_BUTTON, atom, true);
    shot("everyFunction");
    openMenu();
    shot("everyFunctionMenu");

    // Keyed by the node, so functions that share one button give a single box and are not reported
    // as overlapping.
    std::map<const engine::Node*, engine::Rect> boxes;
    for (const FuncOpenEntry& entry : FuncOpenConfig::entries()) {
        const engine::Node* button = FuncOpenConfig::findButton(entry.atom);
        if (!button || !button->isVisibleInTree()) continue;
        // The buttons are round, so the corners of their boxes may meet.
        const engine::Size size = button->getContentSize();
        boxes[button] = button->getNodeToScreen().bounds({{4, 4}, {size.width - 8, size.height - 8}});
    }
    // A lower bound, since the checks below would pass on an empty or nearly empty map.
    EXPECT_GE(boxes.size(), 24u);
    // The frame's own switches stand among them: an icon of the menu's column beyond its room would stand under the
    // switch back to the skill bar.
    for (const char* own : {"skillOpenButton", "basicOpenButton"}) {
        const engine::Node& button = find(own);
        const engine::Size size = button.getContentSize();
        if (button.isVisibleInTree())
            boxes[&button] = button.getNodeToScreen().bounds({{4, 4}, {size.width - 8, size.height - 8}});
    }
    for (const auto& [button, box] : boxes) {
        EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 1280 && box.minY() >= 0 && box.maxY() <= 720) << button->getName();
        for (const auto& [other, otherBox] : boxes) {
            EXPECT_TRUE(button == other || !box.intersects(otherBox)) << button->getName() << " " << other->getName();
        }
    }
}

TEST_F(FullHud, OnlyDotsInTheMenuReachItsButton) {
    // The bag's button stands outside the menu, so its dot must not light the button that opens
    // the menu.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, "fun_open_bag", true);
    EXPECT_TRUE(hasDot("fun_open_bag"));
    EXPECT_FALSE(hasDot("basicOpenButton"));

    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, "fun_open_market", true);
    sys::fire(MainEvent::EXTERIOR_RED_POINT, 2, true);
    sys::fire(MainEvent::EXTERIOR_RED_POINT, 3, true);
    // Two exterior kinds feed the dot of one button. With kind 2 cleared, kind 3 still holds it.
    sys::fire(MainEvent::EXTERIOR_RED_POINT, 2, false);
    EXPECT_TRUE(hasDot("fun_open_grown"));
    sys::fire(MainEvent::EXTERIOR_RED_POINT, 3, false);
    EXPECT_FALSE(hasDot("fun_open_grown"));
    // The market, also in the menu, still has its dot, so the menu's button keeps its own until
    // that one is cleared too.
    EXPECT_TRUE(hasDot("basicOpenButton"));
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, "fun_open_market", false);
    EXPECT_FALSE(hasDot("basicOpenButton"));
}

TEST_F(Hud, RightSideButtonsCloseUpTowardsTheBag) {
    receive(support::bagOf({}));
    view().setIsVisibleMailButton(2);
    // This item in the bag brings out the dig button. The row then runs leftwards from the mail at
    // 1079 over 999 to 919.
    receive(proto::U16003{config::STORAGETYPE_BAG, {support::itemEntry(1, 4000008)}});
    sys::fire(MainEvent::SHOW_MAIN_BUTTON, "fun_open_hongbao", true);
    EXPECT_EQ(placeOf("fun_open_mail"), Vec2(1079, 411));
    EXPECT_EQ(placeOf("fun_open_hongbao").x, 919);

    view().hideUI({HudSlot::Fixed});
    EXPECT_FALSE(isShown("fun_open_dig"));
    // The hidden dig button gives up its place, so the next one moves from 919 to 999.
    EXPECT_EQ(placeOf("fun_open_hongbao").x, 999);
    view().showAllUI();
    EXPECT_TRUE(isShown("fun_open_dig"));

    // Without the item and without mail both places nearer to the bag fall free, and the last
    // button closes up to 1079.
    receive(proto::U16004{config::STORAGETYPE_BAG, {{1, 4000008}}});
    view().setIsVisibleMailButton(0);
    EXPECT_EQ(placeOf("fun_open_hongbao").x, 1079);
}

TEST_F(Hud, NoticeButtonsLineUpWithTheirOwnCounts) {
    sys::fire(TeamEvent::SHOW_INVITE_BTN, 3);
    sys::fire(FriendEvent::SHOW_FRIEND_APPLY_BTN, 12);
    sys::fire(MarryEvent::RECEIVE_GLAMOUR_INFO, 1);
    sys::fire(TeamEvent::SHOW_MAIN_TEAM_BTN, true);
    sys::fire(FBEvent::FB_SHOW_EXP_BTN, true);
    advance(0.5);
    shot("noticeButtons");
    EXPECT_EQ(textOf("inviteBtn"), "3");
    EXPECT_EQ(textOf("friendApply"), "12");
    // The first notice stands at 455 and each further one 80 to the right, so the third is at 455
    // + 2 * 80 = 615.
    EXPECT_EQ(placeOf("flowerBtn"), Vec2(615, 137));
    EXPECT_EQ(support::childrenOf<Effect>(find("useExpItemBtn")).size(), 2u);

    sys::fire(TeamEvent::SHOW_INVITE_BTN, 0);
    EXPECT_FALSE(isShown("inviteBtn"));
    EXPECT_EQ(placeOf("friendApply"), Vec2(455, 137));
    // The tap uses up the notice as well, and the flowers move to the first place.
    tap("friendApply");
    EXPECT_EQ(placeOf("flowerBtn").x, 455);

    changeScene(1002);
    EXPECT_TRUE(support::childrenOf<Effect>(find("useExpItemBtn")).empty());
}

TEST_F(Hud, ThePreviewPanelsIconsRunLeftwardsInTheirOrder) {
    // Added as 5, 2, 9, the icons must be sorted by position: 2 at 0, 5 at -70 and 9 at -140.
    for (const auto& [atom, pos] : {std::pair("fun_open_boss", 5), {"fun_open_rebirth", 2}, {"fun_open_seven", 9}}) {
        view().addFunOpenButton({atom, ButtonPlace::NewPanel, pos}, false);
    }
    EXPECT_EQ(FuncOpenConfig::findButton("fun_open_rebirth")->getPosition().x, 0);
    EXPECT_EQ(placeOf("btnNode/fun_open_boss").x, -70);
    EXPECT_EQ(placeOf("btnNode/fun_open_seven").x, -140);

    view().removeActivityButton({.index = ActivityButton::kNewPanel, .atom = "fun_open_boss"});
    EXPECT_EQ(placeOf("btnNode/fun_open_seven").x, -70);
}

}  // namespace
