/*
 * Converts ids to and from text; text that does not parse as an unsigned 64-bit number gives none.
 */
#include "util/tools/Ids.h"

#include "engine/base/Strings.h"

namespace util::Tools {

std::optional<Int64> str2id(std::string_view text) {
    const auto number = engine::parseNumber<uint64_t>(text);
    return number ? std::optional(Int64::of(*number)) : std::nullopt;
}

std::string id2str(Int64 id) {
    return fmt::format("{}{}", id.high, id.low);
}

}  // namespace util::Tools
