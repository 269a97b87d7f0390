// Turns the frame fields that figure, window-model and effect rows share into the steps of an animation.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct FrameStep {
    int frame = 0;  ///< Its name in the sheet is this number and ".png"; 0 draws nothing.
    int milliseconds = 0;

    bool operator==(const FrameStep&) const = default;
};

/// The frames of `list`, or without one those from `first` to `last`. Throws when `delay` does not fit them.
std::vector<FrameStep> frameSteps(int first, int last, const std::vector<int>& list, const FrameDelays& delay);

/// A percentage in which 0 means 100, as a factor.
constexpr float scaleFactor(int percent) {
    return percent == 0 ? 1.f : static_cast<float>(percent) / 100;
}

}  // namespace config
