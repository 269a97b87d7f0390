// Rolls a number like a slot machine: all digits spin once round together, then each counts up to its own target. It
// hands every step's text to a callback.
#pragma once

#include <string>

#include "sys/Scope.h"

namespace util {

class NumberChangeUtil {
public:
    using Callback = sys::Callback<const std::string&>;

    /// The callback takes over at once. During a roll the value waits its turn, in place of any that waited before.
    void start(uint64_t value, Callback callback);
    /// Lets a roll run on unheard.
    void clearCallback() { _callback = {}; }
    void clean();

    /// Whether the roll has reached its target, which the callback is then given twice.
    bool isAtTarget() const { return _secondResult; }

private:
    void roll(uint64_t value);
    void tick();
    void finish();

    Callback _callback;
    std::string _target;
    std::string _digits;
    int _spins = 0;
    bool _secondResult = false;
    bool _rolling = false;
    uint64_t _queued = 0;
    sys::Scope _timer;
};

}  // namespace util
