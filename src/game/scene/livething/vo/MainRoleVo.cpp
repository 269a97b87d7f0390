#include "game/scene/livething/vo/MainRoleVo.h"

#include "game/base/BaseCtrl.h"

namespace game {
namespace {

/// A resident module, so that a restart keeps the record.
struct Keeper final : BaseCtrl<Keeper> {
    std::shared_ptr<MainRoleVo> record;
};

const sys::ModuleRegistration<Keeper> kModule("mainRoleVo");

}  // namespace

MainRoleVo& MainRoleVo::renew() {
    if (instance) instance->releaseInstance();
    Keeper::instance->record = std::make_shared<MainRoleVo>();
    return *instance;
}

std::shared_ptr<MainRoleVo> MainRoleVo::share() {
    return Keeper::instance->record;
}

}  // namespace game
