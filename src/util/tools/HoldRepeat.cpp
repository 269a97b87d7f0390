/*
 * A touch's start arms a timer for every frame; its first 24 firings only count down, and the 25th
 * is the first to step.
 */
#include "util/tools/HoldRepeat.h"

#include "sys/Scope.h"
#include "sys/TimerManager.h"

namespace util {

using engine::TouchPhase;

void HoldRepeat::onTouch(TouchPhase phase) {
    if (phase == TouchPhase::MOVED) return;
    // Stopped before any step, so `isHeld` is already false while the last step runs.
    stop();
    if (phase == TouchPhase::ENDED && _step) _step();
    if (phase != TouchPhase::BEGAN) return;

    _framesToWait = kDelayFrames;
    _timer = _owner.addFrame(
        1, [this] { tick(); }, sys::kRepeat);
}

void HoldRepeat::tick() {
    if (_framesToWait > 0) {
        --_framesToWait;
    } else if (_step) {
        _step();
    }
}

void HoldRepeat::stop() {
    if (_timer != 0 && sys::TimerManager::instance) sys::TimerManager::instance->removeTimerById(_timer);
    _timer = 0;
}

}  // namespace util
