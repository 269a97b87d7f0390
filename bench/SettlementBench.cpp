// The result screens of the dungeons. Opening one, once its sheets are loaded, must take at most 5 ms with its rewards,
// grade and count drawn.
#include <benchmark/benchmark.h>

#include "game/base/BaseView.h"
#include "game/fuben/FuBenRecords.h"
#include "game/settlement/SettlementCtrl.h"
#include "support/TestClient.h"
#include "sys/Scope.h"

namespace {

using game::SettlementCtrl;
using game::SettlementRecord;
using support::TestClient;

constexpr int kTower = 4;

SettlementRecord recordOf(int viewType) {
    return {.viewType = viewType,
            .list = {{.base_id = 4110101, .bind = 1, .num = 1}, {.base_id = 4110101, .num = 5}},
            .others = game::FubenResult{.id = viewType == game::SettlementType::pata ? kTower : 1,
                                        .res = 1,
                                        .grade = 4,
                                        .kill = 120,
                                        .exp = 90000}};
}

std::string_view layoutOf(int viewType) {
    switch (viewType) {
        case game::SettlementType::fail: return "SettlementFailView";
        case game::SettlementType::jingyan: return "SettlementJingyanView";
        case game::SettlementType::pata: return "SettlementPataView";
        case game::SettlementType::multiFuben: return "SettlementMultiFuben";
        case game::SettlementType::meirenFuben: return "SettlementMeirenFubenView";
        case game::SettlementType::marry: return "SettlementMarryView";
        default: return "SettlementJinjieView";
    }
}

void Settlement_OpenScreen(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    // The screens give their sheets back as they close; held here, each opening finds them loaded.
    sys::Scope sheets;
    for (const char* sheet : {"res/newui/common.csprite", "res/newui/settlement.csprite", "res/newui/item.csprite"}) {
        sheets.loadAsset(sheet);
    }
    client.settle();
    const int viewType = static_cast<int>(state.range(0));
    const std::string_view layout = layoutOf(viewType);
    for (auto _ : state) {
        SettlementCtrl::instance->openView({}, recordOf(viewType));
        client.tick();
        if (!TestClient::isOpen(layout)) return state.SkipWithError("the screen did not open in one frame");
        SettlementCtrl::instance->closeView();
        client.tick();
    }
}
BENCHMARK(Settlement_OpenScreen)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(8)
    ->Arg(12)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond);

}  // namespace
