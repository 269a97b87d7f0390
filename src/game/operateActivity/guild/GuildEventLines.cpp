/*
 * Builds the rule text and the sorted lines from what the caller passes in, keeping no state.
 */
#include "game/operateActivity/guild/GuildEventLines.h"

#include "game/common/ClaimRow.h"
#include "util/tools/TimeText.h"

namespace game {

std::string guildEventRule(const OperateActivityModel& model, uint32_t actId) {
    const proto::U30891* look = model.getCfgData(actId);
    if (!look) return {};
    return util::Tools::formatPeriod(static_cast<int>(look->lang), model.getActStartTime(actId),
                                     model.getActEndTime(actId));
}

std::vector<GuildEventLine> linesByStatus(uint32_t actId, const OperateConfig* config,
                                          const std::function<int(uint32_t lib)>& statusOf, bool byLib) {
    // A null config is allowed and gives no lines.
    std::vector<GuildEventLine> lines;
    if (config) {
        for (const OperateRow& row : config->libs) lines.push_back({.act_id = actId, .row = row});
    }
    // With `byLib` false each line gets the same key, 0, so the key does not reorder lines of one
    // state. With it true, claimable libs 7 and 3 come out as 3, 7.
    return sortedByClaim(
        std::move(lines), [&](const GuildEventLine& line) { return claimStateOf(statusOf(line.row.lib_id)); },
        [byLib](const GuildEventLine& line) { return byLib ? line.row.lib_id : 0U; });
}

}  // namespace game
