// Counts heap allocations, for the benchmarks that promise to make none.
#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace bench {

/// How often this thread has called `new` or taken memory from the packed heap.
size_t allocationCount();

/// Measures `step`, after one run to warm up, and reports its allocations.
template <class Step>
void runCountingAllocations(benchmark::State& state, Step step) {
    step();
    const size_t before = allocationCount();
    for (auto _ : state) step();
    state.counters["allocations"] = {static_cast<double>(allocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

}  // namespace bench
