/*
 * Runs a result screen's closing count and finds the seconds it starts from.
 */
#include "game/common/CloseCountdown.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "game/common/CommonTexts.h"

namespace game {

void CloseCountdown::start(engine::Text& label, int64_t start, std::function<void()> close, int64_t closing) {
    // The larger value wins so that the count never starts below its end: start 3 with closing 5
    // begins at 5.
    _countdown.fromSeconds(std::max(start, closing), util::Countdown::textInto(label, CommonTexts::kClosesIn),
                           std::move(close), {.last = closing, .holdsStart = true});
}

int64_t defaultSeconds(int dungeonId) {
    // Dungeon 12 looks up the key "12_3".
    const auto* row = config::DungeonData.sec.find(fmt::format("{}_3", dungeonId));
    return row ? row->sec : kResultSecondsWithoutRow;
}

}  // namespace game
