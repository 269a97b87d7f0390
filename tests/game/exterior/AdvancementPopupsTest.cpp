/*
 * Opens two popups of the exterior system directly through ExteriorCtrl's addView and checks their
 * texts, layout and timing. The success popup is given a record that the model generates from a
 * made-up mount state, while the exit warning takes its numbers from the controller's shared step
 * data. Both count down as the test advances the clock, but only the success popup closes by
 * itself.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_110.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/exterior/AdvancedSuccessView.h"
#include "game/exterior/ExitPanel.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorTexts.h"
#include "game/tools/AttrView.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/NameText.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace ExteriorTexts;

constexpr int kMount = 1;
/// The mount's step 6 adds a critical rate that step 5 lacks, and a per-mille damage bonus.
constexpr int kNewStep = 6;

class AdvancementPopups : public support::InGame {
protected:
    // The state goes straight to the model instead of arriving as a message, so a test can pick
    // any step without playing up to it. The old power is passed in because the state does not
    // carry it.
    static AdvanceSuccessData stepUp(int step, int64_t oldPower) {
        const proto::U11001 state{.type = kMount, .step = proto::fit(step), .skin_id = 2006};
        return ExteriorCtrl::instance->model().generateUpgradeData(state, oldPower);
    }
    void showSuccess(const AdvanceSuccessData& record) {
        ExteriorCtrl::instance->addView<AdvancedSuccessView>().open(record);
        settle();
    }
    // Joins name and value of each visible row among the eight slots and skips the hidden ones, so
    // the result also proves that no extra row is shown.
    std::vector<std::string> gains() {
        std::vector<std::string> rows;
        for (int k = 1; k <= 8; ++k) {
            const std::string row = fmt::format("AdvancedSuccess/value_{}", k);
            if (isShown(row)) rows.push_back(textOf(fmt::format("AdvancedSuccess/value_name_{}", k)) + textOf(row));
        }
        return rows;
    }
    // The data is written before the panel opens, so its first display already has these values.
    // The expiry is a point in server time, not a duration, hence the now() + 65 of the callers.
    void showExit(int64_t lucky, int maximum, int64_t expiry) {
        ExteriorStepData& data = ExteriorCtrl::instance->getData();
        data.lucky = lucky;
        data.maxLucky = maximum;
        data.e_sec = expiry;
        ExteriorCtrl::instance->addView<ExteriorExitPanel>().open();
        settle();
    }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    float exitBar() { return find<engine::LoadingBar>("ExteriorExitPanel/bar").getPercent(); }
};

TEST_F(AdvancementPopups, ANewStepShowsItsNameNumeralGainsAndLoneRewardCentred) {
    const AdvanceSuccessData record = stepUp(kNewStep, 900);
    showSuccess(record);
    EXPECT_EQ(textOf("AdvancedSuccess/nameText"), util::Tools::getVerticalName("照夜白"));
    EXPECT_EQ(find("AdvancedSuccess/stageNum").getChildrenCount(), 1u) << "step 6 is one glyph";
    // In the attributes' order, the gain over step 5; the critical rate is new, so all of it is gained.
    EXPECT_THAT(gains(), testing::ElementsAre(
                             util::Tools::getSpaceName("攻击") + "80", util::Tools::getSpaceName("防御") + "40",
                             util::Tools::getSpaceName("气血") + "960", util::Tools::getSpaceName("暴击") + "20",
                             util::Tools::getSpaceName("伤害加成") + "0.5%"));
    EXPECT_TRUE(isShown("AdvancedSuccess/item_1"));
    EXPECT_FALSE(isShown("AdvancedSuccess/item_2"));
    EXPECT_EQ(find("AdvancedSuccess/item_1").getBoundingBox().center(), (engine::Vec2{1101, 252}));
    shot("success");
}

TEST_F(AdvancementPopups, ThePopupCountsTenDownAndClosesAtTheEleventhSecondOrAtOnceOnReceive) {
    showSuccess(stepUp(2, 100));
    EXPECT_EQ(textOf("AdvancedSuccess/receiveText"), config::lang.format(kClosesIn, 10));
    advance(1);
    EXPECT_EQ(textOf("AdvancedSuccess/receiveText"), config::lang.format(kClosesIn, 9));
    // 10.5 seconds have now been advanced: the text has reached 0, but the popup stays until the
    // eleventh second is over. The next 0.6 brings the total to 11.1 and closes it.
    advance(9.5);
    EXPECT_EQ(textOf("AdvancedSuccess/receiveText"), config::lang.format(kClosesIn, 0));
    EXPECT_TRUE(isOpen("AdvancedSuccess"));
    advance(0.6);
    settle();
    EXPECT_FALSE(isOpen("AdvancedSuccess"));

    // The second popup opens while the first is still up, so one tap on receive must leave the
    // other standing.
    showSuccess(stepUp(3, 100));
    showSuccess(stepUp(4, 100));
    tap("receiveButton");
    settle();
    EXPECT_TRUE(isOpen("AdvancedSuccess")) << "each step-up has a popup of its own";
    tap("receiveButton");
    settle();
    EXPECT_FALSE(isOpen("AdvancedSuccess"));
    // Runs past the whole eleven seconds, so a countdown that outlived its closed popup would
    // still fire within the test.
    advance(12);
}

TEST_F(AdvancementPopups, TheExitWarningCountsDownAndAnEmptyBarOrMaximumCarriesNoGlint) {
    showExit(125, 250, now() + 65);
    // The bar works in percent: 125 of 250 is 50.
    EXPECT_FLOAT_EQ(exitBar(), 50);
    EXPECT_EQ(textOf("ExteriorExitPanel/barNumber"), "125/250");
    EXPECT_EQ(textOf("ExteriorExitPanel/timer"),
              config::lang.format(kExitCountdown, util::Tools::formatTime(65, util::Tools::TimeForm::Compact)));
    EXPECT_EQ(find("ExteriorExitPanel/bar").getChildrenCount(), 1u) << "the glint at the head of the fill";
    shot("exit");
    // One second beyond the 65 of the expiry. The timer's text changes, and the panel waits for a
    // button.
    advance(66);
    EXPECT_EQ(textOf("ExteriorExitPanel/timer"), config::lang[kBlessingLasts]) << "it stays with its buttons";
    tap("backButton");
    settle();
    EXPECT_FALSE(isOpen("ExteriorExitPanel"));

    // A step without a blessing maximum: an empty bar, not a division by nothing.
    showExit(40, 0, now() + 65);
    // With a maximum of 0 the fill is set to 0 although 40 points are held; the label still prints
    // both numbers as they are.
    EXPECT_EQ(exitBar(), 0);
    EXPECT_EQ(textOf("ExteriorExitPanel/barNumber"), "40/0");
    EXPECT_EQ(find("ExteriorExitPanel/bar").getChildrenCount(), 0u);
    tap("closeButton");
    settle();
    EXPECT_FALSE(isOpen("ExteriorExitPanel"));
}

}  // namespace
}  // namespace game
