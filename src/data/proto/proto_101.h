// Messages 10100 to 10199: the game master's console.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the commands that the game master may give; the server answers only an account that it trusts.
struct P10100 {
    std::string match_str;  ///< Always empty.
    MESSAGE(P10100, match_str)
};

}  // namespace proto
