// The portraits that a role can wear, and what a change of name or sex costs.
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

struct RoleConsume {
    Constant<ItemAmount> name_loss;  ///< What a new name costs; the bound flag is the server's.
    Constant<ItemAmount> sex_loss;
    Constant<int> name_sec;  ///< Seconds between two renames, which only the server holds to.
    Constant<int> sex_sec;
    FIELDS(name_loss, sex_loss, name_sec, sex_sec)
};

struct RoleChangeTables {
    RoleConsume role_consume;
    Rows<int, RoleHeadRow> role_head_list;
    FIELDS(role_consume, role_head_list)
};

extern const RoleChangeTables& RoleChangeData;

}  // namespace config
