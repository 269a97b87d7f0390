// The longest frame on the way to a state, for benchmarks that hold a frame to its limit.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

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

}  // namespace bench
