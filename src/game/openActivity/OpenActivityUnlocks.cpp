// The opening events as conditions of unlocks: a function or jump that an event opens holds while the event is open.

#include "data/cfg/FunOpenData.h"
#include "game/jump/JumpManager.h"
#include "game/openActivity/OpenActivityCtrl.h"

namespace game {
namespace {

const sys::UnlockConditionRegistration kActivityOpen(config::UnlockType::Activity, [](int activityId) {
    return OpenActivityCtrl::instance->getModel().getActOpenState(activityId);
});

}  // namespace
}  // namespace game
