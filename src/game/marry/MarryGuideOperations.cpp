// The tutorial's step that shows the flowers' effect.

#include "data/fields/Value.h"
#include "game/guide/GuideRegistration.h"
#include "game/marry/MarryCtrl.h"

namespace game {
namespace {

const GuideOperationRegistration kShowFlower(GuideOperateType::SHOW_FLOWER, [](const Value& obj) {
    if (obj.isNumber()) MarryCtrl::instance->playEff(obj.asInt());
});

}  // namespace
}  // namespace game
