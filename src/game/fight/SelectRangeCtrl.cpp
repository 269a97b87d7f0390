/*
 * Tests a map cell against the shape of a skill's area. inRange turns the cells into pixels,
 * builds a Reach from the skill's row and passes it to the test for the row's shape. The sector
 * and strip tests share relativeTo, which turns the point into the caster's own axes, so that they
 * need not care which way the caster faces.
 */
#include "game/fight/SelectRangeCtrl.h"

#include "data/cfg/SkillData.h"
#include "util/MathUtil.h"

namespace game {

using engine::Vec2;
using namespace util::MathUtil;

namespace {

const sys::ModuleRegistration<SelectRangeCtrl> kSelectRangeCtrlModule("selectRange");

constexpr float kHalfCircleDegrees = 180;
constexpr float kSectorDegrees = 120;
constexpr float kStripWidth = 300;
/// Cells lie exactly on the sides of a shape all the time; rounding must not decide about them.
constexpr float kAngleTolerance = 1e-3f;
constexpr float kPixelTolerance = 1e-2f;

/// `point` as the caster sees it: x ahead, y to the left.
Vec2 relativeTo(const SelectRangeCtrl::Reach& reach, Vec2 point) {
    // Equal points give no direction to normalize, so +x stands in. With ahead (0, 1), an offset
    // of (30, 40) becomes (40, -30): 40 ahead and 30 to the right.
    const Vec2 ahead = reach.direction == reach.center ? Vec2{1, 0} : (reach.direction - reach.center).normalized();
    const Vec2 offset = point - reach.center;
    return {offset.dot(ahead), offset.dot({-ahead.y, ahead.x})};
}

}  // namespace

bool SelectRangeCtrl::inRange(int64_t skillId, config::GridPos center, config::GridPos direction, config::GridPos cell,
                              float extra) {
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    if (!skill) return false;

    // The figure's size lengthens the reach, so a figure is hit when its edge is reached; the
    // strip's width and the sector's angle do not grow with it.
    const Reach reach{changeToPixelPos(center), changeToPixelPos(direction),
                      static_cast<float>(skill->radius * config::kGridSize) + extra};
    const Vec2 point = changeToPixelPos(cell);
    switch (skill->shape) {
        case config::SkillShape::Circle: return isInCircular(reach, point);
        case config::SkillShape::HalfCircle: return isInSector(reach, kHalfCircleDegrees, point);
        case config::SkillShape::Strip: return isInRectangular(reach, kStripWidth, point);
        case config::SkillShape::Sector: return isInSector(reach, kSectorDegrees, point);
        case config::SkillShape::None: break;
    }
    return false;
}

bool SelectRangeCtrl::isInCircular(const Reach& reach, Vec2 point) {
    return mathCost(reach.center, point) <= reach.length * reach.length;
}

bool SelectRangeCtrl::isInSector(const Reach& reach, float degrees, Vec2 point) {
    // Must come before the angle test, since a point on the centre itself has no direction.
    if (distanceInGrid(reach.center, point)) return true;
    if (mathCost(reach.center, point) >= reach.length * reach.length) return false;
    const float offCourse = engine::toDegrees(getAngleByPos({}, relativeTo(reach, point)));
    // Straight ahead is angle 0 here and half the opening lies on each side: 120 degrees allow 60
    // to the left and 60 to the right.
    return std::abs(offCourse) <= degrees / 2 + kAngleTolerance;
}

bool SelectRangeCtrl::isInRectangular(const Reach& reach, float width, Vec2 point) {
    if (distanceInGrid(reach.center, point)) return true;
    const auto [ahead, aside] = relativeTo(reach, point);
    return ahead >= -kPixelTolerance && ahead <= reach.length + kPixelTolerance &&
           std::abs(aside) <= width / 2 + kPixelTolerance;
}

}  // namespace game
