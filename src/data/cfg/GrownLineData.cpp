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
    referIfSet("skill_id", SkillData.skill, skill_id);
}

const GrownSteps* findGrownSteps(std::string_view cfgModule) {
    if (cfgModule == "GSteedData") return &GSteedData.fc_type_steed;
    if (cfgModule == "GWeaponData") return &GWeaponData.fc_type_weapon;
    if (cfgModule == "GWingData") return &GWingData.fc_type_wing;
    if (cfgModule == "GPetData") return &GPetData.fc_type_pet;
    if (cfgModule == "GPetWeaponData") return &GPetWeaponData.fc_type_pet_weapon;
    if (cfgModule == "GPetWingData") return &GPetWingData.fc_type_pet_wing;
    if (cfgModule == "GDragonSoulData") return &GDragonSoulData.fc_type_dragon_soul;
    return nullptr;
}

}  // namespace config
