// Where an event's task row sends the player: the unlock check of its jump and the jump itself, for every page whose
// rows lead to where a task is done.
#pragma once

#include <optional>

#include "game/operateActivity/taskGift/TaskGiftRules.h"

namespace game::TaskJump {

/// Whether the jump may go on: without a jump id, or with one that the function-open table holds in neither of its
/// unlock tables, it goes unchecked; else it goes when its condition holds, and the check has told the player why not.
bool unlocked(std::optional<int> jumpId);

/// Leads to the go-to's place, then closes the events' hall unless the go-to keeps it.
void run(const TaskGiftRules::Goto& target);

}  // namespace game::TaskJump
