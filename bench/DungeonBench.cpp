// From the tap on a dungeon's challenge to its first playable frame: the entry request, the server's answer and scene
// change (answered at once, as by a server next door), the dungeon map's loading, and the bar over it. Each round
// comes back to the field first, so that every entry loads its map afresh.
#include <chrono>
#include <utility>

#include <benchmark/benchmark.h>

#include "data/cfg/DungeonData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_135.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenSceneView.h"
#include "game/login/LoadingCtrl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"

namespace {

using game::FuBenMainCtrl;
using support::TestClient;

bool playable() {
    return game::MainRole::instance && !game::LoadingCtrl::instance->isOpenedView() &&
           !game::MainRole::instance->isIn(game::LtStateType::ENTER) && TestClient::isOpen("FubenSceneView");
}

void Dungeon_EnterToFirstPlayableFrame(benchmark::State& state) {
    // Drawn for real, so that the map's tiles are decoded and uploaded as in play.
    TestClient client(TestClient::Pixels::On);
    client.boot();
    client.enterWorld();
    const int id = static_cast<int>(state.range(0));
    const config::DungeonRow& row = *FuBenMainCtrl::instance->getBaseDataById(id);
    bool first = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FuBenMainCtrl::instance->enterFuben(row);
        client.receive(proto::U13518{.id = proto::fit(id), .res = 1});
        client.receive(
            proto::U13001{proto::fit(row.maps), proto::fit(row.enter_point.x), proto::fit(row.enter_point.y)});
        client.runUntil(playable);
        client.tick();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        // The first entry loads the dungeon's map and the bar's sheets from nothing.
        if (std::exchange(first, false)) state.counters["first_ms"] = seconds * 1000;
        client.changeScene(TestClient::kStartMap);
        client.settle();
    }
}
BENCHMARK(Dungeon_EnterToFirstPlayableFrame)
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
