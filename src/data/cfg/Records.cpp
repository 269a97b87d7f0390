/*
 * Holds the reference checks of the shared records and the lookup of an attribute bonus by its
 * label.
 */
#include "data/cfg/Records.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

void ItemAmount::checkReferences() const {
    refer("base_id", ItemData.DATA1, base_id);
}

int64_t Attrs::valueOf(std::string_view label) const {
    const auto attr = find(label);
    return attr == end() ? 0 : attr->second;
}

void Attrs::checkReferences() const {
    for (const auto& attr : *this) refer("label", AttrData.mapping, attr.first);
}

void Jump::checkReferences() const {
    // The kind decides which table `id` belongs to. A kRun id is not checked here, because it may
    // be a task type instead of a key.
    if (kind == kTab) refer("id", FunOpenData.DATA6, id);
    if (kind == kFunction) refer("id", FunOpenData.DATA3, id);
}

void detail::checkConstant(const std::string& type) {
    // A constant repeats its own name in `type`, so an empty one marks an entry that was never
    // filled in.
    if (type.empty()) engine::fail("the constant is missing");
}

}  // namespace config
