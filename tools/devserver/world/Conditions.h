// What the tables' conditions ask of a role.
#pragma once

#include <algorithm>
#include <string_view>

#include "data/cfg/Records.h"

namespace devserver {

/// The level that a "lev" condition asks for, which names the step and the level within it (step x 100 + level); 0
/// when none asks.
inline int64_t levelNeeded(const config::Conditions& conditions) {
    const auto lev = std::ranges::find(conditions, "lev", &config::Condition::label);
    return lev == conditions.end() ? 0 : int64_t{lev->target} * 100 + lev->target_value;
}

/// The value of the first condition with this label, or 0 when none has it.
inline int conditionValue(const config::Conditions& conditions, std::string_view label) {
    const auto found = std::ranges::find(conditions, label, &config::Condition::label);
    return found == conditions.end() ? 0 : found->target_value;
}

}  // namespace devserver
