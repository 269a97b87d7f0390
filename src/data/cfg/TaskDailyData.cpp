/*
 * Declares the ring limits and level rewards as one table.
 */
#include "data/cfg/TaskDailyData.h"

#include "data/table/Table.h"

namespace config {

const TaskDailyTables& TaskDailyData = declareTable<TaskDailyTables>("TaskDailyData");

}  // namespace config
