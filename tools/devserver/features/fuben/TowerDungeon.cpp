// The tower: one dungeon whose runs climb its floors, the next floor of the day's climb each time, each floor asking
// its own level. A floor pays its first rewards the first time it is cleared and its pass rewards after; a climb takes
// no entry, and starts again from the foot each day. The lobby sweeps the floors cleared before that the day's climb
// has not reached, and tells the climb.
#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/proto/proto_135.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// A veteran has climbed the tower this far on earlier days, so that its lobby has floors to sweep.
constexpr int kVeteranFloors = 12;

void sendClimb(GameServer& server, Session& player) {
    const DungeonClimb& tower = dungeonsOf(server, player).tower;
    player.send(proto::U13517{.cell = proto::fit(tower.cell), .cell_his = proto::fit(tower.cell_his)});
}

const DungeonKindRegistration kTower({
    .type = config::kTowerDungeon,
    .refusal =
        [](GameServer& server, Session& player, const config::DungeonRow&) {
            const auto& floors = config::DungeonTowerData.DATA1;
            const int cell = dungeonsOf(server, player).tower.cell;
            if (cell >= std::ssize(floors)) return std::string("已通关全部塔层");
            if (server.feature<RoleFeature>().get(player, "role_lev") < floors[static_cast<size_t>(cell)].need_lev)
                return std::string("等级不足");
            return std::string();
        },
    .floor = [](GameServer& server, Session& leader,
                const config::DungeonRow&) { return dungeonsOf(server, leader).tower.cell + 1; },
    .stockVeteran =
        [](GameServer& server, Session& player) {
            DungeonClimb& tower = dungeonsOf(server, player).tower;
            const int floors = static_cast<int>(config::DungeonTowerData.DATA1.size());
            tower.cell_his = std::max(tower.cell_his, std::min(kVeteranFloors, floors));
        },
    .rewards =
        [](GameServer& server, Session& player, const DungeonRun& run, const DungeonCounter&) {
            DungeonClimb& tower = dungeonsOf(server, player).tower;
            const auto& floor = config::DungeonTowerData.DATA1[static_cast<size_t>(run.floor - 1)];
            const bool first = run.floor > tower.cell_his;
            tower.cell = run.floor;
            tower.cell_his = std::max(tower.cell_his, run.floor);
            return first ? floor.first : floor.pass;
        },
    .takesEntry = [](const DungeonRun&) { return false; },
    .sendProgress = sendClimb,
    .sweep = [](GameServer& server, Session& player, const config::DungeonRow&) -> std::optional<config::Gains> {
        DungeonRecord& state = dungeonsOf(server, player);
        config::Gains gains;
        for (int floor = state.tower.cell + 1; floor <= state.tower.cell_his; ++floor) {
            const auto& pass = config::DungeonTowerData.DATA1[static_cast<size_t>(floor - 1)].pass;
            gains.insert(gains.end(), pass.begin(), pass.end());
        }
        if (!gains.empty()) {
            state.tower.cell = state.tower.cell_his;
            sendClimb(server, player);
        }
        return gains;
    },
});

class TowerDungeonFeature final : public GameFeature {
    void init() override { handle(&TowerDungeonFeature::onClimb); }
    void onClimb(Session& player, const proto::P13516&) { sendClimb(server(), player); }
};

const GameFeature::Registration<TowerDungeonFeature> kTowerDungeonFeatureRegistration;

}  // namespace
}  // namespace devserver
