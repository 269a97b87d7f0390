/*
 * Pairs each frame number of an animation with its delay, once the counts are known to fit.
 */
#include "data/cfg/Frames.h"

#include "engine/base/Error.h"

namespace config {

std::vector<FrameStep> frameSteps(int first, int last, const std::vector<int>& list, const FrameDelays& delay) {
    constexpr int64_t kMaxFrames = 1000;
    // Both ends count, so 3 to 7 gives 5 frames. Widening before the subtraction keeps extreme
    // values from overflowing.
    const int64_t count = list.empty() ? int64_t{last} - first + 1 : std::ssize(list);
    if (count < 1 || count > kMaxFrames) engine::fail("an animation cannot have {} frames", count);
    if (delay.size() != 1 && std::ssize(delay) != count) {
        engine::fail("\"delay\" has {} numbers for {} frames", delay.size(), count);
    }

    std::vector<FrameStep> steps;
    for (int i = 0; i < count; ++i) {
        // A single delay serves every frame.
        steps.push_back({list.empty() ? first + i : list[i], delay[delay.size() == 1 ? 0 : i]});
    }
    return steps;
}

}  // namespace config
