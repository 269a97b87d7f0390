// The walks within one map. Each plans once, when it starts; a figure that is stopped on the way fails the whole walk.
#pragma once

#include <functional>
#include <vector>

#include "data/map/GridPos.h"
#include "game/operate/OperateSequence.h"

namespace game {

/// Walks round obstacles, but takes no jump link. A walk that is not straight ends in the middle of the target's cell.
class OperateFindWayBase final : public OperateSequence {
public:
    explicit OperateFindWayBase(engine::Vec2 targetPos, bool autoStop = true)
        : _targetPos(targetPos), _autoStop(autoStop) {}

private:
    bool plan() override;

    engine::Vec2 _targetPos;
    bool _autoStop;
};

/// Walks and jumps from block to block, and shows its route on the maps. With a `gap` it stops that many pixels short
/// of the target, on the line from where it sets off, as beside a figure that stands there.
class OperateFindWayBlock final : public OperateSequence {
public:
    explicit OperateFindWayBlock(engine::Vec2 targetPos, std::function<void()> callback = {}, float gap = 0)
        : _targetPos(targetPos), _callback(std::move(callback)), _gap(gap) {}

private:
    bool plan() override;
    bool planCrossings(config::GridPos from, config::GridPos to, std::vector<engine::Vec2>& route);

    engine::Vec2 _targetPos;
    std::function<void()> _callback;  ///< On arrival.
    float _gap;
};

/// The whole pixel that lies `gap` pixels short of `to`, but not behind `from`.
engine::Vec2 pointShortOf(engine::Vec2 from, engine::Vec2 to, float gap);

}  // namespace game
