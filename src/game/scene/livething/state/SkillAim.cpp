#include "game/scene/livething/state/SkillAim.h"

#include "data/cfg/EffectData.h"
#include "util/MathUtil.h"

namespace game {

using engine::Vec2;
using util::AnimDir;

namespace {

/// The `ptype` of a group.
enum class StartRule { Offset, FromHit, FromCaster, Mirrored, MirroredX };
/// Its `rtype`. The three in the middle turn art that is drawn for a facing by what the attack differs from it.
enum class AngleRule { None, Aimed, Turned, Clamped, ClampedShifted, AlongAttack };

constexpr float kFacingAngle = 30;
constexpr float kMaxTurn = 30;
/// Between the two facings of one side, for art that serves the upward one but is drawn downwards.
constexpr float kUpwardShift = 2 * kFacingAngle;
/// Keeps a whole angle whole when it comes back from radians.
constexpr float kAngleTolerance = 1e-3f;

SkillAim::Angles getAtkSpAngle(const SkillAim& aim, const config::EffectGroup& group, AngleRule rule) {
    const float drawn = SkillAim::getDirAngle(aim.facing);
    float turn = drawn - std::floor(aim.angle + kAngleTolerance);
    float least = -kMaxTurn;
    float most = kMaxTurn;
    if (rule == AngleRule::ClampedShifted && aim.facing == AnimDir::LEFT_UP) {
        turn += kUpwardShift;
        least += kUpwardShift;
        most += kUpwardShift;
    } else if (rule == AngleRule::ClampedShifted && aim.facing == AnimDir::RIGHT_UP) {
        turn -= kUpwardShift;
        least -= kUpwardShift;
    }
    if (rule != AngleRule::Turned) turn = std::clamp(turn, least, most);

    const bool addsOffset = aim.facing == AnimDir::LEFT_DOWN || aim.facing == AnimDir::RIGHT_UP;
    const auto offset = static_cast<float>(group.angle.front());
    return {addsOffset ? turn + offset : turn - offset, drawn - turn + static_cast<float>(group.mangle)};
}

}  // namespace

float SkillAim::getDirAngle(AnimDir facing) {
    const float upward = util::facesLeft(facing) ? 180 - kFacingAngle : kFacingAngle;
    return util::facesUp(facing) ? upward : -upward;
}

Vec2 SkillAim::getEffStartPos(const config::EffectGroup& group) const {
    const Vec2 offset{group.offx, group.offy};
    const float ahead = util::facesLeft(facing) ? -offset.x : offset.x;
    switch (static_cast<StartRule>(group.ptype)) {
        case StartRule::Offset: return offset;
        case StartRule::FromHit: return hitPos + offset;
        case StartRule::FromCaster: return casterPos + offset;
        case StartRule::Mirrored: return casterPos + Vec2{ahead, util::facesUp(facing) ? offset.y : -offset.y};
        case StartRule::MirroredX: return casterPos + Vec2{ahead, offset.y};
    }
    return {};
}

SkillAim::Angles SkillAim::getEffAngle(const config::EffectGroup& group, Vec2 start, Vec2 target) {
    if (group.angle.size() != 1) return {};
    switch (const auto rule = static_cast<AngleRule>(group.rtype)) {
        case AngleRule::Aimed: angle = engine::toDegrees(util::MathUtil::getAngleByPos(start, target)); [[fallthrough]];
        case AngleRule::AlongAttack:
            return {360 - angle + 90 + static_cast<float>(group.angle.front()),
                    angle + static_cast<float>(group.mangle)};
        case AngleRule::Turned:
        case AngleRule::Clamped:
        case AngleRule::ClampedShifted: return getAtkSpAngle(*this, group, rule);
        case AngleRule::None: break;
    }
    return {};
}

}  // namespace game
