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
// decides whether a second claim counts.
#pragma once

#include <cstdint>
#include <map>

namespace util {

class TapGuard {
public:
    /// How long, in seconds of frame time, one key passes only once.
    static constexpr double kSeconds = 0.5;

    /// True for the first tap of a key, and for one at least `kSeconds` after the last that passed.
    bool pass(int64_t key = 0);

private:
    /// When each key last passed, by the client clock; keys whose time is over are dropped as others pass.
    std::map<int64_t, double> _passed;
};

}  // namespace util
