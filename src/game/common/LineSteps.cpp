#include "game/common/LineSteps.h"

namespace game {

std::optional<int> LineSteps::stepOf(int line) {
    const auto sources = sys::Registry<LineStepsSource>::entries();
    return sources.empty() ? std::nullopt : sources.back()->stepOf(line);
}

}  // namespace game
