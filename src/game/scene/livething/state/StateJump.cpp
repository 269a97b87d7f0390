/*
 * Carries a figure through the air in straight legs. Entering calls the subclass's takeOff, which
 * begins a leg; loop then turns the time spent into a share of the leg and passes it to advance,
 * which moves the figure or ends the leg. After endLeg the loop does nothing until beginLeg clears
 * the finished flag.
 */
#include "game/scene/livething/state/StateJump.h"

#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "util/MathUtil.h"

namespace game {

namespace {

constexpr int kFramesBetweenReports = 15;

bool isAirborne(LtStateType state) {
    using enum LtStateType;
    return state == JUMP_UP || state == JUMP_UP2 || state == JUMP_FLY || state == JUMP_DOWN;
}

}  // namespace

void StateJump::onEnter(const JumpParam& jump) {
    _jump = jump;
    _lastSendPos = {};
    takeOff();
}

void StateJump::loop(float dt, double) {
    if (_isFinish || SceneCtl::instance->getSceneId() == 0) return;
    _deltaTime += dt;
    // A leg without a duration counts as complete, which also avoids a division by zero.
    advance(_jumTime > 0 ? _deltaTime / _jumTime : 1);
}

void StateJump::quit(NextState next) {
    if (next && !isAirborne(*next)) _ltObj.setOffY(0);
}

void StateJump::beginLeg(Vec2 end, float seconds) {
    // The height is taken as it stands, so a leg begun in the air carries on from there.
    _sHeight = _ltObj.getOffY();
    _sPos = _ltObj.getLayerPixelPos();
    _ePos = end;
    _jumTime = seconds;
    _deltaTime = 0;
    _times = 0;
    _isFinish = false;
    if (_jump.dir) {
        _ltObj.setDir(*_jump.dir);
    } else {
        _ltObj.faceAlong(_ePos - _sPos);
    }
}

float StateJump::secondsTo(Vec2 end, float speed, float least, float most) const {
    if (speed <= 0) return most;
    return std::min(std::max(_ltObj.getLayerPixelPos().distance(end) / speed, least), most);
}

float StateJump::getJumpSpeed() const {
    return JumpSpeed + static_cast<float>(_ltObj.getVo().speed);
}

void StateJump::moveAlongLeg(float t) {
    const Vec2 point = lerp(_sPos, _ePos, t);
    _ltObj.setPixelPos(point);
    // Considers a report on the leg's first frame and then on each 15th, as beginLeg resets the
    // count.
    if (_times++ % kFramesBetweenReports == 0) sendWalk(point, false);
}

void StateJump::endLeg() {
    _isFinish = true;
    _ltObj.setPixelPos(_ePos);
    sendWalk(_ePos, true);
}

bool StateJump::reportsMoves() const {
    return _ltObj.isMainRole();
}

void StateJump::sendWalk(Vec2 point, bool force) {
    if (!reportsMoves() || (!force && util::MathUtil::distanceInGrid(point, _lastSendPos))) return;
    _lastSendPos = point;
    MainRole::sendWalkPoint(point);
}

}  // namespace game
