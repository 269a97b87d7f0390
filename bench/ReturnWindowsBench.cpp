// The three windows of the opening events that sell for yuanbao: the investment plan bought and on its fourth day, the
// hundred-fold return with its title effect, and the yuanbao return on its showcase of an effect and a figure. Each
// must open within 5 ms once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_308.h"
#include "game/base/BaseView.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "support/TestClient.h"
#include "sys/ModuleManager.h"
#include "sys/Time.h"

namespace {

using Opener = void (game::OpenActivityCtrl::*)();

/// Opening the window until its layout shows and closing it again; the first opening, which loads the sheets, is left
/// out.
void returnWindowsRunWindow(benchmark::State& state, uint32_t event, std::string_view layout, Opener opener) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    const auto end = static_cast<uint32_t>(sys::Time::instance->getServerTime()) + 86'400;
    client.receive(proto::U30802{.type = 1, .list = {{.id = event, .end_time = end}}});
    client.receive(proto::U30804{.id = 800, .now = 4, .his = {{8000001}, {8000003}, {8000002}}});
    client.receive(
        proto::U30804{.id = 1200, .now = 4, .list = {{.type = 12000003, .value = end}}, .his = {{12000003}}});
    game::OpenActivityCtrl& events = *game::OpenActivityCtrl::instance;
    const auto close = [&] {
        const std::vector<game::BaseView*> open = sys::ModuleManager::instance->getOpenViews();
        for (game::BaseView* view : open) {
            if (view->getUIName() == layout) view->close();
        }
    };
    (events.*opener)();
    client.runUntil([&] { return support::TestClient::isOpen(layout); });
    close();
    client.settle();
    bench::runOpenings(
        state, client, layout, [&] { (events.*opener)(); }, close);
}

void ReturnWindows_OpenTheInvestPlanOnItsFourthDay(benchmark::State& state) {
    returnWindowsRunWindow(state, 800, "InvestPlanView", &game::OpenActivityCtrl::openInvestPlanView);
}
BENCHMARK(ReturnWindows_OpenTheInvestPlanOnItsFourthDay)->Unit(benchmark::kMillisecond);

void ReturnWindows_OpenTheHundredFoldReturn(benchmark::State& state) {
    returnWindowsRunWindow(state, 900, "HundredReturnUI", &game::OpenActivityCtrl::openHundredReturnView);
}
BENCHMARK(ReturnWindows_OpenTheHundredFoldReturn)->Unit(benchmark::kMillisecond);

void ReturnWindows_OpenTheYuanbaoReturn(benchmark::State& state) {
    returnWindowsRunWindow(state, 1200, "YuanbaoReturnUI", &game::OpenActivityCtrl::openYuanBaoReturnView);
}
BENCHMARK(ReturnWindows_OpenTheYuanbaoReturn)->Unit(benchmark::kMillisecond);

}  // namespace
