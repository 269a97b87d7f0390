// What happens to the achievements, and the advancement lines' reports that they count.
#pragma once

#include <string>

#include "sys/Event.h"

namespace game {

/// An advancement line's record, as its info message brings it.
struct GrownUpInfo {
    int type = 0;  ///< The line, 1 to 7.
    int step = 0;
    std::string name;
    int status = 0;
    int zz_num = 0;
    int cz_num = 0;
    int skin_id = 0;
};

}  // namespace game

namespace game::Achievement {

/// Fired by the advancement lines at each info message, before the line's record is stored.
inline constexpr sys::Event<GrownUpInfo> GROWNUP_INFO;
/// The claimed list, a claim or the progress has changed.
inline constexpr sys::Event<> UPDATE_INFO;
/// The set of achievements that wait to be claimed may have changed.
inline constexpr sys::Event<> POP_UPDATE;
/// An achievement has been claimed: the banner moves on to the next one waiting, or closes.
inline constexpr sys::Event<> CLAIMED;

}  // namespace game::Achievement
