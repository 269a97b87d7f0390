// The beauty tower: a chapter a dungeon, each of thirty floors that its runs climb, the next floor of the day's climb
// each time. Each floor pays its pass and extra rewards; a chapter takes its entry once climbed to its top, and its
// climb starts again from the foot each day. The lobby sweeps every chapter of the role's level that was climbed to
// its top before and has its entry left, and tells the chapters.
#include <fmt/format.h>

#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/DungeonData.h"
#include "data/proto/proto_135.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kBossEvery = 10;

void sendChapters(GameServer& server, Session& player) {
    DungeonRecord& state = dungeonsOf(server, player);
    proto::U13522 chapters;
    if (const auto* rows = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon)) {
        for (const auto& row : *rows) {
            const DungeonClimb& climb = state.meiren[row.id];
            chapters.list.push_back(
                {.id = proto::fit(row.id), .cell = proto::fit(climb.cell), .cell_his = proto::fit(climb.cell_his)});
        }
    }
    player.send(chapters);
}

/// Climbs at once every chapter of the role's level or below that was climbed to its top before and has its entry
/// left, taking the entry: each floor's rewards, a boss floor's own in place of them.
config::Gains sweep(GameServer& server, Session& player) {
    DungeonRecord& state = dungeonsOf(server, player);
    const auto* chapters = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon);
    if (!chapters) return {};
    config::Gains gains;
    for (const config::DungeonRow& chapter : *chapters) {
        DungeonClimb& climb = state.meiren[chapter.id];
        if (server.feature<RoleFeature>().get(player, "role_lev") < levelNeeded(chapter.conds) ||
            climb.cell_his < kMeiRenFloors || entriesLeft(state, chapter) == 0)
            continue;
        for (int floor = 1; floor <= kMeiRenFloors; ++floor) {
            const auto* row = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", chapter.id, floor));
            if (!row) continue;
            const config::Gains& brought = floor % kBossEvery == 0 ? row->extra : row->pass;
            gains.insert(gains.end(), brought.begin(), brought.end());
        }
        climb.cell = kMeiRenFloors;
        ++state.counters[chapter.id].count_day;
        sendDungeonEntry(server, player, chapter);
    }
    if (!gains.empty()) sendChapters(server, player);
    return gains;
}

const DungeonKindRegistration kBeautyTower({
    .type = config::kBeautyTowerDungeon,
    .refusal =
        [](GameServer& server, Session& player, const config::DungeonRow& row) {
            DungeonRecord& state = dungeonsOf(server, player);
            if (state.meiren[row.id].cell >= kMeiRenFloors) return std::string("本章已通关");
            return entriesRefusal(state, row);
        },
    .floor = [](GameServer& server, Session& leader,
                const config::DungeonRow& row) { return dungeonsOf(server, leader).meiren[row.id].cell + 1; },
    .rewards =
        [](GameServer& server, Session& player, const DungeonRun& run, const DungeonCounter&) {
            DungeonClimb& climb = dungeonsOf(server, player).meiren[run.row->id];
            climb.cell = run.floor;
            climb.cell_his = std::max(climb.cell_his, run.floor);
            const auto* floor = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", run.row->id, run.floor));
            if (!floor) return config::Gains{};
            config::Gains all = floor->pass;
            all.insert(all.end(), floor->extra.begin(), floor->extra.end());
            return all;
        },
    .takesEntry = [](const DungeonRun& run) { return run.floor >= kMeiRenFloors; },
    .sendProgress = sendChapters,
    .sweep = [](GameServer& server, Session& player, const config::DungeonRow&) -> std::optional<config::Gains> {
        return sweep(server, player);
    },
});

class BeautyTowerDungeonFeature final : public GameFeature {
    void init() override { handle(&BeautyTowerDungeonFeature::onChapters); }
    void onChapters(Session& player, const proto::P13521&) { sendChapters(server(), player); }
};

const GameFeature::Registration<BeautyTowerDungeonFeature> kBeautyTowerDungeonFeatureRegistration;

}  // namespace
}  // namespace devserver
