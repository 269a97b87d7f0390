// Path finding and tile streaming on map 1001. A search must take at most 1 ms at the 99th percentile, and 2 ms when it
// runs into the limit; a short one the same on any map. Panning must spend at most 2 ms of a frame on tiles, and their
// memory must stay flat.
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/sheet/Sheet.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/map/Map.h"
#include "game/scene/map/MapCtl.h"
#include "support/Grids.h"
#include "support/TestClient.h"
#include "sys/PathDefine.h"

namespace {

using namespace game;
using config::MapConfig;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The time on the clock, and the time that this thread ran, which leaves out the moments when a busy machine gives
/// its processor to others.
struct Spread {
    std::vector<double> wall, cpu;

    void time(const std::function<void()>& work) {
        const double start = threadMilliseconds();
        wall.push_back(millisecondsOf(work));
        cpu.push_back(threadMilliseconds() - start);
    }

    void report(benchmark::State& state) {
        std::ranges::sort(wall);
        std::ranges::sort(cpu);
        state.counters["p99_ms"] = wall.at(wall.size() * 99 / 100);
        state.counters["worst_ms"] = wall.back();
        state.counters["worst_cpu_ms"] = cpu.back();
    }
};

std::vector<GridPos> cellsReachableFrom(const MapConfig& map, GridPos start) {
    const std::vector<bool> reached = support::floodFill(map, start);
    std::vector<GridPos> cells;
    for (int i = 0; i < map.gzMaxX * map.gzMaxY; ++i) {
        if (reached[static_cast<size_t>(i)]) cells.push_back({i % map.gzMaxX + 1, i / map.gzMaxX + 1});
    }
    return cells;
}

template <class Finder>
void FindWay_RandomPairs(benchmark::State& state) {
    support::TestEngine game;
    const MapConfig map = MapConfig::load(1001);
    const std::vector<GridPos> cells = cellsReachableFrom(map, GridPos::ofPixel({1580, 5820}));
    const auto anyCell = [&] {
        return cells[static_cast<size_t>(engine::Random::instance->between(0, static_cast<int>(cells.size()) - 1))];
    };
    Finder finder;
    Spread times;
    for (auto _ : state) {
        times.time([&] {
            const auto mode = static_cast<FindWayMode>(state.range());
            if (!finder.startFindWay(anyCell(), anyCell(), map, mode)) state.SkipWithError("no path");
        });
    }
    times.report(state);
}
BENCHMARK(FindWay_RandomPairs<AreaFindWayTool>)->DenseRange(1, 4)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindWay_RandomPairs<JumpFindWayTool>)->DenseRange(2, 4, 2)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// No part of map 1001 is large enough to reach the limit, so this is an orchard of its size with a walled-in corner.
template <class Finder>
void FindWay_IntoTheLimit(benchmark::State& state) {
    const MapConfig map = support::makeGrid(229, 162, [](GridPos cell) {
        const bool isWall = std::min(cell.x - 227, cell.y - 160) == 0;
        return !isWall && (cell.x % 3 != 0 || cell.y % 3 != 0);
    });
    Finder finder;
    for (auto _ : state) {
        if (finder.startFindWay({1, 1}, {229, 161}, map, static_cast<FindWayMode>(state.range()))) {
            state.SkipWithError("the target was reached");
        }
    }
}
BENCHMARK(FindWay_IntoTheLimit<AreaFindWayTool>)->DenseRange(3, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(FindWay_IntoTheLimit<JumpFindWayTool>)->Arg(4)->Unit(benchmark::kMillisecond);

/// Round a tree in the same small yard, on maps of different sizes.
template <class Finder>
void FindWay_Short(benchmark::State& state) {
    const auto side = static_cast<int>(state.range());
    const MapConfig map = support::makeGrid(side, side, [](GridPos cell) {
        return cell.x != 30 && cell.y != 30 && cell != GridPos{12, 10};
    });
    Finder finder;
    for (auto _ : state) benchmark::DoNotOptimize(finder.startFindWay({8, 10}, {16, 10}, map, FindWayMode::EveryCell));
}
BENCHMARK(FindWay_Short<AreaFindWayTool>)->Arg(32)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindWay_Short<JumpFindWayTool>)->Arg(32)->Arg(300)->Unit(benchmark::kMicrosecond);

int countLoadedTiles(const MapVo& map) {
    int count = 0;
    for (int row = 0; row <= map.tiles.last.row; ++row) {
        for (int col = 0; col <= map.tiles.last.col; ++col) {
            count += sys::CSpriteManager::instance->hasLoaded(sys::PathDefine::getMapTilePath(map.id, row, col));
        }
    }
    return count;
}

/// Rides there and back across the map, twice, timing the main thread's update. Decoding is left to workers in play, so
/// it is left out here.
void Map_Panning(benchmark::State& state) {
    constexpr int kFramesAcross = 800;
    constexpr engine::Vec2 kFrom{900, 5400}, kTo{7800, 900};
    support::TestClient game;
    game.boot();
    Map& node = MapCtl::instance->createMap(game.scene());
    MapCtl::instance->loadMap(1001, kFrom);
    game.settle();

    Spread times;
    for (auto _ : state) {
        for (const char* counter : {"most_sheets_lap1", "most_sheets_lap2"}) {
            int most = 0;
            for (int frame = -kFramesAcross; frame < kFramesAcross; ++frame) {
                times.time([&] {
                    node.update(lerp(kTo, kFrom, static_cast<float>(std::abs(frame)) / kFramesAcross), false);
                    game.tick();
                });
                if (frame % 20 == 0) most = std::max(most, countLoadedTiles(MapVo::create(1001)));
            }
            state.counters[counter] = most;
        }
    }
    times.report(state);
}
BENCHMARK(Map_Panning)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The rest of a frame's cost at its worst: a column and a row of fresh tiles go to the graphics device at once.
void Map_UploadingTiles(benchmark::State& state) {
    constexpr int kTiles = 11;
    support::TestEngine game(support::TestEngine::Pixels::On);
    const std::string path = sys::PathDefine::getMapTilePath(1001, 14, 12);
    const std::string bytes = engine::Files::instance->read(path).value();
    for (auto _ : state) {
        std::vector<engine::TexturePtr> textures;
        engine::DrawList list;
        list.reset();
        for (int i = 0; i < kTiles; ++i) {
            textures.push_back(engine::Sheet::Contents::decode(path, bytes, true).texture);
            list.quad(*textures.back(), {{}, {1, 1}}, {{}, {1, 1}}, {}, {});
        }
        engine::Renderer& renderer = support::offscreenRenderer();
        state.SetIterationTime(millisecondsOf([&] { renderer.draw(list); }) / 1000);
        renderer.present();
    }
}
BENCHMARK(Map_UploadingTiles)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
