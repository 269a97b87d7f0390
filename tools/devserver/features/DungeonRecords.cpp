/*
 * Brings a role's dungeon record to the server's day and works out from its counters what may
 * still be entered and what the client is told. Code that holds a session gets the record through
 * `dungeonsOf`, which rolls the day first and then seeds a veteran's climbs. The functions that
 * take a const record read it as it stands, so it must have been rolled before. Entries left are
 * never stored: they are worked out from the dungeon's row and counter each time.
 */
#include "devserver/features/DungeonRecords.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// How far a veteran has climbed the chapter of its step.
constexpr int kVeteranClimb = 12;

/// A veteran has climbed the beauty tower's chapters below its step to the top before, and the next one partway.
void seedVeteranClimbs(const GameServer& server, Session& player, DungeonRecord& state) {
    const auto* chapters = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon);
    if (!chapters) return;
    const auto level = server.feature<RoleFeature>().get(player, "role_lev");
    for (size_t place = 0; place < chapters->size(); ++place) {
        const config::DungeonRow& chapter = (*chapters)[place];
        // The level that opens the next chapter marks this one as finished. With chapters at
        // levels 50, 60 and 70, a veteran of level 65 gets 30 floors in the first, 12 in the
        // second and none in the third. The last chapter has no next one, so it gets 12 at most.
        const bool nextReached = place + 1 < chapters->size() && level >= levelNeeded((*chapters)[place + 1].conds);
        if (nextReached) {
            state.meiren[chapter.id].cell_his = kMeiRenFloors;
        } else if (level >= levelNeeded(chapter.conds)) {
            state.meiren[chapter.id].cell_his = kVeteranClimb;
        }
    }
}

}  // namespace

void rollDungeonDay(DungeonRecord& state, int64_t today) {
    if (state.day == today) return;
    state.day = today;
    // `count_his` is left out on purpose of the day's reset, as `cell_his` is in the climbs below:
    // both run on across days.
    for (auto& [id, counter] : state.counters) counter.count_day = counter.reset = counter.gifted = 0;
    state.tower.cell = 0;
    for (auto& [chapter, climb] : state.meiren) climb.cell = 0;
}

DungeonRecord& dungeonsOf(const GameServer& server, Session& player) {
    DungeonRecord& state = player.state<DungeonRecord>();
    rollDungeonDay(state, server.today());
    // Once the role has its level, which may come after the dungeons first see it.
    if (server.options().veteran && state.meiren.empty()) seedVeteranClimbs(server, player, state);
    return state;
}

int entriesLeft(const DungeonRecord& state, const config::DungeonRow& row) {
    const auto counter = state.counters.find(row.id);
    // A dungeon without a counter reads as all zeros; the record is const here, so none is added.
    const DungeonCounter now = counter == state.counters.end() ? DungeonCounter{} : counter->second;
    const DungeonKind* kind = DungeonKinds::find(row.type);
    // With 2 entries a day, 1 bought, 1 gifted and 3 used, 4 are allowed and 1 is left. Where
    // `resetsDay` holds, the allowance stays 2, because the purchase has already lowered
    // `count_day`.
    const int allowed = conditionValue(row.conds, "dun_count") + (kind && kind->resetsDay ? 0 : now.reset + now.gifted);
    return std::max(allowed - now.count_day, 0);
}

std::string entriesRefusal(const DungeonRecord& state, const config::DungeonRow& row) {
    return entriesLeft(state, row) == 0 ? "今日挑战次数已用完" : std::string();
}

proto::FubenEnterCount enterCountOf(const DungeonRecord& state, const config::DungeonRow& row) {
    const auto counter = state.counters.find(row.id);
    const DungeonCounter now = counter == state.counters.end() ? DungeonCounter{} : counter->second;
    // The day's numbers are capped, so 300 entries left go out as 255; `count_his` has no such cap
    // here.
    return {.id = proto::fit(row.id),
            .count = proto::fit(std::min(entriesLeft(state, row), 255)),
            .count_day = proto::fit(std::min(now.count_day, 255)),
            .count_his = proto::fit(now.count_his),
            .reset = proto::fit(std::min(now.reset, 255))};
}

void sendDungeonEntry(const GameServer& server, Session& player, const config::DungeonRow& row) {
    const proto::FubenEnterCount entry = enterCountOf(dungeonsOf(server, player), row);
    player.send(proto::U13529{entry.id, entry.count, entry.count_day, entry.count_his, entry.reset});
}

}  // namespace devserver
