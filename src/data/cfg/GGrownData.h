// The seven advancement lines.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GrownLineRow {
    std::string name;
    int oid = 0;               ///< Its screen, as a function jump.
    std::string cfg_c_module;  ///< Its own table, in which the next two are the keys of its steps and skill groups.
    std::string attr_type;
    std::string skill_grp;
    std::string model_path;
    int zz_id = 0;           ///< The qualification item.
    int cz_id = 0;           ///< The growth item.
    int cz_rate = 0;         ///< Per mille of the step's attributes that each growth item adds.
    std::vector<int> zs_id;  ///< Items offered for quick use when the step rises.
    FIELDS(name, oid, cfg_c_module, attr_type, skill_grp, model_path, zz_id, cz_id, cz_rate, zs_id)
};

struct GGrownTables {
    Rows<int, GrownLineRow> DATA1;  ///< By line, from 1.
    FIELDS(DATA1)
};

extern const GGrownTables& GGrownData;

}  // namespace config
