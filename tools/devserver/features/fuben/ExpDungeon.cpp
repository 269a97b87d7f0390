// The experience dungeon: its monsters come in waves until its time runs out or the player settles, each kill paying
// a little experience, and its result grades the run by its kills; whatever was killed is a win. The lobby's record
// holds the best experience of a run and the day's purchases, which the VIP level's experience count caps.
#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonExpData.h"
#include "data/proto/proto_135.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// The one dungeon of the kind.
constexpr int kExpDungeonId = 3;
/// A kill is worth little, so that the pace of a run lies in how many fall, as its grades count them.
constexpr int64_t kExpPerKill = 1000;
constexpr int kFewestKills = 6;

/// The top of the highest grade, so that every grade can be reached.
int killTarget() {
    const auto& bands = config::DungeonExpData.score;
    return bands.empty() ? kFewestKills : std::max(kFewestKills, bands.back().high);
}

int gradeOf(int kills) {
    for (const auto& band : config::DungeonExpData.score) {
        if (kills >= band.low && kills < band.high) return band.no;
    }
    return config::DungeonExpData.score.empty() ? 0 : config::DungeonExpData.score.back().no;
}

const DungeonKindRegistration kExp({
    .type = config::kExpDungeon,
    .killTarget = killTarget,
    .sendFight =
        [](Session& player, const DungeonRun& run) {
            player.send(proto::U13505{.total = proto::fit(run.total),
                                      .born = proto::fit(run.born),
                                      .kill = proto::fit(run.kills),
                                      .exp = run.exp});
        },
    .killed =
        [](GameServer& server, Session& player, DungeonRun& run) {
            run.exp += kExpPerKill;
            server.feature<RoleFeature>().gainExp(player, kExpPerKill);
        },
    .settlesEarly = true,
    .settle =
        [](GameServer& server, Session& player, const DungeonRun& run, bool) {
            DungeonRecord& state = dungeonsOf(server, player);
            player.send(
                proto::U13506{.grade = proto::fit(gradeOf(run.kills)), .kill = proto::fit(run.kills), .exp = run.exp});
            state.bestExp = std::max(state.bestExp, run.exp);
            return run.kills > 0;
        },
    // The settlement was its result.
    .result = [](Session&, const DungeonRun&, bool, std::vector<proto::ItemEntry>) {},
    .buyMost = [](const config::DungeonBuyCount& most) { return most.jingyan_count; },
});

class ExpDungeonFeature final : public GameFeature {
    void init() override { handle(&ExpDungeonFeature::onRecord); }

    void onRecord(Session& player, const proto::P13507&) {
        DungeonRecord& state = dungeonsOf(server(), player);
        player.send(proto::U13508{.exp = state.bestExp, .buy = proto::fit(state.counters[kExpDungeonId].reset)});
    }
};

const GameFeature::Registration<ExpDungeonFeature> kExpDungeonFeatureRegistration;

}  // namespace
}  // namespace devserver
