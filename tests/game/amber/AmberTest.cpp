/*
 * Covers the amber of a line from its condition rules up to the window. The level comes from the
 * server's U11026 reports, the stones from the bag, and the costs and conditions from the config
 * record of the next level. The window redraws on a report or a bag change, so the tests send
 * messages and then read texts, colours and the button.
 */
#include <gmock/gmock.h>

#include "data/cfg/GrownGodData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_160.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/amber/AmberCtrl.h"
#include "game/amber/AmberRules.h"
#include "game/amber/AmberTexts.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/NameText.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kLine = 1;
constexpr int kExpiry = 1;  ///< The extra attribute of a copy that lasts for a while.

TEST(AmberRules, EachLabelFailsOnlyShortOfItsValue) {
    struct Case {
        config::Condition condition;
        AmberRules::Standing standing;
        bool fails;
    };
    // A standing holds the line's step, empty until reported, and then the server's opening day. A
    // label fails when its value is below the target: step 2 fails a target of 3, and step 3 meets
    // it. A "lev" condition is not judged here, so even 999 passes.
    const std::vector<Case> cases{
        {{"grown_step", 1, 3}, {std::nullopt, 9}, true},  // the line has not been reported
        {{"grown_step", 1, 3}, {2, 9}, true},
        {{"grown_step", 1, 3}, {3, 9}, false},
        {{"grown_step", 5, 3}, {3, 9}, false},  // the named line is not read: it is always the amber's own
        {{"open_day", 0, 2}, {9, 1}, true},
        {{"open_day", 0, 2}, {9, 2}, false},
        {{"lev", 0, 999}, {std::nullopt, 1}, false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(AmberRules::fails(one.condition, one.standing), one.fails)
            << one.condition.label << " " << one.condition.target_value;
    }
    const config::AmberLevel mixed{.condition = {{"open_day", 0, 1}, {"grown_step", 1, 4}}};
    // One failing condition is enough: day 1 meets the first, but step 3 is below 4. With step 4
    // both hold.
    EXPECT_TRUE(AmberRules::anyFails(&mixed, {3, 1}));
    EXPECT_FALSE(AmberRules::anyFails(&mixed, {4, 1}));
    // A missing level fails nothing, so this rule alone cannot tell that the top is reached;
    // canAmber() has to refuse there as well.
    EXPECT_FALSE(AmberRules::anyFails(nullptr, {}));
    const config::AmberLevel levelZero;
    EXPECT_FALSE(AmberRules::anyFails(&levelZero, {}));
}

class Amber : public support::InGame {
protected:
    void SetUp() override {
        boot();
        // Levels without conditions, so that the line's step does not matter here.
        auto& levels = config::edit(config::GrownGodData).DATA3;
        // Done before the world is entered. A test that needs a condition puts it back on the one
        // level it uses.
        for (const auto& [key, row] : config::GrownGodData.DATA3) levels[key].condition.clear();
        enterWorld();
    }

    // Sends a bag with the permanent stones in slot 1 and, if asked for, a second stack of the
    // same item in slot 2 that carries the expiry attribute.
    void holdStones(int64_t permanent, int64_t lasting = 0) {
        std::vector<proto::ItemEntry> items{support::itemEntry(1, stoneId(), permanent)};
        if (lasting > 0) {
            items.push_back(support::itemEntry(2, stoneId(), lasting, {{.type = kExpiry, .target = 0, .value = 1}}));
        }
        receive(support::bagOf(std::move(items)));
        settle();
    }
    void openWindow() {
        AmberCtrl::instance->openView(kLine);
        settle();
    }
    // Reads the three rows of one kind, such as attrText1 to attrText3.
    std::vector<std::string> rows(std::string_view kind) {
        std::vector<std::string> shown;
        for (int row = 1; row <= 3; ++row) shown.push_back(textOf(fmt::format("{}{}", kind, row)));
        return shown;
    }
    static int stoneId() { return config::GrownGodData.DATA3.at("1_1").loss.at(0).base_id; }
    static int64_t stonesFor(int level) {
        // A level's record holds the price of reaching it: going from 3 to 4 costs what "1_4"
        // lists.
        return config::GrownGodData.DATA3.at(config::grownGodKey(kLine, level)).loss.at(0).num;
    }
    static engine::Color colorOf(std::string_view text) { return util::ColorTools::getC4bColor(text); }
};

TEST_F(Amber, TheMainScreenAsksForEveryListedLineOnlyWhenItFirstOpens) {
    std::vector<int> asked;
    for (const proto::P11025& request : peer().allSent<proto::P11025>()) asked.push_back(request.type);
    // SetUp does not clear the sent messages, so the requests made while the world was entered can
    // still be read here.
    EXPECT_THAT(asked, ElementsAre(1, 2, 3, 4, 5, 6, 7));

    peer().clearSent();
    // The event with false stands for the main screen opening again, which must not repeat the
    // requests.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    EXPECT_FALSE(hasSent<proto::P11025>());
}

TEST_F(Amber, TheWindowShowsTheLevelItsGainsAndTheCostOfTheNext) {
    // Exactly the price of the next level, so the checks below also show that an equal count is
    // enough.
    holdStones(stonesFor(4));
    receive(proto::U11026{.type = kLine, .lev = 3});
    openWindow();

    EXPECT_EQ(textOf("lvText"), "Lv:3");
    const config::Attrs& now = config::GrownGodData.DATA3.at("1_3").attr;
    const config::Attrs& next = config::GrownGodData.DATA3.at("1_4").attr;
    const auto row = [&](std::string_view name, std::string_view label) {
        return fmt::format("{}{}", util::Tools::getSpaceName(name), now.valueOf(label));
    };
    EXPECT_THAT(rows("attrText"), ElementsAre(row("攻击", "dmg"), row("防御", "defence"), row("气血", "hp_max")));
    // The gain is worked out as the next level's value minus the current one's.
    EXPECT_EQ(textOf("addText1"), fmt::format("（{} + {}）", config::lang[AmberTexts::kNextLevel],
                                              next.valueOf("dmg") - now.valueOf("dmg")));
    EXPECT_EQ(textOf("itemNum"), fmt::format("({}/{})", stonesFor(4), stonesFor(4)));
    EXPECT_EQ(find<engine::Text>("itemNum").getTextColor(), colorOf(util::ColorData::GREEN_COLOR));
    EXPECT_TRUE(find<engine::Button>("lvBtn").isEnabled());
    EXPECT_FALSE(isShown("maxImg"));
    shot("amber");

    tap("lvBtn");
    EXPECT_EQ(sent<proto::P11027>().type, kLine);
    // The request does not raise the level by itself; the new level comes with this report.
    receive(proto::U11026{.type = kLine, .lev = 4});
    EXPECT_EQ(textOf("lvText"), "Lv:4") << "the report alone redraws the window";
}

TEST_F(Amber, AtLevelZeroTheRowsShowWhatTheFirstLevelWillAdd) {
    holdStones(stonesFor(1));
    // No report has been received for the line, and the window then shows level 0 with rows of 0.
    openWindow();
    EXPECT_EQ(textOf("lvText"), "Lv:0");
    const config::Attrs& first = config::GrownGodData.DATA3.at("1_1").attr;
    EXPECT_THAT(rows("attrText"),
                ElementsAre(util::Tools::getSpaceName("攻击") + "0", util::Tools::getSpaceName("防御") + "0",
                            util::Tools::getSpaceName("气血") + "0"));
    // With nothing to subtract at level 0, the gain is the first level's full value.
    EXPECT_EQ(textOf("addText3"),
              fmt::format("（{} + {}）", config::lang[AmberTexts::kNextLevel], first.valueOf("hp_max")));
}

TEST_F(Amber, CopiesThatExpireDoNotPay) {
    // One permanent stone too few, plus ten that expire. Together they would cover the price, so
    // the red count and the disabled button show that the ten are left out.
    holdStones(stonesFor(1) - 1, 10);
    openWindow();
    EXPECT_EQ(textOf("itemNum"), fmt::format("({}/{})", stonesFor(1) - 1, stonesFor(1)));
    EXPECT_EQ(find<engine::Text>("itemNum").getTextColor(), colorOf(util::ColorData::RED_COLOR));
    EXPECT_FALSE(find<engine::Button>("lvBtn").isEnabled());
    EXPECT_FALSE(AmberCtrl::instance->canAmber(kLine));

    // The window stays open here, and the one added permanent stone turns the button on.
    holdStones(stonesFor(1));
    EXPECT_TRUE(find<engine::Button>("lvBtn").isEnabled()) << "a bag change redraws the window";
    EXPECT_TRUE(AmberCtrl::instance->canAmber(kLine));
}

TEST_F(Amber, AFailingConditionOfTheNextLevelKeepsTheButtonOffWithTheCountGreen) {
    // Opening day 999 is out of reach, while 99 stones cover the price. The colour of the count
    // follows the stones alone; the button needs both.
    config::edit(config::GrownGodData).DATA3["1_2"].condition = {{"open_day", 0, 999}};
    holdStones(99);
    receive(proto::U11026{.type = kLine, .lev = 1});
    openWindow();
    EXPECT_EQ(find<engine::Text>("itemNum").getTextColor(), colorOf(util::ColorData::GREEN_COLOR));
    EXPECT_FALSE(find<engine::Button>("lvBtn").isEnabled());
    EXPECT_FALSE(AmberCtrl::instance->canAmber(kLine));
}

TEST_F(Amber, AtTheTopLevelOnlyTheMarkShows) {
    // Counts upwards until a level has no record, so the test follows the configured top level
    // instead of naming it.
    int top = 0;
    while (AmberCtrl::getDataByLv(kLine, top + 1)) ++top;
    // A large stock rules out a lack of stones as the reason for the disabled button.
    holdStones(999);
    receive(proto::U11026{.type = kLine, .lev = static_cast<uint16_t>(top)});
    openWindow();
    EXPECT_TRUE(AmberCtrl::instance->isMax(kLine));
    EXPECT_TRUE(isShown("maxImg"));
    EXPECT_FALSE(isShown("itemNode"));
    EXPECT_FALSE(find<engine::Button>("lvBtn").isEnabled());
    // There is no next level to compare with, so the rows of gains are empty.
    EXPECT_THAT(rows("addText"), ElementsAre("", "", ""));
    EXPECT_FALSE(AmberCtrl::instance->canAmber(kLine));
}

TEST_F(Amber, ReachingTheTopKeepsTheButtonOffWhateverTheBagDoesNext) {
    int top = 0;
    while (AmberCtrl::getDataByLv(kLine, top + 1)) ++top;
    holdStones(999);
    // Starts one below the top, where the button is enabled, so that the window reaches the top
    // while it is open.
    receive(proto::U11026{.type = kLine, .lev = static_cast<uint16_t>(top - 1)});
    openWindow();
    ASSERT_TRUE(find<engine::Button>("lvBtn").isEnabled());
    receive(proto::U11026{.type = kLine, .lev = static_cast<uint16_t>(top)});
    // A bag change redraws the window, and with plenty of stones that redraw must not turn the
    // button on again.
    holdStones(998);
    EXPECT_FALSE(find<engine::Button>("lvBtn").isEnabled());
}

TEST_F(Amber, ALineWithoutRecordsIsNeverOpenAndItsReportShowsNowhere) {
    constexpr int kUnlisted = 9;
    receive(proto::U11026{.type = kUnlisted, .lev = 2});
    // The reported level is stored even though the line has no records; it is isOpen() that keeps
    // the line shut.
    EXPECT_EQ(AmberCtrl::instance->getAmberLv(kUnlisted), 2);
    EXPECT_FALSE(AmberCtrl::instance->isOpen(kUnlisted));
    EXPECT_FALSE(AmberCtrl::instance->canAmber(kUnlisted));
}

TEST_F(Amber, OpeningAgainWhileOpenKeepsTheLine) {
    openWindow();
    AmberCtrl::instance->openView(2);
    settle();
    EXPECT_EQ(find<engine::ImageView>("amberTitle").getPicture().getFrameName(), "j1.png");
    tap("closeBtn");
    settle();
    EXPECT_FALSE(isOpen("AmberUI"));
}

}  // namespace
}  // namespace game
