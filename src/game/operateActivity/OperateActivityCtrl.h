// The events that the operator schedules.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateActivityCtrl final : public BaseCtrl<OperateActivityCtrl> {
public:
    /// One of the places of the present wave's monsters on the limited-time map, at random.
    std::optional<engine::Vec2> getMapMonsterPos() const;
};

}  // namespace game
