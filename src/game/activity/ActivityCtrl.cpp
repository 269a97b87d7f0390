#include "game/activity/ActivityCtrl.h"

#include "data/cfg/ActiveHallData.h"
#include "engine/base/Log.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/login/LoginEvent.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const sys::ModuleRegistration<ActivityCtrl> kModule("activity");

}  // namespace

void ActivityCtrl::init() {
    listen(LoginEvent::LoginSuccess, &ActivityCtrl::sendActivityStatusListReq);
    registerGameNetCallback(&ActivityCtrl::onSingleActivity);
    registerGameNetCallback(&ActivityCtrl::onActivityList);
}

std::vector<const config::ActivityRow*> ActivityCtrl::getNextAct() {
    notBuilt("ActivityCtrl::getNextAct");
    return {};
}

}  // namespace game
