// What the ladder reads of the magic artefacts: how far the player has come towards an artefact's unlock condition,
// the order in which the artefact window pages through them, and the bonus that a step gives in ladder fights.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/Records.h"

namespace config {
struct BuffRow;
}

namespace proto {
struct U32501;
}

namespace game::ladder {

struct UnlockProgress {
    int64_t current = 0;
    int64_t target = 0;
    /// A ladder condition counted before the own ladder record has arrived: it counts from 0, and is not met.
    bool waitsForRecord = false;

    /// Met once the count reaches the target, so that nothing to count (0 of 0) is met.
    bool met() const { return !waitsForRecord && current >= target; }
};

/// "lev" counts the role level against `target_value`; "ladder" counts the fights won against `target`, or with
/// `target` 0 the fights fought against `target_value`; anything else, or no condition, counts 0 of 0.
UnlockProgress unlockProgress(const config::Condition* condition, int64_t roleLevel, const proto::U32501* record);
/// The same for the condition of an artefact's first row.
UnlockProgress unlockProgress(int artefactId, int64_t roleLevel, const proto::U32501* record);
/// The condition of an artefact's first row; null when it has none.
const config::Condition* unlockCondition(int artefactId);

/// Every artefact of the table: those not owned by ascending id, then the owned ones by ascending id.
std::vector<int> artefactOrder(const std::function<bool(int)>& owned);

/// The ladder bonus that a buff gives, in tenths of a percent: its first attribute's value; none without a buff or an
/// attribute.
std::optional<int64_t> buffBonus(const config::BuffRow* buff);
/// The ladder bonus of the artefact at that step, in tenths of a percent; 0 when the tables lack it.
int64_t stepBonus(int artefactId, int step);
/// "+5%" for 50, "+2.5%" for 25.
std::string bonusText(int64_t tenthsOfPercent);

}  // namespace game::ladder
