#include "data/cfg/ModelHeightData.h"

#include "data/table/Table.h"

namespace config {

const ModelHeightTables& ModelHeightData = declareTable<ModelHeightTables>("ModelHeightData");

int ModelHeightTables::heightOf(int modelId, std::string_view action) const {
    const ModelHeightRow* row = height.find(fmt::format("{}_{}", modelId, action));
    if (!row) row = height.find(fmt::format("{}_idle", modelId));
    return row ? row->height : 0;
}

}  // namespace config
