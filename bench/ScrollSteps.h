// Scroll steps of a long list in the whole client: a step moves the content by about a row and runs a frame.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/ui/ScrollView.h"
#include "support/TestClient.h"

namespace bench {

inline constexpr float kRowStep = 60;

/// Milliseconds of this thread's processor time, which the other programs of a busy machine do not stretch.
inline double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct StepTimes {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;

    void report(benchmark::State& state) {
        std::ranges::sort(wallMs);
        std::ranges::sort(cpuMs);
        state.counters["steps"] = static_cast<double>(wallMs.size());
        if (wallMs.empty()) return;
        state.counters["median_ms"] = wallMs[wallMs.size() / 2];
        state.counters["slowest_ms"] = wallMs.back();
        state.counters["median_cpu_ms"] = cpuMs[cpuMs.size() / 2];
        state.counters["slowest_cpu_ms"] = cpuMs.back();
    }
};

/// One step: the content moves by `by`, and a frame runs.
inline void step(support::TestClient& client, engine::ScrollView& view, float by) {
    view.scrollTo(view.getInnerContainerPosition() + engine::Vec2{0, by}, 0);
    client.tick();
}

/// Back and forth over the whole content, a row a step.
inline void scrollSteps(benchmark::State& state, support::TestClient& client, engine::ScrollView& view) {
    const float range = view.getInnerContainerSize().height - view.getContentSize().height;
    float by = kRowStep;
    for (auto _ : state) {
        const float y = view.getInnerContainerPosition().y;
        if (y + by > 0 || y + by < -range) by = -by;
        step(client, view, by);
    }
}

}  // namespace bench
