// What the pages of the guild target and palace lord events share: a reward line as its row shows it, the rule text
// with the event's dates, and the lines in the order of their states.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/operateActivity/OperateActivityModel.h"

namespace game {

struct GuildEventLine {
    uint32_t act_id = 0;
    OperateRow row;
};

/// The text that the event's display names, with its start and end dates; empty before the display has come.
std::string guildEventRule(const OperateActivityModel& model, uint32_t actId);

/// The event's lines by the state that `statusOf` gives each, claimable first, then not claimable, then claimed;
/// within a state by lib when `byLib`, else as they come.
std::vector<GuildEventLine> linesByStatus(uint32_t actId, const OperateConfig* config,
                                          const std::function<int(uint32_t lib)>& statusOf, bool byLib);

}  // namespace game
