/*
 * Declares the tips table and checks that each trigger entry names an existing tip.
 */
#include "data/cfg/GuideTipsData.h"

#include "data/table/Table.h"

namespace config {

const GuideTipsTables& GuideTipsData = declareTable<GuideTipsTables>("GuideTipsData");

void GuideTipTrigger::checkReferences() const {
    refer("id", GuideTipsData.tips, id);
}

}  // namespace config
