// The couple's children: each in display order with the condition that unlocks it, and what raising it a level costs.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A child or a toy. `condition` is {condition id, level}: id 0 asks the token's step and its condition level, another
/// id that child's level.
struct NurtureRow {
    int id = 0;
    std::string name;
    int skin_id = 0;
    std::vector<int> condition;
    FIELDS(id, name, skin_id, condition)
};

/// A child's or toy's level, keyed "id_level": its attributes there and what raising it to the next level costs (the
/// first cost counts); no loss at the top level.
struct NurtureTrain {
    int id = 0;
    int lev = 0;
    Attrs attr;
    Losses loss;
    FIELDS(id, lev, attr, loss)
};

struct ChildTables {
    Rows<int, NurtureRow> children;  ///< By position.
    Rows<std::string, NurtureTrain> train;
    FIELDS(children, train)
};

extern const ChildTables& ChildData;

}  // namespace config
