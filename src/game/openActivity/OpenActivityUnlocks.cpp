// The opening events as unlocks: a function or jump that an event opens holds while the event is open, and an event
// that opens queues the pop-ups that announce it.

#include "data/cfg/FunOpenData.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/funcOpen/FuncShowcaseRegistration.h"
#include "game/jump/JumpManager.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"

namespace game {
namespace {

const sys::UnlockConditionRegistration kActivityOpen(config::UnlockType::Activity, [](int activityId) {
    return OpenActivityCtrl::instance->getModel().getActOpenState(activityId);
});
const FuncShowcaseRegistration kActivityPopUps(FuncOpenRecord::kActivity, {.follow = [](sys::Scope& scope) {
                                                   scope.listen(OpenActivityEvent::NEW_ADD_ACTIVITY,
                                                                [](int activityId) {
                                                                    FuncOpenCtrl::instance->queuePopUps(
                                                                        config::UnlockType::Activity, activityId);
                                                                });
                                               }});

}  // namespace
}  // namespace game
