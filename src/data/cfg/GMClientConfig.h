// The console's client commands, as its buttons list them beside the server's.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GMClientRow {
    std::string type;  ///< Its group.
    std::string cmd;   ///< "C-" and the command's key.
    std::string desc;
    std::string example;  ///< What its button puts into the input.
    FIELDS(type, cmd, desc, example)
};

struct GMClientTables {
    std::vector<GMClientRow> DATA1;  ///< In the order listed.
    FIELDS(DATA1)
};

extern const GMClientTables& GMClientConfig;

}  // namespace config
