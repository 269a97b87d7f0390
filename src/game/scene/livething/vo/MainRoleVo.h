// The player's own record, which is also the record of the player's figure. There is no instance before the server's
// first role information; from then on it outlasts changes of scene and restarts. RoleInfoEvent.h announces changes.
#pragma once

#include <memory>

#include "engine/base/Singleton.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {

struct MainRoleVo : ObjVo, engine::Singleton<MainRoleVo> {
    int64_t lastGatherTime = 0;  ///< The server's time when the last gathering ended.

    /// Makes a blank record the instance. The one before it lives on for as long as a figure holds it.
    static MainRoleVo& renew();
    /// The record that `renew` made, for a figure to hold.
    static std::shared_ptr<MainRoleVo> share();
};

}  // namespace game
