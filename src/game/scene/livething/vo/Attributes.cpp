/*
 * Reads and writes attributes that are named by table number or label. A number leads to its table
 * row, the row's label to a field, and the field's kind must match the call. Table numbers without
 * a field are kept in a map by label, and read as 0 until they are set.
 */
#include "game/scene/livething/vo/Attributes.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/fields/Ref.h"
#include "engine/base/Error.h"

namespace game {
namespace {

const data::Field* findField(std::string_view label, data::Kind kind) {
    // The label "union" is a C++ keyword, so its field has a trailing underscore.
    const data::Field* field = data::typeOf<Attributes>().findField(label == "union" ? "union_" : label);
    return field && field->type->kind == kind ? field : nullptr;
}

const data::Field* findField(int key, data::Kind kind) {
    const config::AttrRow* row = config::AttrData.DATA1.find(key);
    return row ? findField(row->label, kind) : nullptr;
}

/// The row of an attribute of the table that no field holds, which is then a number.
const config::AttrRow* findOther(int key) {
    // A field of whatever kind rules the row out, so a number sent for a text attribute does not
    // land in the map.
    const config::AttrRow* row = config::AttrData.DATA1.find(key);
    return row && !data::typeOf<Attributes>().findField(row->label == "union" ? "union_" : row->label) ? row : nullptr;
}

}  // namespace

int64_t Attributes::getNumber(int key) const {
    const config::AttrRow* row = config::AttrData.DATA1.find(key);
    return row ? getNumber(row->label) : 0;
}

int64_t Attributes::getNumber(std::string_view label) const {
    if (const data::Field* field = findField(label, data::Kind::Integer)) {
        return data::ConstRef::to(*this).field(*field).getInteger();
    }
    // Also reached when the label's field is not an integer; setNumber stores nothing under such a
    // label, so the answer is 0.
    const auto other = _others.find(label);
    return other == _others.end() ? 0 : other->second;
}

std::string Attributes::getText(int key) const {
    const data::Field* field = findField(key, data::Kind::Text);
    return field ? data::ConstRef::to(*this).field(*field).as<std::string>() : "";
}

Int64 Attributes::getId(int key) const {
    const data::Field* field = findField(key, data::Kind::Id);
    return field ? data::ConstRef::to(*this).field(*field).as<Int64>() : Int64{};
}

bool Attributes::setNumber(int key, int64_t value) {
    if (const data::Field* field = findField(key, data::Kind::Integer)) {
        // The cap follows the field's width and holds in both directions: 20000000 for role_lev is
        // stored as 16777216, while a 64-bit field takes values up to the 53-bit limit.
        const int64_t limit = field->type->size == sizeof(int) ? kMaxInt : uint53::kMax;
        data::Ref::to(*this).field(*field).setInteger(std::clamp(value, -limit, limit));
        return true;
    }
    const config::AttrRow* other = findOther(key);
    if (other) _others[other->label] = std::clamp<int64_t>(value, -uint53::kMax, uint53::kMax);
    return other != nullptr;
}

bool Attributes::setText(int key, std::string_view value) {
    const data::Field* field = findField(key, data::Kind::Text);
    if (field) data::Ref::to(*this).field(*field).as<std::string>() = value;
    return field != nullptr;
}

bool Attributes::setId(int key, Int64 value) {
    const data::Field* field = findField(key, data::Kind::Id);
    // Without an id field the value is tried as a number. It is capped while still unsigned, since
    // a huge one could turn negative in the cast.
    if (!field) return setNumber(key, static_cast<int64_t>(std::min<uint64_t>(value.number(), uint53::kMax)));
    data::Ref::to(*this).field(*field).as<Int64>() = value;
    return true;
}

bool Attributes::isNumber(int key) {
    return findField(key, data::Kind::Integer) != nullptr || findOther(key) != nullptr;
}

const Attributes& Attributes::blank() {
    // One shared instance, because labelOf takes a field's address in it and labelAt looks for
    // that same address.
    static const Attributes attributes;
    return attributes;
}

std::string_view Attributes::labelAt(const void* fieldOfBlank) {
    const data::ConstRef attributes = data::ConstRef::to(blank());
    for (const data::Field& field : attributes.type().fields) {
        if (attributes.field(field).address() == fieldOfBlank) return field.name;
    }
    // Reached when a member was declared but not added to the FIELDS lists.
    engine::fail("an attribute is missing from the field list");
}

}  // namespace game
