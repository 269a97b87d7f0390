/*
 * Checks the geometry of skill effects on plain SkillAim values, without a scene: where an effect
 * starts, how its art is turned and in which direction it travels. Most cases are independent, but
 * an aim remembers an angle between calls, so the order of calls on one object matters.
 */
#include <gtest/gtest.h>

#include "data/cfg/EffectData.h"
#include "game/scene/livething/state/SkillAim.h"

namespace game {
namespace {

using engine::Vec2;
using enum util::AnimDir;

TEST(SkillAim, StartPointsFollowTheirRule) {
    const SkillAim aim{.facing = LEFT_DOWN, .casterPos = {100, 100}, .hitPos = {500, 500}};
    const Vec2 starts[] = {{10, 20}, {510, 520}, {110, 120}, {90, 80}, {90, 120}, {0, 0}};
    // With offset (10, 20), type 1 adds it to the hit position, 2 adds it to the caster's, 3
    // subtracts it and 4 mirrors just x.
    for (int ptype = 0; const Vec2 start : starts) {
        EXPECT_EQ(aim.getEffStartPos({.ptype = ptype++, .offx = 10, .offy = 20}), start) << ptype;
    }
}

TEST(SkillAim, ArtIsTurnedByWhatTheAttackDiffersFromItsFacing) {
    const struct {
        util::AnimDir facing;
        float angle;
        int rtype;
        SkillAim::Angles expected;
    } cases[] = {
        {RIGHT_UP, 80, 2, {-45, 82}},     {RIGHT_UP, 80, 3, {-25, 62}},     {RIGHT_UP, 80, 4, {-85, 122}},
        {LEFT_UP, 100, 3, {25, 122}},     {LEFT_UP, 170, 4, {35, 112}},     {RIGHT_DOWN, -10.5, 2, {-24, -9}},
        {LEFT_DOWN, -170, 4, {25, -168}}, {RIGHT_DOWN, -40, 5, {495, -38}}, {RIGHT_UP, 80, 9, {0, 0}},
    };
    // In the first case travel is 80 plus `mangle` 2, so 82. The two expected angles add up to 37
    // in each RIGHT_UP case before the last, and to 147 for LEFT_UP: the art turns back by what
    // the travel gains.
    for (const auto& [facing, angle, rtype, expected] : cases) {
        SkillAim aim{.facing = facing, .angle = angle};
        EXPECT_EQ(aim.getEffAngle({.rtype = rtype, .angle = {5}, .mangle = 2}, {}, {}), expected)
            << angle << ' ' << rtype;
    }
}

TEST(SkillAim, AnAimedGroupSetsTheAngleForTheGroupsAfterIt) {
    SkillAim aim;
    EXPECT_EQ(aim.getEffAngle({.rtype = 1, .angle = {1, 2, 3, 4}}, {}, {0, 9}), SkillAim::Angles{});
    EXPECT_FLOAT_EQ(aim.getEffAngle({.rtype = 1, .angle = {0}}, {}, {0, 9}).rotation, 360);
    // No points are given here; the 90 degrees come from the call before, which aimed straight up
    // at (0, 9).
    EXPECT_FLOAT_EQ(aim.getEffAngle({.rtype = 5, .angle = {0}}, {}, {}).travel, 90);
}

}  // namespace
}  // namespace game
