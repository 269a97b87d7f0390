// The marriage hall opened on each of its tabs, the gate passed and a lover's overview told, must show within 5 ms once
// its sheets are held. The time is that of the shared opening loop, frames included; a tab whose page has not
// registered opens the hall with an empty content area.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryHallView.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

using game::MarryCtrl;

void Marry_OpenHall(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    support::unlockEveryFunction();
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 200}});
    const auto gate = static_cast<uint32_t>(config::MarryData.keyvalue.guide_value.value);
    client.receive(proto::U15004{.task = {{.id = gate}}});
    const Int64 partner{support::TestClient::kServerId << 6, 7};
    client.receive(proto::U30905{.type = 1, .object_id = partner, .begin_time = 1'699'000'000, .intimacy = 520});
    client.receive(proto::U17302{.rid = partner, .name = "青丘", .lev = 200, .sex = 1});
    client.receive(proto::U30921{.step = 1, .exp = 30, .intimacy = 520});
    client.settle();
    MarryCtrl& ctrl = *MarryCtrl::instance;
    const bench::HeldSheets held("src/data/ui/marry/MarryHallUI");
    ctrl.openView(tab);
    client.settle();
    if (!ctrl.isHallOpen()) return state.SkipWithError("the hall did not open");
    ctrl.closeView();
    client.settle();

    bench::runOpenings(
        state, client, "MarryHallUI", [&] { ctrl.openView(tab); }, [&] { ctrl.closeView(); });
}
BENCHMARK(Marry_OpenHall)->ArgName("tab")->DenseRange(1, game::MarryHallView::kTabs)->Unit(benchmark::kMillisecond);

}  // namespace
