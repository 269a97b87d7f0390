/*
 * Opens the feeding panel in a running game and checks the texts, bar and button it shows for two
 * kinds of item and for an empty bag. The fixture reads both item ids from one table row, and each
 * test fills the bag with hold, opens the panel with open and reads its labels back by name. The
 * tests play the server's part too: hold delivers a new bag and a DAN_USED event delivers the new
 * count.
 */
#include <gmock/gmock.h>

#include "data/cfg/GGrownData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_160.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/common/CommonCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorTexts.h"
#include "game/exterior/UseDanPanel.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/tools/NameText.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;

constexpr int kFeedingPanelMount = 1;
// The panel gets this cap as max, and the bar is measured against it: 7 used of 10 gives 70
// percent.
constexpr int kCap = 10;
constexpr uint32_t kStack = 7;

class FeedingPanel : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        growth = config::GGrownData.DATA1.at(kFeedingPanelMount).cz_id;
        qualification = config::GGrownData.DATA1.at(kFeedingPanelMount).zz_id;
    }
    // A count of zero or less sends a bag without entries, not an entry that counts 0, so the
    // panel has to cope with an item that is absent.
    void hold(int itemId, int64_t count) {
        receive(bagOf(count > 0 ? std::vector{itemEntry(kStack, itemId, count)} : std::vector<proto::ItemEntry>{}));
    }
    void open(int itemId, int used) {
        CommonCtrl::instance->addView<UseDanPanel>().open(
            {.itemId = itemId, .type = kFeedingPanelMount, .used = used, .max = kCap});
        settle();
    }
    // Joins name, value and gain with single spaces, so one comparison covers three labels. The
    // numbering starts at 1.
    std::string row(int k) {
        return fmt::format("{} {} {}", textOf(fmt::format("valueName_{}", k)), textOf(fmt::format("value_{}", k)),
                           textOf(fmt::format("valueAdd_{}", k)));
    }
    bool useEnabled() { return find<engine::Button>("useButton").isEnabled(); }
    static std::string each() { return config::lang[ExteriorTexts::kPerItem]; }

    int growth = 0;
    int qualification = 0;
};

TEST_F(FeedingPanel, AGrowthItemShowsItsShareThenItsAttributesAndUsesOneAPress) {
    hold(growth, 2);
    open(growth, 7);
    EXPECT_EQ(textOf("barNumber"), "7/10");
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("bar").getPercent(), 70);
    // Values are the used count times the gain per item: 7 x 0.5% = 3.5%, 7 x 10 = 70 and 7 x 120
    // = 840.
    EXPECT_EQ(row(1), fmt::format("{} 3.5% （{}+0.5%）", config::lang[ExteriorTexts::kGrowthShare], each()));
    EXPECT_EQ(row(2), fmt::format("{} 70 （{}+10）", util::Tools::getSpaceName("攻击"), each()));
    EXPECT_EQ(row(3), fmt::format("{} 840 （{}+120）", util::Tools::getSpaceName("气血"), each()));
    EXPECT_FALSE(isShown("valueName_4"));
    EXPECT_TRUE(textOf("Text_4_0").find(config::GGrownData.DATA1.at(kFeedingPanelMount).name) != std::string::npos);
    shot("growth");

    tap("useButton");
    const auto use = sent<proto::P16011>();
    // The request carries the id of the bag entry as well as the item id, and asks for one
    // although two are held.
    EXPECT_EQ(use.id, kStack);
    EXPECT_EQ(use.quantity, 1);
    EXPECT_EQ(use.base_id, growth);
    EXPECT_EQ(textOf("barNumber"), "7/10") << "nothing changes before the new count";

    hold(growth, 1);
    // The event carries the new total, not an increase: 10 replaces 7, and 10 x 0.5% = 5%. One
    // item is still held, so only the cap can disable the button.
    sys::fire(ExteriorEvent::DAN_USED, 10);
    EXPECT_EQ(textOf("barNumber"), "10/10");
    EXPECT_EQ(textOf("value_1"), "5%");
    EXPECT_FALSE(useEnabled()) << "the cap is reached";
}

TEST_F(FeedingPanel, AQualificationItemHasNoShareRow) {
    hold(qualification, 1);
    open(qualification, 2);
    // Two used at 20 each make 40. With no share row the attributes move up and start at row 1.
    EXPECT_EQ(row(1), fmt::format("{} 40 （{}+20）", util::Tools::getSpaceName("攻击"), each()));
    EXPECT_TRUE(isShown("valueName_3"));
    EXPECT_FALSE(isShown("valueName_4"));
    EXPECT_TRUE(useEnabled());
}

TEST_F(FeedingPanel, AnEmptyBagShowsNoneAndSendsNothing) {
    hold(growth, 0);
    open(growth, 0);
    EXPECT_FALSE(useEnabled());
    EXPECT_EQ(textOf("item/number"), "0") << "the count shows even at 0";

    // The last item used: the new count arrives with an empty bag.
    hold(growth, 1);
    open(growth, 0);
    hold(growth, 0);
    // One used of ten is far from the cap, so the button is disabled by the empty bag.
    sys::fire(ExteriorEvent::DAN_USED, 1);
    EXPECT_FALSE(useEnabled());
    EXPECT_FALSE(hasSent<proto::P16011>());
}

}  // namespace
}  // namespace game
