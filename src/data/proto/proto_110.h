// Messages 11000 to 11099: the mount and the other appearance lines.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks to mount or dismount. The outcome arrives as the attribute `status_steed`.
struct P11009 {
    uint8_t type = 1;    ///< The mount's line.
    uint8_t status = 0;  ///< 1 mounts, 0 dismounts.
    MESSAGE(P11009, type, status)
};

}  // namespace proto
