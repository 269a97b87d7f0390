// The story dungeons, chapter by chapter.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The story dungeons, chapter by chapter.
struct DungeonStoryTables {
    struct Chapter {
        int chapter = 0;  ///< Its place in the list.
        std::string name;
        int lev = 0;  ///< The role level that it belongs to.
        std::optional<int> img_id;
        std::vector<int> dungeon_id;  ///< Its four stages in order.
        std::string desc;
        FIELDS(chapter, name, lev, img_id, dungeon_id, desc)
    };

    std::vector<Chapter> DATA1;
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const DungeonStoryTables& DungeonStoryData;

}  // namespace config
