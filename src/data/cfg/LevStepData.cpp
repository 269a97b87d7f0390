/*
 * Declares the rebirth tables and checks the titles and skills that their rows name, where set.
 */
#include "data/cfg/LevStepData.h"

#include "data/cfg/SkillData.h"
#include "data/cfg/TitleData.h"
#include "data/table/Table.h"

namespace config {

const LevStepTables& LevStepData = declareTable<LevStepTables>("LevStepData");

void RebirthStep::checkReferences() const {
    referIfSet("title_id", TitleData.DATA1, title_id);
}

void BeautyRow::checkReferences() const {
    // Required, unlike the skill: it must be a growth key in `DATA8`.
    refer("step", LevStepData.DATA8, step);
    referIfSet("skill_id", SkillData.skill, skill_id);
}

}  // namespace config
