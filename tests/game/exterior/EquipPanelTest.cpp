/*
 * Checks the rules that decide which exterior pieces a line may wear and what power they give,
 * then drives the equipment panel through bag messages, worn lists and taps. The bag arrives as a
 * server message, while the worn pieces come from the test itself: at opening as an argument,
 * later through the SHOW_EQUIP event. The panel weighs one against the other to choose its tab,
 * its rows and its red dots, so the tests update the bag before they send a new worn list. Results
 * are read back from the widgets by path and from the messages sent.
 */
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

constexpr int kEquipPanelMount = 1;
// Entries of this type are the ones powerOf counts; the first test adds an entry of type 1 to show
// that it is left out.
constexpr int kAttrEntry = 2;
constexpr int kDmg = 4;
constexpr int kDefence = 5;

// The base id has to be one for which from() yields a record, as the result is dereferenced at
// once; the tables must therefore be loaded before the call. Attributes and the worn mark are then
// replaced by the arguments.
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
        {{{"grown_step", kEquipPanelMount, 3}}, true},
        {{{"grown_step", kEquipPanelMount, 4}}, false},  // above the step
        {{{"grown_step", 2, 1}}, false},                 // another line
        {{{"grown_step", 0, 1}}, false},                 // no line at all
        {{{"open_day", 0, 1}}, false},
        {{{"grown_step", kEquipPanelMount, 1}, {"grown_step", 2, 1}}, false},
    };
    const int saddle = support::kSaddleItem;
    for (const Case& one : cases) {
        // Rewrites the same table row before each call, so a single base item serves all the
        // cases. The row keeps the last condition after the loop.
        config::edit(config::ItemData).DATA1[saddle].condition = one.condition;
        EXPECT_EQ(ExteriorEquipRules::isWearable(piece(saddle, {}), kEquipPanelMount, 3), one.wearable)
            << one.condition.size() << " conditions";
    }
    // The type 1 entry between the two others would add 999 if types were ignored; the expected
    // sum holds 100 attack and 50 defence alone, each converted by itself.
    const ItemRecord two = piece(saddle, {attr(kDmg, 100), {.type = 1, .target = 0, .value = 999}, attr(kDefence, 50)});
    EXPECT_EQ(ExteriorEquipRules::powerOf(&two),
              util::Tools::getPower(kDmg, 100) + util::Tools::getPower(kDefence, 50));
    // No piece counts as power 0, which lets a position with nothing in it be compared like any
    // other.
    EXPECT_EQ(ExteriorEquipRules::powerOf(nullptr), 0);
}

constexpr int kSaddle = 8210101;       // position 1
constexpr int kReins = 8210102;        // position 2
constexpr int kSwordTassel = 8220101;  // position 1 of the weapon line
constexpr int kStep = 5;
// Differs from the bag ids used below, so the worn piece cannot be taken for one in the bag.
constexpr uint32_t kWornId = 900;

// With attack as the only attribute, the order of strength among pieces follows directly from dmg.
proto::ItemEntry pieceEntry(int id, int baseId, int dmg) {
    return itemEntry(id, baseId, 1, {attr(kDmg, dmg)});
}

class EquipPanel : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        ExteriorCtrl::instance->openView(kEquipPanelMount);
    }
    /// The line's worn pieces by position, from 1; as the model marks them.
    static WornPieces worn(const std::vector<proto::ItemEntry>& pieces) {
        // Positions come from the order in the vector, not from the base ids: {saddle, reins}
        // gives 1 and 2. A caller must therefore list the pieces from position 1 on without a gap.
        WornPieces map;
        for (size_t pos = 0; pos < pieces.size(); ++pos) {
            ItemRecord record = *ItemRecord::from(ItemInfo(pieces[pos]));
            record.equip = true;
            map.emplace(static_cast<int>(pos + 1), std::move(record));
        }
        return map;
    }
    // Fires the event directly instead of sending a worn list from the server, then lets the panel
    // settle before a test reads it.
    void wear(const std::vector<proto::ItemEntry>& pieces) {
        sys::fire(ExteriorEvent::SHOW_EQUIP, worn(pieces));
        settle();
    }
    void openPanel(const std::vector<proto::ItemEntry>& pieces) {
        ExteriorCtrl::instance->addView<ExteriorEquipView>().open({.equip = worn(pieces), .step = kStep});
        settle();
    }
    /// The names of the listed pieces, top down, with "*" after the worn one.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        auto& list = find<engine::ListView>("ListView");
        for (int i = 0; i < list.getItemCount(); ++i) {
            const std::string row = fmt::format("ListView/{}", i);
            names.push_back(textOf(row + "/titleText") + (isShown(row + "/unloadButton") ? "*" : ""));
        }
        return names;
    }
    bool dotted(int tab) { return util::Tools::hasRedPoint(find<engine::Node>(fmt::format("tabButton_{}", tab))); }
    static std::string nameOf(int baseId) { return config::ItemData.DATA1.at(baseId).name; }
};

// The worn saddle has 100 attack. Of the bag's saddles 200 and 100 stay and 50 is filtered out,
// which makes three rows with the worn one last.
TEST_F(EquipPanel, OpensOnTheFirstTabWorthWearingAndListsTheStrongestFirst) {
    receive(bagOf({pieceEntry(1, kSaddle, 50), pieceEntry(2, kSaddle, 200), pieceEntry(3, kSaddle, 100),
                   pieceEntry(4, kReins, 30), pieceEntry(5, kSwordTassel, 999)}));
    openPanel({pieceEntry(kWornId, kSaddle, 100)});

    EXPECT_TRUE(isShown("tabButton_s_1"));
    const std::string saddle = nameOf(kSaddle);
    EXPECT_THAT(listed(), ElementsAre(saddle, saddle, saddle + "*"))
        << "the filter keeps the equally strong piece and drops the weaker; the other line's piece never shows";
    // The strongest saddle stands in row 0 and gains 200 - 100 = 100 attack over the worn one.
    EXPECT_EQ(textOf("ListView/0/powerValueAddText"), std::to_string(util::Tools::getPower(kDmg, 100)));
    EXPECT_FALSE(isShown("ListView/1/powerArrow")) << "as strong as the worn piece";
    EXPECT_FALSE(isShown("ListView/2/arrow_1")) << "the worn piece against itself";
    EXPECT_TRUE(dotted(2)) << "an empty position with a piece for it";
    EXPECT_FALSE(dotted(3));
    shot("list");

    // Switching the filter brings back the saddle of 50 attack, the fourth row.
    tap("CheckBox");
    EXPECT_EQ(listed().size(), 4U);
}

TEST_F(EquipPanel, WearingSendsTheUseAndTheWornListMovesThePanel) {
    receive(bagOf({pieceEntry(1, kSaddle, 80), pieceEntry(4, kReins, 30)}));
    openPanel({});
    EXPECT_TRUE(dotted(1));
    EXPECT_TRUE(dotted(2));
    EXPECT_EQ(textOf("ListView/0/valueAddText_1"), "80") << "against nothing, the whole value is the gain";

    tap("ListView/0/equipButton");
    const auto use = sent<proto::P16011>();
    EXPECT_EQ(use.id, 1U);
    EXPECT_EQ(use.quantity, 1);
    EXPECT_EQ(use.base_id, kSaddle);

    // The saddle has to leave the bag before the worn list names it; otherwise position 1 would be
    // judged with the same piece on both sides.
    receive(bagOf({pieceEntry(4, kReins, 30)}));
    wear({pieceEntry(1, kSaddle, 80)});
    EXPECT_TRUE(isShown("tabButton_s_2")) << "on to the first tab that still has a piece worth wearing";

    receive(bagOf({}));
    wear({pieceEntry(1, kSaddle, 80), pieceEntry(4, kReins, 30)});
    EXPECT_FALSE(isOpen("ExteriorEquipUI")) << "nothing is left worth wearing";
}

TEST_F(EquipPanel, TakingOffKeepsTheTabUnlessNothingIsLeft) {
    receive(bagOf({pieceEntry(1, kSaddle, 80), pieceEntry(4, kReins, 30)}));
    openPanel({pieceEntry(kWornId, kSaddle, 60)});
    ASSERT_TRUE(isShown("tabButton_s_1"));

    // Row 0 is the bag's saddle of 80 and row 1 the worn one of 60, so the take-off button is
    // sought in row 1.
    tap("ListView/1/unloadButton");
    const auto off = sent<proto::P11011>();
    EXPECT_EQ(off.type, kEquipPanelMount);
    EXPECT_EQ(off.pos, 1);

    // Both positions are now empty with a piece waiting, and the panel still stays on tab 1. The
    // bag was not sent again, so the removed saddle of 60 is not listed.
    wear({});
    EXPECT_TRUE(isShown("tabButton_s_1")) << "a take-off stays on its tab";
    EXPECT_THAT(listed(), ElementsAre(nameOf(kSaddle)));
}

TEST_F(EquipPanel, BeforeTheWornListNothingIsChosenOrListed) {
    receive(bagOf({itemEntry(5, support::kSaddleItem)}));
    // A missing worn list is not an empty one: with an empty map, as in the wearing test, pieces
    // are listed and dotted, while nullopt holds both back until the list is known.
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
