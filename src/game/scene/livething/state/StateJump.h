// The base of the states in which a figure is in the air. Each carries it along straight legs by frame time, and tells
// the server where the player is on the way.
#pragma once

#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateJump : public StateWith<JumpParam> {
public:
    using StateWith::StateWith;

    void loop(float dt, double ct) final;
    /// Puts the body back on the ground, unless another jump carries on from its height.
    void quit(NextState next) override;

protected:
    /// Starts the first leg.
    virtual void takeOff() = 0;
    /// One frame, at the share `t` of the leg's time; `t` may exceed 1.
    virtual void advance(float t) = 0;
    /// Whether the server is told where the figure is.
    virtual bool reportsMoves() const;

    /// From where the node is. Turns the figure.
    void beginLeg(engine::Vec2 end, float seconds);
    /// How long the way from the node to `end` takes at `speed`, within the bounds.
    float secondsTo(engine::Vec2 end, float speed, float least, float most) const;
    /// Pixels a second, for an arc or a fall.
    float getJumpSpeed() const;
    void moveAlongLeg(float t);
    /// Places the figure on the leg's end, and reports it.
    void endLeg();

    JumpParam _jump;
    float _sHeight = 0;  ///< Of the body, when the leg began.

private:
    void onEnter(const JumpParam& jump) final;
    void sendWalk(engine::Vec2 point, bool force);

    engine::Vec2 _sPos;
    engine::Vec2 _ePos;
    engine::Vec2 _lastSendPos;
    float _jumTime = 0;
    float _deltaTime = 0;
    int _times = 0;
    bool _isFinish = false;
};

}  // namespace game
