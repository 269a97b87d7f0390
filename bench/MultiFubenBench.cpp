// The team dungeon's lobby opened on the list of open teams and on the player's own team of three, each figure drawn:
// each must open within 5 ms once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_210.h"
#include "game/common/CommonCtrl.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

constexpr std::string_view kMultiFubenTab = "MultiFuben";
constexpr std::string_view kLobby = "MultiFubenView";

proto::U21002 teams() {
    proto::U21002 list;
    for (uint32_t id = 1; id <= 12; ++id) {
        proto::MultiTeamEntry& team =
            list.list.emplace_back(proto::MultiTeamEntry{.id = id, .name = "青岚", .fc = id * 700});
        for (uint32_t i = 0; i <= id % 3; ++i) team.mems.push_back({.icon = 1001, .sex = static_cast<uint8_t>(i % 2)});
    }
    return list;
}

proto::U21006 ownTeam() {
    proto::U21006 team{.rid = support::TestClient::kRoleId};
    for (uint32_t n = 0; n < 3; ++n) {
        const Int64 rid = n == 0 ? support::TestClient::kRoleId : Int64{support::TestClient::kServerId << 6, n + 6};
        team.mems.push_back(
            {.rid = rid, .name = "队员", .fc = 9000, .ready = 1, .show_arg = {{46, n % 2}, {65, 3002}, {66, 4001}}});
    }
    return team;
}

/// In play with the function open and the lists held, and the lobby shown once, so that its sheets are held.
void multiFubenWarmUp(support::TestClient& client, bool inTeam) {
    client.boot();
    support::unlockEveryFunction();
    support::unlockEveryTabOf("fun_open_multilefuben");
    client.enterWorld({{"role_lev", 201}});
    client.receive(teams());
    if (inTeam) client.receive(ownTeam());
    game::CommonCtrl::instance->openContainer(kMultiFubenTab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

void MultiFuben_Open(benchmark::State& state, bool inTeam) {
    support::TestClient client;
    multiFubenWarmUp(client, inTeam);
    bench::runTabOpenings(state, client, kMultiFubenTab, kLobby);
}
BENCHMARK_CAPTURE(MultiFuben_Open, TeamList, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MultiFuben_Open, OwnTeam, true)->Unit(benchmark::kMillisecond);

}  // namespace
