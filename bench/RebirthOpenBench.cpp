// The role's rebirth tab. With the furnace counting down and the next step within reach, the container must open on it
// within 5 ms once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_207.h"
#include "game/common/CommonCtrl.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"
#include "sys/Time.h"

namespace {

/// Opening the window on the tab until the page shows with its furnace effects, the role's model, the title effect and
/// the next step, and closing it again; the frames that the held sheets take to reach the page are counted in, so this
/// is an upper bound of the opening alone.
void Rebirth_OpenRoleTab(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    support::unlockEveryTabOf("fun_open_rebirth");
    client.enterWorld({{"role_lev", 480}});
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    client.receive(proto::U20709{.step = 8, .exp = 250000, .exp_ts = now + 300, .count = 3});
    game::CommonCtrl::instance->openContainer("RebirthRole");
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();

    bench::runTabOpenings(state, client, "RebirthRole", "RoleRebirthUI");
}
BENCHMARK(Rebirth_OpenRoleTab)->Unit(benchmark::kMillisecond);

}  // namespace
