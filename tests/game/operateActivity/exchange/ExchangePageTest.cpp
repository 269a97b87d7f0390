/*
 * Checks the exchange page of a running event: what a row shows of its costs, when its button
 * opens, and what a tap sends. SetUp starts the event with two rows, then gives the exchanges
 * left, the bag and the currency, so that the first row is short of one cost and the second is
 * covered. The tests then change one of these inputs and read the row again through the hall.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/exchange/ExchangeTexts.h"
#include "game/operateActivity/exchange/ExchangeView.h"
#include "support/Items.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr uint32_t kExchangePageEvent = 100200;
constexpr int kExchangePageGroup = 3;
constexpr uint32_t kRose = 4000301;
constexpr uint32_t kCopper = 20;  ///< A currency, counted in the role's record.

// Row ids are the event id followed by four digits for the row: 100200 and row 1 give 1002000001,
// which still fits 32 bits.
uint32_t exchangePageLib(uint32_t n) {
    return kExchangePageEvent * 10000 + n;
}

class ExchangePage : public PageScenario {
protected:
    void SetUp() override {
        PageScenario::SetUp();
        runEvent({.act_id = kExchangePageEvent, .group = kExchangePageGroup, .name = "七夕兑换", .res_id = "5"},
                 {.act_id = kExchangePageEvent,
                  .libs = {{.lib_id = exchangePageLib(1),
                            .type = "1",
                            .loss = {{.base_id = kRose, .quantity = 3}, {.base_id = kCopper, .quantity = 100}},
                            .gain = {{.base_id = 4000306, .quantity = 1}}},
                           {.lib_id = exchangePageLib(2),
                            .type = "2",
                            .loss = {{.base_id = kRose, .quantity = 1}},
                            .gain = {{.base_id = 4000001, .quantity = 2}}}}});
        // The values are the exchanges left: five for the first row, counted in all, and one for
        // the second, counted by the day.
        data({.id = kExchangePageEvent,
              .now = 1,
              .list = {{.type = exchangePageLib(1), .value = 5}, {.type = exchangePageLib(2), .value = 1}}});
        receive(support::bagOf({support::itemEntry(1, kRose, 5)}));
        // Leaves row 1 short by 20 of its 100, while the five roses already cover the three it
        // asks for.
        setAttr("assets_copper", 80);
    }

    // Tests count rows from 1 but the list's children from 0, so row 1 is "listView/0".
    std::string row(int n, std::string_view widget) { return fmt::format("listView/{}/{}", n - 1, widget); }
    // Also checks, at each call, that the red dot and the enabled button agree.
    bool canExchange(int n) {
        const engine::Button& button = find<engine::Button>(row(n, "getChargeBtn"));
        EXPECT_EQ(util::Tools::hasRedPoint(button), button.isEnabled());
        return button.isEnabled();
    }
    std::string countOn(int n, int cell) { return textOf(row(n, fmt::format("item_{}/number", cell))); }
};

TEST_F(ExchangePage, ARowShowsWhatIsHeldOfEachCostAndOpensItselfOnceEveryCostIsCovered) {
    openHall(kExchangePageGroup);
    EXPECT_EQ(countOn(1, 1), "5/3");
    EXPECT_EQ(countOn(1, 2), "80/100");
    EXPECT_FALSE(canExchange(1));
    EXPECT_EQ(textOf(row(1, "Text_6")), config::lang.format(ExchangeTexts::kLeftInAll, 5));
    EXPECT_EQ(textOf(row(2, "Text_6")), config::lang.format(ExchangeTexts::kLeftToday, 1));
    // A single cost shows one cell, and the plus signs go with the cells that are hidden.
    EXPECT_TRUE(isShown(row(2, "item_1")));
    for (const char* hidden : {"item_2", "Image_14", "Image_14_0", "Image_14_0_0"})
        EXPECT_FALSE(isShown(row(2, hidden)));

    // The currency's change comes onto the row with the model's tick of each second.
    setAttr("assets_copper", 100);
    // The wait is longer than one tick, so the change is seen even when a tick has just passed.
    runUntil([&] { return find<engine::Button>(row(1, "getChargeBtn")).isEnabled(); }, 1.5);
    EXPECT_EQ(countOn(1, 2), "100/100");
    EXPECT_TRUE(canExchange(1));
    tap(row(1, "getChargeBtn"));
    EXPECT_EQ(sent<proto::P30805>().lib, exchangePageLib(1));
}

TEST_F(ExchangePage, TheLastExchangeLeftClosesTheRowOnceItsResultHasCome) {
    openHall(kExchangePageGroup);
    EXPECT_TRUE(canExchange(2));
    // Plays the server's result without a tap. The roses held still cover the cost, so the row
    // closes for its count alone, which goes from 1 to 0.
    claimed(kExchangePageEvent, exchangePageLib(2));
    EXPECT_EQ(textOf(row(2, "Text_6")), config::lang.format(ExchangeTexts::kLeftToday, 0));
    EXPECT_FALSE(canExchange(2));
}

}  // namespace
}  // namespace game
