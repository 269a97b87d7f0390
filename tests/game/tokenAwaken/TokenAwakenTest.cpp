/*
 * Checks the token window with its goals, awards and tabs, and the red dot on its main screen
 * button. Most tests swap the achievement tables for small made-up groups and restart the game on
 * them; the last two use the shipped rows. State arrives as server messages: a list of claimed
 * ids, progress values, and grants of single claims. The tests keep two things apart throughout: a
 * goal is within reach once its progress covers its need, but it is claimed only when the server
 * says so. The main button follows a repeating cycle, so a test calls updatePop() or lets time
 * pass before it reads the dot or looks for the button to go.
 */
#include "data/cfg/AchievementData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_166.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/tokenAwaken/TokenAwakenCtrl.h"
#include "game/tokenAwaken/TokenAwakenTexts.h"
#include "game/tokenAwaken/TokenAwakenView.h"
#include "support/HeardNotices.h"
#include "support/InGame.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Serves as the need of each made-up goal and as the value reach() sends, so a reached goal is met
// exactly, 10 of 10.
constexpr int kGoalNeed = 10;
constexpr int kAwardNeed = 3;
constexpr std::string_view kButton = "fun_open_token_awaken";
/// Long enough for the red-dot cycle to pass every function twice.
constexpr double kRedPointRounds = 5;

/// Groups 1, 2, 3..., each opening on the one before. Group g has the goals g01, g02... in that order, each counting a
/// progress of its own id's type, and the award g00, which asks for three of them.
class TokenAwakening : public support::InGame {
protected:
    // Boots without entering the world, because the tables have to be swapped first. Each test
    // therefore begins with play(), which enters the world at its end.
    void SetUp() override { boot(); }

    void play(int groups = 3, int goals = 3) {
        auto& tables = config::edit(config::AchievementData);
        // Both tables are emptied first, so no shipped row mixes with the made-up ones, and
        // play(0) leaves no group at all.
        tables.token = {};
        tables.group = {};
        for (int group = 1; group <= groups; ++group) {
            tables.group[group] = {.group = group,
                                   .lgroup = group - 1,
                                   .gName = fmt::format("第{}组", group),
                                   .index = group,
                                   .id = award(group),
                                   .fc = 1000 * group,
                                   .desc = "集齐信物",
                                   .exdesc = "觉醒后可获得外观",
                                   .model = {2, 2005, 305, 236, 100}};
            // An award's need is a number of goals, not a progress value: three goals of its group
            // have to be claimed or within reach.
            tables.token[award(group)] = {.group = group, .req_val = kAwardNeed};
            for (int i = 1; i <= goals; ++i) {
                tables.token[goal(group, i)] = {.group = group,
                                                .s_id = i,
                                                .type = goal(group, i),
                                                .req_val = kGoalNeed,
                                                .req_desc = fmt::format("目标{}", goal(group, i))};
            }
        }
        startOver();
    }
    // Has to run after any edit of the tables, so that the game starts again on the new rows. The
    // sent messages are cleared last, which leaves a test with its own requests only.
    void startOver() {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        enterWorld({{"role_lev", 100}});
        peer().clearSent();
    }

    // Group 2 has the award 200 and the goals 201, 202 and so on. Ids stay distinct as long as a
    // group has fewer than 100 goals; goal(group, 0) is the award itself.
    static int award(int group) { return group * 100; }
    static int goal(int group, int i) { return group * 100 + i; }

    void claimed(const std::vector<int>& ids) {
        proto::U16601 list;
        for (const int id : ids) list.achieved.push_back({proto::fit(id)});
        receive(list);
    }
    // The message is keyed by progress type. It takes a goal's id here because play() gives each
    // goal a type equal to its id, so progress(103, 12) moves goal 103 and no other.
    void progress(int id, uint32_t value) { receive(proto::U16605{{{proto::fit(id), value}}}); }
    void reach(const std::vector<int>& ids) {
        for (const int id : ids) progress(id, kGoalNeed);
    }

    // Without a group the window chooses one by its own rule; with one, it shows that group if the
    // group has goals.
    void open(std::optional<int> group = {}) {
        ctrl().openView(group);
        settle();
    }
    static TokenAwakenCtrl& ctrl() { return *TokenAwakenCtrl::instance; }
    static TokenAwakenView& window() { return ctrl().view<TokenAwakenView>(); }

    // Reads the rows in list order, from index 0 up to the first index that has no node.
    std::vector<std::string> goalTexts() {
        std::vector<std::string> texts;
        for (int i = 0; findNode(fmt::format("itemList/{}", i)); ++i) {
            texts.push_back(textOf(fmt::format("itemList/{}/desc", i)));
        }
        return texts;
    }
    // Returns tab numbers from 1, to match the group numbers, though the node paths count from 0:
    // a dot on titleList/0 gives 1.
    std::vector<int> dottedTabs() {
        std::vector<int> dotted;
        for (int i = 0; findNode(fmt::format("titleList/{}", i)); ++i) {
            if (isShown(fmt::format("titleList/{}/red_point", i))) dotted.push_back(i + 1);
        }
        return dotted;
    }
    static engine::Button& awardButton() { return window().button("getBtn"); }
    bool isEnabled(std::string_view path) { return find<engine::Widget>(path).isEnabled(); }
    bool mainDot() { return util::Tools::hasRedPoint(find(kButton)); }
};

TEST_F(TokenAwakening, TheAwardCountsGoalsWithinReachWhileItsButtonWaitsForTheirClaims) {
    play();
    // Two goals are claimed and the third is only within reach. All three count for the award,
    // hence (3/3) and the dots, but the button stays disabled until the third is claimed too.
    claimed({goal(1, 1), goal(1, 2)});
    reach({goal(1, 3)});
    // Brings the main button's dot up to date at once, without waiting for the cycle.
    ctrl().updatePop();
    open();
    EXPECT_EQ(window().curGroup(), 1);
    EXPECT_EQ(textOf("reqText"), "(3/3)");
    EXPECT_THAT(dottedTabs(), ElementsAre(1));
    EXPECT_TRUE(mainDot());
    EXPECT_TRUE(awardButton().isVisible());
    EXPECT_FALSE(awardButton().isEnabled());
    // Opening the window must not claim anything by itself.
    EXPECT_FALSE(hasSent<proto::P16603>());

    receive(proto::U16602{.id = proto::fit(goal(1, 3))});
    EXPECT_TRUE(awardButton().isEnabled());
    tap(awardButton());
    EXPECT_EQ(sent<proto::P16603>().id, award(1));
    // Nothing changes until the server grants the claim.
    EXPECT_TRUE(awardButton().isVisible());
    receive(proto::U16602{.id = proto::fit(award(1))});
    EXPECT_FALSE(awardButton().isVisible());
    EXPECT_TRUE(window().node("isGetImg").isVisible());
    // The group's fc, which play() sets to 1000 times the group number.
    EXPECT_EQ(textOf("powPanel"), "1000");
}

TEST_F(TokenAwakening, GoalsStandWithinReachFirstThenOpenThenClaimed) {
    play();
    // One goal for each state: 101 is claimed, 102 stands at 3 of 10, and 103 at 12 of 10. The
    // list must turn their id order round, and the count over the need is shown as it is, not cut
    // to 10.
    claimed({goal(1, 1)});
    progress(goal(1, 2), 3);
    progress(goal(1, 3), 12);
    open();
    EXPECT_THAT(goalTexts(), ElementsAre("目标103", "目标102", "目标101"));
    EXPECT_EQ(textOf("itemList/0/numText"), "(12/10)");
    EXPECT_EQ(textOf("itemList/1/numText"), "(3/10)");
    // A count that covers its need shows green, one that falls short red.
    EXPECT_EQ(find<engine::Text>("itemList/0/numText").getTextColor(), util::ColorTools::coveredColor(true));
    EXPECT_EQ(find<engine::Text>("itemList/1/numText").getTextColor(), util::ColorTools::coveredColor(false));
    EXPECT_FALSE(isEnabled("itemList/1/getBtn"));
    EXPECT_TRUE(isShown("itemList/2/isGetImg"));
    EXPECT_FALSE(isShown("itemList/2/getBtn"));

    tap("itemList/0/getBtn");
    EXPECT_EQ(sent<proto::P16603>().id, goal(1, 3));
    receive(proto::U16602{.id = proto::fit(goal(1, 3))});
    // The row shows its stamp where it stands; the order changes only when the group is chosen again.
    EXPECT_TRUE(isShown("itemList/0/isGetImg"));
    EXPECT_THAT(goalTexts(), ElementsAre("目标103", "目标102", "目标101"));
}

TEST_F(TokenAwakening, ALockedTabHidesItsNameAndSaysWhyWhenTouched) {
    play();
    claimed({goal(1, 1)});
    open();
    EXPECT_EQ(textOf("titleList/0"), "第1组");
    EXPECT_EQ(textOf("titleList/1"), "????");
    // Created before the tap, since it has to hear the notice that the tap causes.
    const support::HeardNotices notices;
    tap("titleList/1/tab_n");
    EXPECT_TRUE(notices.heard(config::lang[TokenAwakenTexts::kLockedGroup]));
    // A refused tap must move neither the shown group nor the selected tab.
    EXPECT_EQ(window().curGroup(), 1);
    EXPECT_EQ(window().selectedTab(), 1);

    // Once group 1's award is within reach, group 2 opens, and its tab shows it.
    reach({goal(1, 2), goal(1, 3)});
    // The window was not reopened, so the tab has to follow the progress messages while it is on
    // screen.
    EXPECT_EQ(textOf("titleList/1"), "第2组");
    tap("titleList/1/tab_n");
    EXPECT_EQ(window().curGroup(), 2);
    EXPECT_TRUE(isShown("titleList/1/tab_s"));
    EXPECT_FALSE(isShown("titleList/0/tab_s"));
    EXPECT_THAT(goalTexts(), ElementsAre("目标201", "目标202", "目标203"));
}

// One case for the choice of the opening group. In both id lists 100 is the award of group 1, and
// 101 and 201 are the first goals of groups 1 and 2.
struct Opening {
    std::string_view name;
    std::vector<int> claimed;
    std::vector<int> reached;
    int group;                ///< The window opens on it.
    std::vector<int> dotted;  ///< Tabs with a red dot.
    bool mainDot;
};

class TokenAwakeningOpens : public TokenAwakening, public testing::WithParamInterface<Opening> {};

// Groups are considered in order, up to and including the first whose award is out of reach. The
// last of them with something to claim is shown, and the tab must agree with the group. With
// nothing to claim, the cases expect group 1.
TEST_P(TokenAwakeningOpens, OnTheLastGroupWithAClaimBeforeTheFirstAwardOutOfReach) {
    play();
    claimed(GetParam().claimed);
    reach(GetParam().reached);
    ctrl().updatePop();
    open();
    EXPECT_EQ(window().curGroup(), GetParam().group);
    EXPECT_EQ(window().selectedTab(), GetParam().group);
    EXPECT_THAT(dottedTabs(), ElementsAreArray(GetParam().dotted));
    EXPECT_EQ(mainDot(), GetParam().mainDot);
}

// In the second case award 100 is claimed, so group 2 is open. Goals 101 and 201 can both be
// claimed, which puts dots on tabs 1 and 2, and the window opens on 2, the later one. In the last
// case the goals are all claimed, and the award itself is the claim that lights tab 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenAwakeningOpens,
    testing::Values(Opening{"NothingToClaimAfterAClaimedAward", {100}, {}, 1, {}, false},
                    Opening{"ClaimsOnBothSidesOfAClaimedAward", {100}, {101, 201}, 2, {1, 2}, true},
                    // Group 2 lies behind group 1's award, so what it holds counts for nothing yet.
                    Opening{"AClaimBehindAnAwardOutOfReach", {}, {201, 202}, 1, {}, false},
                    Opening{"AnAwardWithinReach", {101, 102, 103}, {}, 1, {1}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TokenAwakening, OnceEverythingIsClaimedTheDotGoesOutAndTheNextRunTakesTheButtonAway) {
    // With one goal to a group, no award can reach its need of three. That does not matter here,
    // because the claims are taken from the server's messages.
    play(2, 1);
    std::vector<bool> dots;
    sys::Scope scope;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& atom, bool shown) {
        // The event is also meant for other buttons, so it is filtered by name.
        if (atom == kButton) dots.push_back(shown);
    });
    claimed({goal(1, 1), award(1), goal(2, 1)});
    advance(kRedPointRounds);
    EXPECT_FALSE(ctrl().isAllComplete()) << "the second award is still open";
    EXPECT_TRUE(isShown(kButton));

    // Drops what the earlier runs reported, so the check below covers only the runs after the last
    // claim.
    dots.clear();
    receive(proto::U16602{.id = proto::fit(award(2))});
    advance(kRedPointRounds);
    // One run finds everything claimed and puts the dot out, the next takes the button away, and no run follows.
    EXPECT_THAT(dots, ElementsAre(false));
    EXPECT_TRUE(ctrl().isIconRemoved());
    EXPECT_EQ(findNode(kButton), nullptr);

    // A restart brings it back, for the runs to take it away again.
    startOver();
    EXPECT_TRUE(isShown(kButton));
    EXPECT_FALSE(ctrl().isIconRemoved());
    // This time all four claims come in one list instead of ending with a single grant; both ways
    // must lead to the button's removal.
    claimed({goal(1, 1), award(1), goal(2, 1), award(2)});
    advance(kRedPointRounds);
    EXPECT_EQ(findNode(kButton), nullptr);
}

TEST_F(TokenAwakening, WithoutGroupsTheWindowIsEmptyAndTheButtonGoes) {
    play(0);
    open();
    EXPECT_EQ(findNode("titleList/0"), nullptr);
    EXPECT_EQ(findNode("itemList/0"), nullptr);
    // No group means no award to show, and the id is then 0.
    EXPECT_EQ(window().curId(), 0);
    // Empty tables leave nothing to claim, so the cycle takes the button away just as it does
    // after the last claim.
    advance(kRedPointRounds);
    EXPECT_EQ(findNode(kButton), nullptr);
}

TEST_F(TokenAwakening, AGroupAskedForShowsWithItsTabSelected) {
    play();
    // Group 1's award comes within reach with three goals, which opens group 2, where one goal can
    // be claimed. Both tabs therefore carry a dot.
    reach({goal(1, 1), goal(1, 2), goal(1, 3), goal(2, 1)});
    open(2);
    EXPECT_EQ(window().curGroup(), 2);
    EXPECT_TRUE(isShown("titleList/1/tab_s"));
    EXPECT_FALSE(isShown("titleList/0/tab_s"));
    EXPECT_THAT(dottedTabs(), ElementsAre(1, 2));
    EXPECT_EQ(window().curId(), award(2));

    // The group survives a close; each opening chooses again.
    tap("closeButton");
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().curGroup(), 2);
    // Chosen afresh, the group is 2 again: it holds a claim, and its award, at 1 of 3, is out of
    // reach, so group 3 is not considered.
    open();
    EXPECT_EQ(window().curGroup(), 2);

    // A group without goals would show nothing, so the window chooses as if none had been asked for.
    tap("closeButton");
    open(99);
    EXPECT_EQ(window().selectedTab(), 2);
    EXPECT_THAT(goalTexts(), ElementsAre("目标201", "目标202", "目标203"));
}

TEST_F(TokenAwakening, AGroupWithoutAnyRowsHoldsNoTabBack) {
    play();
    auto& tables = config::edit(config::AchievementData);
    // Starts at 0 to erase the award along with the three goals. The row of the group itself
    // stays, so its tab is still there.
    for (int i = 0; i <= 3; ++i) tables.token.erase(goal(2, i));
    // The tables were edited after play() had already restarted the game, so another restart is
    // needed.
    startOver();
    claimed({award(1)});
    reach({goal(3, 1)});
    open();
    // Group 2 has nothing to reach, so group 3 behind it is open: its name shows, as its dot and its goals do.
    EXPECT_EQ(textOf("titleList/2"), "第3组");
    EXPECT_EQ(window().curGroup(), 3);
    EXPECT_THAT(dottedTabs(), ElementsAre(3));
}

TEST_F(TokenAwakening, ManyGroupsAndGoalsShareAFewWidgets) {
    play(12, 20);
    claimed({});
    // Groups 1 to 11 each get an award within reach. Group 12 is thereby open but holds nothing to
    // claim, so the window opens on 11.
    for (int group = 1; group <= 11; ++group) reach({goal(group, 1), goal(group, 2), goal(group, 3)});
    open();
    // 12 tabs must get by with at most 9 widgets, and 20 goals with at most 7, so the lists cannot
    // build a widget for each row.
    EXPECT_LE(find<engine::ListView>("titleList").getContainer().getChildrenCount(), 9u);
    EXPECT_LE(find<engine::ListView>("itemList").getContainer().getChildrenCount(), 7u);
    EXPECT_EQ(window().curGroup(), 11);
}

/// The shipped groups, for a role of a high level that has played for a while.
class ShippedTokenAwakening : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 510}, {"role_fc", 30000}});
        peer().clearSent();
    }
    void progress(std::vector<proto::AchievementProgress> values) {
        receive(proto::U16605{std::move(values)});
        AchievementCtrl::instance->getAchieveMentClose();
        settle();
    }
    static TokenAwakenView& window() { return TokenAwakenCtrl::instance->view<TokenAwakenView>(); }

    // These are progress types, not goal ids: shipped goals have ids such as 9301, and their
    // progress arrives under these small numbers.
    static constexpr uint16_t kKills = 40;
    static constexpr uint16_t kLoginDays = 41;
    static constexpr uint16_t kMountSteps = 1;
    static constexpr uint16_t kWingSteps = 3;
};

TEST_F(ShippedTokenAwakening, OpensFromTheMainScreenPastTheAwardsWithinReach) {
    progress({{kKills, 25}, {kLoginDays, 2}, {kMountSteps, 5}, {kWingSteps, 3}});
    tap(kButton);
    ASSERT_TRUE(isOpen("TokenAwakenUI"));
    // The first two awards are within reach, so the third group, with goals of its own reached, is the one shown.
    EXPECT_EQ(window().curGroup(), 3);
    EXPECT_EQ(textOf("titleList/2"), "天命");
    EXPECT_EQ(textOf("titleList/3"), "????");
    EXPECT_EQ(textOf("reqText"), "(2/5)");
    EXPECT_FALSE(window().button("getBtn").isEnabled());
    shot("third");

    // Rows within reach stand first, so row 0 has a button that can be tapped.
    tap("itemList/0/getBtn");
    EXPECT_EQ(sent<proto::P16603>().id, 9301);
    receive(proto::U16602{.id = 9301});
    EXPECT_TRUE(isShown("itemList/0/isGetImg"));

    tap("titleList/0/tab_n");
    EXPECT_EQ(window().curGroup(), 1);
    // Five goals count although the award asks for four: the number is not capped at the need.
    EXPECT_EQ(textOf("reqText"), "(5/4)");
    const support::HeardNotices notices;
    tap("titleList/3/tab_n");
    EXPECT_EQ(window().curGroup(), 1);
    EXPECT_TRUE(notices.heard(config::lang[TokenAwakenTexts::kLockedGroup]));
}

TEST_F(ShippedTokenAwakening, EachGroupShowsWhatItAwakens) {
    // Progress high enough to open all five tabs.
    progress({{kKills, 2000}, {kLoginDays, 7}, {kMountSteps, 6}, {kWingSteps, 6}});
    setAttr("role_fc", 200'000);
    tap(kButton);
    // The ids all differ, and a tap on a locked tab would leave the one before on show, so each
    // check also proves that its tab was open.
    for (const auto& [tab, shown] : {std::pair{0, 2005}, {1, 2}, {2, 121003}, {3, 159}, {4, 4008}}) {
        tap(fmt::format("titleList/{}/tab_n", tab));
        EXPECT_EQ(window().showcase().shownId(), shown) << tab;
        shot(fmt::format("group{}", tab + 1));
    }
}

}  // namespace
}  // namespace game
