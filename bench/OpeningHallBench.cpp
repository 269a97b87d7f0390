// The opening events' hall: opened on each page in turn, with only that event running and its shipped rows of day 1,
// it must show within 5 ms once its sheets are held. The time is that of the shared opening loop, frames included.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_308.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityHallView.h"
#include "game/openActivity/OpeningPage.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

void OpeningHall_Open(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    if (!game::OpeningPages::has(id)) return state.SkipWithError("no page has registered for the event");
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 100}});
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    client.receive(proto::U30802{
        .type = proto::P30801::kOpening,
        .list = {{.id = static_cast<uint32_t>(id), .start_time = now - 60, .end_time = now + 5 * 86400}}});
    client.receive(
        proto::U30804{.id = static_cast<uint32_t>(id),
                      .now = 1,
                      .list = {{.type = 60, .value = 1000, .day = 1}, {.type = 200103, .value = 40, .day = 1}}});
    client.settle();
    auto& ctrl = *game::OpenActivityCtrl::instance;
    // Once, so that the sheets are held from then on.
    ctrl.openView({});
    client.settle();
    if (!ctrl.view<game::OpenActivityHallView>().shownPage()) return state.SkipWithError("the hall showed no page");
    ctrl.view<game::OpenActivityHallView>().close();
    client.settle();

    bench::runOpenings(
        state, client, "OpenActivityHall", [&] { ctrl.openView({}); },
        [&] { ctrl.view<game::OpenActivityHallView>().close(); });
}
BENCHMARK(OpeningHall_Open)
    ->ArgName("event")
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Arg(400)
    ->Arg(500)
    ->Arg(600)
    ->Arg(700)
    ->Arg(1300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
