#include "game/common/LineSteps.h"

namespace game {
namespace {

LineStepsRegistration::StepOf lineStepsSource = nullptr;
const LineStepsRegistration* lineStepsOwner = nullptr;

}  // namespace

LineStepsRegistration::LineStepsRegistration(StepOf stepOf) {
    lineStepsSource = stepOf;
    lineStepsOwner = this;
}

LineStepsRegistration::~LineStepsRegistration() {
    if (lineStepsOwner != this) return;
    lineStepsSource = nullptr;
    lineStepsOwner = nullptr;
}

std::optional<int> LineSteps::stepOf(int line) {
    return lineStepsSource ? lineStepsSource(line) : std::nullopt;
}

}  // namespace game
