/*
 * Declares the notice tables and builds DATA5, which leads from a notice's type to its id.
 */
#include "data/cfg/NoticeData.h"

#include "data/table/Table.h"

namespace config {

const NoticeTables& NoticeData = declareTable<NoticeTables>("NoticeData");

void NoticeTables::derive() {
    DATA5.setName("NoticeData.DATA5");
    // If two rows share a type, the one visited last sets the id.
    for (const auto& [id, row] : DATA1) DATA5[row.type].id = id;
}

}  // namespace config
