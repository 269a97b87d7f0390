// The welfare hall's level, online and sign-in pages and the seven-day window. Each page, made afresh and shown with
// full lines once the hall holds its sheets, must show within 5 ms up to its first draw list (`open_ms`, the median of
// its builds); the window, through the shared opening loop, frames included.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_301.h"
#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfarePage.h"
#include "game/welfare/WelfareSevenDayView.h"
#include "support/TestClient.h"

namespace {

constexpr int kRounds = 15;

proto::U30102 line(uint8_t type, uint32_t condition, int claimed) {
    proto::U30102 record{.type = type, .condition = condition};
    for (int id = 1; id <= claimed; ++id) record.his.push_back({static_cast<uint16_t>(id)});
    return record;
}

/// A role half way through every line.
void fillLines(support::TestClient& client) {
    client.receive(line(game::WelfareLine::kLevel, 0, 3));
    client.receive(line(game::WelfareLine::kOnline, 2400, 1));
    client.receive(line(game::WelfareLine::kDaySign, 3, 12));
    client.receive(line(game::WelfareLine::kAddSign, 12, 2));
    client.receive(line(game::WelfareLine::kSevenDays, 5, 3));
}

void WelfarePages_Open(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    if (!game::WelfarePages::has(tab)) return state.SkipWithError("no page has registered for the tab");
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 200}});
    fillLines(client);
    auto& ctrl = *game::WelfareCtrl::instance;
    ctrl.openView(tab);  // the hall holds the pages' sheets from now on
    client.settle();
    auto& stage = client.scene().add<engine::Node>();

    std::vector<double> times;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            engine::Owned<game::WelfarePage> page = game::WelfarePages::make(tab);
            page->open();
            page->setParent(&stage);
            page->show(ctrl.getModel().getData());
            engine::DrawList list;
            list.reset(1);
            stage.visit(list, {});
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            page->close();
            page.reset();
            engine::destroyRetired();
        }
    }
    std::ranges::sort(times);
    state.counters["open_ms"] = times[times.size() / 2];
}
BENCHMARK(WelfarePages_Open)
    ->ArgName("tab")
    ->Arg(game::WelfareTab::kLevel)
    ->Arg(game::WelfareTab::kOnline)
    ->Arg(game::WelfareTab::kSign)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void WelfareSevenDays_Open(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 200}});
    fillLines(client);
    auto& ctrl = *game::WelfareCtrl::instance;
    // Once, so that the sheets are held from then on.
    ctrl.openSeventView();
    client.settle();
    ctrl.view<game::WelfareSevenDayView>().close();
    client.settle();
    bench::runOpenings(
        state, client, "WelfareSevenDayPanel", [&] { ctrl.openSeventView(); },
        [&] { ctrl.view<game::WelfareSevenDayView>().close(); });
}
BENCHMARK(WelfareSevenDays_Open)->Unit(benchmark::kMillisecond);

}  // namespace
