#include <gmock/gmock.h>

#include "data/cfg/ItemData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_160.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEquipView.h"
#include "game/exterior/ExteriorEvent.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "support/ShippedTables.h"
#include "util/tools/Attributes.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;
using testing::ElementsAre;

constexpr int kMount = 1;
constexpr int kAttrEntry = 2;
constexpr int kDmg = 4;
constexpr int kDefence = 5;

ItemRecord piece(int baseId, std::vector<proto::ItemAttr> attrs, bool worn = false) {
    ItemRecord record = *ItemRecord::from(ItemInfo(baseId, 1));
    record.exattr = std::move(attrs);
    record.equip = worn;
    return record;
}

proto::ItemAttr attr(int number, int value) {
    return {.type = kAttrEntry, .target = static_cast<uint32_t>(number), .value = static_cast<uint32_t>(value)};
}

TEST(ExteriorEquipRules, OnlyGrownStepsOfTheOpenLineAtOrBelowItsStepAllowAPiece) {
    support::loadShippedTables();
    struct Case {
        config::Conditions condition;
        bool wearable;
    };
    const std::vector<Case> cases{
        {{}, true},
        {{{"grown_step", kMount, 3}}, true},
        {{{"grown_step", kMount, 4}}, false},  // above the step
        {{{"grown_step", 2, 1}}, false},       // another line
        {{{"grown_step", 0, 1}}, false},       // no line at all
        {{{"open_day", 0, 1}}, false},
        {{{"grown_step", kMount, 1}, {"grown_step", 2, 1}}, false},
    };
    const int saddle = support::kSaddleItem;
    for (const Case& one : cases) {
        config::edit(config::ItemData).DATA1[saddle].condition = one.condition;
        EXPECT_EQ(ExteriorEquipRules::isWearable(piece(saddle, {}), kMount, 3), one.wearable)
            << one.condition.size() << " conditions";
    }
    const ItemRecord two = piece(saddle, {attr(kDmg, 100), {.type = 1, .target = 0, .value = 999}, attr(kDefence, 50)});
    EXPECT_EQ(ExteriorEquipRules::powerOf(&two),
              util::Tools::getPower(kDmg, 100) + util::Tools::getPower(kDefence, 50));
    EXPECT_EQ(ExteriorEquipRules::powerOf(nullptr), 0);
}

class EquipPanel : public support::InGame {};

TEST_F(EquipPanel, BeforeTheWornListNothingIsChosenOrListed) {
    receive(bagOf({itemEntry(5, support::kSaddleItem)}));
    ExteriorCtrl::instance->addView<ExteriorEquipView>().open({.equip = std::nullopt, .step = 5});
    settle();
    EXPECT_EQ(find<engine::ListView>("ListView").getItemCount(), 0);
    tap("tabButton_2");
    EXPECT_EQ(find<engine::ListView>("ListView").getItemCount(), 0);
    EXPECT_TRUE(isShown("tabButton_s_2")) << "the touched tab is chosen all the same";
    EXPECT_FALSE(isShown("tabButton_s_1"));
    EXPECT_FALSE(util::Tools::hasRedPoint(find<engine::Node>("tabButton_1")));
}

}  // namespace
}  // namespace game
