/*
 * Opens and closes the skill window and turns the skill tables into lists of ids and display
 * texts. The table lookups are static and keep no state. getLevInfo lies beneath the description,
 * condition and cost texts, so its handling of level 0 and of absent levels carries into all of
 * them. The condition and cost texts ask FightCtrl for the learned level when the caller names
 * none.
 */
#include "game/skill/SkillCtrl.h"

#include <set>

#include <fmt/format.h>

#include "data/cfg/FabaoData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/SkillData.h"
#include "game/fight/FightCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/skill/SkillTexts.h"
#include "game/skill/SkillView.h"

namespace game {
namespace {

using config::SkillData;

const sys::ModuleRegistration<SkillCtrl> kModule("skill");
const FuncOpenRegistration kEntry("fun_open_skill", {.button = FuncButton::MenuOrSwitch, .openView = [](const Value&) {
                                                         SkillCtrl::instance->openView();
                                                     }});

// An explicit 0 stays 0; only an absent level is replaced by the learned one.
int levelOrLearned(int skillId, std::optional<int> level) {
    return level ? *level : FightCtrl::instance->getSkillLev(skillId);
}

// A condition with another label, or a totem the table lacks, gives an empty text and so leaves no
// trace in what getCondsDesc joins.
std::string describe(const config::Condition& condition) {
    if (condition.label == "lev") return config::lang.format(SkillTexts::kNeedsLevel, condition.target_value);
    const auto* totem = condition.label == "fabao_lev" ? config::FabaoData.name.find(condition.target) : nullptr;
    return totem ? config::lang.format(SkillTexts::kNeedsTotem, totem->name, condition.target_value) : "";
}

}  // namespace

void SkillCtrl::openView() {
    view<SkillView>().open();
}

void SkillCtrl::closeView() {
    view<SkillView>().close();
}

std::vector<int> SkillCtrl::getSkillListByType(int kind) {
    std::vector<int> ids;
    const auto* listed = SkillData.skilltype.find(kind);
    if (!listed) return ids;
    for (const auto& skill : *listed) {
        // The first level's row decides whether the skill is listed, so a skill without that row
        // is left out.
        const config::SkillLevel* first = getLevInfo(skill.id, 1);
        if (first && first->show_view == 1) ids.push_back(skill.id);
    }
    return ids;
}

std::vector<int> SkillCtrl::getPassiveSkills(int group) {
    // Several rows can carry the same skill id. The set keeps one of each, in ascending order: 7,
    // 3, 7 becomes 3, 7.
    std::set<int> ids;
    for (const auto& [key, level] : SkillData.skillpassive) {
        if (level.skill_pos == group) ids.insert(level.id);
    }
    return {ids.begin(), ids.end()};
}

std::string SkillCtrl::getPassiveTitle(int group) {
    // This check keeps the index within the three texts: group 1 reads index 0 and group 3 index
    // 2, while 0 and 4 give an empty title.
    if (group < PASSIVE_WEAK || group > PASSIVE_FIGHT) return {};
    return config::lang[SkillTexts::kPassiveGroups[group - PASSIVE_WEAK]];
}

const config::SkillLevel* SkillCtrl::getLevInfo(int skillId, int level, bool exact) {
    return SkillData.findLevel(skillId, level == 0 && !exact ? 1 : level);
}

std::string SkillCtrl::getSkillDesc(int skillId, int level, bool exact) {
    const config::SkillLevel* info = getLevInfo(skillId, level, exact);
    return info ? info->desc : "";
}

std::string SkillCtrl::getSkillAllDesc(int skillId, int level, bool exact) {
    const config::SkillLevel* info = getLevInfo(skillId, level, exact);
    return info ? info->desc + "\n" + info->levup_desc : "";
}

std::string SkillCtrl::getCondsDesc(int skillId, std::optional<int> level) {
    const int wanted = levelOrLearned(skillId, level);
    const config::SkillLevel* info = getLevInfo(skillId, wanted);
    // A positive level without a row is taken as one past the last: if level 10 is the highest,
    // asking for 11 gives the last-level text. For level 0 the first level was looked up, so a
    // missing row means there is nothing to describe.
    if (!info) return wanted > 0 ? config::lang[SkillTexts::kLastLevel] : "";
    // Passive skills bring their condition text ready-made; for the others it is put together from
    // the separate conditions.
    if (SkillData.skill.at(skillId).type == config::SKILL_PASSIVE) return info->cdesc;

    std::string text;
    for (const config::Condition& condition : info->conds) text += describe(condition);
    return text;
}

std::string SkillCtrl::getLossDesc(int skillId, std::optional<int> level) {
    const config::SkillLevel* info = getLevInfo(skillId, levelOrLearned(skillId, level));
    // A level without a row reads the same as one that costs nothing.
    if (!info || info->loss.empty()) return config::lang[SkillTexts::kNoCost];

    std::vector<std::string> costs;
    for (const config::ItemAmount& cost : info->loss) {
        costs.push_back(fmt::format("{}×{}", config::ItemData.DATA1.at(cost.base_id).name, cost.num));
    }
    return fmt::format("{}", fmt::join(costs, "、"));
}

}  // namespace game
