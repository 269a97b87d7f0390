// The records of the advancement lines that the model keeps and its events carry: a line's grown information, and
// the open line's step data with its skills, skin preview and success record.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_110.h"
#include "game/bag/ItemRecord.h"

namespace game {

/// By attribute number. A value may hold a fraction until the power sum floors it.
using GrownAttrs = std::map<int, double>;

/// One line's state as the server last reported it.
struct GrownInfo {
    int type = 0;  ///< The line.
    int step = 0;
    std::string name;
    int status = 0;
    int zz_num = 0;
    int cz_num = 0;
    int skin_id = 0;
    std::optional<proto::U11021> tmpData;  ///< The line's last blessing state; none since its last grown information.

    static GrownInfo from(const proto::U11001& msg);
};

/// One skill group of the open line, with the role's level in its skill.
struct ExteriorSkillEntry {
    int id = 0;
    int lev = 0;  ///< 0 while the role lacks the skill.
    int maxLev = 0;
    std::string name;
    std::optional<int> activateStage;
    /// For raising the skill from `lev`; empty at level 0.
    config::Conditions conds;
    std::optional<config::ItemAmount> loss;
};

/// A step offered by the skin preview.
struct SkinPreviewEntry {
    std::string name;
    int color = 0;
    int stage = 0;
    int skin = 0;
};

/// The three steps of the skin preview; none stands for a step that is not offered.
struct SkinPreview {
    std::optional<SkinPreviewEntry> previous;
    std::optional<SkinPreviewEntry> next;
    SkinPreviewEntry shown;
};

/// What the success popup shows for a step-up that arrived while the screen was closed.
struct AdvanceSuccessData {
    int type = 0;
    int step = 0;
    std::string name;
    int color = 0;
    std::string model_path;
    int curSkin = 0;
    GrownAttrs attr;     ///< The new step's own attributes, without bonuses.
    GrownAttrs oldAttr;  ///< The previous step's.
    int64_t power = 0;   ///< The whole line's, after the step-up.
    int64_t oldPower = 0;
    config::Gains successGain;
};

/// The open line's record. Absent fields are those that the line's state does not give: nothing past the top step,
/// no previous gain at step 1, no blessing state before the line's blessing record.
struct ExteriorStepData {
    int type = 0;
    std::optional<int> step;  ///< Set once the record is built from the line's grown information.
    int nextStep = 0;
    std::string model_path;
    std::string name;
    int color = 0;
    int skin = 0;
    int curSkin = 0;
    int zz_num = 0;
    int cz_num = 0;
    int max_zz_num = 0;
    int max_cz_num = 0;
    std::vector<ExteriorSkillEntry> skill;
    std::optional<config::ItemAmount> loss;  ///< None at the top step.
    config::Gains gain;
    /// By slot 1 to 3; none until the line's worn list arrives.
    std::optional<std::map<int, ItemRecord>> equip;
    GrownAttrs attr;
    std::optional<GrownAttrs> nextAttr;
    std::optional<std::string> nextName;
    int nextColor = 0;
    int nextSkin = 0;
    std::optional<config::Gains> successGain;
    int64_t power = 0;
    int64_t nextPower = 0;
    std::optional<GrownAttrs> oldAttr;  ///< After a step-up, until the next rebuild.
    std::optional<int64_t> oldPower;
    std::vector<proto::BlessingAttr> tmpAttr;
    std::optional<int64_t> lucky;  ///< Set by the blessing record, with the three below.
    int64_t e_sec = 0;
    int sec = 0;
    int maxLucky = 0;
    int skillIndex = 0;  ///< The skill entry that the skill panel shows, chosen by the screen.

    bool isBuilt() const { return step.has_value(); }
};

}  // namespace game
