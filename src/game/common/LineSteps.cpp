/*
 * Only the newest registered source is asked, looked up afresh on each call.
 */
#include "game/common/LineSteps.h"

namespace game {

std::optional<int> LineSteps::stepOf(int line) {
    const LineStepsSource* const source = sys::Registry<LineStepsSource>::newest();
    return source ? source->stepOf(line) : std::nullopt;
}

}  // namespace game
