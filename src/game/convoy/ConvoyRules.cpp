/*
 * Answers the escort's questions from the configuration tables and the arguments alone, keeping no
 * state, so the calls need no order. The controller uses the places and the walk rule; the window
 * uses experience, costs and buttons.
 */
#include "game/convoy/ConvoyRules.h"

#include "data/cfg/EscortData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/RoleLevData.h"

namespace game::convoy {

std::optional<engine::Vec2> findNpcPos(int mapId, int npcId) {
    const auto* placements = config::MapData.npc.find(mapId);
    if (!placements) return std::nullopt;
    for (const config::NpcPlacement& npc : *placements) {
        if (npc.npc_id == npcId) return engine::Vec2{static_cast<float>(npc.x), static_cast<float>(npc.y)};
    }
    return std::nullopt;
}

bool isInStartArea(int mapId, std::optional<engine::Vec2> rolePos, const config::EscortRoad& road) {
    if (mapId != road.start_scene) return false;
    // Without a role there is no position to measure, so being on the start map is enough.
    if (!rolePos) return true;
    const engine::Vec2 start{static_cast<float>(road.start_x), static_cast<float>(road.start_y)};
    return rolePos->distance(start) <= kStartRadius;
}

int64_t escortExp(int level, int color, bool doubled) {
    const auto* lev = config::RoleLevData.lev.find(level);
    const config::EscortRow* row = config::EscortData.DATA1.find(color);
    if (!lev || !row) return 0;
    // Multiplying before dividing keeps the fraction until the end, and doubling follows the
    // rounding: 1001 by 1500 gives 1501, doubled 3002.
    const int64_t exp = lev->escort * row->exp_param / 1000;
    return doubled ? exp * 2 : exp;
}

const config::EscortUpgrade* findUpgrade(int now, int to) {
    const auto* rows = config::EscortData.DATA2.find(now);
    if (!rows) return nullptr;
    for (const config::EscortUpgrade& row : *rows) {
        if (row.to == to) return &row;
    }
    return nullptr;
}

bool keepsWalk(const std::optional<proto::U16902>& held, const proto::U16902& incoming) {
    return held && incoming.timeout > 0 && incoming.bless_cnt > held->bless_cnt;
}

TargetButtons targetButtons(int current, int target) {
    const bool top = current >= kTopColor;
    // From colour 3, target 4 allows only next, 5 both ways, and 6 only prev. At colour 6 all
    // three are off.
    return {.prev = !(top || target == current + 1 || target == kFirstTarget),
            .next = !(top || target >= kTopColor),
            .upgrade = !top};
}

}  // namespace game::convoy
