// The configuration editor's text form of a table's values, one keyed entry a line, and the way back into a typed
// field. The reader takes data and nothing else: numbers, true and false, quoted texts and tables in braces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/Ref.h"
#include "data/fields/Value.h"

namespace util::ConfigLiteral {

/// `{1,2,}` for a list, `{["name"]="青丘",\n["lev"]=3,\n}` for a struct or a keyed map. Number keys are not written, so
/// a map keyed by numbers reads back as 1, 2, 3... in its own order. A text is quoted, with a backslash before each
/// quote, backslash and line break, and other control bytes as a backslash and three decimal digits.
std::string serialize(data::ConstRef value);
/// The same form for a loose value; throws "can not serialize a nil type." for the absent one.
std::string serialize(const Value& value);
/// What the editor shows of a value: a table in the form above, a number, a text or a truth value as its plain text.
std::string plainText(data::ConstRef value);

/// One literal of the form above, read as data; none for anything else, including an empty text. Names with "=" key
/// entries as texts, `[key]=` entries as their key, and the other entries count from 1 in the order written.
std::optional<Value> unserialize(std::string_view text);
/// A number as the editor reads one: blanks around it, an optional minus, decimal with fraction and exponent, or
/// hexadecimal.
std::optional<double> readNumber(std::string_view text);

/// Whether `value` has the shape of `type` throughout: every key names a field or a place, every number fits its
/// integer without a fraction, every text is a text. Nothing is changed.
bool fits(const data::Type& type, const Value& value);
/// Stores `value` in `target` when it fits, replacing what was there; otherwise leaves `target` as it was.
bool assign(data::Ref target, const Value& value);

/// The keys under which a sub-table, a row or a struct holds its parts, in its own order: the field names of a
/// struct, the keys of a map, and 1 to n for a list or an optional. None for a plain value.
std::vector<std::string> keysOf(data::ConstRef collection);
/// The part under `key`; for a map keyed by numbers, a list or an optional the key must read as a number.
std::optional<data::ConstRef> partOf(data::ConstRef collection, std::string_view key);
std::optional<data::Ref> partOf(data::Ref collection, std::string_view key);

}  // namespace util::ConfigLiteral
