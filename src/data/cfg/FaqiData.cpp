#include "data/cfg/FaqiData.h"

#include "data/table/Table.h"

namespace config {

const FaqiTables& FaqiData = declareTable<FaqiTables>("FaqiData");

const FaqiRow* FaqiTables::findBySkin(int64_t skinId) const {
    const Owner* owner = DATA2_2.find(skinId);
    return owner ? DATA2.find(owner->id) : nullptr;
}

void FaqiTables::derive() {
    DATA2_2.setName("FaqiData.DATA2_2");
    for (const auto& [id, row] : DATA2) DATA2_2[row.skin_id] = {id};
}

}  // namespace config
