#include "data/cfg/CombineData.h"

#include "data/table/Table.h"

namespace config {

const CombineTables& CombineData = declareTable<CombineTables>("CombineData");

void CombineTables::checkReferences() const {
    keysAre(synthetic, "id", &Recipe::id);
}

}  // namespace config
