/*
 * Picks a motion from a number's kind and hit type, fixes the points of its path, then builds the
 * one action that plays it. `from` has to come first, since `send` reads just the stored points
 * and takes no `Blood`. The random scatter is drawn once in `from`, so sending does not move the
 * path.
 */
#include "game/fight/blood/BloodPath.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "util/MathUtil.h"

namespace game {

using engine::Vec2;
using namespace engine::action;

namespace {

constexpr Vec2 kRiseStart{0, 160};
constexpr Vec2 kRiseEnd{0, 220};

// For a path that leads to the right.
constexpr int kScatter = 50;
constexpr int kLowestStart = 50;
constexpr Vec2 kPopControl{50, 0};
constexpr Vec2 kPopEnd{150, 150};
constexpr float kJumpLength = 100;
constexpr Vec2 kJumpControl{20, 0};
constexpr Vec2 kJumpEnd{50, 150};
constexpr float kSteepestJump = 30;

constexpr double kTravelSeconds = 0.6;
constexpr double kFadeSeconds = 0.7;
constexpr double kSlowFadeSeconds = 1;
constexpr double kJumpSeconds = 0.1;
constexpr double kSwellSeconds = 0.05;
constexpr double kShrinkSeconds = 0.1;
constexpr float kSwollenScale = 2;

// The kind decides before the hit type: a LOSS with a CRITICAL hit still rises. For the other
// kinds, a hit type that is neither DODGE nor CRITICAL jumps.
BloodPath::Motion motionOf(const Blood& blood) {
    using enum BloodPath::Motion;
    if (blood.kind == BloodKind::LOSS || blood.kind == BloodKind::HEAL || blood.kind == BloodKind::EXPERIENCE) {
        return RISE;
    }
    if (blood.hitType == HitType::DODGE) return SLOW_RISE;
    return blood.hitType == HitType::CRITICAL ? POP : JUMP;
}

engine::ActionPtr travel(const BloodPath& path) {
    using enum BloodPath::Motion;
    if (path.motion == RISE || path.motion == SLOW_RISE) return moveTo(kTravelSeconds, path.end);
    auto opening = path.motion == POP ? sequence(scaleTo(kSwellSeconds, kSwollenScale), scaleTo(kShrinkSeconds, 1))
                                      : parallel(moveTo(kJumpSeconds, path.jump), fadeIn(kJumpSeconds));
    // The opening must end at `jump`, where the curve begins. A popping number does not leave its
    // start before the curve, so `from` stores the start as its `jump`.
    return sequence(std::move(opening), bezierTo(kTravelSeconds, path.jump, path.control, path.end));
}

}  // namespace

BloodPath BloodPath::from(Vec2 point, const Blood& blood) {
    const Motion motion = motionOf(blood);
    if (motion == Motion::RISE || motion == Motion::SLOW_RISE) {
        return {.motion = motion, .start = point + kRiseStart, .end = point + kRiseEnd};
    }

    const auto sided = [&](Vec2 offset) { return Vec2{blood.leftward ? -offset.x : offset.x, offset.y}; };
    const int aside = engine::Random::instance->between(0, kScatter);
    const int above = kLowestStart + engine::Random::instance->between(0, kScatter);
    const Vec2 start = point + sided({aside, above});
    if (motion == Motion::POP) return {motion, start, start, start + sided(kPopControl), start + sided(kPopEnd)};

    // The angle alone gives the side of the jump; `leftward` mirrors the scatter and the curve, so
    // the two agree only if the caller sets both to match.
    const float angle = engine::toRadians(limitAngle(blood.angle));
    const Vec2 jump = util::MathUtil::floored(util::MathUtil::along(start, angle, kJumpLength));
    return {motion, start, jump, jump + sided(kJumpControl), jump + sided(kJumpEnd)};
}

float BloodPath::limitAngle(float degrees) {
    // Brings the angle into one turn, negative ones too: -45 becomes 315, which the last line then
    // raises to 330.
    const float angle = degrees - 360 * std::floor(degrees / 360);
    if (angle <= 90) return std::min(angle, kSteepestJump);
    if (angle <= 270) return std::clamp(angle, 180 - kSteepestJump, 180 + kSteepestJump);
    return std::max(angle, 360 - kSteepestJump);
}

void BloodPath::send(engine::Node& number, double wait) const {
    number.setPosition(start);
    // The fade-in of the jump brings the opacity back, so the number stays unseen during its wait.
    if (motion == Motion::JUMP) number.setOpacity(0);
    const double fade = motion == Motion::SLOW_RISE ? kSlowFadeSeconds : kFadeSeconds;
    number.runAction(sequence(delay(wait), travel(*this), fadeOut(fade), removeSelf()));
}

}  // namespace game
