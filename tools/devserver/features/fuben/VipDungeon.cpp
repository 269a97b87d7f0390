// The VIP dungeons, which their rows' VIP level opens, and whose lobby sweeps one cleared before while it has entries
// left.
#include "data/cfg/DungeonData.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

const DungeonKindRegistration kVip({
    .type = config::kVipDungeon,
    .sweep = [](GameServer& server, Session& player, const config::DungeonRow& row) -> std::optional<config::Gains> {
        // Both refusals below tell the player why and return nullopt, leaving the day's count as
        // it was.
        DungeonRecord& state = dungeonsOf(server, player);
        // Held by reference, so that the increment below lands in the player's own record.
        DungeonCounter& counter = state.counters[row.id];
        const RoleFeature& roles = server.feature<RoleFeature>();
        if (roles.get(player, "vip_lev") < conditionValue(row.conds, "vip")) {
            player.notify("VIP等级不足");
            return std::nullopt;
        }
        if (roles.get(player, "role_lev") < levelNeeded(row.conds)) {
            player.notify("等级不足");
            return std::nullopt;
        }
        // A dungeon never cleared, or one with no entries left, yields an empty list rather than
        // nullopt, and this function sends no notice for it.
        if (counter.count_his == 0 || entriesLeft(state, row) == 0) return config::Gains{};
        // Counted before the entry is sent, so that the record already includes this sweep; one
        // call uses one entry and pays the row's pass rewards once.
        ++counter.count_day;
        sendDungeonEntry(server, player, row);
        return row.pass;
    },
});

}  // namespace
}  // namespace devserver
