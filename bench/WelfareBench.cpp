// The welfare hall. Its red dots: the main screen's check of the welfare button runs the online, level, sign-in,
// find-back and share tests (with nothing to claim, so that none stops the rest), the seven-day button's test, and the
// online count's tick, which tests the online rows again; one frame of all of them must cost at most 1 ms. Its pages:
// the hall opened on each tab whose page has registered, every line reported, must show within 5 ms once its sheets
// are held. The time is that of the shared opening loop, frames included.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/WelfareLvData.h"
#include "data/cfg/WelfareOnlineData.h"
#include "data/cfg/WelfareSigninData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_211.h"
#include "data/proto/proto_301.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareView.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

using game::WelfareCtrl;
using proto::U30102;

std::vector<U30102::Claimed> firstIds(size_t count) {
    std::vector<U30102::Claimed> his;
    for (size_t id = 1; id <= count; ++id) his.push_back({static_cast<uint16_t>(id)});
    return his;
}

/// Every line reported with everything reached claimed already: a signed day with both claims, every tier taken,
/// every level and online row claimed, seven days taken, an empty find-back list.
void reportEverything(support::TestClient& client) {
    client.receive(U30102{.type = 1, .his = firstIds(config::WelfareLvData.DATA1.size())});
    client.receive(U30102{.type = 2, .condition = 3600, .his = firstIds(config::WelfareOnlineData.DATA1.size())});
    client.receive(U30102{.type = 3, .condition = 4, .his = firstIds(20)});
    client.receive(U30102{.type = 4, .condition = 20, .his = firstIds(config::WelfareSigninData.DATA2.size())});
    client.receive(U30102{.type = 7, .condition = 7, .his = firstIds(7)});
    client.receive(proto::U21101{});
    client.receive(proto::U12052{.state = 1});
}

void Welfare_RedDotFrame(benchmark::State& state) {
    support::unlockEveryFunction();
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 100}});
    reportEverything(client);
    game::WelfareModel& model = WelfareCtrl::instance->getModel();
    if (!model.getData().lev || model.checkAllRed()) return state.SkipWithError("the lines did not arrive");
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.checkAllRed());
        model.checkSevenDayRedPoint();
        model.addTotalTime();
    }
}
BENCHMARK(Welfare_RedDotFrame)->Unit(benchmark::kMicrosecond);

void Welfare_OpenTab(benchmark::State& state) {
    const int tab = static_cast<int>(state.range(0));
    if (!game::WelfarePages::has(tab)) return state.SkipWithError("no page has registered for the tab");
    support::unlockEveryFunction();
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 100}});
    client.receive(U30102{.type = 1, .his = firstIds(3)});
    client.receive(U30102{.type = 2, .condition = 2000, .his = firstIds(1)});
    client.receive(U30102{.type = 3, .condition = 0, .his = firstIds(13)});
    client.receive(U30102{.type = 4, .condition = 13, .his = firstIds(2)});
    client.receive(U30102{.type = 7, .condition = 3, .his = firstIds(2)});
    client.receive(proto::U21101{.list = {{.group = 1, .gold = 20}, {.group = 2, .gold = 30}}});
    client.settle();
    WelfareCtrl& ctrl = *WelfareCtrl::instance;
    // The hall gives its sheets back as it closes; they are held here, and the first opening shows that they are in.
    const bench::HeldSheets held("src/data/ui/welfare/WelfareHall");
    ctrl.openView(tab);
    client.settle();
    if (!ctrl.view<game::WelfareView>().shownPage()) return state.SkipWithError("the hall showed no page");
    ctrl.view<game::WelfareView>().close();
    client.settle();

    bench::runOpenings(
        state, client, "WelfareHall", [&] { ctrl.openView(tab); }, [&] { ctrl.view<game::WelfareView>().close(); });
}
BENCHMARK(Welfare_OpenTab)->ArgName("tab")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
