// The step of each advancement line as the server last reported it, for what unlocks or levels by a line's step
// without knowing the feature that keeps the lines. That feature answers from its own source:
//
//     const LineStepsRegistration kLineSteps([](int line) -> std::optional<int> { return ...; });
//
// A registration counts for as long as it lives.
#pragma once

#include <optional>

namespace game {

struct LineStepsRegistration {
    /// None for a line that has not been reported.
    using StepOf = std::optional<int> (*)(int line);

    explicit LineStepsRegistration(StepOf stepOf);
    ~LineStepsRegistration();
    LineStepsRegistration(const LineStepsRegistration&) = delete;
    LineStepsRegistration& operator=(const LineStepsRegistration&) = delete;
};

namespace LineSteps {

/// None while nothing answers, or for a line that has not been reported.
std::optional<int> stepOf(int line);

}  // namespace LineSteps
}  // namespace game
