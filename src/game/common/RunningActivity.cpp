#include "game/common/RunningActivity.h"

namespace game {

const proto::ActivityStatus* findRunningActivity(int type) {
    const auto sources = sys::Registry<RunningActivities>::entries();
    return sources.empty() ? nullptr : sources.back()->byType(type);
}

bool isActivityOpen(int actId) {
    const auto sources = sys::Registry<RunningActivities>::entries();
    return !sources.empty() && sources.back()->isOpen(actId);
}

}  // namespace game
