// The character window. Once its sheets are loaded, it must show on any of its tabs within 5 ms: the role's page with
// its figure and ten cells, or the advancement screen on a line.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/GGrownData.h"
#include "data/proto/proto_110.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/interface/InterfaceCtrl.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

using game::ExteriorCtrl;
using game::InterfaceCtrl;

constexpr int kCharacterWindowStep = 5;
constexpr int kLevel = 300;

std::string_view pageOf(int tab) {
    return tab == InterfaceCtrl::kRoleTab ? "RoleUI" : "ExteriorUI";
}

/// In play with every line open and reported; each tab has been shown once, so that its sheets are held.
void openEveryLine(support::TestClient& client) {
    client.boot();
    support::unlockEveryFunction();
    client.enterWorld({{"role_lev", kLevel}});
    for (const auto& [line, row] : config::GGrownData.DATA1) {
        client.receive(proto::U11001{.type = proto::fit(line),
                                     .step = kCharacterWindowStep,
                                     .skin_id = proto::fit(ExteriorCtrl::getSkin(line, kCharacterWindowStep))});
    }
}

/// Showing the window on the tab until its page stands, and hiding it again. The held sheets reach a page a frame
/// later, so the time includes the frames that this takes: it is an upper bound of the showing alone.
void CharacterWindow_Show(benchmark::State& state) {
    support::TestClient client;
    openEveryLine(client);
    const int tab = static_cast<int>(state.range(0));
    InterfaceCtrl::instance->showView(tab);
    client.settle();
    InterfaceCtrl::instance->hideView();
    client.settle();
    bench::runOpenings(
        state, client, pageOf(tab), [&] { InterfaceCtrl::instance->showView(tab); },
        [] { InterfaceCtrl::instance->hideView(); });
}
BENCHMARK(CharacterWindow_Show)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace
