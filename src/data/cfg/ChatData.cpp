/*
 * Declares the tables of chat faces, channels and frames, without reference checks.
 */
#include "data/cfg/ChatData.h"

#include "data/table/Table.h"

namespace config {

const ChatTables& ChatData = declareTable<ChatTables>("ChatData");

}  // namespace config
