#include "game/scene/camera/state/CamStateShake.h"

#include "game/scene/camera/state/CamStateFollow.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using engine::Vec2;

// The camera closes a fraction of its distance to the figure each frame.
constexpr float kEasingDivisor = 20;
constexpr float kJumpEasingDivisor = 5;
constexpr float kLeastEasingStep = 2;

Vec2 easeTowards(Vec2 point, const MainRole& role) {
    const Vec2 target = CamStateFollow::pointFor(role);
    const float distance = point.distance(target);
    if (distance < kLeastEasingStep) return target;

    const bool isJumping = role.isIn(LtStateType::JUMP_UP, LtStateType::JUMP_UP2, LtStateType::JUMP_DOWN);
    const float step = std::floor(distance / (isJumping ? kJumpEasingDivisor : kEasingDivisor));
    return point + (target - point).normalized() * std::max(step, kLeastEasingStep);
}

/// 0, -1, 0, 1 and 0 again at the quarters of a cycle.
double triangleWave(double phase) {
    if (phase <= 0.25) return -4 * phase;
    if (phase <= 0.75) return 4 * (phase - 0.5);
    return 4 * (1 - phase);
}

}  // namespace

void CamStateShake::setShakeInfo(const ShakeInfo& shake, double now) {
    _shake = shake;
    _startTime = now + shake.delay;
    _shakeEnable = shake.cycleNum > 0 && shake.cycleTime > 0;
}

void CamStateShake::loop(Vec2& point, double ct) {
    if (!_shakeEnable || ct < _startTime || !MainRole::instance) return;
    if (point == Vec2{}) {
        point = CamStateFollow::pointFor(*MainRole::instance);
        return;
    }
    point = easeTowards(point, *MainRole::instance);

    double cyclesDone = 0;
    const double phase = std::modf((ct - _startTime) / _shake.cycleTime, &cyclesDone);
    if (cyclesDone >= _shake.cycleNum) return stopShake();

    const double strength = 1 - cyclesDone / _shake.cycleNum;
    point += _shake.range * static_cast<float>(strength * triangleWave(phase));
    _shake.range -= {_shake.decay, _shake.decay};
}

}  // namespace game
