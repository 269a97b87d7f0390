// The second tap of a double tap: a claim, purchase or draw that a tap sends passes once, and the same key does not
// pass again until half a second of frame time has gone by, so that two quick taps send one request. A screen whose
// button stays usable until the server answers keeps one:
//
//     util::TapGuard _taps;
//     void onBtnClick() {
//         if (!_taps.pass(row.lib_id)) return;
//         send(...);
//     }
//
// Another key passes at once; a tap after the half second passes again, since the server's answer, not the client,
// decides whether a second claim counts. A request that may be sent only once until its answer comes holds its key
// for as long as an answer takes and lets it go at the answer:
//
//     util::TapGuard _choice{5};   // `if (!_choice.pass()) return;` before the send, `_choice.release()` at the answer
#pragma once

#include <cstdint>
#include <map>

namespace util {

class TapGuard {
public:
    /// How long, in seconds of frame time, one key passes only once.
    static constexpr double kSeconds = 0.5;

    /// A guard that lets a key through once in `seconds`, such as a request whose answer takes that long at most.
    explicit TapGuard(double seconds = kSeconds) : _seconds(seconds) {}

    /// True for the first tap of a key, and for one at least the guard's seconds after the last that passed.
    bool pass(int64_t key = 0);
    /// Lets every key through again at once, as when the answer has come.
    void release() { _passed.clear(); }

private:
    double _seconds;
    /// When each key last passed, by the client clock; keys whose time is over are dropped as others pass.
    std::map<int64_t, double> _passed;
};

}  // namespace util
