// The scheduled activities that run now, as the server has reported them, for the pieces that count to an activity's
// end. The activities' controller answers from its own source:
//
//     const RunningActivityRegistration kRunningActivities(
//         [](int type) { return ActivityCtrl::instance->getActivityDataByType(type); });
//
// A registration counts for as long as it lives; the last one made answers.
#pragma once

#include "data/proto/proto_168.h"

namespace game {

struct RunningActivityRegistration {
    /// The record of the running activity of a type; null when none of that type runs.
    using Find = const proto::ActivityStatus* (*)(int type);

    explicit RunningActivityRegistration(Find find);
    ~RunningActivityRegistration();
    RunningActivityRegistration(const RunningActivityRegistration&) = delete;
    RunningActivityRegistration& operator=(const RunningActivityRegistration&) = delete;

private:
    Find _find;
};

/// Of the registered source; throws while none is registered.
const proto::ActivityStatus* findRunningActivity(int type);

}  // namespace game
