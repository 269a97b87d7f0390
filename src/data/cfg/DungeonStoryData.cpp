/*
 * Declares the story chapters and checks that their stages are story dungeons in rising order.
 */
#include "data/cfg/DungeonStoryData.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const DungeonStoryTables& DungeonStoryData = declareTable<DungeonStoryTables>("DungeonStoryData");

void DungeonStoryTables::checkReferences() const {
    const auto* story = DungeonData.dungeon.find(kStoryDungeon);
    // Carried from chapter to chapter and not reset, so ids must rise through the whole list:
    // after a chapter that ends with 404, the next may start with 405 but not with 404 or 401.
    int previous = 0;
    for (const Chapter& chapter : DATA1) {
        for (const int id : chapter.dungeon_id) {
            if (!story || std::ranges::find(*story, id, &DungeonRow::id) == story->end())
                engine::fail("chapter {}: dungeon {} is no story dungeon", chapter.chapter, id);
            // A stage opens once the one before it by number has been done.
            if (id <= previous) engine::fail("chapter {}: dungeon {} comes after {}", chapter.chapter, id, previous);
            previous = id;
        }
    }
}

}  // namespace config
