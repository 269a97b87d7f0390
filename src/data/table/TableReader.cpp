/*
 * Walks a JSON document and a struct's field list side by side and stores each value through
 * `data::Ref`. A second, separate pass walks the filled struct and runs its reference checks,
 * which may look into other tables. Both passes record their path in a `Place`, and the wrapper
 * around each of them puts that path into the message of an error.
 */
#include "data/table/TableReader.h"

#include <variant>

#include "data/fields/Value.h"
#include "engine/base/Error.h"
#include "engine/io/Json.h"

namespace config {
namespace {

using data::Kind;
using engine::Json;

/// The keys, field names and list positions that lead to a value. An exception leaves it at the place of the fault.
class Place {
public:
    using Step = std::variant<std::string_view, int64_t>;

    template <class Work>
    void inside(Step step, Work work) {
        // The pop is skipped when `work` throws, and that is intended: a guard that popped during
        // unwinding would empty the path before `namingThePlace` reads it. Text steps are views,
        // so the keys and field names they point to must outlive the walk.
        _steps.push_back(step);
        work();
        _steps.pop_back();
    }

    std::string text() const {
        std::string text;
        for (const Step& step : _steps) {
            if (!text.empty()) text += '.';
            text += std::visit([](auto part) { return fmt::to_string(part); }, step);
        }
        return text;
    }

private:
    std::vector<Step> _steps;
};

// Decides two things: whether a list may be written as its lone element, and which parts `check`
// can skip because they have neither references nor inner parts.
bool isPlain(const data::Type& type) {
    return type.kind == Kind::Integer || type.kind == Kind::Real || type.kind == Kind::Text;
}

// Numbers become doubles here, so whole numbers beyond 2^53 may lose their last digits. Array
// elements get the keys 1, 2, 3, as `entries.size()` is still 0 at the first.
Value toValue(const Json& json) {
    if (json.isBool()) return json.asBool();
    if (json.isNumber()) return json.asDouble();
    if (json.isString()) return json.asString();
    Value::Entries entries;
    if (json.isArray()) {
        for (const Json& element : json.asArray()) entries.push_back({entries.size() + 1, toValue(element)});
    } else {
        for (const auto& [key, member] : json.asObject()) entries.push_back({key, toValue(member)});
    }
    return Value::map(std::move(entries));
}

class Reader {
public:
    Reader(Place& place, std::string_view name) : _place(place), _name(name) {}

    void read(const Json& json, data::Ref target) {
        // This comes before the switch so that it holds for every kind. A list of texts given as
        // "" therefore ends up empty, not with one empty text in it.
        if (json.isString() && json.asString().empty()) return target.clear();
        switch (target.kind()) {
            case Kind::Bool: target.as<bool>() = json.asBool(); break;
            case Kind::Integer: target.setInteger(json.asInt64()); break;
            case Kind::Real: target.setReal(json.asDouble()); break;
            // The signed number is taken over bit for bit, so -1 gives an id with all 64 bits set.
            case Kind::Id: target.as<Int64>() = Int64::of(static_cast<uint64_t>(json.asInt64())); break;
            case Kind::Text: target.as<std::string>() = json.asString(); break;
            case Kind::Dynamic: target.as<Value>() = toValue(json); break;
            case Kind::Optional: read(json, target.append()); break;
            case Kind::Struct: readStruct(json, target); break;
            case Kind::List: readList(json, target); break;
            case Kind::Map: readMap(json, target); break;
        }
    }

private:
    void readStruct(const Json& json, data::Ref target) {
        const auto& fields = target.type().fields;
        if (json.isArray()) {
            const Json::Array& elements = json.asArray();
            // Must precede the loop, which indexes `fields` by position. A shorter list is fine:
            // `[1580, 5820]` sets the first two fields and leaves the others as they were.
            if (elements.size() > fields.size()) engine::fail("expected at most {} elements", fields.size());
            for (size_t i = 0; i < elements.size(); ++i) {
                _place.inside(fields[i].name, [&] { read(elements[i], target.field(fields[i])); });
            }
            return;
        }
        for (const Json::Member& member : json.asObject()) {
            // The field is looked up inside the lambda, when the key is already on the path, so an
            // error about an unknown field names it too.
            _place.inside(member.first, [&] { read(member.second, target.field(member.first)); });
        }
    }

    void readList(const Json& json, data::Ref target) {
        // `append` adds to what is there, so without this a default value or an earlier load would
        // stay in front of the new elements.
        target.clear();
        if (!json.isArray() && isPlain(*target.type().element)) return read(json, target.append());
        int64_t position = 0;
        for (const Json& element : json.asArray()) _place.inside(++position, [&] { read(element, target.append()); });
    }

    void readMap(const Json& json, data::Ref target) {
        // With the name "ItemData" and the path "DATA1", the rows call themselves
        // "ItemData.DATA1".
        if (target.type().setName) target.setName(fmt::format("{}.{}", _name, _place.text()));
        if (json.isArray() && target.type().key->kind == Kind::Integer) {
            int64_t position = 0;
            for (const Json& element : json.asArray()) {
                // `position` is incremented before the lambda runs, so the path and the key agree,
                // from 1 on. The key is passed as text, as an object's keys are.
                _place.inside(++position, [&] { read(element, target.entry(std::to_string(position))); });
            }
            return;
        }
        for (const Json::Member& member : json.asObject()) {
            _place.inside(member.first, [&] { read(member.second, target.entry(member.first)); });
        }
    }

    Place& _place;
    std::string_view _name;
};

// A value's own check runs before those of its parts. An optional adds no step to the path, since
// its content stands in the same place in the JSON.
void check(data::ConstRef value, Place& place) {
    const auto checkPart = [&place](Place::Step step, data::ConstRef part) {
        if (!isPlain(part.type())) place.inside(step, [&] { check(part, place); });
    };
    if (value.type().checkReferences) value.type().checkReferences(value.address());

    if (value.kind() == Kind::Struct) {
        for (const data::Field& field : value.type().fields) checkPart(field.name, value.field(field));
    } else if (value.kind() == Kind::Optional && value.size() > 0) {
        check(value.element(0), place);
    } else if (value.kind() == Kind::List) {
        for (size_t i = 0; i < value.size(); ++i) checkPart(static_cast<int64_t>(i + 1), value.element(i));
    } else if (value.kind() == Kind::Map) {
        value.forEachEntry([&](data::ConstRef key, data::ConstRef row) {
            checkPart(key.kind() == Kind::Text ? Place::Step(key.as<std::string>()) : key.getInteger(), row);
        });
    }
}

template <class Work>
void namingThePlace(std::string_view file, Work work) {
    // Declared outside the `try` so that the path is still there in the handler. It is empty when
    // the fault is in the outermost value, and then only the file precedes the message.
    Place place;
    try {
        work(place);
    } catch (const engine::Error& error) {
        const std::string at = place.text();
        engine::fail("{}: {}{}{}", file, at, at.empty() ? "" : ": ", error.what());
    }
}

}  // namespace

void readTable(const Json& json, data::Ref target, std::string_view file, std::string_view name) {
    namingThePlace(file, [&](Place& place) { Reader(place, name).read(json, target); });
}

void checkReferences(data::ConstRef table, std::string_view file) {
    namingThePlace(file, [&](Place& place) { check(table, place); });
}

}  // namespace config
