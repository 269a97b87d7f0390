/*
 * Turns a reflected value into JSON by switching on its kind and recursing: structs and maps
 * become members, lists become arrays, and scalars end the descent. The container helpers call
 * back into `toJson`, so nesting of any depth takes the same path.
 */
#include "devserver/store/ToJson.h"

#include "engine/base/Error.h"

namespace devserver {
namespace {

using data::ConstRef;
using data::Kind;
using engine::Json;

Json structToJson(ConstRef value) {
    Json::Members members;
    for (const data::Field& field : value.type().fields) members.emplace_back(field.name, toJson(value.field(field)));
    return members;
}

Json listToJson(ConstRef value) {
    Json::Array elements;
    for (size_t i = 0; i < value.size(); ++i) elements.push_back(toJson(value.element(i)));
    return elements;
}

Json mapToJson(ConstRef value) {
    Json::Members members;
    // Member names have to be text, so a key is converted like any other value and then reduced to
    // its text.
    value.forEachEntry(
        [&](ConstRef key, ConstRef element) { members.emplace_back(toJson(key).toText().value(), toJson(element)); });
    return members;
}

}  // namespace

Json toJson(ConstRef value) {
    switch (value.kind()) {
        case Kind::Bool: return value.as<bool>();
        case Kind::Integer: return value.getInteger();
        case Kind::Real: return value.getReal();
        case Kind::Id: return static_cast<int64_t>(value.as<Int64>().number());
        case Kind::Text: return value.as<std::string>();
        // An empty optional is written as empty text, and a filled one as its bare element, with
        // no wrapper to tell the two apart.
        case Kind::Optional: return value.size() == 0 ? Json("") : toJson(value.element(0));
        case Kind::Struct: return structToJson(value);
        case Kind::List: return listToJson(value);
        case Kind::Map: return mapToJson(value);
        case Kind::Dynamic: break;
    }
    engine::fail("a dynamic value cannot be saved");
}

}  // namespace devserver
