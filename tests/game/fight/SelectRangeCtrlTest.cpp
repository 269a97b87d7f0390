/*
 * Checks which grid cells each skill shape covers by drawing the answers of inRange as text. The
 * helper rewrites one skill row with the wanted shape, asks about 81 cells around the caster and
 * returns nine rows that can be compared with a literal picture.
 */
#include <gtest/gtest.h>

#include "data/cfg/SkillData.h"
#include "game/fight/SelectRangeCtrl.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

using config::GridPos;
using config::SkillShape;

constexpr int kSkill = 2;

/// The cells that a skill of radius 2 hits on a figure one cell large, around a caster in the middle.
std::string hitCells(SkillShape shape, GridPos towards) {
    support::loadShippedTables();
    config::SkillRow& skill = config::edit(config::SkillData).skill[kSkill];
    skill.shape = shape;
    skill.radius = 2;
    // The caster stands at 50, 50, which keeps all tested coordinates positive, from 46 to 54.
    const auto cell = [](int x, int y) { return GridPos{50 + x, 50 + y}; };
    const auto [dx, dy] = towards;
    std::string picture;
    // Rows run from high y to low y, so the picture has positive y at the top.
    for (int y = 4; y >= -4; --y) {
        picture += y == 4 ? "" : " ";
        for (int x = -4; x <= 4; ++x) {
            picture += SelectRangeCtrl::inRange(kSkill, cell(0, 0), cell(dx, dy), cell(x, y), 40) ? '#' : '.';
        }
    }
    return picture;
}

TEST(SelectRange, EachShapeSelectsExactlyItsCells) {
    // The figure's own size counts as well: with radius 2 the circle still hits the cell 3 to the
    // side. An aim at the caster's own cell, as in the first half circle, is taken as facing
    // positive x. The two strips are the same picture turned by a quarter.
    const struct {
        SkillShape shape;
        GridPos towards;
        const char* rows;
    } cases[] = {
        {SkillShape::None,
         {1, 0},
         "......... ......... ......... ......... ......... ......... ......... ......... ........."},
        {SkillShape::Circle,
         {1, 0},
         "......... ....#.... ..#####.. ..#####.. .#######. ..#####.. ..#####.. ....#.... ........."},
        {SkillShape::HalfCircle,
         {0, 0},
         "......... ......... ....###.. ....###.. ...####.. ....###.. ....###.. ......... ........."},
        {SkillShape::HalfCircle,
         {-3, 0},
         "......... ......... ..###.... ..###.... ..####... ..###.... ..###.... ......... ........."},
        {SkillShape::HalfCircle,
         {2, 2},
         "......... ......... ..#####.. ...####.. ...####.. ....###.. ......#.. ......... ........."},
        {SkillShape::Sector,
         {3, 0},
         "......... ......... ......#.. ....###.. ...####.. ....###.. ......#.. ......... ........."},
        {SkillShape::Sector,
         {-3, 0},
         "......... ......... ..#...... ..###.... ..####... ..###.... ..#...... ......... ........."},
        {SkillShape::Strip,
         {3, 0},
         "......... ....####. ....####. ....####. ...#####. ....####. ....####. ....####. ........."},
        {SkillShape::Strip,
         {0, -1},
         "......... ......... ......... ....#.... .#######. .#######. .#######. .#######. ........."},
    };
    for (const auto& [shape, towards, rows] : cases) EXPECT_EQ(hitCells(shape, towards), rows);
    // This id selects nothing even though caster, aim and figure share a cell.
    EXPECT_FALSE(SelectRangeCtrl::inRange(404, {1, 1}, {1, 1}, {1, 1}, 40));
}

}  // namespace
}  // namespace game
