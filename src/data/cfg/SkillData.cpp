/*
 * Declares the skill tables, checks the ids that link them to one another and to the effect and
 * shadow tables, and finds the record of a skill's level.
 */
#include "data/cfg/SkillData.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/ShadowData.h"
#include "data/table/Table.h"

namespace config {

const SkillTables& SkillData = declareTable<SkillTables>("SkillData");

void SkillRow::checkReferences() const {
    referIfSet("father", SkillData.skill, father);
    referIfSet("gcd", SkillData.gcd, gcd);
    referIfSet("shadow", ShadowData.shadow, shadow);
    for (const int groupId : effect) refer("effect", EffectData.group, groupId);
}

void SkillInjury::checkReferences() const {
    for (const int id : eff) refer("eff", EffectData.effect, id);
}

void SkillLevel::checkReferences() const {
    refer("id", SkillData.skill, id);
}

void SkillTables::Listed::checkReferences() const {
    refer("id", SkillData.skill, id);
}

void SkillTables::checkReferences() const {
    keysAre(skill, "id", &SkillRow::id);
    referKeys(move, skill);
    referKeys(injured, skill);
}

// Skill 12 at level 3 has the key "12_3", looked up in `skillpassive` for a passive skill and in
// `skillmsg` for any other type. Null therefore means either an unknown skill or a level without a
// record.
const SkillLevel* SkillTables::findLevel(int64_t skillId, int level) const {
    const SkillRow* row = skill.find(skillId);
    if (!row) return nullptr;
    return (row->type == SKILL_PASSIVE ? skillpassive : skillmsg).find(fmt::format("{}_{}", skillId, level));
}

}  // namespace config
