// How high above a figure's foot point its name plate and bars float.
#pragma once

#include "data/cfg/ByAction.h"
#include "data/cfg/Records.h"

namespace config {

struct ModelHeightRow {
    int id = 0;
    std::string act;
    int height = 0;
    FIELDS(id, act, height)
};

struct ModelHeightTables {
    Rows<std::string, ModelHeightRow> height;  ///< By model id and action: "101_idle".
    FIELDS(height)

    /// An action without a row has the idle height; a model without either has 0.
    int heightOf(int modelId, std::string_view action) const;

    ByAction<ModelHeightRow> heightIndex;
    void derive() { heightIndex.index(height); }
    void checkReferences() const;
};

extern const ModelHeightTables& ModelHeightData;

}  // namespace config
