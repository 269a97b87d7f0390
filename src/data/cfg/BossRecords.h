// The records that the boss tables share: a monster placed on a map, and a setting named by its `key` or `type`.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A monster and where it stands, in map pixels: a list {monster id, x, y}.
struct PlacedMonster {
    int mon_id = 0;
    int x = 0;
    int y = 0;
    FIELDS(mon_id, x, y)

    operator engine::Vec2() const { return {x, y}; }
    void checkReferences() const;
};

/// A setting whose name is in `key`.
template <class T>
struct KeyedSetting {
    std::string key;
    T value{};
    FIELDS(key, value)
};

}  // namespace config
