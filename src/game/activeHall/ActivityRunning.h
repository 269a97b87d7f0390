// Whether a scheduled activity runs now, as the server has reported it, for the activity hall's join button. The
// feature that keeps the reports answers from its own source:
//
//     const ActivityRunningRegistration kActivityRunning([](int actId) { return ...; });
//
// A registration counts for as long as it lives.
#pragma once

#include "sys/Registry.h"

namespace game {

struct ActivityRunningCheck {
    bool (*isRunning)(int actId) = nullptr;
};

struct ActivityRunningRegistration : sys::Registration<ActivityRunningCheck> {
    using Check = bool (*)(int actId);

    explicit ActivityRunningRegistration(Check check) : Registration(ActivityRunningCheck{check}) {}

    /// False while nothing answers; the newest registration answers.
    static bool isRunning(int actId);
};

}  // namespace game
