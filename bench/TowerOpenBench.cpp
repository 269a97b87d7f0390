// The two towers' lobbies and the score ranking: each must open within 5 ms once its sheets are loaded. The lobbies
// hold a champion with its figure and the ranking a hundred rows, as they do late in a run.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Openings.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_324.h"
#include "game/asura/AsuraCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/tower/TowerCtrl.h"
#include "support/TestClient.h"

namespace {

constexpr int kRankRows = 100;

/// In play with both lobbies unlocked and their champions held, and the page shown once, so that its sheets are held.
void towerOpenWarmUp(support::TestClient& client, std::string_view tab) {
    client.boot();
    for (const std::string_view unlocked : {"Tower", "Asura"}) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[std::string(unlocked)]) = {
            config::UnlockType::Level, 1};
    }
    client.enterWorld();
    const std::vector<proto::ShowArg> looks{{.key = 46, .value = 1}, {.key = 81, .value = 151}};
    client.receive(proto::U20501{.rid = {1, 2}, .name = "萧远山", .show_arg = looks});
    client.receive(proto::U32401{.rid = {1, 3}, .name = "修罗王", .show_arg = looks});
    game::CommonCtrl::instance->openContainer(tab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

void TowerLobby_Open(benchmark::State& state, std::string_view tab) {
    support::TestClient client;
    towerOpenWarmUp(client, tab);
    bench::runTabOpenings(state, client, tab, "TowerUI");
}
BENCHMARK_CAPTURE(TowerLobby_Open, Tower, "Tower")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TowerLobby_Open, Across, "Asura")->Unit(benchmark::kMillisecond);

/// The ranking opened, drawn from an answer of a hundred rows, and closed by its button.
void TowerRank_Open(benchmark::State& state) {
    support::TestClient client;
    towerOpenWarmUp(client, "Tower");
    proto::U20505 rank{.rank_self = 42, .score_self = 4200};
    for (uint32_t place = 1; place <= kRankRows; ++place) {
        rank.list.push_back({.rank = place, .name = fmt::format("登塔者{}", place), .score = 10'000 - place * 37});
    }
    const auto open = [] { game::TowerCtrl::instance->openRank(); };
    const auto drawAndClose = [&] {
        client.receive(rank);
        client.tap("TowerRankUI/Button_6");
    };
    open();
    client.settle();
    drawAndClose();
    client.settle();
    bench::runOpenings(state, client, "TowerRankUI", open, drawAndClose);
}
BENCHMARK(TowerRank_Open)->Unit(benchmark::kMillisecond);

}  // namespace
