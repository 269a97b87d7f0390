// Building a screen: every shipped layout, with its sheets loaded and, where a scenario gives it sample data
// (`support/LayoutSamples.h`), filled, up to its first draw list. The slowest must stay within 5 ms and the median
// within 1 ms. New layouts join by being shipped. QUILLET_LAYOUT_TIMES="FOLDER" lists the time of each layout whose
// path begins with it, as "src/data/ui/boss".
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "engine/sheet/SheetLoader.h"
#include "support/LayoutSamples.h"
#include "support/TestClient.h"
#include "util/layout/Layout.h"

namespace {

constexpr int kRounds = 15;

struct Built {
    std::string path;
    double ms = 0;
};

/// The median of several builds, each drawn once and let go of before the next.
double buildMs(engine::Node& stage, const std::string& path) {
    const util::Layout& layout = util::Layouts::instance->get(path);
    for (const std::string& sheet : layout.getTextures()) engine::SheetLoader::instance->require(sheet);
    const support::LayoutSample* sample = support::findLayoutSample(path);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (sample) {
            (*sample)(stage);
        } else {
            util::Roots roots;
            stage.addChild(layout.create([](std::string_view, const util::LayoutEvent&) {}, roots));
        }
        engine::DrawList list;
        list.reset(1);
        stage.visit(list, {});
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        stage.removeAllChildren();
        engine::destroyRetired();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Layouts_BuildEveryScreen(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    auto& stage = client.scene().add<engine::Node>();

    for (auto _ : state) {
        std::vector<Built> built;
        for (const std::string& path : util::Layouts::listAll()) built.push_back({path, buildMs(stage, path)});
        std::ranges::sort(built, {}, &Built::ms);
        state.counters["layouts"] = static_cast<double>(built.size());
        state.counters["median_ms"] = built.empty() ? 0 : built[built.size() / 2].ms;
        state.counters["slowest_ms"] = built.empty() ? 0 : built.back().ms;
        if (!built.empty()) state.SetLabel("slowest " + built.back().path);
        if (const char* folder = std::getenv("QUILLET_LAYOUT_TIMES")) {
            for (const Built& one : built) {
                if (one.path.starts_with(folder)) fmt::print("{:8.3f} ms {}\n", one.ms, one.path);
            }
        }
    }
}
BENCHMARK(Layouts_BuildEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
