/*
 * Fills a record from a message by matching field names at run time. `setData` offers each field
 * to the record under the name that `recordName` gives it, and `copyField` and `copyValue` call
 * each other to go down into lists and structs. `from` applies `show_arg` after the plain fields,
 * so its value wins where both set the same attribute.
 */
#include "game/scene/livething/vo/ObjVo.h"

#include <algorithm>

#include "data/fields/Ref.h"

namespace game {
namespace {

using data::ConstRef;
using data::Kind;
using data::Ref;

std::string_view recordName(std::string_view sourceName) {
    constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
        {"label", "role_label"}, {"lev", "role_lev"}, {"sex", "role_sex"}, {"move", "is_move"}, {"atk", "is_atk"}};
    for (const auto& [from, to] : kRenamed) {
        if (from == sourceName) return to;
    }
    return sourceName;
}

void copyValue(Ref target, ConstRef source);

/// Nothing when `target` has no such field.
void copyField(Ref target, std::string_view name, ConstRef value) {
    if (const data::Field* field = target.type().findField(name)) copyValue(target.field(*field), value);
}

void copyValue(Ref target, ConstRef source) {
    // A value of another kind is skipped, and the target keeps what it had.
    if (target.kind() != source.kind()) return;
    switch (source.kind()) {
        case Kind::Integer: {
            // An `int` target is clamped rather than cut to its low bits.
            const int64_t limit = target.type().size == sizeof(int) ? Attributes::kMaxInt : uint53::kMax;
            target.setInteger(std::clamp(source.getInteger(), -limit, limit));
            break;
        }
        case Kind::Id: target.as<Int64>() = source.as<Int64>(); break;
        case Kind::Text: target.as<std::string>() = source.as<std::string>(); break;
        case Kind::List:
            // The new list replaces the old one: two buffs copied over five leave two.
            target.clear();
            for (size_t i = 0; i < source.size(); ++i) copyValue(target.append(), source.element(i));
            break;
        case Kind::Struct:
            // Names are not changed at this depth, so a buff's `lev` stays `lev`.
            for (const data::Field& field : source.type().fields) copyField(target, field.name, source.field(field));
            break;
        default: break;
    }
}

}  // namespace

ObjVoPtr ObjVo::from(const ConstRef& source) {
    auto vo = std::make_shared<ObjVo>();
    vo->setData(source);
    if (const data::Field* shown = source.type().findField("show_arg")) vo->setArg(source.field(*shown));
    return vo;
}

void ObjVo::setData(const ConstRef& source) {
    for (const data::Field& field : source.type().fields) {
        // The attributes and the record's own fields are described separately, so each name is
        // tried in both.
        for (const Ref& part : {Ref::to<Attributes>(*this), Ref::to(*this)}) {
            copyField(part, recordName(field.name), source.field(field));
        }
    }
}

void ObjVo::setArg(const ConstRef& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const ConstRef entry = list.element(i);
        setNumber(static_cast<int>(entry.field("key").getInteger()), entry.field("value").getInteger());
    }
}

}  // namespace game
