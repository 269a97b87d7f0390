// The world map. Opening it must take at most 5 ms once its sheets are loaded: the window, both layers, the small
// map's picture and its markers, the world's icons and a route of dots.
#include <benchmark/benchmark.h>

#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapEvent.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapSmallMapPanel.h"
#include "game/worldmap/WorldMapView.h"
#include "support/TestClient.h"
#include "sys/CSpriteManager.h"
#include "sys/PathDefine.h"

namespace {

using game::WorldMapCtrl;
using support::TestClient;

/// Along the road from the start, so that the route has some forty dots.
constexpr engine::Vec2 kRouteEnd{4820, 3180};

void WorldMap_Open(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    // Held here, so that the window's closing does not let them go.
    std::vector<sys::SheetRequest> sheets;
    for (const std::string& path : {std::string("res/newui/worldMap.csprite"), std::string("res/newui/common.csprite"),
                                    sys::PathDefine::getSmallMapPath(TestClient::kStartMap)}) {
        sheets.push_back(sys::CSpriteManager::instance->loadAsset(path));
    }
    client.runUntil([&] {
        return sys::CSpriteManager::instance->hasLoaded("res/newui/worldMap.csprite") &&
               sys::CSpriteManager::instance->hasLoaded(sys::PathDefine::getSmallMapPath(TestClient::kStartMap));
    });
    const engine::Vec2 role = game::MainRole::instance->getPixelPos();
    sys::fire(game::MapEvent::MAP_FIND_WAY_PATH, std::vector<engine::Vec2>{role, kRouteEnd});

    for (auto _ : state) {
        WorldMapCtrl::instance->openView();
        client.tick();
        const auto* open = WorldMapCtrl::instance->shown<game::WorldMapView>();
        if (!open) return state.SkipWithError("the window did not open in one frame");
        if (!open->getSmallMapPanel().isLoaded()) client.tick();
        if (!open->getSmallMapPanel().isLoaded()) return state.SkipWithError("the small map did not show");
        if (open->getSmallMapPanel().getDotPositions().empty()) return state.SkipWithError("the route has no dots");
        state.counters["dots"] = static_cast<double>(open->getSmallMapPanel().getDotPositions().size());
        WorldMapCtrl::instance->closeView();
        client.tick();
    }
}
BENCHMARK(WorldMap_Open)->Unit(benchmark::kMillisecond);

}  // namespace
