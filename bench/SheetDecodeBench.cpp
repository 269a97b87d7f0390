// The two sheets that the start waits for, decoded as a loader's worker decodes them: the common sheet, which the
// updater's screen needs before it asks the root address, within 50 ms; and the login screen's.

#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "engine/sheet/Sheet.h"

namespace {

void decodeSheet(benchmark::State& state, const char* path) {
    const auto bytes = engine::readFile(engine::findShippedRoot() / path);
    if (!bytes) return state.SkipWithError("the content is not built: ./play --build-only");
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(engine::Sheet::Contents::decode(path, *bytes, true));
    }
}
BENCHMARK_CAPTURE(decodeSheet, common, "res/newui/common.csprite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeSheet, login, "res/newui/login.csprite")->Unit(benchmark::kMillisecond);

}  // namespace
