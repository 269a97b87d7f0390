// Walking a straight line, a fixed number of pixels each frame.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateMove : public StateWith<MoveParam> {
public:
    using StateWith::StateWith;

    void loop(float dt, double ct) override;

protected:
    void onEnter(const MoveParam& move) override;
    /// At the end of the walk.
    virtual void moveCom(bool autoStop);
    bool hasArrived() const { return _emptyRun; }

private:
    void playSound();
    void arrive();

    MoveParam _move;
    engine::Vec2 _startPoint;
    engine::Vec2 _dirDelta;  ///< Of length 1.
    float _dist = 0;
    float _curDist = 0;
    bool _emptyRun = false;  ///< There is nothing, or nothing more, to walk.
};

using StateRideMove = StateMove;

}  // namespace game
