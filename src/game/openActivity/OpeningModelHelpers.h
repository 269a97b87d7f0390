// Small lookups that the opening events' model shares between its source files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "data/proto/proto_308.h"

namespace game::opening_model {

/// The number at 1-based `place` of a row's list, 0 where the list is short.
inline int64_t nth(const std::vector<int64_t>& values, size_t place) {
    return place >= 1 && place <= values.size() ? values[place - 1] : 0;
}

/// The rows that a record's history has claimed.
inline std::set<int64_t> libsOf(const proto::U30804& msg) {
    std::set<int64_t> libs;
    for (const proto::ActLib& each : msg.his) libs.insert(each.lib);
    return libs;
}

inline bool contains(const std::set<int64_t>& set, int64_t lib) {
    return set.contains(lib);
}

/// The row of that lib; null without one.
template <class Row>
Row* findLib(std::vector<Row>& rows, int64_t lib) {
    const auto found = std::ranges::find(rows, lib, &Row::realid);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace game::opening_model
