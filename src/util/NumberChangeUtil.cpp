/*
 * Turns a number into a run of texts on a repeating frame timer. A roll first shows one digit in
 * all places, 1 to 9 and then 0; from there each place climbs to its target. One more tick repeats
 * the final text, stops the timer and starts a waiting value.
 */
#include "util/NumberChangeUtil.h"

#include <utility>

namespace util {

namespace {

constexpr int kFramesPerStep = 2;
constexpr int kFullTurn = 10;

}  // namespace

void NumberChangeUtil::start(uint64_t value, Callback callback) {
    _callback = std::move(callback);
    if (_rolling) {
        _queued = value;
    } else {
        roll(value);
    }
}

void NumberChangeUtil::clean() {
    _timer.end();
    _rolling = false;
    clearCallback();
}

void NumberChangeUtil::roll(uint64_t value) {
    _target = std::to_string(value);
    _spins = 0;
    _secondResult = false;
    _rolling = true;
    _timer.addFrame(
        kFramesPerStep, [this] { tick(); }, sys::kRepeat);
}

void NumberChangeUtil::tick() {
    if (_secondResult) return finish();
    if (_spins < kFullTurn) {
        _digits.assign(_target.size(), static_cast<char>('0' + ++_spins % kFullTurn));
    } else {
        // All places stand at 0 here, so counting up cannot overshoot. For 205 the texts are 101,
        // 202, 203, 204 and 205.
        for (size_t i = 0; i < _digits.size(); ++i) {
            if (_digits[i] != _target[i]) ++_digits[i];
        }
        _secondResult = _digits == _target;
    }
    _callback(_digits);
}

void NumberChangeUtil::finish() {
    _callback(_digits);
    // The callback may have cleaned up, and even started afresh.
    if (!_rolling || !_secondResult) return;
    _timer.end();
    _rolling = false;
    if (_queued > 0) roll(std::exchange(_queued, 0));
}

}  // namespace util
