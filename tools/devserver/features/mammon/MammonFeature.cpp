// The god of wealth's event. While its activity runs, a role of the entry level may enter the event's map, where the
// god of wealth stands for everyone; the damage on him is ranked, and at his death money-scattering boys come to the
// four yards after a warning, pay bound copper for every hit and go after their time; the god comes back five
// minutes after his death while the event lasts. Each role counts kills of the four kill tasks' monsters, paid once
// at each task's goal. At the event's end everyone in the map is told what the stay brought.
#include <algorithm>
#include <array>
#include <map>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/AttrData.h"
#include "data/cfg/MammonData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_303.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kBossKey = 1;
constexpr double kBossReturnSeconds = 5 * kSecondsPerMinute;
constexpr int64_t kFull = 10000;  ///< Health and shares are told in hundredths of a percent.
constexpr int kCopper = 20;
constexpr double kNever = 1e18;
/// Where the boys come, the four yards of the kill tasks.
constexpr std::array<engine::Vec2, 4> kYards{{{1622, 1099}, {5858, 1098}, {5853, 3222}, {1586, 3211}}};

const config::MammonTables::Settings& mammonSettings() {
    return config::MammonData.mammon;
}

std::string_view mammonCopperLabel() {
    static const std::string label = config::AttrData.DATA3.at(kCopper).label;
    return label;
}

/// One role's stay in the event, kept with the role: a restart while the event runs takes up the kills of its tasks,
/// and pays no task a second time.
struct Stay {
    static constexpr std::string_view kKey = "mammonStay";

    int32_t run = 0;           ///< The end of the event's run that the stay is of.
    std::map<int, int> kills;  ///< By task number.
    int64_t copper = 0;        ///< Gained in the event.
    uint32_t lastPosAsk = 0;
    FIELDS(run, kills, copper, lastPosAsk)
};

/// The run whose damage on the god the boss fights keep, so that a run that ended while the server was stopped does
/// not hand its ranking on to the next.
struct MammonRun {
    static constexpr std::string_view kKey = "mammonRun";

    int32_t end = 0;
    FIELDS(end)
};

class MammonFeature final : public GameFeature {
    void init() override {
        handle(&MammonFeature::onEnter);
        handle(&MammonFeature::onAskHurt);
        handle(&MammonFeature::onAskBoy);
        handle(&MammonFeature::onAskCopper);
        fight().struck.connect([this](Session& player, Creature& creature, int64_t) { onStruck(player, creature); });
        fight().slain.connect([this](Session& player, Creature& creature) { onSlain(player, creature); });
        fight().killed.connect([this](Session& player, const config::MonsterRow& row) { onKilled(player, row); });
        world().enteredScene.connect([this](Session& player, bool) {
            if (isOnMap(player)) tellState(player);
        });
        // The panel shows the role's copper as it stands, so every gain in the map is told: the boys' coins, the
        // tasks' pay and the drops of the monsters alike.
        roles().changed.connect([this](Session& player, std::string_view label, const proto::Attr32&) {
            if (label == mammonCopperLabel() && isOnMap(player)) sendCopper(player);
        });
    }

    void tick(double seconds) override {
        const bool running = activities().runningOfType(config::ACTIVITY::ACT_TYPE_MAMMON) != nullptr;
        if (running && !_running) begin(activities().runningOfType(config::ACTIVITY::ACT_TYPE_MAMMON)->end_ts);
        if (!running && _running) end();
        _running = running;
        if (!running) return;
        _sinceHealth += seconds;
        if (_sinceHealth >= 1) {
            _sinceHealth = 0;
            sendBossHealth();
        }
        stepBoys();
    }

    // Requests
    // ---------------------------------------------------------------------------------------------------------

    void onEnter(Session& player, const proto::P30301& request) {
        if (request.type == proto::P30301::kLeave) {
            if (isOnMap(player)) fights().leave(player);
            return;
        }
        if (request.type != proto::P30301::kEnter) return;
        if (!_running) return player.notify("财神到尚未开始");
        if (roles().get(player, "role_lev") < mammonSettings().lv_limit.value)
            return player.notify("等级不足，无法进入");
        if (isOnMap(player)) return;
        const config::Point& boss = mammonSettings().boss_xy.value;
        fights().enter(player, mapId(), {static_cast<float>(boss.x), static_cast<float>(boss.y) - 300});
    }

    void onAskHurt(Session& player, const proto::P30302&) {
        if (!isOnMap(player)) return;
        player.send(ranking());
    }

    /// A real server rests the request as the client does, from the request.
    void onAskBoy(Session& player, const proto::P30311&) {
        if (!isOnMap(player)) return;
        Stay& stay = stayOf(player);
        if (stay.lastPosAsk != 0 && server().now() < stay.lastPosAsk + mammonSettings().sancai_pos_cd.value) {
            return player.notify("童子的位置还在探寻中，请稍后再试");
        }
        stay.lastPosAsk = server().now();
        const engine::Vec2 from = world().positionOf(player);
        std::optional<engine::Vec2> nearest;
        for (const Int64 id : _boys) {
            const Creature* boy = land().find(id);
            if (boy && (!nearest || from.distance(boy->position) < from.distance(*nearest))) nearest = boy->position;
        }
        const engine::Vec2 at = nearest.value_or(kYards[_wave % kYards.size()]);
        player.send(proto::U30312{.x = proto::fit(static_cast<int>(at.x)), .y = proto::fit(static_cast<int>(at.y))});
    }

    void onAskCopper(Session& player, const proto::P30313&) { sendCopper(player); }

    /// The role's copper, as the panel shows it.
    void sendCopper(Session& player) {
        player.send(proto::U30314{.num = proto::fit(std::min<int64_t>(bag().count(player, kCopper), UINT32_MAX))});
    }

    // The event
    // --------------------------------------------------------------------------------------------------------

    void begin(int32_t runEnd) {
        _runEnd = runEnd;
        _boys.clear();
        _topGainer.reset();
        _boysComeAt = _boysGoAt = 0;
        _wave = 0;
        _lastBlood.reset();
        BossFight& boss = fights().spawn(bossSpec());
        if (int32_t& kept = server().store().states.state<MammonRun>().end; kept != runEnd) {
            fights().clearDamage(boss);
            kept = runEnd;
        }
    }

    /// The role's stay in the run under way, or in the last one once it has ended.
    Stay& stayOf(Session& player) {
        Stay& stay = player.state<Stay>();
        if (stay.run != _runEnd) stay = {.run = _runEnd};
        return stay;
    }

    void end() {
        for (Session* player : fights().playersOn(mapId())) {
            const Stay& stay = stayOf(*player);
            proto::U30309 result;
            if (stay.copper > 0)
                result.hurt.push_back(
                    {.id = kCopper, .bind = 1, .num = proto::fit(std::min<int64_t>(stay.copper, UINT32_MAX))});
            const int place = bossFight() ? bossFight()->placeOf(player->role().id) : 0;
            if (place > 0) {
                const int64_t prize = 50000 / place;
                bag().give(*player, {{kCopper, 1, prize}});
                result.hurt.push_back({.id = kCopper, .bind = 1, .num = proto::fit(prize)});
            }
            player->send(result);
        }
        // The ranking is paid: the next run's starts from nothing.
        if (BossFight* boss = bossFight()) fights().clearDamage(*boss);
        clearBoys();
    }

    BossSpec bossSpec() {
        const config::Point& at = mammonSettings().boss_xy.value;
        return {.fid = kBossKey,
                .monsterId = mammonSettings().mon_id.value.at(0),
                .mapId = mapId(),
                .at = {static_cast<float>(at.x), static_cast<float>(at.y)},
                .respawnSeconds = kBossReturnSeconds,
                .ownership = BossOwnership::TopDamage,
                .onDeath = [this](const BossDeath&) { announceBoys(); }};
    }

    BossFight* bossFight() { return fights().find(mapId(), kBossKey); }

    proto::U30308 bossHealth() {
        BossFight* boss = bossFight();
        if (!boss) return {};
        const config::MonsterRow* row = config::MonData.monster.find(boss->spec.monsterId);
        const int64_t full = row ? std::max<int64_t>(row->hp_max, 1) : 1;
        if (!boss->isAlive()) {
            const auto* activity = activities().runningOfType(config::ACTIVITY::ACT_TYPE_MAMMON);
            // A return after the event's end is none.
            const bool returns = activity && int64_t{boss->respawnsAt} < int64_t{activity->end_ts};
            return {.blood = 0, .time = returns ? boss->respawnsAt : 0};
        }
        const int64_t blood = std::clamp<int64_t>(fights().hpOf(*boss) * kFull / full, 1, kFull);
        return {.blood = static_cast<uint16_t>(blood), .time = 0};
    }

    void sendBossHealth() {
        const proto::U30308 health = bossHealth();
        if (_lastBlood && _lastBlood->blood == health.blood && _lastBlood->time == health.time) return;
        _lastBlood = health;
        tellMap(health);
    }

    proto::U30303 ranking() {
        proto::U30303 list;
        BossFight* boss = bossFight();
        if (!boss) return list;
        const std::vector<proto::BossHurt> places = boss->ranking();
        int64_t total = 0;
        for (const proto::BossHurt& place : places) total += static_cast<int64_t>(place.hurt);
        uint8_t rank = 0;
        for (const proto::BossHurt& place : places) {
            const int64_t share = total > 0 ? static_cast<int64_t>(place.hurt) * kFull / total : 0;
            list.hurt.push_back({.name = place.name, .value = static_cast<uint16_t>(share), .rank = ++rank});
        }
        return list;
    }

    // The boys
    // ---------------------------------------------------------------------------------------------------------

    void announceBoys() {
        _boysComeAt = server().now() + static_cast<uint32_t>(mammonSettings().sancai_warn.value);
        tellMap(proto::U30305{.time = _boysComeAt});
        // How many come is told with their coming, so that the panel shows them as its count ends.
        tellMap(proto::U30307{.num = proto::fit(std::max(mammonSettings().sancai_num.value, 0))});
    }

    void stepBoys() {
        if (_boysComeAt != 0 && server().now() >= _boysComeAt) {
            _boysComeAt = 0;
            spawnBoys();
        }
        if (_boysGoAt != 0 && server().now() >= _boysGoAt) {
            clearBoys();
            tellMap(proto::U30307{.num = 0});
        }
    }

    void spawnBoys() {
        const config::MonsterRow* row = config::MonData.monster.find(mammonSettings().mon_id.value.at(1));
        if (!row) return;
        const int count = std::max(mammonSettings().sancai_num.value, 0);
        for (int n = 0; n < count; ++n) {
            _boys.push_back(land().spawn(*row, kYards[static_cast<size_t>(n) % kYards.size()], true).id);
        }
        ++_wave;
        _boysGoAt = server().now() + static_cast<uint32_t>(mammonSettings().sancai_clear.value);
        tellMap(proto::U30306{.time = _boysGoAt});
    }

    void clearBoys() {
        for (const Int64 id : _boys) {
            if (Creature* boy = land().find(id)) boy->vanish(kNever);
        }
        _boys.clear();
        _boysGoAt = 0;
    }

    bool isBoy(const Creature& creature) const { return std::ranges::find(_boys, creature.id) != _boys.end(); }

    /// Every hit on a boy pays bound copper, between the table's two amounts.
    void onStruck(Session& player, Creature& creature) {
        if (!isOnMap(player) || !isBoy(creature)) return;
        const std::vector<int>& range = mammonSettings().sudhana_rand.value;
        const int64_t low = range.empty() ? 0 : range.front();
        const int64_t high = range.size() < 2 ? low : std::max<int64_t>(range[1], low);
        const int64_t copper = low + (++_hits * 7919) % (high - low + 1);
        bag().give(player, {{kCopper, 1, copper}});
        Stay& stay = stayOf(player);
        stay.copper += copper;
        if (!_topGainer || stay.copper > _topGainer->value) {
            const Role& role = player.role();
            _topGainer = proto::U30304{.name = role.name,
                                       .sex = role.sex,
                                       .icon = proto::fit(std::min<uint32_t>(role.icon, UINT16_MAX)),
                                       .value = proto::fit(std::min<int64_t>(stay.copper, UINT32_MAX))};
            tellMap(*_topGainer);
        }
    }

    void onSlain(Session& player, Creature& creature) {
        if (!isOnMap(player) || !isBoy(creature)) return;
        std::erase(_boys, creature.id);
        tellMap(proto::U30307{.num = proto::fit(static_cast<int>(_boys.size()))});
        if (!_boys.empty()) return;
        // The last boy down ends the wave: its going is now.
        _boysGoAt = 0;
        tellMap(proto::U30306{.time = server().now()});
    }

    // The kill tasks
    // ---------------------------------------------------------------------------------------------------

    void onKilled(Session& player, const config::MonsterRow& row) {
        if (!isOnMap(player) || !_running) return;
        const std::vector<config::MammonTask>& tasks = config::MammonData.task;
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].mon_id != row.id) continue;
            const int task = static_cast<int>(i) + 1;
            int& kills = stayOf(player).kills[task];
            if (kills >= tasks[i].num) return;
            if (++kills == tasks[i].num) bag().give(player, tasks[i].gain);
            player.send(proto::U30310{.id = proto::fit(task), .num = proto::fit(kills)});
            return;
        }
    }

    /// What a role that comes into the map should see.
    void tellState(Session& player) {
        if (!_running) return;
        player.send(bossHealth());
        if (_topGainer) player.send(*_topGainer);
        if (_boysComeAt != 0) {
            player.send(proto::U30305{.time = _boysComeAt});
            player.send(proto::U30307{.num = proto::fit(std::max(mammonSettings().sancai_num.value, 0))});
        }
        if (_boysGoAt != 0) {
            player.send(proto::U30306{.time = _boysGoAt});
            player.send(proto::U30307{.num = proto::fit(static_cast<int>(_boys.size()))});
        }
        // Every task, the untouched ones at 0, so that the panel draws all four rows with their ways to the yards.
        const std::map<int, int>& kills = stayOf(player).kills;
        for (int task = 1; task <= std::ssize(config::MammonData.task); ++task) {
            const auto counted = kills.find(task);
            player.send(
                proto::U30310{.id = proto::fit(task), .num = proto::fit(counted == kills.end() ? 0 : counted->second)});
        }
    }

    void tellMap(proto::MessageRef message) {
        for (Session* player : fights().playersOn(mapId())) player->send(message);
    }

    static int mapId() { return mammonSettings().map.value; }
    bool isOnMap(const Session& player) { return world().isInScene(player) && world().landOf(player).id() == mapId(); }
    Land& land() { return world().land(mapId()); }

    ActivityFeature& activities() const { return server().feature<ActivityFeature>(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
    FightFeature& fight() const { return server().feature<FightFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    bool _running = false;
    int32_t _runEnd = 0;  ///< The end of the run under way, or of the last.
    std::vector<Int64> _boys;
    std::optional<proto::U30304> _topGainer;
    std::optional<proto::U30308> _lastBlood;
    uint32_t _boysComeAt = 0;
    uint32_t _boysGoAt = 0;
    size_t _wave = 0;
    int64_t _hits = 0;
    double _sinceHealth = 0;
};

const GameFeature::Registration<MammonFeature> kMammonFeatureRegistration;

}  // namespace
}  // namespace devserver
