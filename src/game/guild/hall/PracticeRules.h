// What the practice page works out from the practice state and the practice table: the node that the bar aims at, how
// full the bar is, and the multiple of an ordinary practice that the last one brought.
#pragma once

#include <cstdint>
#include <optional>

namespace game::hall {

struct PracticeTarget {
    int step = 0;
    int lev = 0;
    int64_t exp = 0;  ///< 0 for a node that the table lacks.
};

/// The next level of the step; past the step's last, the first of the next step, or of the same one when it is the
/// last. A state that the table does not know aims at its own node.
PracticeTarget practiceTarget(int step, int lev);

/// The bar's percentage, at most 100; 0 while nothing is needed.
float practicePercent(int64_t exp, int64_t needed);

/// The whole multiple of `add` that the experience rose by, when it is 2 or more; none for an ordinary practice, a
/// fall (a new level) and a table without `add`.
std::optional<int> gainMultiple(int64_t exp, std::optional<int64_t> oldExp, int64_t add);

}  // namespace game::hall
