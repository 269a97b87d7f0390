// Messages 15400 to 15499: the guild.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks to be taken to the player's guild's own map.
struct P15443 {
    MESSAGE(P15443)
};

}  // namespace proto
