// The step of each advancement line as the server last reported it, for what unlocks or levels by a line's step
// without knowing the feature that keeps the lines. That feature answers from its own source:
//
//     const LineStepsRegistration kLineSteps([](int line) -> std::optional<int> { return ...; });
//
// A registration counts for as long as it lives.
#pragma once

#include <optional>

#include "sys/Registry.h"

namespace game {

struct LineStepsSource {
    /// None for a line that has not been reported.
    std::optional<int> (*stepOf)(int line) = nullptr;
};

struct LineStepsRegistration : sys::Registration<LineStepsSource> {
    using StepOf = std::optional<int> (*)(int line);

    explicit LineStepsRegistration(StepOf stepOf) : Registration(LineStepsSource{stepOf}) {}
};

namespace LineSteps {

/// None while nothing answers, or for a line that has not been reported; the newest registration answers.
std::optional<int> stepOf(int line);

}  // namespace LineSteps
}  // namespace game
