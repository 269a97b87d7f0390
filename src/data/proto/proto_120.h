// Messages 12000 to 12099: the player's role.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the role information: the first message of play.
struct P12004 {
    MESSAGE(P12004)
};

}  // namespace proto
