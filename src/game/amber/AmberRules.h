// When an amber level may be reached: its conditions, tested in order, hold while none of them fails.
#pragma once

#include <optional>

#include "data/cfg/GrownGodData.h"

namespace game::AmberRules {

/// What the conditions are weighed against.
struct Standing {
    std::optional<int> step;  ///< The line's own step; none before the server has reported the line.
    int openDay = 1;          ///< The server's day, 1 on its opening day.
};

/// "grown_step" fails without a reported step or below its value, whichever line it names, since amber is the line's
/// own; "open_day" fails before its day; any other label never fails.
bool fails(const config::Condition& condition, const Standing& standing);
/// A missing record fails nothing.
bool anyFails(const config::AmberLevel* record, const Standing& standing);

}  // namespace game::AmberRules
