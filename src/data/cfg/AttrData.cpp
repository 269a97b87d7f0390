/*
 * Declares the attribute tables and derives from them the index by which a label leads to its
 * attribute.
 */
#include "data/cfg/AttrData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const AttrTables& AttrData = declareTable<AttrTables>("AttrData");

void AttrRow::checkReferences() const {
    // When two rows share a label, `mapping` holds only the number written last, so the other row
    // finds a stranger here.
    if (AttrData.findByLabel(label) != this) engine::fail("the label \"{}\" is used twice", label);
    referIfSet("item_id", ItemData.DATA1, item_id);
}

void AttrTables::Currency::checkReferences() const {
    refer("label", AttrData.mapping, label);
}

const AttrRow* AttrTables::findByLabel(std::string_view label) const {
    const Number* entry = mapping.find(label);
    return entry ? DATA1.find(entry->number) : nullptr;
}

void AttrTables::checkReferences() const {
    referKeys(DATA3, ItemData.DATA1);
}

// `findByLabel` reads what this fills, so it must run before the rows are checked.
void AttrTables::derive() {
    mapping.setName("AttrData.mapping");
    for (const auto& [number, row] : DATA1) mapping[row.label].number = number;
}

}  // namespace config
