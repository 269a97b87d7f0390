// The dungeon lobbies that turn pages: the tower's floors, whose pages slide past each other, and the frame in which
// the story dungeons' wipe fills its chapter anew (its opening and the wipe's frames are in DungeonLobbyBench.cpp).
// Each lobby must open within 5 ms once its sheets are loaded, and a frame of a turning page must cost at most 1 ms.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_135.h"
#include "game/common/CommonCtrl.h"
#include "support/TestClient.h"

namespace {

/// In play at a level that opens every floor and stage, with every dungeon counted and the tower climbed to its
/// fourth floor, and the lobby shown once, so that its sheets are held.
void pagedLobbyWarmUp(support::TestClient& client, std::string_view tab) {
    client.boot();
    for (const config::ContainerTab& row : config::edit(config::FunOpenData).DATA5["fun_open_fuben"]) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[row.tab]) = {config::UnlockType::Level, 1};
    }
    client.enterWorld({{"role_lev", 700}, {"role_fc", 1'000'000}});
    proto::U13500 counts;
    for (const auto& [type, rows] : config::DungeonData.dungeon) {
        for (const config::DungeonRow& row : rows) {
            counts.list.push_back({.id = proto::fit(row.id), .count = 1, .count_his = 1});
        }
    }
    client.receive(counts);
    client.receive(proto::U13517{.cell = 4, .cell_his = 12});
    game::CommonCtrl::instance->openContainer(tab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

/// Opening the container on the tab until the page shows, and closing it again. The held sheets reach the page a
/// frame later, so the time includes the frames that this takes: it is an upper bound of the opening alone.
void PagedLobby_Open(benchmark::State& state, std::string_view tab, std::string_view layout) {
    support::TestClient client;
    pagedLobbyWarmUp(client, tab);
    bench::runTabOpenings(state, client, tab, layout);
}
BENCHMARK_CAPTURE(PagedLobby_Open, Tower, "PataFuben", "PataView")->Unit(benchmark::kMillisecond);

/// One frame of a page that turns: the tap on an arrow, then each frame of the turn, one of which fills the page
/// anew (timed alone below). The arrows alternate so that the pages never stop at an end.
void PagedLobby_TurnFrame(benchmark::State& state, std::string_view tab, int framesATurn, std::string_view next,
                          std::string_view prev) {
    support::TestClient client;
    pagedLobbyWarmUp(client, tab);
    game::CommonCtrl::instance->openContainer(tab);
    client.settle();
    int64_t frame = 0;
    bool forward = true;
    for (auto _ : state) {
        if (frame % framesATurn == 0) {
            client.tap(forward ? next : prev);
            forward = !forward;
        }
        client.tick();
        ++frame;
    }
}
// The slide takes 0.3 s; one frame more settles it, at 45 a second.
BENCHMARK_CAPTURE(PagedLobby_TurnFrame, TowerSlide, "PataFuben", 15, "nextGrade", "prevGrade")
    ->Unit(benchmark::kMicrosecond);

/// The frame in which the tower's page turns alone: the tap, the refill of the four floors' cards and the start of the
/// two slides; the rest of the slide is not timed.
void PagedLobby_TowerTurnStart(benchmark::State& state) {
    support::TestClient client;
    pagedLobbyWarmUp(client, "PataFuben");
    game::CommonCtrl::instance->openContainer("PataFuben");
    client.settle();
    constexpr double kSlideSeconds = 0.35;
    bool forward = true;
    for (auto _ : state) {
        client.tap(forward ? "nextGrade" : "prevGrade");
        client.tick();
        state.PauseTiming();
        client.advance(kSlideSeconds);
        forward = !forward;
        state.ResumeTiming();
    }
}
BENCHMARK(PagedLobby_TowerTurnStart)->Unit(benchmark::kMicrosecond);

/// The frames about the wipe's midpoint, where the story chapter is filled anew: their sum bounds that frame alone.
void PagedLobby_StoryWipeMidpoint(benchmark::State& state) {
    support::TestClient client;
    pagedLobbyWarmUp(client, "JuqingFuben");
    game::CommonCtrl::instance->openContainer("JuqingFuben");
    client.settle();
    constexpr double kBeforeMidpoint = 0.45;
    constexpr int kFramesAbout = 4;  // 0.45 s to 0.54 s: the midpoint at 0.5 s lies among them
    constexpr double kRest = 0.6;
    bool forward = true;
    for (auto _ : state) {
        state.PauseTiming();
        client.tap(forward ? "nextBtn" : "prevBtn");
        client.advance(kBeforeMidpoint);
        state.ResumeTiming();
        for (int frame = 0; frame < kFramesAbout; ++frame) client.tick();
        state.PauseTiming();
        client.advance(kRest);
        forward = !forward;
        state.ResumeTiming();
    }
}
BENCHMARK(PagedLobby_StoryWipeMidpoint)->Unit(benchmark::kMicrosecond);

}  // namespace
