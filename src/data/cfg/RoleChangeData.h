// The portraits that a role can wear.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct RoleHeadRow {
    int id = 0;
    std::string name;      ///< How to unlock it.
    Conditions cond;       ///< The server's.
    std::vector<int> img;  ///< The number of its frame, by sex.
    FIELDS(id, name, cond, img)
};

struct RoleChangeTables {
    Rows<int, RoleHeadRow> role_head_list;
    FIELDS(role_head_list)
};

extern const RoleChangeTables& RoleChangeData;

}  // namespace config
