// The totem page. With every totem lit and the stones held, the collection window must open on it within 5 ms once
// its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_202.h"
#include "game/common/CommonCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

constexpr int kSpiritStone = 4020110;

/// Opening the window on the tab until the page shows with its five rows, the chosen totem's model and its first red
/// dots, and closing it again; the frames that the held sheets take to reach the page are counted in, so this is an
/// upper bound of the opening alone.
void Totems_OpenWithEveryTotemLit(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["FaBao"]) = {config::UnlockType::Level, 1};
    client.enterWorld();
    client.receive(proto::U20201{{{6001, 3}, {6002, 10}, {6003, 1}, {6004, 5}, {6005, 2}}});
    client.receive(support::bagOf({support::itemEntry(1, kSpiritStone, 20)}));
    game::CommonCtrl::instance->openContainer("FaBao");
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();

    bench::runTabOpenings(state, client, "FaBao", "TotemUI");
}
BENCHMARK(Totems_OpenWithEveryTotemLit)->Unit(benchmark::kMillisecond);

}  // namespace
