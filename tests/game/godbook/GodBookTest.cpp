/*
 * Drives the god-book controller and window in a running client by feeding in server messages for
 * the role's step, the bag and the book's level, then reading widgets, notices and sent requests.
 * The fixture's scope collects notice texts and counts level events for the tests that need them.
 * Because the window can be filled at opening or redrawn while open, some tests set the state
 * first and others send a message to the open window. Cases that need special costs or shares edit
 * the config tables before they look.
 */
#include <gmock/gmock.h>

#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownGodData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_160.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/GameEvent.h"
#include "game/base/NoticeEvent.h"
#include "game/godbook/GodBookCtrl.h"
#include "game/godbook/GodBookEvent.h"
#include "game/godbook/GodBookTexts.h"
#include "game/godbook/GodBookView.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kMount = 1;
constexpr int kPage = 4000801;  ///< What every level of the mount's god-book costs, one at a time.
constexpr int kTop = 6;
constexpr int64_t kDay = 86400;

engine::Color colorOf(std::string_view text) {
    return util::ColorTools::getC4bColor(text);
}

class GodBook : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld();
        // Listening starts after the world is entered, so notices raised on the way in are not in
        // the list.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(GodBookEvent::RES_LEV, [this] { ++raised; });
    }

    void reach(int step) {
        receive(proto::U11001{.type = kMount, .step = proto::fit(step)});
        settle();
    }
    void holdPages(int64_t count) {
        // The entry id 1 matters: the message that later takes the item out of the bag names the
        // same id.
        receive(support::bagOf({support::itemEntry(1, kPage, count)}));
        settle();
    }
    void openWindow() {
        GodBookCtrl::instance->openView(kMount);
        settle();
    }
    std::string effect(double percent) {
        return config::lang.format(GodBookTexts::kEffect, config::GGrownData.DATA1.at(kMount).name, percent);
    }
    engine::Button& raiseButton() { return find<engine::Button>("btn"); }

    sys::Scope scope;
    std::vector<std::string> notices;
    int raised = 0;
};

TEST_F(GodBook, TheMainScreenInPlayAsksForEveryLineWithALevelZero) {
    std::vector<int> asked;
    for (const proto::P11022& request : peer().allSent<proto::P11022>()) asked.push_back(request.type);
    EXPECT_THAT(asked, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(GodBookCtrl::instance->getCurLev(kMount), 0);

    // Clears what entering the world has sent, so that the check below sees only what the second
    // opening causes.
    peer().clearSent();
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    EXPECT_FALSE(hasSent<proto::P11022>()) << "setting the main screen up again asks nothing";
}

TEST_F(GodBook, ShortOfTheStepTheWindowRefusesAndSendsNothing) {
    holdPages(1);
    reach(6);
    openWindow();
    // At level 0 the window already shows the first level's share, 20, the same text that level 1
    // shows after activation; only the next line tells the two states apart.
    EXPECT_EQ(textOf("curTxt"), effect(20));
    EXPECT_EQ(textOf("nextTxt"), "（尚未激活）");
    EXPECT_EQ(textOf("process"), "（6/7）");
    EXPECT_EQ(find<engine::Text>("process").getTextColor(), colorOf(util::ColorData::RED_COLOR));
    EXPECT_EQ(raiseButton().getTitleText(), "激 活");
    EXPECT_FALSE(raiseButton().isEnabled());
    EXPECT_TRUE(isShown("no"));
    EXPECT_FALSE(isShown("stepNum"));

    raiseButton().setEnabled(true);  // as a press that beats the redraw would find it
    tap("btn");
    // The press checks the condition again instead of relying on the button's state, so an enabled
    // button still ends in a notice and no request.
    EXPECT_THAT(notices, ElementsAre("未达升阶条件"));
    EXPECT_FALSE(hasSent<proto::P11024>());
}

TEST_F(GodBook, ActivatingShowsTheNewLevelAndCelebratesForASecond) {
    holdPages(1);
    reach(7);
    openWindow();
    EXPECT_EQ(textOf("itemNum"), "（1/1）");
    EXPECT_EQ(find<engine::Text>("itemNum").getTextColor(), colorOf(util::ColorData::GREEN_COLOR));
    ASSERT_TRUE(raiseButton().isEnabled());
    shot("godbook-inactive");

    tap("btn");
    EXPECT_EQ(sent<proto::P11024>().type, kMount);
    receive(proto::U11023{.type = kMount, .lev = 1});
    settle();
    EXPECT_EQ(find<engine::TextAtlas>("stepNum").getString(), "1");
    EXPECT_TRUE(isShown("stepNum"));
    EXPECT_FALSE(isShown("no"));
    EXPECT_EQ(textOf("curTxt"), effect(20));
    EXPECT_EQ(textOf("nextTxt"), "（下一阶增加40%）");
    EXPECT_EQ(raiseButton().getTitleText(), "升 阶");
    EXPECT_TRUE(isShown("stepSpr"));
    EXPECT_GT(find<engine::Node>("effSpr").getChildrenCount(), 0u);
    EXPECT_GT(find<engine::Node>("effSpr2").getChildrenCount(), 0u);
    shot("godbook-raised");

    // The constant is divided by 1000 to give seconds, and the extra tenth carries the clock past
    // the end of the celebration.
    advance(kGodBookLevelUpMs / 1000 + 0.1);
    EXPECT_FALSE(isShown("stepSpr"));
    EXPECT_EQ(find<engine::Node>("effSpr").getChildrenCount(), 0u);
}

TEST_F(GodBook, LosingTheCostFromTheBagTurnsTheCountRedAtOnce) {
    holdPages(1);
    reach(7);
    openWindow();
    ASSERT_TRUE(raiseButton().isEnabled());
    // Takes entry 1 out of the bag while the window is open, so the count and the button must
    // change without a reopening.
    receive(proto::U16004{config::STORAGETYPE_BAG, {{1, kPage}}});
    settle();
    EXPECT_EQ(textOf("itemNum"), "（0/1）");
    EXPECT_EQ(find<engine::Text>("itemNum").getTextColor(), colorOf(util::ColorData::RED_COLOR));
    EXPECT_FALSE(raiseButton().isEnabled());
}

TEST_F(GodBook, AtTheTopOnlyTheMarkShowsAndNothingIsDue) {
    holdPages(9);
    reach(12);
    receive(proto::U11023{.type = kMount, .lev = kTop});
    openWindow();
    EXPECT_TRUE(isShown("max"));
    EXPECT_FALSE(isShown("noMaxSpr"));
    EXPECT_EQ(textOf("curTxt"), effect(100));
    EXPECT_EQ(textOf("nextTxt"), "（已达最高阶）");
    EXPECT_TRUE(GodBookCtrl::instance->isMax(kMount));
    // Nine pages and step 12 would be plenty for a raise, so the limit of 0 and the refusal come
    // from the level alone.
    EXPECT_EQ(GodBookCtrl::instance->getStepLimit(kMount), 0);
    EXPECT_FALSE(GodBookCtrl::instance->can(kMount));
    shot("godbook-top");
}

TEST_F(GodBook, ALevelShowsItsShareWithoutTrailingZeros) {
    // Rows are keyed by line and level, so at level 3 the next row is 1_4. Its attr counts tenths
    // of a percent: 125 is shown as 12.5%, with no zero added.
    config::edit(config::GrownGodData).DATA2["1_4"].attr = 125;
    reach(8);
    receive(proto::U11023{.type = kMount, .lev = 3});
    openWindow();
    EXPECT_EQ(textOf("curTxt"), effect(55));
    EXPECT_EQ(textOf("nextTxt"), "（下一阶增加12.5%）");
    EXPECT_EQ(textOf("process"), "（8/8）");
}

TEST_F(GodBook, TheButtonShowsFromTheOpeningDayOfTheFirstLevel) {
    config::edit(config::GrownGodData).DATA2["1_1"].condition.front().target_value = 3;
    sys::Time& time = *sys::Time::instance;
    const int64_t opened = time.getOpenTime();
    // Each pass shifts from the saved opening time, so the shifts don't add up. With a target of
    // 3, opening 0 or 1 days ago hides the button and 2 days ago shows it, since the opening day
    // itself counts as the first.
    for (const auto& [daysAgo, shown] : std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}}) {
        time.setOpenTime(opened - daysAgo * kDay);
        EXPECT_EQ(GodBookCtrl::instance->getBtnVisible(kMount), shown) << "day " << time.getOpenDay();
    }
    // The clock still stands where the button was shown, so only the missing row can hide it now.
    config::edit(config::GrownGodData).DATA2.erase("1_1");
    EXPECT_FALSE(GodBookCtrl::instance->getBtnVisible(kMount)) << "a line without a first level";
}

TEST_F(GodBook, OnlyTheFirstReportAfterARaiseIsTold) {
    holdPages(2);
    reach(7);
    // Two requests go out before either report arrives. The event still comes once, so pending
    // requests are not counted up: the first report uses up the wait, and the second only stores
    // its level.
    GodBookCtrl::instance->reqLev(kMount);
    GodBookCtrl::instance->reqLev(kMount);
    receive(proto::U11023{.type = kMount, .lev = 1});
    receive(proto::U11023{.type = kMount, .lev = 2});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(GodBookCtrl::instance->getCurLev(kMount), 2) << "both reports are kept";
}

TEST_F(GodBook, ClosingWithinTheCelebrationEndsIt) {
    holdPages(1);
    reach(7);
    openWindow();
    GodBookCtrl::instance->reqLev(kMount);
    receive(proto::U11023{.type = kMount, .lev = 1});
    settle();
    tap("Button_15");
    settle();
    EXPECT_FALSE(isOpen("GodBookUI"));
    // Gives anything the celebration left running time to act before the window is opened again.
    advance(2);
    openWindow();
    EXPECT_FALSE(isShown("stepSpr"));
}

}  // namespace
}  // namespace game
