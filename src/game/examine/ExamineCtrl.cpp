#include "game/examine/ExamineCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<ExamineCtrl> kModule("examine");
}

void ExamineCtrl::setImgBlend(engine::Node&) const {
    notBuilt("ExamineCtrl::setImgBlend");
}

}  // namespace game
