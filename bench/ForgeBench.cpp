// The forge. A cost line must redraw on a change of the bag within 0.1 ms, with a full bag.
#include <benchmark/benchmark.h>

#include "data/cfg/BagConst.h"
#include "data/cfg/FunOpenData.h"
#include "game/bag/BagEvent.h"
#include "game/common/CommonCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"
#include "sys/Event.h"

namespace {

constexpr int kForgeSlots = 200;

/// The colour page of the forge open on a piece whose next step costs refine stones, over a full bag that holds one
/// copy of them.
void openColourPage(support::TestClient& client) {
    client.boot();
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["EquipUpgrade"]) = {config::UnlockType::Level,
                                                                                             1};
    client.enterWorld();
    std::vector<proto::ItemEntry> items;
    items.push_back(support::itemEntry(1, support::kMaterialItem, 1));
    for (int id = 2; id <= kForgeSlots; ++id) items.push_back(support::itemEntry(id, support::kSwordItem));
    client.receive(support::bagOf(std::move(items), kForgeSlots));
    proto::ItemEntry sword = support::itemEntry(1000, support::kSwordItem);
    sword.pos = 1;
    client.receive(proto::U16001{config::STORAGETYPE_EQUIP, 10, {sword}});
    game::CommonCtrl::instance->openContainer("EquipUpgrade");
    client.settle();
}

/// One change of a copy, as the bag announces it; the page's cost line counts the stones anew.
void Forge_CostLineOnBagChange(benchmark::State& state) {
    support::TestClient client;
    openColourPage(client);
    if (client.textOf("textConsumeNum").empty()) return state.SkipWithError("the colour page shows no cost");
    const game::ItemInfo changed(support::kMaterialItem, 1);
    for (auto _ : state) sys::fire(game::BagEvent::UPDATE_ITEM, changed);
}
BENCHMARK(Forge_CostLineOnBagChange)->Unit(benchmark::kMicrosecond);

/// The whole way of a change from the server: the message, the bag's own bookkeeping, and every line that hears of it.
/// The count changes each time, so that the line's text does too.
void Forge_CostLineOnBagMessage(benchmark::State& state) {
    support::TestClient client;
    openColourPage(client);
    int64_t count = 1;
    for (auto _ : state) {
        count = 3 - count;
        client.receive(proto::U16002{config::STORAGETYPE_BAG, {support::itemEntry(1, support::kMaterialItem, count)}});
    }
    if (client.textOf("textConsumeNum").rfind(std::to_string(count), 0) != 0) {
        state.SkipWithError("the cost line did not follow the bag");
    }
}
BENCHMARK(Forge_CostLineOnBagMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
