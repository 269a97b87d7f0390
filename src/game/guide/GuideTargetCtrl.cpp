#include "game/guide/GuideTargetCtrl.h"

#include <map>

#include "engine/base/Error.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideTargetCtrl> kModule("guideTarget");

std::map<int, GuideTargetRegistration::Getter>& getters() {
    static std::map<int, GuideTargetRegistration::Getter> registered;
    return registered;
}

}  // namespace

GuideTargetRegistration::GuideTargetRegistration(GuideTarType kind, Getter getter) {
    if (!getters().emplace(static_cast<int>(kind), getter).second) {
        engine::fail("the guide target {} is registered twice", static_cast<int>(kind));
    }
}

engine::Node* GuideTargetCtrl::getTar(int kind, const Value& param) const {
    const auto getter = getters().find(kind);
    return getter == getters().end() ? nullptr : getter->second(param);
}

}  // namespace game
