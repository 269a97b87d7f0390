// The skill screen, and the texts about skills that other screens show too. What has been learned is `FightCtrl`'s.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/BaseCtrl.h"

namespace config {
struct SkillLevel;
}

namespace game {

class SkillCtrl final : public BaseCtrl<SkillCtrl> {
public:
    static constexpr int PASSIVE_WEAK = 1;
    static constexpr int PASSIVE_LIVE = 2;
    static constexpr int PASSIVE_FIGHT = 3;

    void openView();
    void closeView();

    /// The skills of a kind that the screen lists, in order.
    static std::vector<int> getSkillListByType(int kind);
    /// The skills of a passive group, by id.
    static std::vector<int> getPassiveSkills(int group);
    static std::string getPassiveTitle(int group);

    // Level 0 counts as 1 unless `exact`.

    /// Null when the skill has no such level.
    static const config::SkillLevel* getLevInfo(int skillId, int level, bool exact = false);
    static std::string getSkillDesc(int skillId, int level, bool exact = false);
    /// With a second line on what a level adds.
    static std::string getSkillAllDesc(int skillId, int level, bool exact = false);

    // What a level needs and what it costs; by default, the learned level.
    static std::string getCondsDesc(int skillId, std::optional<int> level = {});
    static std::string getLossDesc(int skillId, std::optional<int> level = {});
};

}  // namespace game
