// The couple's toys, the twins of the children: in display order with their unlock conditions, and the training costs.
#pragma once

#include "data/cfg/ChildData.h"

namespace config {

struct ToyTables {
    Rows<int, NurtureRow> toys;  ///< By position.
    Rows<std::string, NurtureTrain> train;
    FIELDS(toys, train)
};

extern const ToyTables& ToyData;

}  // namespace config
