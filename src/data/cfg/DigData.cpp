/*
 * Declares the digging table and finds a dig's treasure by its outcome.
 */
#include "data/cfg/DigData.h"

#include "data/table/Table.h"

namespace config {

const DigTables& DigData = declareTable<DigTables>("DigData");

const DigGoods* findDigGoods(int id) {
    const auto& list = DigData.goodsList;
    // Outcomes count from 1: with five rows, 1 reads index 0, while 0 and 6 give null.
    if (id < 1 || static_cast<size_t>(id) > list.size()) return nullptr;
    return &list[static_cast<size_t>(id) - 1];
}

}  // namespace config
