// The dungeon lobbies of the ring carousel, of the entry purchase and of the story chapters. Each must open within 5 ms
// once its sheets are loaded, and a move of the carousel or a turn of the story's page must cost at most 1 ms a frame.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_135.h"
#include "game/common/CommonCtrl.h"
#include "support/TestClient.h"

namespace {

/// In play at a level and VIP level that open every lobby, with every dungeon counted, and the lobby shown once, so
/// that its sheets are held.
void dungeonLobbyWarmUp(support::TestClient& client, std::string_view tab) {
    client.boot();
    for (const config::ContainerTab& row : config::edit(config::FunOpenData).DATA5["fun_open_fuben"]) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[row.tab]) = {config::UnlockType::Level, 1};
    }
    client.enterWorld({{"role_lev", 201}, {"vip_lev", 5}});
    proto::U13500 counts;
    for (const uint32_t id : {1u, 2u, 3u, 16u, 20u, 21u, 22u, 502u}) {
        counts.list.push_back({.id = id, .count = 1, .count_his = 1});
    }
    client.receive(counts);
    game::CommonCtrl::instance->openContainer(tab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

/// Opening the container on the tab until the page shows, and closing it again. The held sheets reach the page a
/// frame later, so the time includes the frames that this takes: it is an upper bound of the opening alone.
void DungeonLobby_Open(benchmark::State& state, std::string_view tab, std::string_view layout) {
    support::TestClient client;
    dungeonLobbyWarmUp(client, tab);
    bench::runTabOpenings(state, client, tab, layout);
}
BENCHMARK_CAPTURE(DungeonLobby_Open, Advancement, "JinjieFuben", "JinjieView")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DungeonLobby_Open, Vip, "VIPFuben", "VipView")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DungeonLobby_Open, Beauty2, "MeiRenFuben2", "MeiRenViewUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DungeonLobby_Open, Experience, "JingyanFuben", "JingyanView")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DungeonLobby_Open, Story, "JuqingFuben", "JuqingView")->Unit(benchmark::kMillisecond);

/// One frame of the VIP carousel while it moves: the tap on an arrow with its three fills, then each frame of the
/// glide. The arrows alternate so that the carousel never stops at an end.
void DungeonLobby_CarouselFrame(benchmark::State& state) {
    support::TestClient client;
    dungeonLobbyWarmUp(client, "VIPFuben");
    game::CommonCtrl::instance->openContainer("VIPFuben");
    client.settle();
    constexpr int kFramesAMove = 37;  // the 0.8 s lock at 45 frames a second, and one more
    int64_t frame = 0;
    bool forward = true;
    for (auto _ : state) {
        if (frame % kFramesAMove == 0) {
            client.tap(forward ? "nextBtn" : "prevBtn");
            forward = !forward;
        }
        client.tick();
        ++frame;
    }
}
BENCHMARK(DungeonLobby_CarouselFrame)->Unit(benchmark::kMicrosecond);

/// The frame of the tap alone, which fills three cards and starts five glides; the rest of the lock is not timed.
void DungeonLobby_CarouselMove(benchmark::State& state) {
    support::TestClient client;
    dungeonLobbyWarmUp(client, "VIPFuben");
    game::CommonCtrl::instance->openContainer("VIPFuben");
    client.settle();
    constexpr double kLockSeconds = 0.85;
    bool forward = true;
    for (auto _ : state) {
        client.tap(forward ? "nextBtn" : "prevBtn");
        client.tick();
        state.PauseTiming();
        client.advance(kLockSeconds);
        forward = !forward;
        state.ResumeTiming();
    }
}
BENCHMARK(DungeonLobby_CarouselMove)->Unit(benchmark::kMicrosecond);

/// One frame of the story lobby while its page turns: the tap on an arrow, each frame of the wipe, and the filling of
/// the new chapter at its midpoint. No stage has entries left, so the lobby opens on the last chapter and the arrows
/// alternate between it and the one before.
void DungeonLobby_PageWipeFrame(benchmark::State& state) {
    support::TestClient client;
    dungeonLobbyWarmUp(client, "JuqingFuben");
    game::CommonCtrl::instance->openContainer("JuqingFuben");
    client.settle();
    constexpr int kFramesATurn = 47;  // the wipe's second at 45 frames a second, and one more
    int64_t frame = 0;
    bool back = true;
    for (auto _ : state) {
        if (frame % kFramesATurn == 0) {
            client.tap(back ? "prevBtn" : "nextBtn");
            back = !back;
        }
        client.tick();
        ++frame;
    }
}
BENCHMARK(DungeonLobby_PageWipeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
