// The scheduled activities that run now, as the server has reported them, for the pieces that count to an activity's
// end and the buttons that join one. The activities' controller answers from its own source:
//
//     const RunningActivitiesRegistration kRunningActivities({
//         .byType = [](int type) { return ActivityCtrl::instance->getActivityDataByType(type); },
//         .isOpen = [](int actId) { return ActivityCtrl::instance->checkIsOpen(actId); },
//     });
//
// A registration counts for as long as it lives; the newest one answers.
#pragma once

#include "data/proto/proto_168.h"
#include "sys/Registry.h"

namespace game {

struct RunningActivities {
    /// The record of the running activity of a type; null when none of that type runs.
    const proto::ActivityStatus* (*byType)(int type) = nullptr;
    /// Whether the activity of this id runs now.
    bool (*isOpen)(int actId) = nullptr;
};

using RunningActivitiesRegistration = sys::Registration<RunningActivities>;

/// Null while nothing answers.
const proto::ActivityStatus* findRunningActivity(int type);
/// False while nothing answers.
bool isActivityOpen(int actId);

}  // namespace game
