// The count with which a result screen closes itself: "N秒后自动关闭" in its label, the start shown for the first two
// seconds, then one less each second down to the closing value, where the screen closes. It belongs to the screen's
// scope, so whatever closes the screen stops it; starting it again replaces the count.
//
//     CloseCountdown _countdown{scope()};  // a member of the screen
//     _countdown.start(text("timeText"), defaultSeconds(record.id), guard(&View::close));
//
// A dungeon's screen follows the dungeon's own count with `syncedStart` (`game/fuben/ResultCountdown.h`).
#pragma once

#include <cstdint>
#include <functional>

#include "util/tools/Countdown.h"

namespace engine {
class Text;
}

namespace game {

/// Seconds of a dungeon's result screen when its table gives none.
inline constexpr int64_t kResultSecondsWithoutRow = 5;

class CloseCountdown {
public:
    explicit CloseCountdown(sys::Scope& scope) : _countdown(scope) {}

    /// Shows `start` at once and for the next second, then counts down; `close` runs on the tick that shows
    /// `closing`. A start at or below the closing value shows the closing value and closes on the first tick.
    void start(engine::Text& label, int64_t start, std::function<void()> close, int64_t closing = 0);
    void stop() { _countdown.stop(); }
    bool isRunning() const { return _countdown.isRunning(); }

private:
    util::Countdown _countdown;
};

/// The seconds of a dungeon's result row ("id_3" of the dungeon seconds), or `kResultSecondsWithoutRow`.
int64_t defaultSeconds(int dungeonId);

}  // namespace game
