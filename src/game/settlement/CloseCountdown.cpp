#include "game/settlement/CloseCountdown.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "sys/Time.h"

namespace game {

void CloseCountdown::start(engine::Text& label, int64_t start, std::function<void()> close, int64_t closing) {
    _countdown.fromSeconds(std::max(start, closing), util::Countdown::textInto(label, SettlementTexts::kClosesIn),
                           std::move(close), {.last = closing, .holdsStart = true});
}

int64_t defaultSeconds(int dungeonId) {
    const auto* row = config::DungeonData.sec.find(fmt::format("{}_3", dungeonId));
    return row ? row->sec : kResultSecondsWithoutRow;
}

int64_t syncedStart(std::optional<int> dungeonId, int64_t fallback, int64_t closing) {
    const proto::U13503* held = FuBenMainCtrl::instance->getCountDownData();
    if (!held || (dungeonId && static_cast<int>(held->id) != *dungeonId)) return fallback;
    const int64_t left = int64_t{held->end_ts} - sys::Time::instance->getServerTime() - 1;
    return left >= closing ? left : fallback;
}

}  // namespace game
