/*
 * Decides where a follower should go and how urgently. `aim()` stores the vector to the follow
 * point and sorts its length into near, walk or lost; the caller then applies `advance()` in each
 * frame or `catchUp()` once. Both the length and the speed come from that one stored vector, so
 * `aim()` must come first.
 */
#include "game/scene/livething/follower/Following.h"

#include "engine/base/Random.h"
#include "game/conceal/ConcealFlags.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Role.h"
#include "util/MathUtil.h"

namespace game {
namespace {

// Manhattan distances, in pixels.
constexpr float kNearDistance = 100;
constexpr float kLostDistance = 1280;

// Seconds between two decisions.
constexpr double kShortestPause = 0.1;
constexpr double kLongestPause = 0.4;

}  // namespace

// The handle is looked up again only while it is empty. An owner that is leaving the scene counts
// as absent.
Role* Following::getOwner() const {
    if (!_role) _role = LivethingCtl::instance->getObj<Role>(_ownerId);
    return _role && !_role->isLeaveScene() ? _role.get() : nullptr;
}

bool Following::isCrowded() {
    return LivethingCtl::instance->getRoleListLen() > concealFlags.LimitRoleNum;
}

// With the leader at (500, 300), the follower at (200, 300) and an offset of (120, 20), the leader
// lies to the right, so the offset is subtracted: (300, 0) becomes (180, -20), which leads to
// (380, 280). Its Manhattan length of 200 means Walk; exactly 100 would still be Near.
Following::Gap Following::aim(const Obj& follower, const Obj& leader, double ct) {
    _nextAiTime = ct + engine::Random::instance->real(kShortestPause, kLongestPause);
    const Vec2 toLeader = leader.getPixelPos() - follower.getPixelPos();
    _speedVec = toLeader + (toLeader.x > 0 ? -_offset : _offset);
    const float distance = getManhattanDistance();
    return distance > kLostDistance ? Gap::Lost : distance > kNearDistance ? Gap::Walk : Gap::Near;
}

float Following::getManhattanDistance() const {
    return util::MathUtil::manhattan(_speedVec, {});
}

// The stored vector covers the whole gap in one second, so capping `dt` at 1 keeps a long frame
// from overshooting the point.
void Following::advance(Obj& follower, float dt) const {
    // From the node's position, whose fractions are kept: whole pixels would drift to the left and downwards.
    follower.setPixelPos(follower.getLayer().getPosition() + _speedVec * std::min(dt, 1.f));
}

void Following::catchUp(Obj& follower, const Obj& leader) const {
    follower.setPixelPos(leader.getPixelPos() + _offset);
}

}  // namespace game
