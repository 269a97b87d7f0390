// What a timer is asked for with, apart from its callback: apart from the timer manager, so that whatever adds timers
// through its scope reads only this.
#pragma once

#include <string_view>

namespace sys {

class Scope;

/// Positive; 0 is no timer.
using TimerId = int;

struct TimerOptions {
    bool loop = false;
    std::string_view token;  ///< Groups timers for `removeTimerWithToken`.
    const Scope* owner = nullptr;
};

inline constexpr TimerOptions kRepeat{.loop = true};

}  // namespace sys
