// The red dots of the appearance collection. The function's red-dot hook polls every tab of the collection window in
// one frame: eleven group checks, each over the group's shown rows and the whole bag, and the totems. With a full bag
// that holds every row's cost and star stones, and half of the catalogue activated, one such frame must cost at most
// 1 ms and allocate nothing.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "data/cfg/FabaoData.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_164.h"
#include "data/proto/proto_202.h"
#include "game/common/CommonCtrl.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

using game::HuanXingCtrl;
using support::TestClient;

constexpr std::string_view kTabs[] = {"FaBao",  "HuanHua", "Fashion", "Title", "Headbg", "Bubble",    "Mount",
                                      "Weapon", "Wing",    "PetWing", "Child", "Toy",    "Dragonsoul"};

/// The task that opens the collection window.
constexpr uint32_t kUnlockingTask = 10044;

void fill(TestClient& client) {
    client.boot();
    client.enterWorld({{"role_lev", 300}});
    client.receive(proto::U15004{.task = {{.id = kUnlockingTask}}});
    proto::U16401 collection;
    std::vector<proto::ItemEntry> bag;
    int cell = 1;
    bool owned = false;
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (row.show != 1) continue;
        if ((owned = !owned)) collection.list.push_back({.id = proto::fit(id), .extra = {{1, 0}, {17, 3}}});
        if (!row.loss.empty()) bag.push_back(support::itemEntry(cell++, row.loss.front().base_id, 1));
    }
    for (int stone = 4089000; stone <= 4089010; ++stone) bag.push_back(support::itemEntry(cell++, stone, 5));
    while (cell <= 200) bag.push_back(support::itemEntry(cell++, support::kMaterialItem, 1));
    client.receive(support::bagOf(std::move(bag)));
    client.receive(collection);
    proto::U20201 totems;
    for (const config::TotemRow& totem : config::FabaoData.DATA2) totems.list.push_back({proto::fit(totem.skin_id), 0});
    client.receive(totems);
    client.settle();
}

void Collection_TabDots(benchmark::State& state) {
    TestClient client;
    fill(client);
    HuanXingCtrl& ctrl = *HuanXingCtrl::instance;
    if (!ctrl.isActFashion(1)) return state.SkipWithError("the collection did not arrive");
    bench::runCountingAllocations(state, [&] {
        for (const std::string_view tab : kTabs) benchmark::DoNotOptimize(ctrl.updatePop(tab));
    });
}
BENCHMARK(Collection_TabDots)->Unit(benchmark::kMicrosecond);

/// The frame as the function's hook runs it, through the container.
void Collection_FunctionDotFrame(benchmark::State& state) {
    TestClient client;
    fill(client);
    if (!HuanXingCtrl::instance->isActFashion(1)) return state.SkipWithError("the collection did not arrive");
    for (const std::string_view tab : kTabs) {
        if (!game::CommonCtrl::isOpen(tab)) return state.SkipWithError("the collection's tabs are not open");
    }
    bench::runCountingAllocations(state, [] { game::CommonCtrl::instance->updatePop("fun_open_huanxing"); });
}
BENCHMARK(Collection_FunctionDotFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
