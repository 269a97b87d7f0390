/*
 * Declares the equipment table and finds the slot for an item type, be it a piece of equipment or
 * a rune.
 */
#include "data/cfg/EqmData.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const EqmTables& EqmData = declareTable<EqmTables>("EqmData");

void EqmRange::checkReferences() const {
    refer("label", AttrData.mapping, label);
}

int EqmHole::runePosition(int itemType) const {
    const auto rune = std::ranges::find(fuwen, itemType);
    // With `fuwen` {41, 42, 43}, type 42 gives 2 and type 50 gives 0.
    return rune == fuwen.end() ? 0 : static_cast<int>(rune - fuwen.begin()) + 1;
}

void EqmTables::checkReferences() const {
    referKeys(DATA1, ItemData.DATA1);
}

const EqmHole* EqmTables::findHole(int itemType) const {
    for (const EqmHole& slot : eqmHole) {
        // The first match in list order wins, whether by the worn type or by a rune.
        if (slot.type == itemType || slot.runePosition(itemType) > 0) return &slot;
    }
    return nullptr;
}

}  // namespace config
