// The groups of activities whose rewards can be found back a second time, by the number that the server lists them
// with, each with the title of its row.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct FindGroupRow {
    int group = 0;
    std::string name;
    FIELDS(group, name)
};

struct FindTables {
    Rows<int, FindGroupRow> DATA2;  ///< By group.
    FIELDS(DATA2)

    void checkReferences() const;
};

extern const FindTables& FindData;

}  // namespace config
