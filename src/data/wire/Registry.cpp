/*
 * Keeps one table of message types keyed by id. Registration first checks that a type's fields can
 * be sent and then that its id is free, and lookups hand out pointers into the table itself.
 * Entries are not erased here, and an unordered_map leaves its elements in place when it grows, so
 * those pointers stay good.
 */
#include "data/wire/Registry.h"

#include <algorithm>
#include <unordered_map>

#include "data/fields/Ref.h"
#include "engine/base/Error.h"

namespace proto {
namespace {

std::unordered_map<uint16_t, MessageType>& registry() {
    static std::unordered_map<uint16_t, MessageType> types;
    return types;
}

bool hasWireForm(const data::Type& type) {
    switch (type.kind) {
        case data::Kind::Id:
        case data::Kind::Text: return true;
        // An eight-byte integer passes only if its maximum is that of `uint53`.
        case data::Kind::Integer: return type.size < sizeof(int64_t) || type.max == uint53::kMax;
        case data::Kind::List: return hasWireForm(*type.element);
        case data::Kind::Struct:
            return std::ranges::all_of(type.fields, [](const data::Field& field) { return hasWireForm(*field.type); });
        default: return false;
    }
}

}  // namespace

void registerProto(const MessageType& type) {
    if (!hasWireForm(*type.fields)) engine::fail("{} has a field that cannot go on the wire", type.name.text);
    // `emplace` leaves an existing entry as it was, so the first type keeps the id and the error
    // can name both.
    const auto [entry, isNew] = registry().emplace(type.name.id, type);
    if (!isNew) engine::fail("{} has the id of {}", type.name.text, entry->second.name.text);
}

const MessageType* findMessageType(uint16_t id) {
    const auto entry = registry().find(id);
    return entry == registry().end() ? nullptr : &entry->second;
}

std::vector<const MessageType*> allMessageTypes() {
    std::vector<const MessageType*> types;
    for (const auto& [id, type] : registry()) types.push_back(&type);
    std::ranges::sort(types, {}, [](const MessageType* type) { return type->name.id; });
    return types;
}

data::Ref AnyMessage::fields() {
    return {*_type->fields, _message.get()};
}

}  // namespace proto
