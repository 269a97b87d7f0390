/*
 * Scans the schedule's table for an id; the first match wins.
 */
#include "game/common/ActivityRows.h"

#include "data/cfg/ActiveHallData.h"
#include "engine/base/Log.h"

namespace game {

const config::ActivityRow* getCFGbyActId(int64_t id) {
    for (const config::ActivityRow& row : config::ActiveHallData.DATA1) {
        // The row is taken by reference, so the returned pointer leads into the table, not to a
        // local copy.
        if (row.id == id) return &row;
    }
    engine::logInfo("------------该活动id在ActiveHallData中今天并未开启 {}", id);
    return nullptr;
}

}  // namespace game
