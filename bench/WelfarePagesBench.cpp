// The seven-day window, opened with days claimed, one claimable and the rest to come, through the shared opening loop
// until its layout shows, frames included; like every event window it must show within 5 ms once its sheets are held.
// The hall's pages open in `Welfare_OpenTab`.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_301.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareSevenDayView.h"
#include "support/TestClient.h"

namespace {

void WelfareSevenDays_Open(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 200}});
    client.receive(proto::U30102{.type = game::WelfareLine::kSevenDays, .condition = 4, .his = {{1}, {2}, {3}}});
    auto& ctrl = *game::WelfareCtrl::instance;
    // The window gives its sheets back as it closes; they are held here, and the first opening shows that they are in.
    const bench::HeldSheets held("src/data/ui/welfare/WelfareSevenDayPanel");
    ctrl.openSeventView();
    client.settle();
    if (!support::TestClient::isOpen("WelfareSevenDayPanel")) return state.SkipWithError("the window did not open");
    ctrl.view<game::WelfareSevenDayView>().close();
    client.settle();
    bench::runOpenings(
        state, client, "WelfareSevenDayPanel", [&] { ctrl.openSeventView(); },
        [&] { ctrl.view<game::WelfareSevenDayView>().close(); });
}
BENCHMARK(WelfareSevenDays_Open)->Unit(benchmark::kMillisecond);

}  // namespace
