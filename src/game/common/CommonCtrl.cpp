#include "game/common/CommonCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<CommonCtrl> kModule("common");

}  // namespace

void CommonCtrl::openContainer(std::string_view, const Value&) {
    notBuilt("CommonCtrl::openContainer");
}

}  // namespace game
