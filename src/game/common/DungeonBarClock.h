// The clock of a dungeon's or a boss scene's bar: the count of the dungeon's stages (before the fight, with
// "fbBeginImg" shown while it runs; from the result to the way out; a quiz's time) and then the fight's time left, each
// in "fbTimeText" as "00:59". A new count stops the one running, so only one writes the time; at its end the time
// stays at its last second.
//
//     DungeonBarClock _clock{*this};   // a member of the bar
//     _clock.countStage(*record);
//     _clock.countRemaining(*remaining, guard([this] { _sceneCount.stop(); }));
#pragma once

#include <cstdint>
#include <functional>

#include "data/proto/proto_135.h"
#include "util/tools/Countdown.h"

namespace game {

class LayoutOwner;

class DungeonBarClock {
public:
    explicit DungeonBarClock(LayoutOwner& bar);

    /// Counts to the stage's end; `done` runs once it is over.
    void countStage(const proto::U13503& record, std::function<void()> done = {});
    /// Counts the fight's time left; `done` runs once it is over.
    void countRemaining(const proto::U13504& record, std::function<void()> done = {});
    void stop();

    /// Writes a time left, none below 0.
    void showTime(int64_t left) const;

private:
    LayoutOwner& _bar;
    util::Countdown _stage;
    util::Countdown _remaining;
};

}  // namespace game
