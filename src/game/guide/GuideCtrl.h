// The tutorial.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuideCtrl final : public BaseCtrl<GuideCtrl> {
public:
    /// Whether the role has only just been created.
    void setCreateRole(bool isCreateRole) { _isCreateRole = isCreateRole; }
    bool isCreateRole() const { return _isCreateRole; }

private:
    bool _isCreateRole = false;
};

}  // namespace game
