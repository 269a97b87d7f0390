/*
 * Declares the list of masked words under the name "SensitiveWords".
 */
#include "data/cfg/SensitiveWords.h"

#include "data/table/Table.h"

namespace config {

const SensitiveWordTables& SensitiveWords = declareTable<SensitiveWordTables>("SensitiveWords");

}  // namespace config
