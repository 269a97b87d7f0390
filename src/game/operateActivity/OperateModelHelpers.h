// Small lookups that the operating events' model shares between its source files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/fields/Value.h"
#include "data/proto/proto_308.h"
#include "util/tools/Serialize.h"

namespace game::operate_model {

/// The value kept under a key; null without one.
template <class Map>
auto* findIn(Map& map, uint32_t key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// Whether a claim history holds a row.
inline bool hasLib(const std::vector<proto::ActLib>& his, uint32_t lib) {
    return std::ranges::any_of(his, [&](const proto::ActLib& entry) { return entry.lib == lib; });
}

/// A literal of an event's table, read as data.
inline Value literalOf(const std::string& text) {
    return util::Tools::strUnserialize(Value(text));
}

}  // namespace game::operate_model
