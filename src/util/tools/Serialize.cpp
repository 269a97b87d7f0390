/*
 * Writes values as literals and reads them back; a map is refused on reading, and any other value
 * that is not text is turned into its literal first.
 */
#include "util/tools/Serialize.h"

#include "engine/base/Error.h"

namespace util::Tools {

std::optional<std::string> strSerialize(const Value& value) {
    return value.toLiteral();
}

Value strUnserialize(const Value& input) {
    if (input.isMap()) engine::fail("can not strUnserialize a table type.");
    return Value::fromLiteral(input.isText() ? input.asText() : input.toLiteral().value_or(""));
}

}  // namespace util::Tools
