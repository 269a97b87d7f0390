// The beauty tower's lobby: it must open within 5 ms once its sheets are loaded, its chapters drawn on the reply
// to its question, and a turn of its page must cost at most 1 ms a frame.
#include <benchmark/benchmark.h>

#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_135.h"
#include "game/common/CommonCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenView.h"
#include "support/TestClient.h"

namespace {

constexpr std::string_view kBeautyTowerTab = "MeiRenFuben";

/// Six chapters: the first two climbed to the top before, so that the sweep lists its rewards, the third partway.
proto::U13522 tower() {
    proto::U13522 chapters;
    for (uint32_t id = 301; id <= 306; ++id) {
        const uint16_t best = id <= 302 ? 30 : id == 303 ? 14 : 0;
        chapters.list.push_back({.id = id, .cell = static_cast<uint16_t>(id == 303 ? 14 : 0), .cell_his = best});
    }
    return chapters;
}

/// In play at step 3 with every chapter counted, and the lobby shown once, so that its sheets are held.
void beautyTowerWarmUp(support::TestClient& client) {
    client.boot();
    for (const config::ContainerTab& row : config::edit(config::FunOpenData).DATA5["fun_open_fuben"]) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[row.tab]) = {config::UnlockType::Level, 1};
    }
    client.enterWorld({{"role_lev", 350}});
    proto::U13500 counts;
    for (uint32_t id = 301; id <= 306; ++id) counts.list.push_back({.id = id, .count = 1});
    client.receive(counts);
    client.receive(tower());
    game::CommonCtrl::instance->openContainer(kBeautyTowerTab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

bool lobbyShown() {
    const auto* lobby = game::FuBenMainCtrl::instance->shown<game::FuBenMeirenView>();
    return lobby && lobby->node("pageRoot").isVisible();
}

/// Opening the container on the tab, the reply that the lobby asks for, until its chapter shows, and closing it
/// again. The held sheets reach the page a frame later, so the time includes the frames that this takes: it is an
/// upper bound of the opening alone.
void BeautyTower_Open(benchmark::State& state) {
    support::TestClient client;
    beautyTowerWarmUp(client);
    const proto::U13522 reply = tower();
    int64_t frames = 0;
    for (auto _ : state) {
        game::CommonCtrl::instance->openContainer(kBeautyTowerTab);
        client.runUntil([&] { return ++frames, support::TestClient::isOpen("MeiRenViewUI"); }, 1);
        client.receive(reply);
        client.runUntil([&] { return ++frames, lobbyShown(); }, 1);
        game::CommonCtrl::instance->cleanView();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BeautyTower_Open)->Unit(benchmark::kMillisecond);

/// One frame of the page while it turns: the tap on an arrow, then each frame of the wipe, with the chapter drawn
/// anew at its midpoint. The arrows alternate so that the page never stops at an end.
void BeautyTower_PageTurnFrame(benchmark::State& state) {
    support::TestClient client;
    beautyTowerWarmUp(client);
    game::CommonCtrl::instance->openContainer(kBeautyTowerTab);
    client.settle();
    client.receive(tower());
    client.settle();
    constexpr int kFramesATurn = 46;  // the 1 s wipe at 45 frames a second, and one more
    int64_t frame = 0;
    bool forward = true;
    for (auto _ : state) {
        if (frame % kFramesATurn == 0) {
            client.tap(forward ? "nextBtn" : "prevBtn");
            forward = !forward;
        }
        client.tick();
        ++frame;
    }
}
BENCHMARK(BeautyTower_PageTurnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
