// The bag. Showing a full one must take at most 5 ms and a step of its scroll at most 0.5 ms, and counting an item must
// not grow with the bag.
#include <benchmark/benchmark.h>

#include "engine/ui/ScrollView.h"
#include "game/bag/BagCtrl.h"
#include "game/bagWindow/BagView.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

using game::BagCtrl;
using support::TestClient;

constexpr int kBagSlots = 200;

/// With items of every kind that raises no prompt.
void fillBag(TestClient& client, int64_t slots) {
    client.boot();
    client.enterWorld();
    std::vector<int> kinds;
    for (const auto& [baseId, row] : config::ItemData.DATA1) {
        if (!row.use && row.group != config::ITEMTYPE_GIFT) kinds.push_back(baseId);
    }
    std::vector<proto::ItemEntry> items;
    for (int id = 1; id <= slots; ++id) items.push_back(support::itemEntry(id, kinds[items.size() % kinds.size()], id));
    client.receive(support::bagOf(std::move(items), proto::fit(slots)));
}

void Bag_ShowFull(benchmark::State& state) {
    TestClient client;
    fillBag(client, kBagSlots);
    for (auto _ : state) {
        BagCtrl::instance->showView();
        client.tick();
        BagCtrl::instance->closeView();
    }
}
BENCHMARK(Bag_ShowFull)->Unit(benchmark::kMillisecond);

/// The window as the first load of a login builds it, its 72 cells and their first drawing, and then shows it.
void Bag_BuildFull(benchmark::State& state) {
    TestClient client;
    fillBag(client, kBagSlots);
    BagCtrl::instance->showView();  // The window that the load built holds the sheets.
    for (auto _ : state) {
        auto view = game::create<game::BagView>();
        view->open();
        client.tick();
        if (!view->isOpen()) return state.SkipWithError("the window did not open in one frame");
        view->showView({});
        client.tick();
        view->close();
    }
}
BENCHMARK(Bag_BuildFull)->Unit(benchmark::kMillisecond);

/// Each step moves a row of cells, and is followed by a frame.
void Bag_ScrollStep(benchmark::State& state) {
    TestClient client;
    fillBag(client, kBagSlots);
    BagCtrl::instance->showView();
    auto& grid = client.find<engine::ScrollView>("BagUI/ScrollView");
    int percent = 0;
    int step = 5;
    for (auto _ : state) {
        percent += step;
        if (percent % 100 == 0) step = -step;
        grid.jumpToPercentVertical(static_cast<float>(percent));
        client.tick();
    }
}
BENCHMARK(Bag_ScrollStep)->Unit(benchmark::kMillisecond);

void Bag_GetItemNum(benchmark::State& state) {
    TestClient client;
    fillBag(client, state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BagCtrl::instance->getItemNum(support::kSwordItem));
}
BENCHMARK(Bag_GetItemNum)->Arg(kBagSlots)->Arg(20'000);

}  // namespace
