// The couple dungeon's settings: the items that stand for its question's choices, the rewards of passing it and of a
// right and of a wrong answer, and the dungeon itself.
#pragma once

#include "data/cfg/MarryData.h"
#include "data/cfg/Records.h"

namespace config {

struct DungeonMarryTables {
    /// A named setting of the marriage's kind, read as `DungeonMarryData.DATA3.right_gain.value`.
    template <class T>
    using Setting = MarryTables::Setting<T>;
    struct Settings {
        Setting<int> dungeon_id;
        Setting<Gains> pass_gain;
        Setting<Gains> right_gain;
        Setting<Gains> wrong_gain;
        FIELDS(dungeon_id, pass_gain, right_gain, wrong_gain)
    };
    /// A choice of the question, by its id: the item that shows it.
    struct Choice {
        int base_id = 0;
        FIELDS(base_id)

        void checkReferences() const;
    };

    Rows<int, Choice> DATA1;
    Settings DATA3;
    FIELDS(DATA1, DATA3)
};

extern const DungeonMarryTables& DungeonMarryData;

}  // namespace config
