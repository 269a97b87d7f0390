// The guild box. While its activity runs, each guild's box waits in the guild's map at the box's place (state 0)
// until a member calls it or, `auto_call_time` before the end, it calls itself. The box is fought (1); its death
// brings a wave of guards (2) for `silver_time`; then a member may call the higher box for its price in gold (3),
// which is fought in turn (4) and brings its own wave (5) for `gold_time`, after which the play waits for the end
// (6). The activity's end ends every play (7). While no box stands, members feed the box with its feed item, which
// raises the level that chooses which boxes, waves and rewards come; the level and the fed experience are the
// guild's and are kept with it.
//
// The guilds share the one scene of the guild map, so each sees the others' boxes; only a guild's own members harm
// its box and its guards. Whoever strikes a box takes its rewards at its death, the killer its kill reward, and the
// higher box's caller its call reward at once. Every member in the map gains experience each `exp_gap` seconds of a
// play.
//
// The plays of the run under way are kept in the server's own file. A restart in the run stands again what stood: a
// box with its health and its strikers, the higher one that was bought with gold above all, and a wave with as many
// guards as were left, until its end; a run that ended while the server was stopped ends its plays at the next start.
#include <algorithm>
#include <cmath>
#include <optional>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildBoxData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_304.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/Store.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

enum BoxState : uint8_t { kWaiting, kBoxUp, kBoxWave, kHigherCallable, kHigherUp, kHigherWave, kHigherCalled, kOver };

constexpr std::string_view kLevelKey = "box_lev";
constexpr std::string_view kExpKey = "box_exp";
/// The name shown as the caller of a box that called itself.
constexpr std::string_view kNobody = "宗门";

const auto& guildBoxFeatureKeys() {
    return config::GuildBoxData.guildkey;
}

const config::GuildBoxRow* guildBoxFeatureRowOf(int type, int level) {
    const config::GuildBoxRow* found = nullptr;
    for (const config::GuildBoxRow& row : config::GuildBoxData.guildbox) {
        if (row.type == type && row.lev == level) found = &row;  // a later row of a level stands for an earlier one
    }
    return found;
}

int guildMapId() {
    for (const auto& [id, row] : config::MapData.scene) {
        if (row.type == config::SceneType::GUILD_MAP) return id;
    }
    return 0;
}

/// What a player has gained in the plays of one activity.
struct GuildBoxGains {
    static constexpr std::string_view kKey = "guildBox";

    int64_t activityEnd = 0;  ///< Which run of the activity the figure belongs to.
    uint32_t exp = 0;
    FIELDS(activityEnd, exp)
};

/// One guild's box in one run of the activity.
struct Play {
    Int64 gid;
    uint8_t state = kWaiting;
    uint8_t level = 1;        ///< Fixed when the box is called.
    Int64 box;                ///< The creature of the box while it stands; not kept, as a restart stands it again.
    int64_t boxHp = 0;        ///< The box's health as last struck; 0 while it is whole.
    std::vector<Int64> wave;  ///< The guards that stand; a restart stands as many again.
    uint32_t waveEnds = 0;
    std::string call;    ///< Who called the higher box.
    std::string called;  ///< Who called the box.
    std::vector<Int64> strikers;
    FIELDS(gid, state, level, boxHp, wave, waveEnds, call, called, strikers)
};

/// The run of the activity under way and its plays, in the server's file.
struct GuildBoxRun {
    static constexpr std::string_view kKey = "guildBoxRun";

    int64_t activityEnd = 0;  ///< Which run the plays belong to.
    std::vector<Play> plays;
    FIELDS(activityEnd, plays)
};

class GuildBoxFeature final : public GameFeature {
    void init() override {
        _run = &server().store().states.state<GuildBoxRun>();
        handle(&GuildBoxFeature::onCall);
        handle(&GuildBoxFeature::onLevel);
        handle(&GuildBoxFeature::onFeed);
        // A seasoned role brings enough feed to raise the box a level or two.
        bag().veteranStock.push_back({.base_id = guildBoxFeatureKeys().lv_cost.value, .bind = 1, .num = 30});
        world().enteredScene.connect([this](Session& player, bool) { onEnteredScene(player); });
        fight().struck.connect([this](Session& player, Creature& creature, int64_t) { onStruck(player, creature); });
        fight().slain.connect([this](Session& player, Creature& creature) { onSlain(player, creature); });
        // A guild's box and guards take no harm from another guild.
        fight().spares.push_back([this](Session& player, const Creature& creature) {
            const Guild* owner = ownerOf(creature.id);
            return owner && owner != guildOf(server(), player.role().id);
        });
    }

    void tick(double seconds) override {
        if (!std::exchange(_takenUp, true)) takeUp();
        // A death brings its wave here, where new creatures may stand without moving the ones that the fight holds.
        for (const auto& [killer, creature] : std::exchange(_deaths, {})) onDeath(killer, creature);
        const proto::ActivityStatus* activity = running();
        if (!activity) {
            if (!run().plays.empty()) endAll();
            return;
        }
        if (run().activityEnd != activity->end_ts) {
            // The plays of a run that ended while the server was stopped.
            if (!run().plays.empty()) endAll();
            run().activityEnd = activity->end_ts;
            announceRun();
        }
        const uint32_t now = server().now();
        for (Play& play : run().plays) {
            Guild* guild = server().store().guilds.find(play.gid);
            if (!guild) continue;
            if (play.state == kWaiting && now + guildBoxFeatureKeys().auto_call_time.value >= run().activityEnd)
                callBox(*guild, play, std::string(kNobody));
            if ((play.state == kBoxWave || play.state == kHigherWave) && now >= play.waveEnds) endWave(*guild, play);
        }
        _sinceExp += seconds;
        if (_sinceExp >= guildBoxFeatureKeys().exp_gap.value) {
            _sinceExp = 0;
            giveSceneExp();
        }
    }

    // Requests
    // ---------------------------------------------------------------------------------------------------------

    void onCall(Session& player, const proto::P30406& request) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        if (!running()) return player.notify("宗门宝箱活动尚未开启");
        if (world().landOf(player).id() != guildMapId()) return player.notify("请先进入宗门驻地");
        Play& play = playOf(*guild);
        if (request.type == proto::P30406::kBox) {
            if (play.state != kWaiting) return player.notify("宝箱已被召唤");
            return callBox(*guild, play, player.role().name);
        }
        if (request.type != proto::P30406::kHigherBox) return;
        if (play.state != kHigherCallable) return player.notify("现在不能召唤宗门秘匣");
        const config::GuildBoxRow* row = guildBoxFeatureRowOf(config::GuildBoxRow::kHigherBox, play.level);
        if (!row || row->cost.empty()) return player.notify("宗门秘匣无法召唤");
        if (!bag().take(player, {row->cost.front()})) return player.notify("元宝不足");
        bag().give(player, row->call_gain);
        callHigherBox(*guild, play, player.role().name, *row);
    }

    void onLevel(Session& player, const proto::P30407&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        player.send(levelOf(*guild));
    }

    // Feeding changes the level that the next box is called at, so it waits while a box is under way.
    void onFeed(Session& player, const proto::P30409&) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        Play* found = findPlay(guild->gid);
        if (found && found->state != kWaiting && found->state != kOver)
            return player.notify("宝箱已被召唤，本场结束后再来捐献");
        const int64_t level = std::max<int64_t>(1, guild->numbers[std::string(kLevelKey)]);
        const config::GuildBoxRow* row = guildBoxFeatureRowOf(config::GuildBoxRow::kBox, static_cast<int>(level));
        const bool atTop = !guildBoxFeatureRowOf(config::GuildBoxRow::kBox, static_cast<int>(level) + 1);
        int64_t& exp = guild->numbers[std::string(kExpKey)];
        if (!row || (atTop && exp >= row->num)) return player.notify("宝箱已达最高等级");
        if (!bag().take(player, {{.base_id = guildBoxFeatureKeys().lv_cost.value, .num = 1}}))
            return player.notify("帮贡袋不足");
        guild->numbers[std::string(kLevelKey)] = level;
        if (++exp >= row->num && !atTop) {
            exp -= row->num;
            ++guild->numbers[std::string(kLevelKey)];
        }
        server().store().guilds.save();
        sendToMembers(server(), *guild, levelOf(*guild));
        if (found && found->state == kWaiting) {
            found->level = static_cast<uint8_t>(guild->numbers[std::string(kLevelKey)]);
            sendToMembers(server(), *guild, stateOf(*found));
        }
    }

    // The play
    // ---------------------------------------------------------------------------------------------------------

    /// The guild's play of this run, begun waiting at the guild's level on first asking. Another play that is begun
    /// moves it, so it is not held across one.
    Play& playOf(Guild& guild) {
        if (Play* found = findPlay(guild.gid)) return *found;
        return run().plays.emplace_back(
            Play{.gid = guild.gid,
                 .level = static_cast<uint8_t>(std::clamp<int64_t>(guild.numbers[std::string(kLevelKey)], 1, 255))});
    }

    Play* findPlay(Int64 gid) {
        const auto found = std::ranges::find(run().plays, gid, &Play::gid);
        return found == run().plays.end() ? nullptr : &*found;
    }

    /// After a restart nothing of the plays stands: what stood in the run under way stands again, the boxes with the
    /// health they had.
    void takeUp() {
        const proto::ActivityStatus* activity = running();
        const bool sameRun = activity && activity->end_ts == run().activityEnd;
        for (Play& play : run().plays) {
            const size_t guards = play.wave.size();
            play.wave.clear();
            Guild* guild = server().store().guilds.find(play.gid);
            if (!sameRun || !guild) continue;
            if (play.state == kBoxUp || play.state == kHigherUp) {
                const config::GuildBoxRow* row = guildBoxFeatureRowOf(
                    play.state == kHigherUp ? config::GuildBoxRow::kHigherBox : config::GuildBoxRow::kBox, play.level);
                if (row) play.box = stand(row->boss_id, guild->gid, 0, play.boxHp);
            } else if (play.state == kBoxWave || play.state == kHigherWave) {
                const int guardId = play.state == kHigherWave ? guildBoxFeatureKeys().gold_mon.value
                                                              : guildBoxFeatureKeys().silver_mon.value;
                for (size_t i = 0; i < guards; ++i)
                    play.wave.push_back(stand(guardId, guild->gid, static_cast<int>(i) + 1));
            }
        }
    }

    void callBox(Guild& guild, Play& play, std::string caller) {
        const config::GuildBoxRow* row = guildBoxFeatureRowOf(config::GuildBoxRow::kBox, play.level);
        if (!row) return;
        play.called = std::move(caller);
        play.box = stand(row->boss_id, guild.gid);
        play.boxHp = 0;
        play.strikers.clear();
        setState(guild, play, kBoxUp);
        sendToMembers(server(), guild, proto::U30405{.call = play.call, .called = play.called});
        sendToMembers(server(), guild, proto::U30403{.hp = 10000});
    }

    void callHigherBox(Guild& guild, Play& play, std::string caller, const config::GuildBoxRow& row) {
        play.call = std::move(caller);
        play.box = stand(row.boss_id, guild.gid);
        play.boxHp = 0;
        play.strikers.clear();
        sendToMembers(server(), guild, proto::U30405{.call = play.call, .called = play.called});
        setState(guild, play, kHigherUp);
        sendToMembers(server(), guild, proto::U30403{.hp = 10000});
    }

    void onStruck(Session& player, Creature& creature) {
        Guild* guild = ownerOf(creature.id);
        if (!guild) return;
        Play& play = playOf(*guild);
        if (creature.id != play.box) return;
        if (std::ranges::count(play.strikers, player.role().id) == 0) play.strikers.push_back(player.role().id);
        play.boxHp = creature.hp;
        const int64_t full = std::max<int64_t>(1, creature.row->hp_max);
        const auto hp = static_cast<uint16_t>(std::clamp<int64_t>(creature.hp * 10000 / full, 0, 10000));
        sendToMembers(server(), *guild, proto::U30403{.hp = hp});
    }

    void onSlain(Session& killer, Creature& creature) {
        if (ownerOf(creature.id)) _deaths.emplace_back(killer.role().id, creature.id);
    }

    void onDeath(Int64 killerId, Int64 creatureId) {
        Guild* guild = ownerOf(creatureId);
        Session* killer = server().findPlayer(killerId);
        if (!guild) return;
        Play& play = playOf(*guild);
        if (creatureId == play.box) return onBoxSlain(killer, *guild, play);
        const auto guard = std::ranges::find(play.wave, creatureId);
        if (guard == play.wave.end()) return;
        play.wave.erase(guard);
        _owners.erase(creatureId);
        sendToMembers(server(), *guild, proto::U30404{.mon_num = proto::fit(play.wave.size())});
        if (play.wave.empty()) endWave(*guild, play);
    }

    void onBoxSlain(Session* killer, Guild& guild, Play& play) {
        const bool higher = play.state == kHigherUp;
        const config::GuildBoxRow* row =
            guildBoxFeatureRowOf(higher ? config::GuildBoxRow::kHigherBox : config::GuildBoxRow::kBox, play.level);
        _owners.erase(play.box);
        play.box = {};
        sendToMembers(server(), guild, proto::U30403{.hp = 0});
        if (!row) return setState(guild, play, higher ? kHigherCalled : kHigherCallable);
        for (const Int64 rid : play.strikers) {
            if (Session* striker = server().findPlayer(rid)) bag().give(*striker, row->att_gain);
        }
        if (killer) bag().give(*killer, row->kill_gain);
        const int guardId = higher ? guildBoxFeatureKeys().gold_mon.value : guildBoxFeatureKeys().silver_mon.value;
        const int seconds = higher ? guildBoxFeatureKeys().gold_time.value : guildBoxFeatureKeys().silver_time.value;
        play.wave.clear();
        for (int i = 0; i < row->mon_num; ++i) play.wave.push_back(stand(guardId, guild.gid, i + 1));
        play.waveEnds = server().now() + static_cast<uint32_t>(seconds);
        setState(guild, play, higher ? kHigherWave : kBoxWave);
        sendToMembers(server(), guild, proto::U30404{.mon_num = proto::fit(play.wave.size())});
        sendToMembers(server(), guild, proto::U30411{.time = play.waveEnds});
    }

    void endWave(Guild& guild, Play& play) {
        for (const Int64 id : play.wave) remove(id);
        play.wave.clear();
        sendToMembers(server(), guild, proto::U30411{.time = 0});
        setState(guild, play, play.state == kBoxWave ? kHigherCallable : kHigherCalled);
    }

    void endAll() {
        for (Play& play : run().plays) {
            remove(play.box);
            for (const Int64 id : play.wave) remove(id);
            play.wave.clear();
            if (Guild* guild = server().store().guilds.find(play.gid)) setState(*guild, play, kOver);
        }
        run().plays.clear();
        _owners.clear();
    }

    void setState(Guild& guild, Play& play, uint8_t state) {
        play.state = state;
        sendToMembers(server(), guild, proto::U30402{.state = state});
    }

    // The map
    // ----------------------------------------------------------------------------------------------------------

    /// A box or guard of the guild at the box's place; guards stand about it. A box stands with `hp` when it is given.
    Int64 stand(int monsterId, Int64 gid, int place = 0, int64_t hp = 0) {
        const config::MonsterRow* row = config::MonData.monster.find(monsterId);
        const int mapId = guildMapId();
        if (!row || mapId == 0) return {};
        Land& land = world().land(mapId);
        engine::Vec2 at = guildBoxFeatureKeys().box_pos.value;
        if (place > 0) {
            const double angle = place * 2.399;  // spread on a spiral, none on another
            at += engine::Vec2{static_cast<float>(std::cos(angle) * (80 + 12 * place)),
                               static_cast<float>(std::sin(angle) * (60 + 8 * place))};
            if (!land.isWalkable(at)) at = guildBoxFeatureKeys().box_pos.value;
        }
        Creature& creature = land.spawn(*row, at, true);
        creature.isMeasured = place == 0;
        if (hp > 0) creature.hp = std::min(creature.hp, hp);
        _owners[creature.id] = gid;
        return creature.id;
    }

    void remove(Int64 id) {
        if (id.isZero()) return;
        _owners.erase(id);
        const int mapId = guildMapId();
        if (mapId == 0) return;
        if (Creature* creature = world().land(mapId).find(id)) {
            world().announceDeath(*creature);
            creature->vanish(0);
        }
    }

    Guild* ownerOf(Int64 creatureId) {
        const auto found = _owners.find(creatureId);
        return found == _owners.end() ? nullptr : server().store().guilds.find(found->second);
    }

    // The players
    // ------------------------------------------------------------------------------------------------------

    void onEnteredScene(Session& player) {
        if (world().landOf(player).id() != guildMapId()) return;
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return;
        if (running()) {
            player.send(stateOf(playOf(*guild)));
            player.send(proto::U30410{.exp = gainsOf(player).exp});
        } else {
            player.send(proto::U30401{.state = kOver, .lv = levelOf(*guild).lv});
        }
        player.send(levelOf(*guild));
    }

    /// A run that starts while members stand in the guild's map brings them their box at once.
    void announceRun() {
        const int mapId = guildMapId();
        for (Session* player : server().players()) {
            if (world().landOf(*player).id() != mapId) continue;
            if (Guild* guild = guildOf(server(), player->role().id)) player->send(stateOf(playOf(*guild)));
        }
    }

    void giveSceneExp() {
        const int mapId = guildMapId();
        for (Session* player : server().players()) {
            if (world().landOf(*player).id() != mapId || !guildOf(server(), player->role().id)) continue;
            const int64_t amount = 10 * std::max<int64_t>(1, roles().get(*player, "role_lev"));
            roles().gainExp(*player, amount);
            GuildBoxGains& gains = gainsOf(*player);
            gains.exp = static_cast<uint32_t>(std::min<int64_t>(int64_t{gains.exp} + amount, UINT32_MAX));
            player->send(proto::U30410{.exp = gains.exp});
        }
    }

    GuildBoxGains& gainsOf(Session& player) {
        GuildBoxGains& gains = player.state<GuildBoxGains>();
        if (gains.activityEnd != run().activityEnd) gains = {.activityEnd = run().activityEnd};
        return gains;
    }

    proto::U30401 stateOf(const Play& play) {
        proto::U30401 record{.state = play.state,
                             .hp = 10000,
                             .lv = play.level,
                             .mon_num = proto::fit(play.wave.size()),
                             .call = play.call,
                             .called = play.called,
                             .time = play.state == kBoxWave || play.state == kHigherWave ? play.waveEnds : 0};
        const int mapId = guildMapId();
        if (!play.box.isZero() && mapId != 0) {
            if (const Creature* box = world().land(mapId).find(play.box))
                record.hp = static_cast<uint16_t>(
                    std::clamp<int64_t>(box->hp * 10000 / std::max<int64_t>(1, box->row->hp_max), 0, 10000));
        }
        return record;
    }

    static proto::U30408 levelOf(Guild& guild) {
        return {.lv = static_cast<uint8_t>(std::clamp<int64_t>(guild.numbers[std::string(kLevelKey)], 1, 255)),
                .exp = static_cast<uint16_t>(std::clamp<int64_t>(guild.numbers[std::string(kExpKey)], 0, 65535))};
    }

    const proto::ActivityStatus* running() const {
        return server().feature<ActivityFeature>().runningOfType(config::ACTIVITY::ACT_TYPE_GUILD_BOX);
    }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    FightFeature& fight() const { return server().feature<FightFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    GuildBoxRun& run() const { return *_run; }

    GuildBoxRun* _run = nullptr;
    std::map<Int64, Int64> _owners;                ///< The guild of each box and guard that stands.
    std::vector<std::pair<Int64, Int64>> _deaths;  ///< (killer, creature) since the last tick.
    bool _takenUp = false;                         ///< Whether what the file holds stands again.
    double _sinceExp = 0;
};

const GameFeature::Registration<GuildBoxFeature> kRegistration;

}  // namespace
}  // namespace devserver
