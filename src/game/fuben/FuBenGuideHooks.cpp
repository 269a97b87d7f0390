// What the tutorial hears of the dungeons and asks of them; each lobby's target comes with its kind's registration.
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideRegistration.h"

namespace game {
namespace {

const GuideTriggerRegistration kDungeonEntered([](sys::Scope& scope) {
    scope.listen(FBEvent::FB_ENTER, [](int dungeonId) {
        GuideCtrl::instance->triggerGuide(GuideTriggerType::DUN_ENTER_SUCCESS, dungeonId);
    });
});
// The tutorial names the dungeon alone, so no lobby opens after it.
const GuideOperationRegistration kEnterDungeon(GuideOperateType::ENTER_DUG, [](const Value& obj) {
    if (obj.isNumber()) FuBenMainCtrl::instance->enterFuben(FubenRecord{.id = obj.asInt()});
});

}  // namespace
}  // namespace game
