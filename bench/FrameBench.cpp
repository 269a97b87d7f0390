// A busy frame: 2,000 moving sprites and 200 labels. Its update and draw list must take at most 1 ms and allocate
// nothing; the whole frame at most 1.25 times as long as handing the same quads straight to SDL.
#include <chrono>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/action/Actions.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Random.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/Sheets.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr std::string_view kSheet = "res/bench/dots.csprite";

void populate(support::TestEngine& game) {
    game.addContent(kSheet, support::plainSheet({{"dot.png", {32, 32}, Color{90, 200, 160, 200}}}));
    Random& random = *Random::instance;
    const auto somewhere = [&] { return Vec2{random.real(50, 1180), random.real(50, 620)}; };
    for (int i = 0; i < kSprites; ++i) {
        using namespace action;
        Sprite& sprite = game.scene().add<Sprite>(kSheet, "dot.png");
        sprite.setPosition(somewhere());
        const double seconds = random.real(0.5, 2);
        sprite.runAction(forever(sequence(moveBy(seconds, {50, 50}), moveBy(seconds, {-50, -50}))));
    }
    for (int i = 0; i < kLabels; ++i)
        game.scene().add<Label>(fmt::format("青云侠客 Lv.{}", i)).setPosition(somewhere());
    game.tick(2);
}

void Frame_UpdateAndDrawList(benchmark::State& state) {
    support::TestEngine game;
    populate(game);
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = bench::allocationCount();
        game.tick();
        allocations += bench::allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["quads"] = static_cast<double>(game.engine().getDrawList().getQuads().size());
    if (!game.takeMissing().empty()) state.SkipWithError("content is missing");
}
BENCHMARK(Frame_UpdateAndDrawList)->Unit(benchmark::kMillisecond);

/// One frame's quads, ready for SDL.
class Floor {
public:
    /// The list has been drawn, so that its textures are on the device with their blends set.
    explicit Floor(const DrawList& list) {
        for (const DrawList::Command& command : list.getCommands()) {
            Batch& batch = _batches.emplace_back(Batch{DeviceTexture::of(*command.texture, nullptr).get()});
            for (const DrawList::Quad& quad : list.getQuads().subspan(command.firstQuad, command.quadCount)) {
                for (int corner : {0, 1, 2, 0, 2, 3})
                    batch.indices.push_back(static_cast<int>(batch.vertices.size()) + corner);
                for (const auto& [position, color, uv] : quad) {
                    batch.vertices.push_back(
                        {{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
                }
            }
        }
    }

    void draw(SDL_Renderer* device) const {
        SDL_RenderSetClipRect(device, nullptr);
        SDL_RenderClear(device);
        for (const auto& [texture, vertices, indices] : _batches) {
            SDL_RenderGeometry(device, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
    }

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    std::vector<Batch> _batches;
};

/// Reading a pixel back makes the device finish, so that the time is the drawing's and not only the queueing's.
double secondsToFinish(SDL_Renderer* device, const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(device);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that whatever else the machine is doing slows both alike.
void Frame_WholeAgainstFloor(benchmark::State& state) {
    support::TestEngine game(support::TestEngine::Pixels::On);
    populate(game);
    Renderer& renderer = support::offscreenRenderer();
    SDL_Renderer* device = renderer.getWindow().getDevice();
    game.screenshot();
    const Floor floor(game.engine().getDrawList());

    double wholeSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsToFinish(device, [&] {
            game.engine().update(kFrameSeconds);
            game.engine().render(renderer);
        });
        state.SetIterationTime(seconds);
        wholeSeconds += seconds;
        floorSeconds += secondsToFinish(device, [&] { floor.draw(device); });
    }
    state.counters["floor_ms"] = {floorSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["times_floor"] = wholeSeconds / floorSeconds;
}
BENCHMARK(Frame_WholeAgainstFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace
