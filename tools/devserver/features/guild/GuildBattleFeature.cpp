// The guild battle. While its activity runs, a member of a guild enters the battlefield, where one zone holds a boss
// in the court between the two camps. Its death brings out three flags: a player gathers one, carries it to the camp of
// its guild and scores for itself and its guild, and a player of another guild who keeps close to the carrier for a
// while takes it off the carrier, which drops it where it stands. Once all three are home the boss comes back after a
// pause that the zone announces. Made-up fighters of the player's guild and of a rival guild play beside the players
// (`GuildBattleFighters.h`). The scores, and the first chief that the last battle's leading guild gives, outlive a
// restart (`GuildBattleScores.h`).
#include <algorithm>
#include <map>
#include <optional>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildWarData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_209.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/guild/GuildBattleFighters.h"
#include "devserver/features/guild/GuildBattleFlags.h"
#include "devserver/features/guild/GuildBattleScores.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr uint8_t kZone = 1;
constexpr int kBossId = 37201;
constexpr int kFlagRows[] = {37202, 37203, 37204};  ///< Flags 2, 3 and 4 on the ground.
static_assert(std::size(kFlagRows) == proto::P20917::kFlags);
constexpr int kFirstFlag = proto::P20917::kFirstFlag;
constexpr int kCourtMonster = 37205;
/// The boss's guards, about the court: one on either side of it, below, and one above, clear of the flags' spots.
constexpr Vec2 kCourtMonsterSpots[] = {{-260, -160}, {260, -160}, {0, 200}};
/// The two camps, on the battlefield; the player's guild holds the first, every other guild the second.
constexpr Vec2 kCamps[] = {{700, 1140}, {3300, 1140}};
constexpr Vec2 kFlagSpots[] = {{1860, 1220}, {2020, 1360}, {2180, 1220}};
constexpr float kCampReach = 200;
/// Where a player comes in, from its guild's camp.
constexpr Vec2 kEntryOffset{0, -60};
constexpr float kGrabReach = 150;
constexpr double kGrabSeconds = 2;
constexpr double kGuildBattleFeatureRefreshSeconds = 30;
constexpr uint32_t kFlagScore = 1000;
constexpr uint32_t kGuildFlagScore = 500;
constexpr uint32_t kBossScore = 300;
/// The zone moves its flags and its fighters, and tells the players, once a second.
constexpr double kReportSeconds = 1;
/// Seconds that a creature stays away when only the battle brings it back.
constexpr double kNeverBack = 1e9;
/// Attribute numbers of the looks that the first chief's figure shows.
constexpr uint8_t kSexKey = 46;
constexpr std::pair<uint8_t, std::string_view> kLookKeys[] = {
    {81, "skin_fashion"}, {65, "skin_weapon"}, {66, "skin_wing"}};
constexpr int64_t kPlainSword = 3001;

class GuildBattleFeature final : public GameFeature, private GuildBattleField {
    void init() override {
        _scores.emplace(server());
        _fighters.emplace(server(), static_cast<GuildBattleField&>(*this));
        handle(&GuildBattleFeature::onEnter);
        handle(&GuildBattleFeature::onFirstChief);
        handle(&GuildBattleFeature::onMainRank);
        handle(&GuildBattleFeature::onBossHurt);
        handle(&GuildBattleFeature::onRankings);
        handle(&GuildBattleFeature::onWhere);
        handle(&GuildBattleFeature::onSwitchZone);
        fight().struck.connect([this](Session& player, Creature& creature, int64_t lost) {
            if (creature.id == _boss) addDamage(player, lost);
        });
        fight().slain.connect([this](Session&, Creature& creature) {
            if (creature.id == _boss) onBossDeath();
        });
        travel().gathered.connect([this](Session& player, const config::MonsterRow& row) { onGathered(player, row); });
        world().enteredScene.connect([this](Session& player, bool) {
            if (world().landOf(player).id() == kGuildBattleMap) onArrival(player);
        });
        world().changingScene.connect([this](Session& player, int mapId) {
            if (mapId != kGuildBattleMap) dropCarried(player);
        });
    }

    void onLeavePlay(Session& player) override { dropCarried(player); }

    /// A role that logs in on the battlefield outside the battle, or out of a guild, goes back to the field.
    void onArrival(Session& player) {
        if (_fighters->isFighter(player.role().id)) return;
        if (!activities().runningOfType(config::ACTIVITY::ACT_TYPE_GUILD_BATTLE) ||
            !guildOf(server(), player.role().id)) {
            return fights().leave(player);
        }
        standTheZone();
        tellAll(player);
    }

    // Requests -------------------------------------------------------------------------------------------------------

    void onEnter(Session& player, const proto::P20900&) {
        if (!activities().runningOfType(config::ACTIVITY::ACT_TYPE_GUILD_BATTLE))
            return player.notify("宗门战尚未开始");
        if (!guildOf(server(), player.role().id)) return player.notify("加入宗门后才能参加宗门战");
        if (world().landOf(player).id() == kGuildBattleMap) return;
        standTheZone();
        fights().enter(player, kGuildBattleMap, campOf(player.role().id) + kEntryOffset);
    }

    void onFirstChief(Session& player, const proto::P20901&) {
        proto::U20902 chief;
        if (const Guild* winner = _scores->lastWinner()) {
            if (const GuildMemberEntry* leader = winner->member(winner->chief_id)) {
                chief = {.rid = leader->rid, .name = leader->name, .show_arg = looksOf(*leader)};
            }
        }
        player.send(chief);
    }

    void onMainRank(Session& player, const proto::P20903&) { player.send(proto::U20904{guildRanking()}); }

    void onBossHurt(Session& player, const proto::P20906&) {
        proto::U20907 answer{.hurt_self = 0};
        std::vector<std::pair<Int64, proto::U20907::Hurt>> ranked(_damage.begin(), _damage.end());
        std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.second.hurt; });
        for (const auto& [rid, hurt] : ranked) answer.rank.push_back(hurt);
        if (const auto own = _damage.find(player.role().id); own != _damage.end()) answer.hurt_self = own->second.hurt;
        player.send(answer);
    }

    // The overall ranking goes first: the client pairs the two in either order.
    void onRankings(Session& player, const proto::P20911&) {
        player.send(proto::U20913{guildRanking()});
        player.send(proto::U20912{guildRanking()});
    }

    void onWhere(Session& player, const proto::P20917& request) {
        if (world().landOf(player).id() != kGuildBattleMap) return;
        Vec2 goal = kGuildBattleCourt;
        if (request.type == proto::P20917::kBoss) {
            if (const Creature* boss = bossCreature()) goal = boss->position;
        } else if (const BattleFlag* flag = flagOf(_flags, request.type)) {
            goal = flag->carrier == player.role().id ? campOf(player.role().id) : flag->at;
        }
        const proto::Step step = toStep(goal);
        player.send(proto::U20918{step.x, step.y});
    }

    void onSwitchZone(Session& player, const proto::P20920& request) {
        if (request.area_no != kZone) return player.notify("该战区尚未开放");
        player.send(proto::U20908{kZone});
    }

    // The zone -------------------------------------------------------------------------------------------------------

    void tick(double seconds) override {
        // The schedule knows what runs only once it has ticked, which may come after this feature in the first tick.
        if (!std::exchange(_scheduleRead, true)) return;
        const proto::ActivityStatus* running = activities().runningOfType(config::ACTIVITY::ACT_TYPE_GUILD_BATTLE);
        if (!running) {
            // Also a battle that a restart took up, and that ended before anyone came back to its field.
            _scores->settle();
            if (_standing) clearTheField();
            return;
        }
        _scores->runUntil(proto::fit(running->end_ts));
        if (!_standing) return;
        _fighters->dropOutput();
        if ((_sinceReport += seconds) < kReportSeconds) return;
        const double step = std::exchange(_sinceReport, 0);
        if (_refreshAt != 0 && server().now() >= _refreshAt) refresh();
        _fighters->play(step);
        followFlags(step);
        report();
    }

    void standTheZone() {
        if (std::exchange(_standing, true)) return;
        Land& land = world().land(kGuildBattleMap);
        if (_boss == Int64{}) {
            _boss = land.spawn(config::MonData.monster.at(kBossId), kGuildBattleCourt, false).id;
            for (const Vec2 offset : kCourtMonsterSpots) {
                land.spawn(config::MonData.monster.at(kCourtMonster), kGuildBattleCourt + offset, false);
            }
            // The flags stand from the start, off the map until the boss falls: a creature stood during a fight
            // would move the others that the fight holds.
            for (size_t index = 0; index < std::size(kFlagRows); ++index) {
                land.spawn(config::MonData.monster.at(kFlagRows[index]), kFlagSpots[index], false).vanish(kNeverBack);
            }
        }
        // The boss stays down until its zone refreshes.
        if (Creature* boss = bossCreature()) {
            boss->ownRespawn = kNeverBack;
            if (!boss->isPresent()) Land::revive(*boss, kGuildBattleCourt);
        }
        // The scores are the battle's, and outlive the zone; the damage is of the boss that stands now.
        _damage.clear();
        if (const Guild* home = firstPlayersGuild()) _fighters->add(*home);
    }

    /// Once the battle has been settled, everyone goes back to the field.
    void clearTheField() {
        _standing = false;
        for (Session* player : fights().playersOn(kGuildBattleMap)) {
            if (!_fighters->isFighter(player->role().id)) fights().leave(*player);
        }
        _fighters->dismiss();
        for (BattleFlag& flag : _flags) hideObject(flag);
        _flags = {};
        _refreshAt = 0;
    }

    void refresh() {
        _refreshAt = 0;
        _flags = {};
        _damage.clear();
        if (Creature* boss = bossCreature()) Land::revive(*boss, kGuildBattleCourt);
        for (Session* player : fights().playersOn(kGuildBattleMap)) {
            player->send(proto::U20916{});
            player->send(bossInfo());
        }
    }

    /// Everyone sees the boss at 0 before its flags, which the wait for the next boss still names it by.
    void onBossDeath() {
        for (Session* player : fights().playersOn(kGuildBattleMap)) player->send(bossInfo());
        _reportedBossHp = 0;
        // The top damage dealer's guild takes a share for the kill.
        if (const auto top = std::ranges::max_element(_damage, {}, [](const auto& entry) { return entry.second.hurt; });
            top != _damage.end()) {
            score(top->first, kBossScore, 0);
        }
        for (size_t index = 0; index < std::size(kFlagRows); ++index) {
            Creature* object = findObject(kFlagRows[index]);
            if (!object) continue;
            Land::revive(*object, kFlagSpots[index]);
            _flags[index] = {
                .number = kFirstFlag + static_cast<int>(index), .object = object->id, .at = kFlagSpots[index]};
        }
        _flagsChanged = true;
    }

    void onGathered(Session& player, const config::MonsterRow& row) {
        if (world().landOf(player).id() != kGuildBattleMap) return;
        for (BattleFlag& flag : _flags) {
            if (flag.number == 0 || flag.home || flag.carrier != Int64{} || objectRow(flag) != row.id) continue;
            if (carriedBy(_flags, player.role().id)) return player.notify("你已经扛着一面旗帜了");
            hideObject(flag);
            carry(flag, player);
            return;
        }
    }

    void carry(BattleFlag& flag, Session& carrier) {
        flag.carrier = carrier.role().id;
        flag.carrierGuild = guildIdOf(carrier.role().id);
        flag.nearEnemy = 0;
        roles().set(carrier, "battle_status", carrierStatusOf(flag.number));
        _flagsChanged = true;
    }

    /// Carriers move their flags; a carrier at its camp scores, one that an enemy has kept close to drops its flag.
    void followFlags(double seconds) {
        for (BattleFlag& flag : _flags) {
            if (flag.number == 0 || flag.home || flag.carrier == Int64{}) continue;
            Session* carrier = server().findPlayer(flag.carrier);
            if (!carrier || world().landOf(*carrier).id() != kGuildBattleMap) {
                drop(flag, flag.at);
                continue;
            }
            // The list goes out again once a carrier has moved a cell's width.
            const Vec2 now = world().positionOf(*carrier);
            if (now.distance(flag.at) >= kGuildBattleCell) _flagsChanged = true;
            flag.at = now;
            // A made-up fighter brings its flag home at its place beside the camp, which may lie farther off.
            if ((flag.at - _fighters->spotOf(flag.carrier)).distance(campOf(flag.carrier)) <= kCampReach) {
                deliver(flag, *carrier);
                continue;
            }
            flag.nearEnemy = enemyNear(flag) ? flag.nearEnemy + seconds : 0;
            if (flag.nearEnemy >= kGrabSeconds) drop(flag, flag.at);
        }
        if (_refreshAt == 0 && _flags.front().number != 0 &&
            std::ranges::all_of(_flags, [](const BattleFlag& flag) { return flag.home; })) {
            _refreshAt = server().now() + static_cast<uint32_t>(kGuildBattleFeatureRefreshSeconds);
            for (Session* player : fights().playersOn(kGuildBattleMap)) player->send(proto::U20922{_refreshAt});
        }
    }

    void deliver(BattleFlag& flag, Session& carrier) {
        flag.home = true;
        flag.carrier = {};
        roles().set(carrier, "battle_status", 0);
        score(carrier.role().id, kFlagScore, kGuildFlagScore);
        _flagsChanged = true;
    }

    void drop(BattleFlag& flag, Vec2 at) {
        if (Session* carrier = server().findPlayer(flag.carrier)) roles().set(*carrier, "battle_status", 0);
        flag.carrier = {};
        flag.carrierGuild = {};
        flag.at = world().land(kGuildBattleMap).isWalkable(at) ? at : kGuildBattleCourt;
        for (Creature& each : world().land(kGuildBattleMap).creatures()) {
            if (each.id == flag.object) Land::revive(each, flag.at);
        }
        _flagsChanged = true;
    }

    void dropCarried(Session& player) {
        for (BattleFlag& flag : _flags) {
            if (flag.number != 0 && flag.carrier == player.role().id) drop(flag, flag.at);
        }
    }

    /// A made-up fighter counts from its place beside the carrier, where its plate keeps it.
    bool enemyNear(const BattleFlag& flag) const {
        return std::ranges::any_of(fights().playersOn(kGuildBattleMap), [&](Session* other) {
            return guildIdOf(other->role().id) != flag.carrierGuild &&
                   (world().positionOf(*other) - _fighters->spotOf(other->role().id)).distance(flag.at) <= kGrabReach;
        });
    }

    // What the fighters ask of the zone -------------------------------------------------------------------------

    BattleFlags& flags() override { return _flags; }

    Creature* standingBoss() const override {
        Creature* boss = bossCreature();
        return boss && boss->isPresent() ? boss : nullptr;
    }

    void gather(BattleFlag& flag, Session& fighter) override {
        hideObject(flag);
        carry(flag, fighter);
    }

    void strike(Session& fighter, Creature& boss, int64_t lost) override {
        boss.hp -= lost;
        addDamage(fighter, lost);
        if (boss.hp > 0) return;
        world().announceDeath(boss);
        boss.vanish(kNeverBack);
        onBossDeath();
    }

    // Reports
    // ----------------------------------------------------------------------------------------------------------

    void tellAll(Session& player) {
        player.send(proto::U20908{kZone});
        player.send(proto::U20919{{{kZone, proto::fit(fights().playersOn(kGuildBattleMap).size())}}});
        player.send(flagList());
        if (_flags.front().number == 0) player.send(bossInfo());
        player.send(proto::U20909{_scores->ofPlayer(player.role().id)});
        player.send(proto::U20910{_scores->ofGuild(guildIdOf(player.role().id))});
        if (_refreshAt != 0) player.send(proto::U20922{_refreshAt});
        sendFirstGuilds(player);
    }

    void report() {
        const std::vector<Session*> players = fights().playersOn(kGuildBattleMap);
        const Creature* boss = bossCreature();
        const int64_t bossHp = boss && boss->isPresent() ? boss->hp : 0;
        const bool bossChanged = std::exchange(_reportedBossHp, bossHp) != bossHp;
        const bool flagsChanged = std::exchange(_flagsChanged, false);
        const bool scoresChanged = std::exchange(_scoresChanged, false);
        for (Session* player : players) {
            if (bossChanged && _flags.front().number == 0) player->send(bossInfo());
            if (flagsChanged) player->send(flagList());
            if (scoresChanged) {
                player->send(proto::U20909{_scores->ofPlayer(player->role().id)});
                player->send(proto::U20910{_scores->ofGuild(guildIdOf(player->role().id))});
                sendFirstGuilds(*player);
            }
        }
    }

    proto::U20905 bossInfo() const {
        const Creature* boss = bossCreature();
        const config::MonsterRow& row = config::MonData.monster.at(kBossId);
        return {.base_id = static_cast<uint32_t>(kBossId),
                .name = row.name,
                .hp = boss && boss->isPresent() ? proto::fit(boss->hp) : uint32_t{0},
                .hp_max = proto::fit(row.hp_max)};
    }

    proto::U20916 flagList() const {
        proto::U20916 list;
        for (const BattleFlag& flag : _flags) {
            if (flag.number == 0 || flag.home) continue;
            const proto::Step at = toStep(flag.at);
            list.list.push_back({.flag = static_cast<uint8_t>(flag.number),
                                 .rid = flag.carrier,
                                 .gid = flag.carrierGuild,
                                 .mon_id = flag.carrier == Int64{} ? flag.object : Int64{},
                                 .x = at.x,
                                 .y = at.y});
        }
        return list;
    }

    void sendFirstGuilds(Session& player) {
        const std::vector<proto::GuildBattleRank> ranking = guildRanking();
        if (ranking.empty()) return;
        player.send(proto::U20914{ranking.front().name, ranking.front().score});
        player.send(proto::U20915{ranking.front().name, ranking.front().score});
    }

    // Scores
    // -----------------------------------------------------------------------------------------------------------

    void addDamage(Session& player, int64_t lost) {
        proto::U20907::Hurt& hurt = _damage[player.role().id];
        hurt.name = player.role().name;
        hurt.hurt = proto::fit(std::min<int64_t>(int64_t{hurt.hurt} + lost, UINT32_MAX));
    }

    void score(Int64 rid, uint32_t own, uint32_t forGuild) {
        _scores->add(rid, guildIdOf(rid), own, forGuild,
                     _fighters->isFighter(rid) ? nullptr : server().findPlayer(rid));
        _scoresChanged = true;
    }

    std::vector<proto::GuildBattleRank> guildRanking() const {
        std::vector<proto::GuildBattleRank> ranking;
        for (const GuildBattleRecord::Score& guild : _scores->rankedGuilds()) {
            ranking.push_back({.name = guildName(guild.id),
                               .rank = static_cast<uint8_t>(std::min<size_t>(ranking.size() + 1, UINT8_MAX)),
                               .score = guild.points});
        }
        return ranking;
    }

    // Lookups
    // ----------------------------------------------------------------------------------------------------------

    Int64 guildIdOf(Int64 rid) const {
        if (const Guild* guild = guildOf(server(), rid)) return guild->gid;
        return _fighters->guildOf(rid).value_or(Int64{});
    }

    std::string guildName(Int64 gid) const {
        if (const Guild* guild = server().store().guilds.find(gid)) return guild->name;
        return GuildBattleFighters::madeUpGuildName(gid).value_or(std::string());
    }

    /// The first camp is the guild of the first player who entered; every other guild has the second.
    Vec2 campOf(Int64 rid) const override {
        const Guild* home = firstPlayersGuild();
        return home && guildIdOf(rid) == home->gid ? kCamps[0] : kCamps[1];
    }

    const Guild* firstPlayersGuild() const {
        for (Session* player : server().players()) {
            if (_fighters->isFighter(player->role().id)) continue;
            if (const Guild* guild = guildOf(server(), player->role().id)) return guild;
        }
        return nullptr;
    }

    /// The chief's looks while it is online; its sex and a plain sword otherwise.
    std::vector<proto::ShowArg> looksOf(const GuildMemberEntry& member) const {
        std::vector<proto::ShowArg> looks{{.key = kSexKey, .value = uint32_t{member.sex}}};
        Session* online = server().findPlayer(member.rid);
        for (const auto& [key, label] : kLookKeys) {
            const int64_t value = online ? roles().get(*online, label) : (label == "skin_weapon" ? kPlainSword : 0);
            if (value > 0) looks.push_back({.key = key, .value = proto::fit(value)});
        }
        return looks;
    }

    Creature* bossCreature() const {
        for (Creature& each : world().land(kGuildBattleMap).creatures()) {
            if (each.id == _boss) return &each;
        }
        return nullptr;
    }

    Creature* findObject(int rowId) const {
        for (Creature& each : world().land(kGuildBattleMap).creatures()) {
            if (each.row && each.row->id == rowId) return &each;
        }
        return nullptr;
    }

    int objectRow(const BattleFlag& flag) const { return kFlagRows[static_cast<size_t>(flag.number - kFirstFlag)]; }

    /// Off the ground until it is dropped; a gathered one has left it already, but only for a while.
    void hideObject(BattleFlag& flag) {
        for (Creature& each : world().land(kGuildBattleMap).creatures()) {
            if (each.id != flag.object) continue;
            if (each.isPresent()) world().announceDeath(each);
            each.vanish(kNeverBack);
        }
    }

    ActivityFeature& activities() const { return server().feature<ActivityFeature>(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
    FightFeature& fight() const { return server().feature<FightFeature>(); }
    TravelFeature& travel() const { return server().feature<TravelFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    bool _scheduleRead = false;
    bool _standing = false;
    Int64 _boss;
    BattleFlags _flags{};
    uint32_t _refreshAt = 0;
    std::optional<GuildBattleScores> _scores;
    std::map<Int64, proto::U20907::Hurt> _damage;
    std::optional<GuildBattleFighters> _fighters;
    double _sinceReport = 0;
    int64_t _reportedBossHp = -1;
    bool _flagsChanged = false;
    bool _scoresChanged = false;
};

const GameFeature::Registration<GuildBattleFeature> kGuildBattleFeatureRegistration;

}  // namespace
}  // namespace devserver
