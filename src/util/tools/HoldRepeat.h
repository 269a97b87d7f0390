// The repeat of a stepper's button while it is held: a tap steps once, and a button held for 24 frames steps in every
// frame from then on until it is let go, and once more as it is let go. The quantity steppers use it.
#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "sys/TimerOptions.h"

namespace sys {
class Scope;
}

namespace util {

class HoldRepeat {
public:
    /// For how many frames a button is held before it repeats.
    static constexpr int kDelayFrames = 24;

    /// The repeat runs in `owner`, so that it stops when the owner closes.
    HoldRepeat(sys::Scope& owner, std::function<void()> step) : _owner(owner), _step(std::move(step)) {}
    HoldRepeat(const HoldRepeat&) = delete;
    HoldRepeat& operator=(const HoldRepeat&) = delete;
    ~HoldRepeat() { stop(); }

    /// Takes every phase of the button's touch. A touch that is cancelled, as when a list takes it over, stops without
    /// a step.
    void onTouch(engine::TouchPhase phase);
    bool isHeld() const { return _timer != 0; }

private:
    void stop();
    void tick();

    sys::Scope& _owner;
    std::function<void()> _step;
    sys::TimerId _timer = 0;
    int _framesToWait = 0;
};

}  // namespace util
