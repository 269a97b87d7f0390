/*
 * Runs the count that closes a result screen and works out where it starts: from the dungeon's own
 * row, or from the end time that the server sent.
 */
#include "game/settlement/CloseCountdown.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "sys/Time.h"

namespace game {

void CloseCountdown::start(engine::Text& label, int64_t start, std::function<void()> close, int64_t closing) {
    // A start below `closing` is raised to it: 2 with a closing of 5 begins at 5.
    _countdown.fromSeconds(std::max(start, closing), util::Countdown::textInto(label, SettlementTexts::kClosesIn),
                           std::move(close), {.last = closing, .holdsStart = true});
}

int64_t defaultSeconds(int dungeonId) {
    const auto* row = config::DungeonData.sec.find(fmt::format("{}_3", dungeonId));
    return row ? row->sec : kResultSecondsWithoutRow;
}

int64_t syncedStart(int64_t fallback, int64_t closing) {
    // The held count is never cleared, so it may be an earlier dungeon's.
    const proto::U13503* held = FuBenMainCtrl::instance->getCountDownData();
    if (!held) return fallback;
    const int64_t left = int64_t{held->end_ts} - sys::Time::instance->getServerTime() - 1;
    // An end 30 seconds ahead leaves 29. A stale end gives a negative number, which falls below a
    // `closing` of zero or more and yields the fallback.
    return left >= closing ? left : fallback;
}

}  // namespace game
