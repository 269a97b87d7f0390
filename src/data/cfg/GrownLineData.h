// The own tables of the seven advancement lines, which `GGrownData` names: each line's steps, the blessing bar of each
// step, and its skill groups. The seven have the same parts under keys of their own.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GrownStep {
    std::string name;
    int color = 1;  ///< The quality whose colour the name takes.
    int skin = 0;   ///< The look that the step unlocks, and the model that shows it.
    Attrs attr;
    Losses loss;  ///< The first entry advances out of the step; none at the top.
    Gains gain;   ///< Granted by that advance.
    int skill_id = 0;
    int zz_num = 0;  ///< Qualification items usable at this step.
    int cz_num = 0;  ///< Growth items usable at this step.
    FIELDS(name, color, skin, attr, loss, gain, skill_id, zz_num, cz_num)

    void checkReferences() const;
};

struct GrownBlessing {
    int luck = 0;  ///< The top of the bar.
    int sec = 0;   ///< Above 0 when what is collected expires.
    FIELDS(luck, sec)
};

struct GrownSkillLevel {
    int id = 0;
    Conditions conds;  ///< For the next level.
    Losses loss;
    FIELDS(id, conds, loss)
};

using GrownSteps = Rows<int, GrownStep>;                     ///< By step, from 1.
using GrownBlessings = Rows<int, Rows<int, GrownBlessing>>;  ///< By step, and again by the same step.
using GrownSkillGroups = std::vector<std::vector<GrownSkillLevel>>;

struct GSteedTables {
    GrownSteps fc_type_steed;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_steed;
    FIELDS(fc_type_steed, DATA2, skill_grp_steed)
};
struct GWeaponTables {
    GrownSteps fc_type_weapon;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_weapon;
    FIELDS(fc_type_weapon, DATA2, skill_grp_weapon)
};
struct GWingTables {
    GrownSteps fc_type_wing;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_wing;
    FIELDS(fc_type_wing, DATA2, skill_grp_wing)
};
struct GPetTables {
    GrownSteps fc_type_pet;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_pet;
    FIELDS(fc_type_pet, DATA2, skill_grp_pet)
};
struct GPetWeaponTables {
    GrownSteps fc_type_pet_weapon;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_pet_weapon;
    FIELDS(fc_type_pet_weapon, DATA2, skill_grp_pet_weapon)
};
struct GPetWingTables {
    GrownSteps fc_type_pet_wing;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_pet_wing;
    FIELDS(fc_type_pet_wing, DATA2, skill_grp_pet_wing)
};
struct GDragonSoulTables {
    GrownSteps fc_type_dragon_soul;
    GrownBlessings DATA2;
    GrownSkillGroups skill_grp_dragon_soul;
    FIELDS(fc_type_dragon_soul, DATA2, skill_grp_dragon_soul)
};

extern const GSteedTables& GSteedData;
extern const GWeaponTables& GWeaponData;
extern const GWingTables& GWingData;
extern const GPetTables& GPetData;
extern const GPetWeaponTables& GPetWeaponData;
extern const GPetWingTables& GPetWingData;
extern const GDragonSoulTables& GDragonSoulData;

/// The three parts of one line's table.
struct GrownLineParts {
    const GrownSteps* steps = nullptr;
    const GrownBlessings* blessings = nullptr;
    const GrownSkillGroups* skills = nullptr;
};

/// The parts of the table that `GGrownData` names `cfgModule`, found under the keys that it names; none for a name
/// or a key that is none of the seven tables'.
std::optional<GrownLineParts> findGrownLineParts(std::string_view cfgModule, std::string_view stepsKey,
                                                 std::string_view skillsKey);
/// The steps of the line whose table `GGrownData` names so; null for a name that is none of the seven.
const GrownSteps* findGrownSteps(std::string_view cfgModule);

}  // namespace config
