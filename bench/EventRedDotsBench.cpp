// The red dots of the opening events. Every second the main screen's buttons poll them: both hall buttons the checks of
// every page, the invest plan its days and the daily first charges their tiers. With every opening event running and
// its day's rows held, and no dot to show, so that no check stops early, one poll must stay far below 1 ms.
#include <benchmark/benchmark.h>

#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_308.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using game::OpenActivityCtrl;
using support::TestClient;

void OpeningEvents_RedDotPoll(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    proto::U30802 list{.type = proto::P30801::kOpening};
    for (const auto& [id, row] : config::ActSrvData.DATA1)
        list.list.push_back({.id = proto::fit(id), .end_time = now + 86400});
    client.receive(list);
    for (const proto::ActTerm& each : list.list) {
        proto::U30804 data{.id = each.id, .now = 3, .end_time = each.end_time};
        // Everything that a page could claim is claimed already.
        for (int row = 1; row <= 200; ++row) data.his.push_back({.lib = proto::fit(int64_t{each.id} * 10000 + row)});
        client.receive(data);
    }
    client.settle();
    const game::OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.checkOpenAcPanelRedPoint());
        benchmark::DoNotOptimize(model.checkOpenAcPanelRedPoint());
        benchmark::DoNotOptimize(model.checkPlanPop());
        benchmark::DoNotOptimize(model.checkEveryFirstChargeRedPoint());
        benchmark::DoNotOptimize(model.checkEveryFirstChargeRedPoint());
    }
}
BENCHMARK(OpeningEvents_RedDotPoll)->Unit(benchmark::kMicrosecond);

}  // namespace
