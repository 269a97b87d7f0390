/*
 * Checks the rows of activity icons: their order and places, folding into the small panel,
 * countdowns, and that nothing overlaps when the screen is full. Icons enter by addButton, by the
 * opening events that announce() fires, or by server messages for activities that run for a time,
 * and leave when their time is up or an end is reported. End times are built from now(), the
 * server's clock, so that advance() brings them about. Two further fixtures enter the world at
 * level 510, one of them with the functions unlocked, to fill the rows.
 */
#include "data/proto/proto_308.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/ActivityPanel.h"
#include "game/main/IconRows.h"
#include "game/main/MainView.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/Time.h"

namespace game {
namespace {

class ActivityIcons : public support::InGame {
protected:
    static ActivityPanel& panel() { return *MainView::instance->getActivityPanel(); }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    // Passes pairs of an event's id and its end time on as one list, as the panel receives them
    // from the event.
    static void announce(const std::vector<EventTerm>& events) {
        sys::fire(OpenActivityEvent::OPEN_CLOSE_EVENT, events, false);
    }
};

TEST_F(ActivityIcons, RowsGrowLeftwardsInTheirOrderAndCloseUp) {
    const auto parent = engine::make<engine::Node>();
    IconRows rows({500, 200}, {500, 100});
    // Added out of order on purpose: the place must follow from the position, not from the time of
    // adding.
    for (const int pos : {25, 12, 31, 3, 22}) {
        auto& icon = parent->add();
        icon.setName(std::to_string(pos));
        icon.setContentSize({70, 70});
        rows.add(icon, pos, pos > 20 ? 12 : 0);
    }
    // 3 and 12 share the first row, 22 and 25 the second, each 80 to the left of the one before.
    // The 12 given for the second row lowers 25 to 100 - 12 = 88, while 22 at its head stays at
    // 100.
    for (const auto& [name, place] :
         {std::pair{"3", engine::Vec2{500, 200}}, {"12", {420, 200}}, {"22", {500, 100}}, {"25", {420, 88}}}) {
        EXPECT_EQ(rows.find(name)->getPosition(), place) << name;
    }
    // Only two rows were given a start, and 31 finds no place in them, so it is hidden instead of
    // standing at a wrong one.
    EXPECT_FALSE(rows.find("31")->isVisible());
    rows.remove("3");
    EXPECT_EQ(rows.find("12")->getPosition(), (engine::Vec2{500, 200}));
}

TEST_F(ActivityIcons, FoldingKeepsTheChosenIconsAndComesByItselfAtHighLevels) {
    panel().addButton({"fun_open_welfare", ButtonPlace::ActivityPanel, 1});
    panel().addButton({"fun_open_seven", ButtonPlace::ActivityPanel, 3});
    // At the level the role starts with, half a minute without a touch does not fold the rows.
    advance(31);
    EXPECT_FALSE(isShown("smallPanel"));
    tap("activityCloseButton");
    // The small panel waits for the slide to end, so it is not there yet in the moment of the tap.
    EXPECT_FALSE(isShown("smallPanel"));
    advance(0.3);
    EXPECT_EQ(panel().getButton("fun_open_welfare")->getParent(), &find("smallPanel"));
    // While folded, getButton() finds just the icons that the small panel keeps, and null for the
    // rest.
    EXPECT_FALSE(panel().getButton("fun_open_seven"));
    // The far end of a long row, slid by the panel's width, would stand beside the folded icons.
    EXPECT_FALSE(find("moveNode").isVisible());

    // From this level on the rows fold by themselves: unfolded by hand, they are folded again 31 s
    // later.
    setAttr("role_lev", 151);
    panel().activityOpenButtonOnClick();
    EXPECT_TRUE(panel().getButton("fun_open_seven"));
    advance(31);
    EXPECT_TRUE(isShown("smallPanel"));
}

// The welfare icon stands at one place folded and unfolded; for the 0.2 s of a slide its place is empty, and a tap
// there went to the world under the rows.
TEST_F(ActivityIcons, ATapOnTheRowsWhileTheySlideReachesNeitherAnotherIconNorTheWorld) {
    int pos = 1;
    for (const char* atom : {"fun_open_welfare", "fun_open_seven", "fun_open_firstCharge"}) {
        panel().addButton({atom, ButtonPlace::ActivityPanel, pos++});
    }
    settle();
    const engine::Node& icon = *panel().getButton("fun_open_welfare");
    // Taken once, before the sliding starts, so that the same point of the screen is probed while
    // the icons move.
    const engine::Vec2 place = icon.getNodeToScreen() * icon.getContentSize().center();
    const auto taker = [&]() -> std::string {
        // The last target is the topmost one. If it does not swallow the touch, or there is none,
        // the tap goes through to the world.
        const auto targets = support::touches().findTargetsAt(place);
        return targets.empty() || !targets.back()->isSwallowTouches() ? "the world" : targets.back()->getName();
    };
    ASSERT_EQ(taker(), "fun_open_welfare");
    for (const std::string_view toggle : {"activityCloseButton", "activityOpenButton"}) {
        tap(toggle);
        // Probes before each tick, so the frame of the tap itself is covered as well.
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_EQ(taker(), "slideBlock") << toggle << ", frame " << frame << " of the slide";
            tick();
        }
        advance(0.3);
        EXPECT_EQ(taker(), "fun_open_welfare") << toggle << ": the icon, or its copy, after the slide";
    }
}

TEST_F(ActivityIcons, OpeningEventsMergeByHallCountDownAndLeave) {
    // 90061 s are one day, one hour, one minute and one second, so each unit of a countdown shows
    // a 1.
    const int64_t far = now() + 90061;
    // 2071 is announced twice, with a far end and a near one. It gets one icon, which must follow
    // the later end and so outlast the five seconds below.
    announce({{800, far}, {2069, far}, {2071, far}, {2071, now() + 1}, {1101, now() + 3}, {900, far}, {1200, far}});
    EXPECT_EQ(textOf("800/Text_24_0"), "1天1时");
    EXPECT_EQ(textOf("2071/Text_24_0"), "1:01:01");
    EXPECT_TRUE(isShown("2069"));
    EXPECT_FALSE(isShown("2069/Text_24_0"));
    EXPECT_TRUE(panel().getSmallPanelButton("1101"));
    // The fifth closes the row, and the sixth is left out.
    EXPECT_EQ(find("900").getPosition().x, find("1101").getPosition().x - 80);
    EXPECT_TRUE(isShown("900"));
    // The icon left out exists and can be looked up, it is merely not visible.
    EXPECT_TRUE(panel().getButton(1200));
    EXPECT_FALSE(isShown("1200"));

    // The end of 1101 was 3 s away, so it has left both the row and the small panel.
    advance(5);
    EXPECT_FALSE(panel().getButton(1101) || panel().getSmallPanelButton("1101"));
    EXPECT_TRUE(panel().getButton(2071));
    // An end of 0 takes the icon away at once.
    announce({{800, 0}});
    EXPECT_FALSE(panel().getButton(800));
}

TEST_F(ActivityIcons, AScheduledActivityCountsDownLeavesAndCanComeAgain) {
    // The end is computed anew with each call, so the second round does not start with a time
    // already past.
    const auto start = [&] { receive(proto::U16800{{3, ACTIVITY::ACT_STATUS_ACTIVE, proto::fit(now() + 4)}}); };
    start();
    // The role's level is still too low for this activity, and the message brings no icon.
    EXPECT_FALSE(findNode("activityNode/3"));

    setAttr("role_lev", 101);
    for (int round = 0; round < 2; ++round) {
        start();
        // Either 3 or 4 s may be shown, depending on whether the clock has passed a full second
        // since the message.
        EXPECT_THAT(textOf("activityNode/3/Text_24_0"), testing::MatchesRegex("00:00:0[34]"));
        advance(6);
        EXPECT_FALSE(findNode("activityNode/3"));
    }
}

TEST_F(ActivityIcons, TheLimitedTimeMapCountsToEachTimeReportedAndWaitsBetween) {
    constexpr uint32_t kValley = 100000;
    const std::string label = fmt::format("activityNode/{}/Text_24_0", kValley);
    receive(proto::U30810{.act_id = kValley, .time = proto::fit(now() + 3)});
    EXPECT_THAT(textOf(label), testing::MatchesRegex("00:00:0[23]"));
    advance(5);
    // Unlike a scheduled activity, this icon stays when its time is up, until a report with the
    // time 0 removes it.
    EXPECT_EQ(textOf(label), "00:00:00") << "the icon waits for the next report";
    receive(proto::U30810{.act_id = kValley, .time = proto::fit(now() + 1800)});
    EXPECT_THAT(textOf(label), testing::MatchesRegex("00:(30:00|29:59)"));
    receive(proto::U30810{.act_id = kValley, .time = 0});
    EXPECT_FALSE(findNode(fmt::format("activityNode/{}", kValley)));
}

// The level is given on entering the world, so the screen is built for a high level from the start
// instead of growing into it.
class VeteransIcons : public ActivityIcons {
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 510}});
    }
};

TEST_F(VeteransIcons, AllLieInsideTheWindowWithoutOverlap) {
    announce({{800, now() + 3725}, {2069, now() + 60}});
    advance(0.5);
    // The achievements that so high a level reaches pop up over the rows.
    AchievementCtrl::instance->getAchieveMentClose();
    shot("everything");
    const auto& icons = find("normalNode").getChildren();
    ASSERT_GT(icons.size(), 5);
    for (const auto& icon : icons) {
        if (!icon->isVisible()) continue;
        EXPECT_GE(icon->getBoundingBox().origin.x, 0) << icon->getName();
        // Counts the icons at this icon's position, itself included, so 1 means that it stands
        // alone. Hidden icons are counted too and may not share the place of a visible one.
        EXPECT_EQ(
            std::ranges::count(icons, icon->getPosition(), [](const auto& other) { return other->getPosition(); }), 1);
    }
}

// The functions must be unlocked between boot() and enterWorld(), which is why the whole order is
// repeated here.
class CrowdedIcons : public ActivityIcons {
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld({{"role_lev", 510}});
    }

protected:
    /// Every daily activity at once, the opening events in the second row and every button beside the bag.
    void crowd() {
        announce({{800, now() + 3725}, {900, now() + 600000}, {2069, now() + 60}});
        for (const int16_t id : kEveryActivity)
            receive(proto::U16800{{id, ACTIVITY::ACT_STATUS_ACTIVE, proto::fit(now() + 600000)}});
        for (const char* atom : {"fun_open_mail", "fun_open_dig", "fun_open_hongbao"})
            sys::fire(MainEvent::SHOW_MAIN_BUTTON, atom, true);
        advance(0.5);
        AchievementCtrl::instance->getAchieveMentClose();
    }
    static constexpr std::array<int16_t, 13> kEveryActivity{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18};
};

// The inset is taken from each side in the node's own units, before the transform to the screen:
// with 4, a node 80 wide gives the part from 4 to 76.
engine::Rect onScreen(const engine::Node& node, float inset = 0) {
    const engine::Size size = node.getContentSize();
    return node.getNodeToScreen().bounds({{inset, inset}, {size.width - 2 * inset, size.height - 2 * inset}});
}

TEST_F(CrowdedIcons, NoCountdownLiesOverAnotherIconAndTheTimedRowKeepsToTheScreen) {
    crowd();
    shot("crowded");
    // The pictures, round, so their corners may meet, keyed by the icon that shows them.
    std::vector<std::pair<const engine::Node*, engine::Rect>> pictures;
    std::vector<std::pair<const engine::Node*, engine::Rect>> countdowns;
    const auto addIcons = [&](std::string_view parent) {
        for (const auto& icon : find(parent).getChildren()) {
            const engine::Node* picture = icon->findChild("button");
            // The cast gives null both for a missing child and for one that is no text, so icons
            // without a countdown need no case of their own.
            const auto* countdown = dynamic_cast<const engine::Text*>(icon->findChild("Text_24_0"));
            if (!picture || !picture->isVisibleInTree()) continue;
            pictures.emplace_back(icon.get(), onScreen(*picture, 4));
            if (countdown && countdown->isVisibleInTree() && !countdown->getString().empty())
                countdowns.emplace_back(icon.get(), onScreen(*countdown));
        }
    };
    addIcons("activityNode");
    addIcons("normalNode");
    // The function buttons outside the rows join as pictures, so that a countdown lying over one
    // of them is found too.
    for (const FuncOpenEntry& entry : FuncOpenConfig::entries()) {
        const engine::Node* button = FuncOpenConfig::findButton(entry.atom);
        if (button && button->isVisibleInTree()) pictures.emplace_back(button, onScreen(*button, 4));
    }
    // Guards against a pass on too few countdowns, should the icons not have come out.
    ASSERT_GE(countdowns.size(), 10u);
    for (const auto& [icon, countdown] : countdowns) {
        // A countdown may touch its own icon's picture, so that pair is left out.
        for (const auto& [other, picture] : pictures) {
            EXPECT_TRUE(icon == other || !countdown.intersects(picture))
                << icon->getName() << " over " << other->getName();
        }
    }

    int placed = 0;
    for (const auto& icon : find("activityNode").getChildren()) {
        if (!icon->isVisible()) continue;
        ++placed;
        const engine::Rect box = onScreen(*icon);
        // Checked sideways only, where a row that grows too long would leave the screen.
        EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 1280) << icon->getName();
        for (const auto& [other, picture] : pictures) {
            EXPECT_TRUE(other == icon.get() || !onScreen(*icon->findChild("button"), 4).intersects(picture))
                << icon->getName() << " on " << other->getName();
        }
    }
    EXPECT_GE(placed, 6);
    // Some of the thirteen must be hidden for lack of room, as the last step needs one that waits.
    ASSERT_LT(placed, static_cast<int>(kEveryActivity.size()));

    // One that ends makes room for the first that waits.
    const engine::Node* waiting = nullptr;
    for (const auto& icon : find("activityNode").getChildren()) {
        if (!icon->isVisible()) {
            waiting = icon.get();
            break;
        }
    }
    ASSERT_TRUE(waiting);
    // Ends the first activity of the list. The hidden icon must take the free place with this
    // message, without waiting for a frame or a new announcement.
    receive(proto::U16800{{kEveryActivity[0], ACTIVITY::ACT_STATUS_SETTLEMENT, 0}});
    EXPECT_TRUE(waiting->isVisible()) << waiting->getName();
}

}  // namespace
}  // namespace game
