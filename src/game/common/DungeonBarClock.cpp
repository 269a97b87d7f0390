/*
 * Writes one of two countdowns into the bar's single time text. Both counts run to an end given in
 * server time, and starting either goes through stop first, so they never compete for the text.
 * The time is also written at once, without waiting for a first tick.
 */
#include "game/common/DungeonBarClock.h"

#include <algorithm>

#include "game/base/LayoutOwner.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {

DungeonBarClock::DungeonBarClock(LayoutOwner& bar) : _bar(bar), _stage(bar.scope()), _remaining(bar.scope()) {}

void DungeonBarClock::countStage(const proto::U13503& record, std::function<void()> done) {
    stop();
    const bool beforeFight = record.type == proto::U13503::kBeforeFight;
    // Widened before subtracting, so an end already past gives a negative number, which keeps the
    // mark hidden and shows as zero.
    const int64_t left = int64_t{record.end_ts} - sys::Time::instance->getServerTime();
    _bar.setVisible("fbBeginImg", beforeFight && left > 0);
    showTime(left);
    _stage.toServerTime(
        record.end_ts,
        [this, beforeFight](int64_t now) {
            if (now <= 0) return;
            if (beforeFight) _bar.setVisible("fbBeginImg", true);
            showTime(now);
        },
        [this, beforeFight, done = std::move(done)] {
            // Hidden before `done` runs; the other way round, this would wipe out the mark of a
            // new count that `done` starts.
            if (beforeFight) _bar.setVisible("fbBeginImg", false);
            if (done) done();
        });
}

void DungeonBarClock::countRemaining(const proto::U13504& record, std::function<void()> done) {
    stop();
    _bar.setVisible("fbBeginImg", false);
    showTime(int64_t{record.end_ts} - sys::Time::instance->getServerTime());
    _remaining.toServerTime(
        record.end_ts,
        [this](int64_t now) {
            if (now > 0) showTime(now);
        },
        std::move(done));
}

void DungeonBarClock::stop() {
    _stage.stop();
    _remaining.stop();
}

void DungeonBarClock::showTime(int64_t left) const {
    _bar.setText("fbTimeText", util::Tools::formatTime2(std::max<int64_t>(left, 0)));
}

}  // namespace game
