/*
 * Asks the newest registered check whether an activity runs; without one the answer is no.
 */
#include "game/activeHall/ActivityRunning.h"

namespace game {

bool ActivityRunningRegistration::isRunning(int actId) {
    const auto checks = sys::Registry<ActivityRunningCheck>::entries();
    return !checks.empty() && checks.back()->isRunning(actId);
}

}  // namespace game
