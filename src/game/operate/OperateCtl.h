// The main role's action queue.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateCtl final : public BaseCtrl<OperateCtl> {
public:
    /// Quits and drops the running operation, if any.
    void clearOperate();
    /// Walks to a pixel of the current map.
    void doFindWay(engine::Vec2 target);
};

}  // namespace game
