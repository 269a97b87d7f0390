/*
 * Weighs a level's conditions against the line's step and the server's day; the first one that
 * fails settles the answer, and an empty list blocks nothing.
 */
#include "game/amber/AmberRules.h"

#include <algorithm>

namespace game::AmberRules {

bool fails(const config::Condition& condition, const Standing& standing) {
    // Reaching the value is enough: with a target of 5, step 5 passes and step 4 fails.
    if (condition.label == "grown_step") return !standing.step || *standing.step < condition.target_value;
    if (condition.label == "open_day") return standing.openDay < condition.target_value;
    return false;
}

bool anyFails(const config::AmberLevel* record, const Standing& standing) {
    if (!record) return false;
    return std::ranges::any_of(record->condition, [&](const config::Condition& one) { return fails(one, standing); });
}

}  // namespace game::AmberRules
