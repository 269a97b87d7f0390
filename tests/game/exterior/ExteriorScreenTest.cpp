/*
 * Plays the advancement screen from outside: server messages bring steps, blessings and bag
 * counts, taps press its buttons, and the tests read texts, visibility and positions by path. A
 * test usually calls open() and then bless(), because the operation part appears only with the
 * first blessing. advance() moves the clock for the countdowns, the comparison and the popup that
 * closes itself. Later tests cover the popup after a step-up, the warning on leaving, and the
 * tutorial, which opens the screen on its own.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_160.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/FuncOpenEvent.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/exterior/AdvancedSuccessView.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorTexts.h"
#include "game/exterior/ExteriorView.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/interface/InterfaceCtrl.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "support/Items.h"
#include "sys/Time.h"
#include "util/tools/NameText.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace ExteriorTexts;
using testing::ElementsAre;

constexpr int kExteriorScreenMount = 1;
constexpr int kExteriorScreenWeapon = 2;
constexpr int kExteriorScreenMountPill = 4110101;
constexpr int kExteriorScreenMountTop = 12;
/// The first mount step whose blessing runs out, and the first that allows growth feeding.
constexpr int kExpiringStep = 6;
constexpr int kFirstGrowthStep = 3;

class AdvancementScreen : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The notices are kept as text in the order they came. The name of the node they rise over
        // changes only when a notice carries one, so it may stem from an earlier notice.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, [this](const ChannelNotice& notice) {
            notices.push_back(notice.contens);
            if (notice.btnNode) risenOver = notice.btnNode->getName();
        });
        // Pairs of window kind and id, by which the first test recognises the line's own window.
        scope.listen(MainEvent::OPEN_VIEW, [this](const OpenedView& opened) {
            announced.push_back({opened.kind, static_cast<int>(opened.id.asInt())});
        });
    }

    /// The character window has asked for the line's state before its tab is picked.
    void open(int line, int step, int skin = 0) {
        // The same state is received twice: before the opening, so that the line is known, and
        // again as the answer to the request that the screen sends when it opens.
        const proto::U11001 state{.type = proto::fit(line), .step = proto::fit(step), .skin_id = proto::fit(skin)};
        receive(state);
        ExteriorCtrl::instance->openView(line);
        settle();
        receive(state);
        settle();
    }
    // The expiry is a point in server time, not a duration, so callers add their seconds to now();
    // 0 stands for none.
    void bless(int line, int64_t lucky, int64_t expiry = 0, std::vector<proto::BlessingAttr> attrs = {}) {
        receive(proto::U11021{.type = proto::fit(line),
                              .e_sec = proto::fit(expiry),
                              .lucky = proto::fit(lucky),
                              .attrs = std::move(attrs)});
        settle();
    }
    // Sends the whole bag anew with a single stack, so count is the total held and not an
    // addition: going from 9 to 4 means that 5 were spent.
    void holdPills(int64_t count) {
        receive(support::bagOf({support::itemEntry(1, kExteriorScreenMountPill, count)}));
        settle();
    }
    // Dereferences the shown view, so it may be called only while the screen is open.
    static ExteriorView& screen() { return *ExteriorCtrl::instance->shown<ExteriorView>(); }
    static const ExteriorStepData& data() { return ExteriorCtrl::instance->getData(); }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    float barPercent() { return find<engine::LoadingBar>("bar").getPercent(); }
    // Turns the node's own rectangle into screen coordinates, which allows nodes under different
    // parents to be compared.
    engine::Rect onScreen(std::string_view path) {
        const engine::Node& node = find(path);
        return node.getNodeToScreen().bounds({{0, 0}, node.getContentSize()});
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::string risenOver;
    std::vector<std::pair<int, int>> announced;
};

TEST_F(AdvancementScreen, EachLineAsksForItsStateAnnouncesItsWindowAndPlacesItsTopButtons) {
    struct Case {
        int line;
        int oid;
        bool card;
        float godBookX;
        float amberX;
    };
    // Only the mount has the card button. Without it both top buttons stand 86 further right: 1108
    // becomes 1194 and 1008 becomes 1094.
    for (const Case& one :
         {Case{kExteriorScreenMount, 2001, true, 1108, 1008}, Case{kExteriorScreenWeapon, 2002, false, 1194, 1094}}) {
        // Cleared on each pass, so that the second line cannot pass on the request or the
        // announcement of the first.
        peer().clearSent();
        announced.clear();
        ExteriorCtrl::instance->openView(one.line);
        settle();
        EXPECT_EQ(sent<proto::P11000>().type, one.line);
        EXPECT_THAT(announced, ElementsAre(std::pair{2, one.oid}));
        EXPECT_EQ(isShown("addButton"), one.card) << one.line;
        EXPECT_EQ(find("godbookbtn").getPosition().x, one.godBookX);
        EXPECT_EQ(find("amberBtn").getPosition().x, one.amberX);
        // The screen is closed before the next line opens, so each pass starts from a new opening.
        screen().close();
        settle();
    }
}

TEST_F(AdvancementScreen, TheFirstBlessingDrawsTheBarAndALaterOneComparesTheStepsForTwoSeconds) {
    holdPills(3);
    open(kExteriorScreenMount, 1, 2001);
    EXPECT_FALSE(isShown("skillNode")) << "not before the first blessing";
    // The first blessing has nothing to be compared with: it draws the bar but brings neither a
    // notice nor the comparison.
    bless(kExteriorScreenMount, 40);
    EXPECT_TRUE(isShown("skillNode"));
    EXPECT_FLOAT_EQ(barPercent(), 40);
    EXPECT_EQ(textOf("Text_9"), "40");
    EXPECT_FALSE(isShown("ExteriorUI/advancedNode"));
    EXPECT_FALSE(isShown("barTips")) << "step 1 has no blessing duration";
    shot("advancement");

    bless(kExteriorScreenMount, 70);
    // The notice tells the gain, 70 - 40 = 30, not the new total, and rises over the bar.
    EXPECT_THAT(notices, ElementsAre(config::lang.format(kBlessingGained, 30)));
    EXPECT_EQ(risenOver, "barBg");
    EXPECT_TRUE(isShown("ExteriorUI/advancedNode"));
    EXPECT_FALSE(isShown("ExteriorUI/normalNode"));
    EXPECT_EQ(textOf("adNameText"), util::Tools::getVerticalName("逐风骓"));
    // The step has one reward, so the second cell stays hidden and the frame keeps the width for a
    // single cell.
    EXPECT_TRUE(isShown("item_frame_1"));
    EXPECT_FALSE(isShown("item_frame_2"));
    EXPECT_EQ(find("item_bg").getContentSize().width, 176);
    // The two powers stand apart by more than their glows' sparkles, with room for two digits more on each.
    EXPECT_GE(onScreen("adPower/powerImage").minX() - onScreen("curPower/powerNumber").maxX(), 80);
    const engine::Rect frame = onScreen("item_bg");
    const engine::Rect cell = onScreen("item_frame_1");
    EXPECT_GT(cell.size.height, 0);
    EXPECT_TRUE(frame.contains(cell.origin) && frame.contains({cell.maxX(), cell.maxY()}))
        << "the step's reward lies within its frame";
    shot("comparison");

    // The second attempt comes 1.5 seconds into the comparison. At 3 seconds it is still shown,
    // though the first period would have ended at 2; at 4 seconds, 2.5 after the second attempt,
    // it is gone. The period therefore starts again with each attempt.
    advance(1.5);
    bless(kExteriorScreenMount, 90);
    advance(1.5);
    EXPECT_TRUE(isShown("ExteriorUI/advancedNode")) << "a second attempt keeps the comparison for two seconds more";
    advance(1);
    EXPECT_FALSE(isShown("ExteriorUI/advancedNode"));
    EXPECT_TRUE(isShown("ExteriorUI/normalNode"));
}

TEST_F(AdvancementScreen, AnExpiringBlessingCountsDownEachSecondAndThenSaysItLasts) {
    open(kExteriorScreenMount, kExpiringStep, 2006);
    // An hour, two minutes and five seconds, so that hours, minutes and seconds all take part in
    // the text.
    bless(kExteriorScreenMount, 50, now() + 3725);
    const auto left = [](int64_t seconds) {
        return config::lang.format(kBlessingExpiresIn,
                                   util::Tools::formatTime(seconds, util::Tools::TimeForm::Compact));
    };
    EXPECT_EQ(textOf("barTips"), left(3725));
    advance(1);
    EXPECT_EQ(textOf("barTips"), left(3724));
    // 3724 seconds are left, so this goes one second past the end and the countdown must already
    // have given way to the lasting text.
    advance(3725);
    EXPECT_EQ(textOf("barTips"), config::lang[kBlessingLasts]);

    // Step 6 keeps its line of text even without an expiry, unlike step 1, where the line is
    // hidden.
    bless(kExteriorScreenMount, 50, 0);
    advance(1);
    EXPECT_EQ(textOf("barTips"), config::lang[kBlessingLasts]) << "no expiry running on a step that has one";
    EXPECT_TRUE(isShown("barTips"));
}

TEST_F(AdvancementScreen, TheStepsGlyphsStandOnItsMarkHoweverManyTheyAre) {
    // The line's own step, and the popup of a step gained, which opening at a higher step brings.
    for (const int step : {1, 7, 11}) {
        open(kExteriorScreenMount, step, 2001);
        bless(kExteriorScreenMount, 0);
        for (const char* window : {"ExteriorUI", "AdvancedSuccess"}) {
            // The popup belongs to a step gained and need not be open on each pass; the screen
            // itself comes first in the list.
            if (!isOpen(window)) continue;
            const engine::Node& column = find(fmt::format("{}/stageNum", window));
            // The ink is what has actually been drawn, so the test waits until the mark has some;
            // the value is dereferenced below.
            runUntil([&] { return support::inkOf(find(fmt::format("{}/stageImage", window))).has_value(); });
            ASSERT_GT(column.getChildrenCount(), 0u) << window << " step " << step;
            // The last child of the column is its lowest glyph. Its lower edge may stand from 0 to
            // 6 above the top of the mark's ink: less would be an overlap, more a gap.
            const float foot = support::screenRectOf(*column.getChildren().back()).minY();
            const float mark = support::inkOf(find(fmt::format("{}/stageImage", window)))->maxY();
            EXPECT_GE(foot, mark) << window << " step " << step << ": the glyphs reach over the mark";
            EXPECT_LE(foot - mark, 6) << window << " step " << step << ": the glyphs stand apart from the mark";
        }
        shot(fmt::format("step{}", step));
        screen().close();
        // Eleven seconds are the popup's full life; left open, it would still be there on the next
        // pass.
        advance(11);  // the popup closes itself
        settle();
    }
}

TEST_F(AdvancementScreen, BrowsingPreviewsOneStepAheadWithItsGainsAndWearsTheStepsBelow) {
    open(kExteriorScreenMount, 2, 2002);
    bless(kExteriorScreenMount, 0);
    EXPECT_TRUE(isShown("illusionText"));
    EXPECT_TRUE(isShown("leftArrowButton"));
    EXPECT_TRUE(isShown("rightArrowButton"));

    // Goes from step 2 to a preview of step 3, which the line has not reached and so cannot wear.
    tap("rightArrowButton");
    EXPECT_TRUE(isShown("nextText"));
    EXPECT_FALSE(isShown("illusionButton"));
    EXPECT_FALSE(isShown("rightArrowButton")) << "the preview goes one step beyond the line's own";
    EXPECT_EQ(textOf("value_tmp_1").substr(0, 1), "+");

    // Two taps lead from the previewed step 3 back over step 2 to step 1.
    tap("leftArrowButton");
    tap("leftArrowButton");
    EXPECT_FALSE(isShown("leftArrowButton")) << "step 1 has nothing before it";
    EXPECT_TRUE(isShown("illusionButton"));
    peer().clearSent();
    // Skin 2002 is worn at this point, so the request must carry the skin of the step browsed to,
    // 2001.
    tap("illusionButton");
    EXPECT_EQ(sent<proto::P11005>().skin_id, 2001);
}

TEST_F(AdvancementScreen, APreviewedNewAttributeHasItsNamedRowEachTimeTheNextStepIsBrowsed) {
    open(kExteriorScreenMount, 5, 2005);
    // The blessing carries no attributes, so each value_tmp row that shows later stems from the
    // preview and not from a temporary gain.
    bless(kExteriorScreenMount, 0);
    // Counts the rows that show an increase and checks that each also shows its name and its
    // value; an increase with an empty row beside it would fail here.
    const auto increasesStandBesideNames = [this] {
        int increases = 0;
        for (int row = 1; row <= 8; ++row) {
            if (!isShown(fmt::format("value_tmp_{}", row))) continue;
            ++increases;
            EXPECT_TRUE(isShown(fmt::format("value_text_{}", row))) << "row " << row;
            EXPECT_TRUE(isShown(fmt::format("value_{}", row))) << "row " << row;
        }
        return increases;
    };
    // Step 6 adds a critical rate that step 5 lacks: a row of its own after the others.
    tap("rightArrowButton");
    // One row for each attribute of step 5 and one for the critical rate.
    const int increases = increasesStandBesideNames();
    EXPECT_EQ(increases, static_cast<int>(data().attr.size()) + 1);
    // Going back must clear the increases, including the extra row; the next tap then shows
    // whether that row is filled again and not merely left hidden.
    tap("leftArrowButton");
    EXPECT_EQ(increasesStandBesideNames(), 0);
    tap("rightArrowButton");
    EXPECT_EQ(increasesStandBesideNames(), increases) << "browsed again, the new attribute is named again";
}

TEST_F(AdvancementScreen, AttributesSortWithPercentagesAndTemporaryGainsFollowTheirValues) {
    open(kExteriorScreenMount, 5, 2005);
    // Only attribute 4 gets a temporary gain, so exactly one row may carry the mark.
    bless(kExteriorScreenMount, 10, 0, {{.key = 4, .val = 120}});
    std::vector<std::string> names;
    for (int row = 1; row <= 8; ++row) {
        if (isShown(fmt::format("value_text_{}", row))) names.push_back(textOf(fmt::format("value_text_{}", row)));
    }
    EXPECT_EQ(names.size(), data().attr.size());
    bool percent = false;
    for (int row = 1; row <= 8; ++row) percent |= textOf(fmt::format("value_{}", row)).ends_with("%");
    EXPECT_TRUE(percent) << "the damage bonus of step 5 shows as a percentage";
    int temporary = 0;
    for (int row = 1; row <= 8; ++row) {
        if (!isShown(fmt::format("value_tmp_{}", row))) continue;
        ++temporary;
        EXPECT_EQ(textOf(fmt::format("value_tmp_{}", row)), "+120" + config::lang[kTemporary]);
        const engine::Node& value = find(fmt::format("value_{}", row));
        // Compares the x positions, since the gain has to begin to the right of the value it
        // belongs to.
        EXPECT_GT(find(fmt::format("value_tmp_{}", row)).getPosition().x, value.getPosition().x);
    }
    EXPECT_EQ(temporary, 1);
}

TEST_F(AdvancementScreen, TheCostLineFollowsTheBagButNotWhatTheAutomaticAdvanceBuys) {
    holdPills(2);
    open(kExteriorScreenMount, 1, 2001);
    bless(kExteriorScreenMount, 0);
    // The counter makes redrawing visible: the opening, its two state messages and the blessing
    // cost one draw in all.
    const int drawn = screen().costDraws();
    EXPECT_EQ(drawn, 1);
    holdPills(2);
    advance(1);
    EXPECT_EQ(screen().costDraws(), drawn) << "the same counts are not drawn again";
    // Outside the automatic advance a rise from 2 to 5 is drawn.
    holdPills(5);
    EXPECT_EQ(screen().costDraws(), drawn + 1);

    // From here the automatic advance runs, and only a falling count is drawn: 5 to 9 is passed
    // over, while 4 lies below both the 9 held and the 5 last drawn.
    tap("autoButton");
    EXPECT_EQ(find<engine::Button>("autoButton").getTitleText(), config::lang[kStopAdvance]);
    holdPills(9);
    EXPECT_EQ(screen().costDraws(), drawn + 1) << "bought during the automatic advance";
    holdPills(4);
    EXPECT_EQ(screen().costDraws(), drawn + 2) << "spent during the automatic advance";
}

TEST_F(AdvancementScreen, TheAdvanceButtonAsksOnceUntilTheServerAnswers) {
    holdPills(10);
    open(kExteriorScreenMount, 1, 2001);
    bless(kExteriorScreenMount, 0);
    peer().clearSent();
    // No answer is sent after this tap, so the request stays pending when the button is tapped
    // again.
    tap("startButton");
    EXPECT_EQ(sent<proto::P11002>().type, kExteriorScreenMount);
    // Without this, the first request would still be found and the second tap could not be judged.
    peer().clearSent();
    tap("startButton");
    EXPECT_FALSE(hasSent<proto::P11002>());
}

TEST_F(AdvancementScreen, TheTopStepHasNoOperationAreaAndADisabledFeedingButtonNamesItsStep) {
    open(kExteriorScreenMount, kExteriorScreenMountTop, 2012);
    EXPECT_FALSE(isShown("operationNode"));
    EXPECT_TRUE(isShown("max_tips"));
    // The button still exists within the hidden area, so its state is checked apart from its
    // visibility.
    EXPECT_FALSE(find<engine::Button>("startButton").isEnabled());
    screen().close();
    settle();

    open(kExteriorScreenMount, 1, 2001);
    bless(kExteriorScreenMount, 0);
    EXPECT_TRUE(isShown("operationNode"));
    EXPECT_FALSE(find<engine::CheckBox>("autoBuyCheckBox").isSelected());
    // Drops the notices of the opening, so that the list holds only the answer to the tap.
    notices.clear();
    // Step 1 is below the first growth step, so the tap brings a notice that names step 3.
    tap("grownTouch");
    EXPECT_THAT(notices, ElementsAre(config::lang.format(kGrowthLocked, kFirstGrowthStep)));
}

TEST_F(AdvancementScreen, AStepUpOpensThePopupWhichCountsTenSecondsAndClosesAtTheEleventh) {
    holdPills(10);
    open(kExteriorScreenMount, 1, 2001);
    bless(kExteriorScreenMount, 90);
    // The step alone does not open the popup: the gain is held until the next blessing record,
    // which is why bless() follows.
    receive(proto::U11001{.type = kExteriorScreenMount, .step = 2, .skin_id = 2001});
    bless(kExteriorScreenMount, 0);
    ASSERT_TRUE(isOpen("AdvancedSuccess"));
    EXPECT_EQ(textOf("receiveText"), config::lang.format(kClosesIn, 10));
    EXPECT_EQ(textOf("nameText"), util::Tools::getVerticalName("逐风骓"));
    EXPECT_TRUE(isShown("item_1"));
    EXPECT_FALSE(isShown("item_2"));
    EXPECT_EQ(find("item_1").getBoundingBox().center(), (engine::Vec2{1101, 252})) << "a lone reward is centred";
    shot("success");
    // After ten seconds the text has come down from 10 to 0 but the popup is still open; it takes
    // the eleventh second to close it.
    advance(10);
    EXPECT_EQ(textOf("receiveText"), config::lang.format(kClosesIn, 0));
    advance(1);
    settle();
    EXPECT_FALSE(isOpen("AdvancedSuccess"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(AdvancementScreen, LeavingALineWarnsOnlyWhileItsBlessingRunsOutAndGoingBackKeepsTheScreen) {
    // A weapon blessing of 30 with no expiry: progress alone is no reason for the warning.
    open(kExteriorScreenWeapon, 1, 3001);
    bless(kExteriorScreenWeapon, 30);
    ExteriorCtrl::instance->showExitPanel();
    settle();
    EXPECT_FALSE(isOpen("ExteriorExitPanel")) << "a blessing without an expiry lets the window go at once";

    screen().close();
    settle();
    open(kExteriorScreenMount, kExpiringStep, 2006);
    // The blessing ends in 65 seconds, and the warning counts down the same time.
    bless(kExteriorScreenMount, 125, now() + 65);
    ExteriorCtrl::instance->showExitPanel();
    settle();
    ASSERT_TRUE(isOpen("ExteriorExitPanel"));
    EXPECT_EQ(textOf("timer"),
              config::lang.format(kExitCountdown, util::Tools::formatTime(65, util::Tools::TimeForm::Compact)));
    tap("backButton");
    // Going back closes the warning alone; the screen beneath must still be open.
    settle();
    EXPECT_FALSE(isOpen("ExteriorExitPanel"));
    EXPECT_TRUE(isOpen("ExteriorUI"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The unlock of the mount's advancement, whose tutorial opens the screen, points at the automatic advance and then at
/// the way back.
constexpr int kMountAdvanceUnlock = 2001;
// Received before the unlock is fired, as the mount's line stays closed while it waits for its
// task.
constexpr int kMountAdvanceTask = 10029;

// open() is not used, as the unlock itself has to bring up the screen. Task and step are sent
// first, so that the line is ready when the tutorial starts.
TEST_F(AdvancementScreen, TheMountTutorialPointsAtTheAutomaticAdvanceAndThenAtTheWayBack) {
    receive(proto::U15004{{{kMountAdvanceTask}}});
    receive(proto::U11001{.type = proto::fit(kExteriorScreenMount), .step = 1});
    sys::fire(FuncOpenEvent::FUNC_OPEN, kMountAdvanceUnlock);
    settle();
    ASSERT_TRUE(isOpen("ExteriorUI"));
    ASSERT_NE(GuideCtrl::instance->curGuideData(), nullptr) << "the chain ended with nothing pointed at";
    // The guide names its target by an id. The node registered under it must be the very button on
    // the screen, so addresses are compared.
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(GuideCtrl::instance->curGuideData()->operate_obj.asInt()),
              &find("autoButton"));

    // Tapping the node pointed at moves the guide on to its next step, whose target is the close
    // button.
    tap("autoButton");
    settle();
    ASSERT_NE(GuideCtrl::instance->curGuideData(), nullptr);
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(GuideCtrl::instance->curGuideData()->operate_obj.asInt()),
              InterfaceCtrl::instance->getCloseBtn());
    // Two null pointers would also have been equal above, so the close button has to be shown to
    // exist.
    EXPECT_NE(InterfaceCtrl::instance->getCloseBtn(), nullptr);
}

}  // namespace
}  // namespace game
