// What the rank-boss lobby works out from a boss's state and its row, apart from any screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/proto/proto_204.h"

namespace config {
struct LevBossRow;
}

namespace game {

/// A boss of the list, with what a tap on its head does.
struct RankBossEntry : proto::RankBossState {
    std::function<void(const RankBossEntry&)> callback;
};

namespace rank_boss {

/// The hp as a whole percentage, rounded down. A living boss without a count (hp 0) or without a usable maximum is
/// drawn full.
int64_t hpPercent(uint32_t hp, uint32_t maxHp);
/// The step that a row is drawn with: 0 counts as 1.
int shownStep(const config::LevBossRow& row);
/// The step of a boss's row; a boss without a row sorts last.
int stepOf(uint32_t bossId);
/// The list in ascending step, as the row of heads shows it.
void sortByStep(std::vector<RankBossEntry>& list);
/// The place, from 1, of the boss in the list; none when it is not there.
int placeOf(const std::vector<RankBossEntry>& list, uint32_t bossId);
/// The entry that the lobby selects first: the one asked for, else the first.
const RankBossEntry* chooseEntry(const std::vector<RankBossEntry>& list, std::optional<uint32_t> wanted);
/// Dead while its return lies ahead of the server's clock.
bool isDead(const proto::RankBossState& boss, int64_t serverTime);

}  // namespace rank_boss
}  // namespace game
