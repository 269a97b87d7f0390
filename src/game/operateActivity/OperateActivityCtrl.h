// The events that the operator schedules.
#pragma once

#include "data/proto/proto_308.h"
#include "engine/base/Geometry.h"
#include "game/activity/EventTerm.h"
#include "game/base/BaseCtrl.h"
#include "game/operateActivity/OperateActivityModel.h"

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

    /// Draws once (`kind` 1) or ten times (2) in a draw event, or on the turntable: at once when the key item is held,
    /// else after asking whether to pay the gold, which the player can silence for the day; the recharge screen is
    /// offered when the gold is short, and nothing goes without the event's description.
    void requestTreasure(uint32_t actId, int kind, bool isTurntable = false);

    const OperateActivityModel& model() const { return _model; }

private:
    void init() override;
    void syncTreasureReward(const proto::U30819& result);
    void syncTreasureConfig(const proto::U30853& config);
    void syncTurnTableCfgData(const proto::U30861& config);

    OperateActivityModel _model;
};

}  // namespace game
