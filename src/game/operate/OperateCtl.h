// The main role's action queue.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class OperateCtl final : public BaseCtrl<OperateCtl> {
public:
    /// Quits and drops the running operation, if any.
    void clearOperate();
};

}  // namespace game
