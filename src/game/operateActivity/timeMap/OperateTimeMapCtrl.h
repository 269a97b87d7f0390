// The limited-time maps of the operated events: when each opens, going in, the state of its waves, its description,
// the snow boss's rewards, where automatic battle looks for the wave's monsters, and the overlay over the scene.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_308.h"
#include "engine/base/Geometry.h"
#include "game/activity/EventTerm.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateTimeMapCtrl final : public BaseCtrl<OperateTimeMapCtrl> {
public:
    void getMapCountTime(uint32_t actId);
    void getMapViewInfo();
    void enterTimeMap(int actId);

    /// A place of the present wave's monsters on the limited-time map, at random; none without the map's state, its
    /// description or places for the wave.
    std::optional<engine::Vec2> getMapMonsterPos() const;
    /// When each limited-time map opens; 0 for none.
    std::vector<EventTerm> getMapCountTimeData() const;
    /// Whether the event is a beast valley's, either kind, that the open list names: the only events whose maps a link
    /// from another player may send the role to.
    bool isOpenTimeMap(int actId) const;
    /// The activity of the limited-time map that the player is in; none outside one.
    std::optional<int> getCurTimeMapActId() const;

    /// The overlay over the scene of a limited-time map.
    void openMapOverlay();
    void closeMapOverlay();
    bool mapOverlayIsOpen();

private:
    void init() override;
    void onMainUiOpen();

    void syncMapCountTime(const proto::U30810& countdown);
    void syncMapViewInfo(const proto::U30813& state);
    void syncMapConfig(const proto::U30852& config);
    void syncSnowBossConfig(const proto::U30857& config);
};

}  // namespace game
