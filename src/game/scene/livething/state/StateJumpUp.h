// One arc to a point, a chain of arcs, or the half arc with which a flight begins.
#pragma once

#include <deque>

#include "game/scene/livething/state/StateJump.h"

namespace game {

class StateJumpUp : public StateJump {
public:
    using StateJump::StateJump;

    /// The ends of hops of equal length, none longer than `JumpMaxDis`; the last is `target`.
    static std::deque<engine::Vec2> splitIntoHops(engine::Vec2 start, engine::Vec2 target);

protected:
    virtual std::string_view getSound() const { return "jump1"; }

private:
    void takeOff() override;
    void advance(float t) override;
    std::deque<engine::Vec2> planHops() const;
    void setJumpInfo();
    void switchToFlight();
    void land();

    std::deque<engine::Vec2> _multiList;  ///< The ends of the hops after the present one.
    bool _toFly = false;
    bool _isSecondVariant = false;
};

}  // namespace game
