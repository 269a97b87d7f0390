// The couple dungeon's settings: the rewards of a right and of a wrong answer to its question, and the dungeon itself.
#pragma once

#include "data/cfg/MarryData.h"
#include "data/cfg/Records.h"

namespace config {

struct DungeonMarryTables {
    /// A named setting of the marriage's kind, read as `DungeonMarryData.DATA3.right_gain.value`.
    template <class T>
    using Setting = MarryTables::Setting<T>;
    struct Settings {
        Setting<Gains> right_gain;
        Setting<Gains> wrong_gain;
        Setting<int> dungeon_id;
        FIELDS(right_gain, wrong_gain, dungeon_id)
    };

    Settings DATA3;
    FIELDS(DATA3)
};

extern const DungeonMarryTables& DungeonMarryData;

}  // namespace config
