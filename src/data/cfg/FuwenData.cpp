/*
 * Declares the rune window's tables and checks the links between them.
 */
#include "data/cfg/FuwenData.h"

#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const FuwenTables& FuwenData = declareTable<FuwenTables>("FuwenData");

void FuwenTables::checkReferences() const {
    for (const auto& [hole, entry] : jumpList) {
        for (const int index : entry.list) {
            // Indexes count from 1: with five places, 1 and 5 pass while 0 and 6 fail.
            if (index < 1 || index > std::ssize(getView)) engine::fail("jumpList names an entry that getView lacks");
        }
    }
}

}  // namespace config
