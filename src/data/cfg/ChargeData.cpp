/*
 * Declares the table of recharge tiers, which adds no reference checks.
 */
#include "data/cfg/ChargeData.h"

#include "data/table/Table.h"

namespace config {

const ChargeTables& ChargeData = declareTable<ChargeTables>("ChargeData");

}  // namespace config
