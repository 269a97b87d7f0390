// Messages 10100 to 10199: the game master's console.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the commands that the game master may give; the server answers only an account that it trusts.
struct P10100 {
    std::string match_str;  ///< Always empty.
    MESSAGE(P10100, match_str)
};

struct U10101 {
    struct Command {
        std::string type;  ///< Its group.
        std::string cmd;
        std::string desc;
        std::string example;  ///< What its button puts into the input.
        FIELDS(type, cmd, desc, example)
    };

    std::vector<Command> cmds;
    MESSAGE(U10101, cmds)
};

/// One command line.
struct P10102 {
    std::string cmd;
    MESSAGE(P10102, cmd)
};

/// May hold markup.
struct U10103 {
    std::string result;
    MESSAGE(U10103, result)
};

/// A call of a server module's function; declared for the protocol's sake, and never sent.
struct P10104 {
    std::string mod;
    std::string fun;
    std::string args;
    MESSAGE(P10104, mod, fun, args)
};

/// Its answer, which the client does not handle.
struct U10105 {
    std::string result;
    MESSAGE(U10105, result)
};

}  // namespace proto
