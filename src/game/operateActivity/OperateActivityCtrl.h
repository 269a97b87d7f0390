// The events that the operator schedules.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct ActivityGroup;
}

namespace game {

class OperateActivityCtrl final : public BaseCtrl<OperateActivityCtrl> {
public:
    /// One of the places of the present wave's monsters on the limited-time map, at random.
    std::optional<engine::Vec2> getMapMonsterPos() const;
    void openView(int group);
    /// Null for a group without a row.
    const config::ActivityGroup* getCurActivityFunOpenCfg(int group) const;
};

}  // namespace game
