/*
 * Declares the seven tables of the advancement lines and finds the parts of one by the names that
 * `GGrownData` gives. The tables are of different types, so a list pairs each one's names with
 * pointers to its parts, and both lookups walk that list. What they return points into the tables
 * themselves; nothing is copied.
 */
#include "data/cfg/GrownLineData.h"

#include "data/cfg/SkillData.h"
#include "data/table/Table.h"

namespace config {

const GSteedTables& GSteedData = declareTable<GSteedTables>("GSteedData");
const GWeaponTables& GWeaponData = declareTable<GWeaponTables>("GWeaponData");
const GWingTables& GWingData = declareTable<GWingTables>("GWingData");
const GPetTables& GPetData = declareTable<GPetTables>("GPetData");
const GPetWeaponTables& GPetWeaponData = declareTable<GPetWeaponTables>("GPetWeaponData");
const GPetWingTables& GPetWingData = declareTable<GPetWingTables>("GPetWingData");
const GDragonSoulTables& GDragonSoulData = declareTable<GDragonSoulTables>("GDragonSoulData");

void GrownStep::checkReferences() const {
    // A step may go without a skill; only one that is set must exist.
    referIfSet("skill_id", SkillData.skill, skill_id);
}

namespace {

// One line's table under the names it is looked up by. The views are made from string literals,
// which last as long as the program.
struct LineTable {
    std::string_view module;
    std::string_view stepsKey;
    std::string_view skillsKey;
    GrownLineParts parts;
};

// `DATA2` has the same name in all seven types, so the template can take it from `tables`. The
// steps and skill groups are named differently in each and have to be passed in.
template <class Tables>
LineTable lineTable(std::string_view module, std::string_view stepsKey, std::string_view skillsKey,
                    const Tables& tables, const GrownSteps& steps, const GrownSkillGroups& skills) {
    return {module, stepsKey, skillsKey, {&steps, &tables.DATA2, &skills}};
}

// The strings repeat the names of the variables and members beside them and must stay equal to
// what `GGrownData` holds. A further line needs an entry here, or neither lookup will find it.
std::vector<LineTable> lineTables() {
    return {
        lineTable("GSteedData", "fc_type_steed", "skill_grp_steed", GSteedData, GSteedData.fc_type_steed,
                  GSteedData.skill_grp_steed),
        lineTable("GWeaponData", "fc_type_weapon", "skill_grp_weapon", GWeaponData, GWeaponData.fc_type_weapon,
                  GWeaponData.skill_grp_weapon),
        lineTable("GWingData", "fc_type_wing", "skill_grp_wing", GWingData, GWingData.fc_type_wing,
                  GWingData.skill_grp_wing),
        lineTable("GPetData", "fc_type_pet", "skill_grp_pet", GPetData, GPetData.fc_type_pet, GPetData.skill_grp_pet),
        lineTable("GPetWeaponData", "fc_type_pet_weapon", "skill_grp_pet_weapon", GPetWeaponData,
                  GPetWeaponData.fc_type_pet_weapon, GPetWeaponData.skill_grp_pet_weapon),
        lineTable("GPetWingData", "fc_type_pet_wing", "skill_grp_pet_wing", GPetWingData, GPetWingData.fc_type_pet_wing,
                  GPetWingData.skill_grp_pet_wing),
        lineTable("GDragonSoulData", "fc_type_dragon_soul", "skill_grp_dragon_soul", GDragonSoulData,
                  GDragonSoulData.fc_type_dragon_soul, GDragonSoulData.skill_grp_dragon_soul),
    };
}

}  // namespace

std::optional<GrownLineParts> findGrownLineParts(std::string_view cfgModule, std::string_view stepsKey,
                                                 std::string_view skillsKey) {
    for (const LineTable& table : lineTables()) {
        // All three names must belong to the same table: "GPetData" with "fc_type_wing" finds
        // nothing, although each name exists.
        if (table.module == cfgModule && table.stepsKey == stepsKey && table.skillsKey == skillsKey) {
            return table.parts;
        }
    }
    return std::nullopt;
}

const GrownSteps* findGrownSteps(std::string_view cfgModule) {
    for (const LineTable& table : lineTables()) {
        // The module name alone decides, since no two entries share one.
        if (table.module == cfgModule) return table.parts.steps;
    }
    return nullptr;
}

}  // namespace config
