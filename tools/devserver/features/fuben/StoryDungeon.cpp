// The story: its chapters' stages open one by one, each once the stage before it has been cleared, and the lobby's
// sweep runs again every stage cleared before that has its entries left.
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonStoryData.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"

namespace devserver {
namespace {

/// The stage before `id` in the story's order, or 0 for the first stage and for a dungeon that is no stage.
int stageBefore(int id) {
    int previous = 0;
    for (const auto& chapter : config::DungeonStoryData.DATA1) {
        for (const int stage : chapter.dungeon_id) {
            if (stage == id) return previous;
            previous = stage;
        }
    }
    return 0;
}

const DungeonKindRegistration kStory({
    .type = config::kStoryDungeon,
    .refusal =
        [](GameServer& server, Session& player, const config::DungeonRow& row) {
            DungeonRecord& state = dungeonsOf(server, player);
            if (const int before = stageBefore(row.id); before != 0 && state.counters[before].count_his == 0)
                return std::string("请先通关上一关");
            return entriesRefusal(state, row);
        },
    .sweep = [](GameServer& server, Session& player, const config::DungeonRow&) -> std::optional<config::Gains> {
        DungeonRecord& state = dungeonsOf(server, player);
        config::Gains gains;
        for (const auto& chapter : config::DungeonStoryData.DATA1) {
            for (const int id : chapter.dungeon_id) {
                const config::DungeonRow* stage = findDungeonRow(id);
                DungeonCounter& counter = state.counters[id];
                if (!stage || counter.count_his == 0 || entriesLeft(state, *stage) == 0) continue;
                ++counter.count_day;
                gains.insert(gains.end(), stage->pass.begin(), stage->pass.end());
                sendDungeonEntry(server, player, *stage);
            }
        }
        return gains;
    },
});

}  // namespace
}  // namespace devserver
