// The developers' diagnostics cost nothing while they are off: a probed function against the same function without
// its probe, and the retention record's test, with the profiler and the recording switched off.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/scene/Node.h"
#include "native/Profiler.h"
#include "util/RetainedObjects.h"
#include "util/ScriptProfiler.h"

namespace {

[[gnu::noinline]] int plainWork(int value) {
    benchmark::DoNotOptimize(value);
    return value * 3 + 1;
}

[[gnu::noinline]] int probedWork(int value) {
    PROFILE_SCOPE();
    benchmark::DoNotOptimize(value);
    return value * 3 + 1;
}

template <int (*Work)(int)>
void Diagnostics_Call(benchmark::State& state) {
    util::ScriptProfiler::hooked = false;
    size_t allocations = 0;
    int value = 1;
    for (auto _ : state) {
        const size_t before = bench::allocationCount();
        value = Work(value);
        allocations += bench::allocationCount() - before;
    }
    benchmark::DoNotOptimize(value);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(Diagnostics_Call<plainWork>)->Name("Diagnostics_CallWithoutProbe");
BENCHMARK(Diagnostics_Call<probedWork>)->Name("Diagnostics_CallWithProbeOff");

void Diagnostics_RecordAndFrameOff(benchmark::State& state) {
    util::RetainedObjects::setRecording(false);
    const auto node = engine::make<engine::Node>();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = bench::allocationCount();
        util::RetainedObjects::record(*node, [] { return std::string("obj1"); });
        native::Profiler::frame(0.02);
        allocations += bench::allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(Diagnostics_RecordAndFrameOff);

}  // namespace
