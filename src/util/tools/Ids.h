// Comparisons and texts of 64-bit ids.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/fields/Int64.h"

namespace util::Tools {

/// Whether both name the same role, guild or team. An id with either half 0 names none, so it never matches.
constexpr bool compareId(Int64 a, Int64 b) {
    return a.high != 0 && a.low != 0 && a == b;
}
constexpr bool isSameId(Int64 a, Int64 b) {
    return a == b;
}
constexpr bool idIsZero(Int64 id) {
    return id.isZero();
}

/// The server that a role belongs to.
constexpr uint32_t getSrvIdByRid(Int64 roleId) {
    return roleId.high >> 6 & 0x1FFFFFF;
}

/// From the id as one decimal number.
std::optional<Int64> str2id(std::string_view text);
/// The two halves' digits in a row, as orders and stored keys have them. `str2id` does not undo it.
std::string id2str(Int64 id);

}  // namespace util::Tools
