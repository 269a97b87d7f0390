/*
 * Declares the plate heights and looks them up through the index that `derive` fills.
 */
#include "data/cfg/ModelHeightData.h"

#include "data/table/Table.h"

namespace config {

const ModelHeightTables& ModelHeightData = declareTable<ModelHeightTables>("ModelHeightData");

void ModelHeightTables::checkReferences() const {
    // The row of model 101 and action "idle" must have the key "101_idle".
    keysAre(height, "id_act", [](const ModelHeightRow& row) { return fmt::format("{}_{}", row.id, row.act); });
}

int ModelHeightTables::heightOf(int modelId, std::string_view action) const {
    const ModelHeightRow* row = heightIndex.find(modelId, action);
    return row ? row->height : 0;
}

}  // namespace config
