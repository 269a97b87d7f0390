// The forbidden land: six floors, each a map of its own where two bosses stand for everyone on it among the floor's
// ordinary monsters. A floor opens at a role level of its own and takes one of the day's entries; the entries can be
// reset for gold as often a day as the VIP level allows. Killing raises the player's rage; a full bar starts the
// punishment countdown, at whose end the player is put back on the field. Bosses are fought through `BossFights`.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_316.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/Land.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr uint16_t kDailyEntries = 3;
constexpr int kFullRage = 100;
/// The tables give the forbidden land's bosses no respawn: each comes back ten minutes after its death.
constexpr double kRespawnSeconds = 10 * kSecondsPerMinute;

struct JindiState {
    static constexpr std::string_view kKey = "jindi";

    int64_t day = 0;
    uint16_t count = kDailyEntries;  ///< Entries left today.
    uint16_t resets = 0;             ///< Resets bought today.
    int rage = 0;
    uint32_t punishAt = 0;  ///< When the running punishment ends; 0 for none.
    FIELDS(day, count, resets, rage, punishAt)
};

struct BossKey {
    int floor = 0;
    int id = 0;
    auto operator<=>(const BossKey&) const = default;
};

std::optional<BossKey> keyOf(const std::string& text) {
    BossKey key;
    if (std::sscanf(text.c_str(), "%d_%d", &key.floor, &key.id) != 2) return std::nullopt;
    if (config::realmKey(key.floor, key.id) != text) return std::nullopt;
    return key;
}

uint32_t fidOf(const BossKey& key) {
    return static_cast<uint32_t>(key.floor * 100 + key.id);
}

class JindiFeature final : public GameFeature {
    void init() override {
        handle(&JindiFeature::onList);
        handle(&JindiFeature::onEnter);
        handle(&JindiFeature::onRage);
        handle(&JindiFeature::onEntries);
        handle(&JindiFeature::onReset);
        // A role that comes back to its floor, as after a login, is told the floor again as its scene starts.
        world().enteredScene.connect([this](Session& player, bool) {
            if (const int floor = floorOf(player); floor != 0) player.send(proto::U31606{.floor = proto::fit(floor)});
        });
        server().feature<FightFeature>().killed.connect([this](Session& player, const config::MonsterRow& monster) {
            if (floorOf(player) != 0 && !isBoss(monster.id)) addRage(player, settings().mon_rage.value);
        });
    }

    void tick(double seconds) override {
        // A punishment that has run out puts the player back on the field, calm again.
        for (Session* player : server().players()) {
            JindiState& state = stateOf(*player);
            if (state.punishAt == 0 || state.punishAt > server().now()) continue;
            state.rage = 0;
            state.punishAt = 0;
            if (floorOf(*player) != 0) fights().leave(*player);
        }

        _sinceTimerRage += seconds;
        const double period = std::max(settings().timer_rage_time.value, 1);
        if (_sinceTimerRage < period) return;
        _sinceTimerRage = 0;
        // Staying on a floor raises the rage too.
        for (Session* player : server().players()) {
            if (floorOf(*player) != 0) addRage(*player, settings().timer_rage.value);
        }
    }

    void onEnterPlay(Session& player) override { stateOf(player); }

    // The bosses

    void onList(Session& player, const proto::P31600&) { player.send(proto::U31601{.list = bossList()}); }

    std::vector<proto::RealmBossEntry> bossList() {
        std::vector<proto::RealmBossEntry> list;
        for (const auto& [text, row] : config::JindiBossData.DATA3) {
            const std::optional<BossKey> key = keyOf(text);
            const config::JindiBossTables::Floor* floor = key ? config::JindiBossData.floorRow(key->floor) : nullptr;
            if (!floor) continue;
            const BossFight& fight = standBoss(*key, *floor, row);
            list.push_back({.floor = proto::fit(key->floor),
                            .id = proto::fit(key->id),
                            .end_time = fight.respawnsAt,
                            .kill_his = {_history[*key].begin(), _history[*key].end()}});
        }
        return list;
    }

    /// Stands the boss on its floor once; later calls find the one standing.
    BossFight& standBoss(const BossKey& key, const config::JindiBossTables::Floor& floor,
                         const config::JindiBossTables::Boss& row) {
        if (BossFight* standing = fights().find(floor.map_id, fidOf(key))) return *standing;
        return fights().spawn({.fid = fidOf(key),
                               .monsterId = row.boss.mon_id,
                               .mapId = floor.map_id,
                               .at = row.boss,
                               .respawnSeconds = kRespawnSeconds,
                               .ownership = BossOwnership::LastHit,
                               .drops = row.show_gain.empty() ? config::Gains{} : config::Gains{row.show_gain.front()},
                               .onDeath = [this, key](const BossDeath& death) { onBossDeath(key, death); }});
    }

    void onBossDeath(const BossKey& key, const BossDeath& death) {
        const Session* killer = findPlayer(death.killer);
        auto& history = _history[key];
        history.push_front({.name = killer ? killer->role().name : "", .kill_time = server().now()});
        while (std::ssize(history) > std::max(settings().max_len.value, 0)) history.pop_back();

        const proto::U31603 respawn{
            .floor = proto::fit(key.floor), .id = proto::fit(key.id), .end_time = death.fight.respawnsAt};
        for (Session* player : fights().playersOn(death.fight.spec.mapId)) player->send(respawn);
        if (Session* player = findPlayer(death.killer)) addRage(*player, settings().killed_rage.value);
    }

    /// The floor's bosses and ordinary monsters stand from the first time anyone comes.
    void standFloor(const config::JindiBossTables::Floor& floor) {
        bossList();
        if (!_stood.insert(floor.floor).second) return;
        Land& land = world().land(floor.map_id);
        for (const config::PlacedMonster& mon : floor.mon) {
            if (const config::MonsterRow* row = config::MonData.monster.find(mon.mon_id)) land.spawn(*row, mon, false);
        }
    }

    bool isBoss(int monsterId) const {
        return std::ranges::any_of(config::JindiBossData.DATA3,
                                   [monsterId](const auto& entry) { return entry.second.boss.mon_id == monsterId; });
    }

    // Entering a floor

    void onEnter(Session& player, const proto::P31602& request) {
        const config::JindiBossTables::Floor* floor = config::JindiBossData.floorRow(request.floor);
        if (!floor) return player.notify("禁地不存在");
        if (roles().get(player, "role_lev") < levelNeeded(floor->cond)) return player.notify("等级不足");
        JindiState& state = stateOf(player);
        if (state.punishAt > server().now()) return player.notify("怒气过高，暂时无法进入禁地");
        if (state.count == 0) return player.notify("今日进入次数已用完");
        const config::SceneRow* scene = config::MapData.scene.find(floor->map_id);
        if (!scene) return player.notify("禁地不存在");

        --state.count;
        standFloor(*floor);
        fights().enter(player, floor->map_id, scene->revive);
        player.send(proto::U31606{.floor = proto::fit(request.floor)});
        for (const proto::RealmBossEntry& boss : bossList()) {
            if (boss.floor == request.floor)
                player.send(proto::U31603{.floor = boss.floor, .id = boss.id, .end_time = boss.end_time});
        }
        onEntries(player, {});
        onRage(player, {});
    }

    /// The floor that the player stands on; 0 off the forbidden land.
    int floorOf(const Session& player) const {
        const int mapId = world().landOf(player).id();
        for (const auto& floor : config::JindiBossData.DATA2) {
            if (floor.map_id == mapId) return floor.floor;
        }
        return 0;
    }

    // Rage and punishment

    void onRage(Session& player, const proto::P31604&) {
        player.send(proto::U31605{.rage = proto::fit(stateOf(player).rage)});
    }

    void addRage(Session& player, int amount) {
        JindiState& state = stateOf(player);
        if (amount <= 0 || state.punishAt > server().now()) return;
        state.rage = std::min(state.rage + amount, kFullRage);
        onRage(player, {});
        if (state.rage < kFullRage) return;

        // A full bar: the player has a little time left on the floor.
        state.punishAt = server().now() + static_cast<uint32_t>(std::max(settings().punish_time.value, 1));
        player.send(proto::U31610{.time = state.punishAt});
    }

    // The day's entries and their reset

    void onEntries(Session& player, const proto::P31607&) {
        const JindiState& state = stateOf(player);
        player.send(proto::U31608{.total = kDailyEntries, .count = state.count, .reset = state.resets});
    }

    void onReset(Session& player, const proto::P31609&) {
        JindiState& state = stateOf(player);
        const auto* allowance = config::JindiBossData.DATA5.find(static_cast<int>(roles().get(player, "vip_lev")));
        if (!allowance || state.resets >= allowance->count) return player.notify("今日重置次数已用完");
        const auto* price = config::JindiBossData.resetRow(state.resets + 1);
        if (!price) return player.notify("今日重置次数已用完");
        if (!bag().pay(player, price->loss)) return player.notify("元宝不足");
        ++state.resets;
        state.count = kDailyEntries;
        onEntries(player, {});
    }

    JindiState& stateOf(Session& player) {
        JindiState& state = player.state<JindiState>();
        const int64_t today = server().today();
        if (state.day != today) {
            state.day = today;
            state.count = kDailyEntries;
            state.resets = 0;
        }
        return state;
    }

    Session* findPlayer(Int64 rid) const {
        for (Session* other : server().players()) {
            if (other->role().id == rid) return other;
        }
        return nullptr;
    }

    static const config::JindiBossTables::Settings& settings() { return config::JindiBossData.DATA1; }
    BossFights& fights() const { return server().feature<BossFights>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    std::map<BossKey, std::deque<proto::BossKill>> _history;  ///< Latest first.
    std::set<int> _stood;                                     ///< Floors whose monsters stand.
    double _sinceTimerRage = 0;
};

const GameFeature::Registration<JindiFeature> kJindiFeatureRegistration;

}  // namespace
}  // namespace devserver
