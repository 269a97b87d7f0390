#include "game/scene/livething/state/StateJumpUp.h"

#include "engine/base/Random.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "sys/AudioManager.h"
#include "util/MathUtil.h"

namespace game {

using util::MathUtil::floored;

namespace {

/// The arc that leads into a flight is this long, and is left at its peak.
constexpr float kRunUpLength = 300;
constexpr float kPeak = 0.5f;
/// Hops that the map does not prescribe follow each other without touching the ground.
constexpr float kReboundAt = 0.8f;
/// More than any map needs; the server may name a point far beyond it.
constexpr float kMostHops = 64;

}  // namespace

std::deque<Vec2> StateJumpUp::splitIntoHops(Vec2 start, Vec2 target) {
    const float distance = start.distance(target);
    const float count = std::clamp(std::ceil(distance / std::max(JumpMaxDis, 1.f)), 1.f, kMostHops);
    const Vec2 hop = (target - start).normalized() * std::ceil(distance / count);
    std::deque<Vec2> ends;
    for (int i = 1; i < static_cast<int>(count); ++i) ends.push_back(floored(start + hop * static_cast<float>(i)));
    ends.push_back(target);
    return ends;
}

std::deque<Vec2> StateJumpUp::planHops() const {
    const Vec2 start = _ltObj.getLayerPixelPos();
    if (_toFly) return {floored(start + (_jump.target - start).normalized() * kRunUpLength)};
    if (!_jump.multi) return {_jump.target};
    if (!_jump.multiList || _jump.multiList->empty()) return splitIntoHops(start, _jump.target);
    std::deque<Vec2> ends(_jump.multiList->begin(), _jump.multiList->end());
    ends.push_back(_jump.target);
    return ends;
}

void StateJumpUp::takeOff() {
    _toFly = _jump.toFly && !_jump.multi;
    _multiList = planHops();
    _isSecondVariant = engine::Random::instance->between(1, 100) >= 50;
    setJumpInfo();
    if (!_ltObj.isMainRole()) return;
    MainRole::sendWalkPointBroadcast(_jump.target, {}, _toFly ? MoveType::JUMP_TO_FLY : MoveType::JUMP);
    sys::AudioManager::instance->playSoundEffect(getSound());
}

void StateJumpUp::setJumpInfo() {
    const Vec2 end = _multiList.front();
    _multiList.pop_front();
    beginLeg(end, secondsTo(end, getJumpSpeed(), JumpMinTime, JumpMaxTime));
    _ltObj.playStateAnim({.callback = [] {}, .suffix = _isSecondVariant ? "2" : "", .force = true});
    _isSecondVariant = !_isSecondVariant;
}

void StateJumpUp::advance(float t) {
    if (!_multiList.empty() && t >= (_jump.multiList ? 1 : kReboundAt)) return setJumpInfo();
    if (t >= 1 && !_toFly) return land();

    // After a long frame a flight still begins from the air.
    const float reached = t < 1 ? t : kPeak;
    _ltObj.setOffY((JumpHeight * reached + _sHeight) * (1 - reached));
    if (_toFly && t > kPeak) return switchToFlight();
    moveAlongLeg(t);
}

void StateJumpUp::switchToFlight() {
    if (_ltObj.doJumpFly({.target = _jump.target, .isFlyShoes = _jump.isFlyShoes})) return;
    // A car cannot fly: it gets there in one more arc.
    _toFly = false;
    _multiList = {_jump.target};
    setJumpInfo();
}

void StateJumpUp::land() {
    const bool endsTrip = _jump.toFly && _jump.isFlyShoes && _ltObj.isMainRole();
    _ltObj.setOffY(0);
    endLeg();
    if (!_ltObj.checkNextMove()) _ltObj.doStand();
    if (endsTrip) SceneCtl::instance->sendFlyShoesCom();
}

}  // namespace game
