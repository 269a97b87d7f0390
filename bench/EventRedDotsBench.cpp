// The red dots of the running events. Every second the main screen's buttons poll those of the opening events (both
// hall buttons the checks of every page, the invest plan its days, the daily first charges their tiers) and the
// operated events' controller folds their flags by group. With all nineteen opening events and 21 operated ones
// running, their day's rows held and no dot to show, so that no check stops early, one such second must cost at most
// 1 ms.
#include <benchmark/benchmark.h>

#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_308.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using game::OpenActivityCtrl;
using game::OperateActivityCtrl;
using support::TestClient;

/// Operated kinds whose events show in the hall, each twice or once, 21 in all.
constexpr uint32_t kOperatedTypes[] = {1001, 1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1013,
                                       1015, 1019, 1020, 1021, 1022, 1001, 1009, 1010, 1011, 1021};

void Events_RedDotSecond(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    proto::U30802 opening{.type = proto::P30801::kOpening};
    for (const auto& [id, row] : config::ActSrvData.DATA1) {
        opening.list.push_back({.id = proto::fit(id), .end_time = now + 86400});
    }
    client.receive(opening);
    for (const proto::ActTerm& each : opening.list) {
        proto::U30804 data{.id = each.id, .now = 3, .end_time = each.end_time};
        // Everything that a page could claim is claimed already.
        for (int row = 1; row <= 200; ++row) data.his.push_back({.lib = proto::fit(int64_t{each.id} * 10000 + row)});
        client.receive(data);
    }
    proto::U30802 operated{.type = proto::P30801::kOperated};
    std::map<uint32_t, int> instances;
    for (const uint32_t type : kOperatedTypes) {
        operated.list.push_back({.id = type * 100 + instances[type]++, .end_time = now + 86400});
    }
    client.receive(operated);
    for (size_t i = 0; i < operated.list.size(); ++i) {
        const uint32_t id = operated.list[i].id;
        client.receive(proto::U30891{.act_id = id, .group = proto::fit(1 + i % 9), .name = "活动"});
        client.receive(proto::U30804{.id = id, .now = 1, .end_time = now + 86400});
    }
    client.settle();
    const game::OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    const game::OperateActivityModel& operatedModel = OperateActivityCtrl::instance->model();
    if (!model.getActOpenState(1301) || !model.getAdvanceActivityData(101) || !operatedModel.getCfgData(102100))
        return state.SkipWithError("the events did not arrive");
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.checkOpenAcPanelRedPoint());
        benchmark::DoNotOptimize(model.checkOpenAcPanelRedPoint());
        benchmark::DoNotOptimize(model.checkPlanPop());
        benchmark::DoNotOptimize(model.checkEveryFirstChargeRedPoint());
        benchmark::DoNotOptimize(model.checkEveryFirstChargeRedPoint());
        operatedModel.checkOpenAcPanelRedPoint();
    }
}
BENCHMARK(Events_RedDotSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
