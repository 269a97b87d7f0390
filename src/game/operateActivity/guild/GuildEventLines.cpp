#include "game/operateActivity/guild/GuildEventLines.h"

#include <algorithm>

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
    struct Ranked {
        ClaimState state;
        GuildEventLine line;
    };
    std::vector<Ranked> ranked;
    if (config) {
        for (const OperateRow& row : config->libs)
            ranked.push_back({claimStateOf(statusOf(row.lib_id)), {.act_id = actId, .row = row}});
    }
    const auto libOf = [byLib](const Ranked& one) { return byLib ? one.line.row.lib_id : 0U; };
    std::ranges::stable_sort(ranked, claimOrder(&Ranked::state, libOf));
    std::vector<GuildEventLine> lines;
    lines.reserve(ranked.size());
    for (Ranked& one : ranked) lines.push_back(std::move(one.line));
    return lines;
}

}  // namespace game
