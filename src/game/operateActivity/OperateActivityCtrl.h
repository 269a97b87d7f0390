// The events that the operator schedules.
#pragma once

#include "engine/base/Geometry.h"
#include "game/activity/EventTerm.h"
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
    /// When each limited-time map closes.
    std::vector<EventTerm> getMapCountTimeData() const;
    void enterTimeMap(int actId);
    /// The activity of the limited-time map that the player is in; none outside one.
    std::optional<int> getCurTimeMapActId() const;
    /// The cross-server consumption ranking.
    std::optional<EventTerm> getCrossCostData() const;
    void openCrossCostView();
};

}  // namespace game
