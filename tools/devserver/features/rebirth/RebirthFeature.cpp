// The role's rebirth: its step, raised by clearing the rebirth dungeon of the step once the role's level reaches that
// dungeon's, which the level cannot pass before, and carried by the level, which goes on from the new step's first; the
// experience furnace, collected a few times a day once each interval has run out; the lucky tasks, which count the
// day's dungeons and add their points to the beauty line; and the missed points of the lucky tasks, bought back for
// gold the next day.
#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/LevStepData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_207.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/rebirth/BeautyRebirthFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kMaxStep = 10;
/// Collections a day; the privilege card adds the table's privilege collections.
constexpr int kFreeCollections = 3;
constexpr int64_t kExpPerCollection = 50000;
constexpr int64_t kExpPerStep = 25000;
constexpr int kGold = 1;
/// A veteran has missed this many points of the lucky tasks yesterday.
constexpr int64_t kVeteranMissed = 250;

/// The lucky tasks, by their row of the catalogue: a day's most, and the kind of dungeon that counts for it.
struct LuckyTask {
    int id = 0;
    int most = 0;
    int dungeonType = 0;  ///< 0 for a task that no dungeon counts.
};
constexpr LuckyTask kLuckyTasks[] = {
    {1, 10, 0},
    {2, 10, 0},
    {3, 2, config::kAdvanceDungeon},
    {4, 3, config::kStoryDungeon},
    {5, 2, config::kExpDungeon},
    {6, 2, config::kTeamDungeon},
    {7, 3, 0},
    {8, 3, 0},
    {9, 3, 0},
    {10, 5, 0},
    {11, 3, 0},
    {12, 3, 0},
    {13, 2, config::kBeauty2Dungeon},
};

struct RebirthRecord {
    static constexpr std::string_view kKey = "rebirth";

    int step = 0;
    uint32_t exp_ts = 0;       ///< From when the furnace can be collected.
    int count = 0;             ///< Collections left today.
    int64_t day = 0;           ///< The day that `count` and `lucky` belong to.
    std::map<int, int> lucky;  ///< Done today, by task.
    int64_t missed = 0;        ///< Points of earlier days that can be bought back.
    bool isStocked = false;    ///< The first day has been set up.
    FIELDS(step, exp_ts, count, day, lucky, missed, isStocked)
};

int rebirthFeaturePointsOf(int task) {
    const config::RebirthSource* row = config::LevStepData.DATA1.find(task);
    return row ? row->value : 0;
}

class RebirthFeature final : public GameFeature {
    void init() override {
        handle(&RebirthFeature::onRoleInfo);
        handle(&RebirthFeature::onCollect);
        handle(&RebirthFeature::onFindInfo);
        handle(&RebirthFeature::onFind);
        handle(&RebirthFeature::onLucky);
        onDungeonCleared(server(), [this](Session& player, const config::DungeonRow& row) { cleared(player, row); });
        roles().capLevelBy([this](Session& player) { return dueLevel(stateOf(player).step); });
    }

    /// The level at which the rebirth after `step` is due, which the role cannot pass before it: its dungeon's level;
    /// 0 once every step is done, or where the step's dungeon asks for no level.
    static int dueLevel(int step) {
        if (step >= kMaxStep) return 0;
        const config::RebirthStep* row = config::LevStepData.DATA3.find(step);
        const auto* dungeons = config::DungeonData.dungeon.find(config::kRebirthDungeon);
        if (!row || !dungeons) return 0;
        const auto dungeon = std::ranges::find(*dungeons, row->dun_id, &config::DungeonRow::id);
        return dungeon == dungeons->end() ? 0 : static_cast<int>(levelNeeded(dungeon->conds));
    }

    /// The level at which `step` begins, as the level table writes it: 101 is step 1's first.
    static int firstLevelOf(int step) {
        const auto& steps = config::RoleLevData.step;
        const auto row = std::ranges::find(steps, step, &config::RoleLevTables::Step::step);
        return row == steps.end() ? 0 : row->lev;
    }

    RebirthRecord& stateOf(Session& player) {
        RebirthRecord& state = player.state<RebirthRecord>();
        if (!state.isStocked) {
            state.isStocked = true;
            if (server().options().veteran) {
                // As often reborn as the step of its level says, which the main screen shows.
                state.step = config::RoleLevData.stepOf(roles().get(player, "role_lev"));
                state.missed = kVeteranMissed;
            }
        }
        const int64_t today = server().today();
        if (state.day != today) {
            // What the lucky tasks left undone on the day before can be bought back.
            if (state.day != 0 && state.day + 1 == today) {
                for (const LuckyTask& task : kLuckyTasks) {
                    state.missed +=
                        int64_t{std::max(0, task.most - state.lucky[task.id])} * rebirthFeaturePointsOf(task.id);
                }
            }
            state.day = today;
            state.lucky.clear();
            state.count = collectionsOf(player);
        }
        return state;
    }

    int collectionsOf(const Session& player) const {
        const bool privilege = roles().get(player, "tequan") == 1;
        return kFreeCollections + (privilege ? config::LevStepData.DATA4.exp_count_gold.value : 0);
    }

    static int64_t expOf(const RebirthRecord& state) { return kExpPerCollection + kExpPerStep * state.step; }

    void sendRole(Session& player) {
        RebirthRecord& state = stateOf(player);
        player.send(proto::U20709{.step = proto::fit(state.step),
                                  .exp = proto::fit(expOf(state)),
                                  .exp_ts = state.exp_ts,
                                  .count = proto::fit(state.count)});
    }

    void onRoleInfo(Session& player, const proto::P20708&) { sendRole(player); }

    void onCollect(Session& player, const proto::P20710&) {
        RebirthRecord& state = stateOf(player);
        if (state.count <= 0) return player.notify("今日领取次数已用完");
        if (server().now() < state.exp_ts) return player.notify("熔炉尚未炼成");
        --state.count;
        state.exp_ts = server().now() + static_cast<uint32_t>(std::max(0, config::LevStepData.DATA4.exp_intv.value));
        roles().gainExp(player, expOf(state));
        sendRole(player);
    }

    // Retrieval

    void onFindInfo(Session& player, const proto::P20703&) {
        player.send(proto::U20704{.value = proto::fit(stateOf(player).missed)});
    }

    void onFind(Session& player, const proto::P20705&) {
        RebirthRecord& state = stateOf(player);
        if (state.missed <= 0) return player.notify("暂无可找回的缘分");
        const int64_t perGold = std::max(1, config::LevStepData.DATA4.find_val.value);
        const int64_t price = (state.missed + perGold - 1) / perGold;
        if (!bag().pay(player, {{.base_id = kGold, .num = price}})) return player.notify("元宝不足");
        const int64_t points = std::exchange(state.missed, 0);
        player.send(proto::U20704{.value = 0});
        beauty().addPoints(player, points);
    }

    // Lucky tasks

    void onLucky(Session& player, const proto::P20706&) {
        RebirthRecord& state = stateOf(player);
        proto::U20707 progress;
        for (const LuckyTask& task : kLuckyTasks) {
            progress.list.push_back({.id = proto::fit(task.id),
                                     .count = proto::fit(std::min(task.most, state.lucky[task.id])),
                                     .max = proto::fit(task.most)});
        }
        player.send(progress);
    }

    // The rebirth dungeons

public:
    /// Only the dungeon of the role's step, and only at its level.
    std::string refusal(Session& player, const config::DungeonRow& row) {
        const RebirthRecord& state = stateOf(player);
        if (state.step >= kMaxStep) return "已达最高转世";
        const config::RebirthStep* step = config::LevStepData.DATA3.find(state.step);
        if (!step || step->dun_id != row.id) return "尚未到达此转世";
        return {};
    }

private:
    void cleared(Session& player, const config::DungeonRow& row) {
        RebirthRecord& state = stateOf(player);
        if (row.type == config::kRebirthDungeon) {
            if (refusal(player, row).empty()) {
                ++state.step;
                // The level carries the step: the role goes on from the first level of its new step.
                roles().setLevel(player, firstLevelOf(state.step));
                player.notify("转世成功");
                sendRole(player);
                // The experience kept at the old cap counts now.
                roles().gainExp(player, 0);
            }
            return;
        }
        for (const LuckyTask& task : kLuckyTasks) {
            if (task.dungeonType != row.type || state.lucky[task.id] >= task.most) continue;
            ++state.lucky[task.id];
            beauty().addPoints(player, rebirthFeaturePointsOf(task.id));
        }
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    BeautyRebirthFeature& beauty() const { return server().feature<BeautyRebirthFeature>(); }
};

const GameFeature::Registration<RebirthFeature> kRegistration;

const DungeonKindRegistration kRebirthDungeon({
    .type = config::kRebirthDungeon,
    .refusal = [](GameServer& server, Session& player,
                  const config::DungeonRow& row) { return server.feature<RebirthFeature>().refusal(player, row); },
});

}  // namespace
}  // namespace devserver
