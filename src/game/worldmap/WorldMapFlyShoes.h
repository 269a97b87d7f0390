// The fly-shoes button of the world map: on the small map at a tapped point, beside each marker, and on each row of
// the search list. A button with a target id hides itself once the controller turns to another target; one without
// (the tapped point's and the list's) keeps its place.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "game/base/UITemplate.h"

namespace game {

class WorldMapFlyShoes final : public UITemplate {
public:
    /// `pos` is in map pixels of the map shown; `callback` runs before the trip is asked for.
    void setTargetPos(int targetId, engine::Vec2 pos, std::function<void()> callback);

private:
    void init() override;
    void openViewCallBack() override;
    void targetChange();
    void flayToTarget();

    int _targetId = 0;
    std::optional<engine::Vec2> _targetPos;
    std::function<void()> _callback;
};

}  // namespace game
