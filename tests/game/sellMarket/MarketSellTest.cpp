/*
 * Covers the sell tab, from choosing an item in the bag grid to the request that lists it. The
 * fixture fills the bag before it opens the tab, and the first item that can be sold is then
 * chosen with its tip already open. That tip takes the next touch, so a test closes it before it
 * uses the fields. Count and price are typed or stepped, the sell button asks for confirmation,
 * and the listing goes out after that.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_113.h"
#include "engine/ui/ScrollView.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using namespace support;

class MarketSell : public InGame {
protected:
    // The sword is bound and does not appear in the grid, so the material is in cell 0 and the
    // rune in cell 1. The bag must arrive before the tab opens for the first choice to be the
    // material.
    void SetUp() override {
        boot();
        enterWorld();
        proto::ItemEntry bound = itemEntry(1, kSwordItem);
        bound.bind = 1;
        receive(bagOf({bound, itemEntry(2, kMaterialItem, 5), itemEntry(3, kRuneItem)}));
        SellMarketCtrl::instance->openView(SellMarketCtrl::kSellTab);
        settle();
        peer().clearSent();
    }

    /// The grid's cells in reading order.
    std::vector<engine::Node*> cells() {
        std::vector<engine::Node*> shown;
        // The container may hold hidden cells as well, and these must not shift the positions that
        // the tests count on.
        for (const auto& cell : find<engine::ScrollView>("ScrollView_2").getContainer().getChildren()) {
            if (cell->isVisible()) shown.push_back(cell.get());
        }
        // Heights grow upwards, so the larger y is the upper row. Cells of one row are ordered
        // from left to right.
        std::ranges::sort(shown, [](const engine::Node* a, const engine::Node* b) {
            const engine::Vec2 pa = a->getPosition(), pb = b->getPosition();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return shown;
    }
    /// The touch that closes a tip goes no further.
    void closeTip(std::string_view tip) {
        tap(fmt::format("{}/block", tip));
        settle();
    }
};

TEST_F(MarketSell, ChoosingAnItemOpensItsTipBesideItsCell) {
    ASSERT_TRUE(isOpen("MaterialTipUI")) << "the first item is chosen with its tip";
    EXPECT_THAT(textOf("MaterialTipUI"), testing::HasSubstr("精炼石"));
    closeTip("MaterialTipUI");
    EXPECT_FALSE(isOpen("MaterialTipUI"));

    support::tapOn(*cells()[1]);
    settle();
    EXPECT_TRUE(isOpen("RuneTipUI"));
    EXPECT_EQ(textOf("Text_1"), "破军符文");
    EXPECT_EQ(textOf("Text_2"), "1");
    closeTip("RuneTipUI");

    // Touching an empty cell opens no tip and leaves the earlier choice in place.
    support::tapOn(*cells()[2]);  // an empty cell
    settle();
    EXPECT_FALSE(isOpen("RuneTipUI"));
    EXPECT_EQ(textOf("Text_1"), "破军符文");
}

TEST_F(MarketSell, TheFirstUnboundItemIsChosenAtTwoYuanbaoForOne) {
    closeTip("MaterialTipUI");
    // The grid keeps its 30 cells although two items fill it.
    EXPECT_EQ(find<engine::ScrollView>("ScrollView_2").getContainer().getChildrenCount(), 30u);
    EXPECT_EQ(textOf("Text_2"), "5");
    EXPECT_EQ(textOf("sellPrice"), "2");
    EXPECT_EQ(textOf("countField/inputText"), "1");
    EXPECT_EQ(textOf("totalPrice"), "2");
    shot("sell");

    // A price below the lowest one is raised to 2 and not refused.
    type("sellPrice", "1");
    EXPECT_EQ(textOf("sellPrice"), "2") << "the lowest price";
    // Nine steps up from 1 would give 10, but the count stops at the five pieces held.
    for (int i = 0; i < 9; ++i) tap("detailBg/addButton");
    EXPECT_EQ(textOf("countField/inputText"), "5") << "no more than the cell holds";
    type("sellPrice", "30");
    EXPECT_EQ(textOf("totalPrice"), "150");

    advance(15);  // past the notices of the emptied fields
    tap("btnSell");
    settle();
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"),
              config::lang.format(SellMarketTexts::kConfirmSell, 150, "精炼石", 5));
    tap("confirmButton");
    const proto::P11304 listed = sent<proto::P11304>();
    // The request names the bag entry, number 2, and not the kind of item. The price is for one
    // piece, 30, and not the total of 150.
    EXPECT_EQ(listed.id, 2u);
    EXPECT_EQ(listed.quantity, 5);
    EXPECT_EQ(listed.price, 30u);

    // Until the grid is refilled nothing is chosen; a success refills it.
    tap("btnSell");
    EXPECT_EQ(countSent<proto::P11304>(), 1);
    // The bag itself has not changed in this test, so the refill chooses the same material again
    // with its five pieces.
    receive(proto::U11311{1});
    EXPECT_EQ(textOf("Text_2"), "5");
}

TEST_F(MarketSell, TypedCountsAndPricesAreDigitsOnlyAndHeldToWhatCanBeSold) {
    closeTip("MaterialTipUI");
    const std::pair<std::string_view, std::string_view> badCounts[] = {
        {"-5", "sign"}, {"2.5", "point"}, {"abc", "letters"}, {"9999", "more than held"}, {"0", "none"}};
    // The wait after typing lets a notice pass before the button is tapped. What counts is that no
    // question opens, whatever the field shows by then.
    for (const auto& [count, why] : badCounts) {
        type("countField/inputText", count);
        advance(5);
        tap("btnSell");
        settle();
        EXPECT_FALSE(isOpen("DiscardPanelUI")) << why;
    }
    // A valid count first, so that the price alone can be what holds the question back.
    type("countField/inputText", "2");
    for (const std::string_view price : {"-3", "2.5", "x"}) {
        type("sellPrice", price);
        advance(5);
        tap("btnSell");
        settle();
        EXPECT_FALSE(isOpen("DiscardPanelUI")) << price;
    }
    EXPECT_FALSE(hasSent<proto::P11304>());
}

}  // namespace
}  // namespace game
