// How a pet or a follower keeps beside its owner. A few times a second it aims at a point on the side where it is, and
// until the next decision it moves at the speed that would take it there in one second.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {

class Obj;
class Role;

class Following {
public:
    enum class Gap { Near, Walk, Lost };

    /// A follower asks whether to hide once in this many frames, and in every frame while it hides.
    static constexpr int kHideTestPeriod = 40;

    /// `offset` leads from the leader to the follow point on its right; the one on its left lies opposite.
    Following(ObjId ownerId, engine::Vec2 offset) : _ownerId(ownerId), _offset(offset) {}

    /// Null while the owner is not in the registry.
    Role* getOwner() const;
    /// Whether there are too many players about for their followers to be shown.
    static bool isCrowded();

    bool isDue(double ct) const { return _nextAiTime < ct; }
    void waitUntil(double ct) { _nextAiTime = ct; }
    /// Begins a decision, and puts the next one a moment later.
    Gap aim(const Obj& follower, const Obj& leader, double ct);
    /// From the follower to the follow point, at the last decision.
    engine::Vec2 getSpeedVec() const { return _speedVec; }
    float getManhattanDistance() const;

    void advance(Obj& follower, float dt) const;
    /// Puts a lost follower on the leader's right.
    void catchUp(Obj& follower, const Obj& leader) const;

private:
    ObjId _ownerId;
    mutable engine::Handle<Role> _role;
    engine::Vec2 _offset;
    engine::Vec2 _speedVec;
    double _nextAiTime = 0;
};

}  // namespace game
