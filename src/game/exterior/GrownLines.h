// How the game reaches one advancement line's data: its row of `GGrownData`, and through it the steps, blessing rows
// and skill groups of its own table. Nothing names a line's table directly.
#pragma once

#include <optional>

#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownLineData.h"
#include "game/tools/FirstCost.h"

namespace game {

struct GrownLine {
    int number = 0;
    const config::GrownLineRow* row = nullptr;
    config::GrownLineParts parts;

    /// "steed", "pet_weapon", "dragon_soul": the step list's key after its "fc_type_".
    std::string_view key() const;
    /// The number of step rows; a line at its top step has no next row and no cost.
    int topStep() const { return static_cast<int>(parts.steps->size()); }
    /// Null for step 0 or one past the top.
    const config::GrownStep* step(int step) const { return parts.steps->find(step); }
    /// Null for a step that has no blessing bar.
    const config::GrownBlessing* blessing(int step) const;
    const config::GrownSkillGroups& skills() const { return *parts.skills; }

    /// The first step whose row activates the skill.
    std::optional<int> activateStage(int skillId) const;
    /// The first steps at which qualification and growth items can be used.
    std::optional<int> firstZZStep() const;
    std::optional<int> firstCZStep() const;
};

/// None for a line that the index lacks, or whose table it names wrongly.
std::optional<GrownLine> findGrownLine(int line);

/// Whether the function of the line has opened for the role: "fun_open_" + its key + "_c".
bool isGrownLineOpen(int line);

}  // namespace game
