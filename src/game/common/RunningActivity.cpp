/*
 * Passes each question to the newest registered source, looked up anew at every call, and answers
 * null or false without one.
 */
#include "game/common/RunningActivity.h"

namespace game {

const proto::ActivityStatus* findRunningActivity(int type) {
    const RunningActivities* const source = sys::Registry<RunningActivities>::newest();
    return source ? source->byType(type) : nullptr;
}

bool isActivityOpen(int actId) {
    const RunningActivities* const source = sys::Registry<RunningActivities>::newest();
    return source && source->isOpen(actId);
}

}  // namespace game
