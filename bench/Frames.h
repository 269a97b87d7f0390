// The times of a benchmark's frames: the longest on the way to a state, for benchmarks that hold a frame to its limit,
// and the frames of a benchmark that times each iteration by hand.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/TestClient.h"

namespace bench {

/// Ticks until `done`, at most 400 frames, and gives the longest frame on the way in seconds.
inline double worstFrameUntil(support::TestClient& client, const std::function<bool()>& done) {
    constexpr int kMostFrames = 400;
    double worst = 0;
    for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        client.tick();
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return worst;
}

/// Times the frames of a benchmark that uses manual time: what runs between `start` and `stop` is an iteration's time,
/// and `report` writes the median and the 99th percentile of those times in milliseconds.
///
///     bench::FrameTimes frames(state);
///     for (auto _ : state) {
///         frames.start();
///         client.tick();
///         frames.stop();
///     }
///     frames.report();
class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : _state(state) {}

    void start() { _start = std::chrono::steady_clock::now(); }
    void stop() {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - _start;
        _state.SetIterationTime(took.count());
        _milliseconds.push_back(took.count() * 1000);
    }

    /// The frames timed, for counters of an average frame.
    double count() const { return static_cast<double>(_milliseconds.size()); }

    /// The counters "median_ms" and "p99_ms".
    void report() {
        if (_milliseconds.empty()) return;
        std::ranges::sort(_milliseconds);
        _state.counters["median_ms"] = _milliseconds[_milliseconds.size() / 2];
        _state.counters["p99_ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
    }

private:
    benchmark::State& _state;
    std::chrono::steady_clock::time_point _start;
    std::vector<double> _milliseconds;
};

}  // namespace bench
