// The walk to a point of any map, through the doors of the maps between.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "game/operate/OperateSequence.h"

namespace game {

class OperateFindWayScenePos final : public OperateSequence {
public:
    /// With `isFlyShoesCB` the walk stands in for a trip by fly shoes, whose callback runs however the walk ends. With
    /// a `gap` it ends that far short of the target, as beside an NPC.
    OperateFindWayScenePos(int targetScene, engine::Vec2 targetPos, std::function<void()> callback = {},
                           bool isFlyShoesCB = false, float gap = 0)
        : _targetScene(targetScene),
          _targetPos(targetPos),
          _callback(std::move(callback)),
          _isFlyShoesCB(isFlyShoesCB),
          _gap(gap) {}

private:
    bool plan() override;
    void quit() override;
    bool planTransfers();

    int _targetScene;
    engine::Vec2 _targetPos;
    std::function<void()> _callback;  ///< On arrival.
    bool _isFlyShoesCB;
    float _gap;
};

/// Whether the player's role stands on the current map, which is loaded: a walk can be planned there.
bool hasLanded();

/// Waits, without a limit, until the player has landed on a map. The door that it stands at takes it there.
class OperateFindWayTransport final : public Operate {
public:
    explicit OperateFindWayTransport(int targetScene) : _targetScene(targetScene) {}

private:
    bool start() override { return true; }
    Progress update(float dt) override;

    int _targetScene;
};

}  // namespace game
