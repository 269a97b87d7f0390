#include "game/fuben/ResultCountdown.h"

#include "game/fuben/FuBenMainCtrl.h"
#include "sys/Time.h"

namespace game {

int64_t syncedStart(int64_t fallback, int64_t closing) {
    // The held count is never cleared, so it may be an earlier dungeon's.
    const proto::U13503* held = FuBenMainCtrl::instance->getCountDownData();
    if (!held) return fallback;
    const int64_t left = int64_t{held->end_ts} - sys::Time::instance->getServerTime() - 1;
    return left >= closing ? left : fallback;
}

}  // namespace game
