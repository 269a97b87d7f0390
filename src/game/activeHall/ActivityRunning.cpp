#include "game/activeHall/ActivityRunning.h"

namespace game {
namespace {

ActivityRunningRegistration::Check activityRunningCheck = nullptr;
const ActivityRunningRegistration* activityRunningOwner = nullptr;

}  // namespace

ActivityRunningRegistration::ActivityRunningRegistration(Check check) {
    activityRunningCheck = check;
    activityRunningOwner = this;
}

ActivityRunningRegistration::~ActivityRunningRegistration() {
    if (activityRunningOwner != this) return;
    activityRunningCheck = nullptr;
    activityRunningOwner = nullptr;
}

bool ActivityRunningRegistration::isRunning(int actId) {
    return activityRunningCheck && activityRunningCheck(actId);
}

}  // namespace game
