// The guild battle. While its activity runs, a member of a guild enters the battlefield, where one zone holds a boss
// in the court between the two camps. Its death brings out three flags: a player gathers one, carries it to the camp of
// its guild and scores for itself and its guild, and a player of another guild who keeps close to the carrier for a
// while takes it off the carrier, which drops it where it stands. Once all three are home the boss comes back after a
// pause that the zone announces. Made-up fighters of the player's guild and of a rival guild play beside the players:
// they hit the boss, gather, carry, escort and hunt carriers, as many a side as the server's made-up players, three at
// most. The last battle's leading guild gives the first chief.
#include <algorithm>
#include <array>
#include <list>
#include <map>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildWarData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_209.h"
#include "data/wire/Codec.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/guild/GuildBattleFlags.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr int kBattleMap = 1200;
constexpr uint8_t kZone = 1;
constexpr int kBossId = 37201;
constexpr int kFlagRows[] = {37202, 37203, 37204};  ///< Flags 2, 3 and 4 on the ground.
constexpr int kFirstFlag = 2;
constexpr int kCourtMonster = 37205;
/// The two camps, on the battlefield; the player's guild holds the first, every other guild the second.
constexpr Vec2 kCamps[] = {{700, 1140}, {3300, 1140}};
constexpr Vec2 kCourt{2020, 1220};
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
constexpr int kFightersASide = 3;
constexpr uint32_t kFighterSerial = 7000;
constexpr std::array kAllyNames{"同门甲士", "同门剑客", "同门药师"};
constexpr std::array kRivalNames{"敌宗刀客", "敌宗枪手", "敌宗术士"};
/// The rival guild of the made-up fighters when the server keeps no other guild.
constexpr Int64 kRivalGid{.high = 0x7F000001, .low = 1};
constexpr std::string_view kRivalName = "天剑宗";
/// Seconds that a creature stays away when only the battle brings it back.
constexpr double kNeverBack = 1e9;
constexpr float kCell = 40;
/// A made-up fighter's pace, in cells, and its gathering, as slow as a player's.
constexpr size_t kStepsASecond = 4;
constexpr double kGatherSeconds = 2;
/// How near its place a fighter stands to count as there.
constexpr float kAtPlace = 80;
/// Attribute numbers of the looks that the first chief's figure shows.
constexpr uint8_t kSexKey = 46;
constexpr std::pair<uint8_t, std::string_view> kLookKeys[] = {
    {81, "skin_fashion"}, {65, "skin_weapon"}, {66, "skin_wing"}};
constexpr int64_t kPlainSword = 3001;
/// Where each made-up fighter stands beside a place that they all make for: in two columns twelve cells apart, and in
/// rows four cells apart, taller than a plate's name, guild and two titles (126 px), so that no two of them draw their
/// names and titles over each other. A column stands six cells off the place, wider than a title's plate (192 px) and
/// than the title and the clock that the battle's screen shows over the player, who enters a little below the middle
/// of a camp: no fighter's plate meets the player's there, and none stands under those. The allies, which come first,
/// keep to the lower rows, clear of the first guilds that the screen shows on the right. A fighter of the left column
/// takes the boss's left side.
constexpr Vec2 kFighterSpots[] = {{-6 * kCell, -2 * kCell}, {-6 * kCell, -6 * kCell}, {6 * kCell, -6 * kCell},
                                  {6 * kCell, -2 * kCell},  {-6 * kCell, 2 * kCell},  {6 * kCell, 2 * kCell}};
static_assert(std::size(kFighterSpots) >= 2 * kFightersASide);

struct Fighter {
    Role role;
    std::shared_ptr<Session> session;
    Int64 gid;
    Vec2 spot;  ///< Its own place beside a goal.
    double restsFor = 0;
    double gathering = 0;  ///< Seconds spent by a lying flag.
};

class GuildBattleFeature final : public GameFeature {
    void init() override {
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
            if (world().landOf(player).id() == kBattleMap) onArrival(player);
        });
        world().changingScene.connect([this](Session& player, int mapId) {
            if (mapId != kBattleMap) dropCarried(player);
        });
    }

    void onLeavePlay(Session& player) override { dropCarried(player); }

    /// A role that logs in on the battlefield outside the battle, or out of a guild, goes back to the field.
    void onArrival(Session& player) {
        if (isFighter(player.role().id)) return;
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
        if (world().landOf(player).id() == kBattleMap) return;
        standTheZone();
        fights().enter(player, kBattleMap, campOf(player.role().id) + kEntryOffset);
    }

    void onFirstChief(Session& player, const proto::P20901&) {
        proto::U20902 chief;
        if (const Guild* winner = _lastWinner == Int64{} ? nullptr : server().store().guilds.find(_lastWinner)) {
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
        if (world().landOf(player).id() != kBattleMap) return;
        Vec2 goal = kCourt;
        if (request.type == 1) {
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
        const bool running = activities().runningOfType(config::ACTIVITY::ACT_TYPE_GUILD_BATTLE) != nullptr;
        if (!running) {
            if (_standing) endBattle();
            return;
        }
        if (!_standing) return;
        for (Fighter& fighter : _fighters) fighter.session->takeOutput();
        if ((_sinceReport += seconds) < 1) return;
        const double step = std::exchange(_sinceReport, 0);
        if (_refreshAt != 0 && server().now() >= _refreshAt) refresh();
        for (Fighter& fighter : _fighters) play(fighter, step);
        followFlags(step);
        report();
    }

    void standTheZone() {
        if (std::exchange(_standing, true)) return;
        Land& land = world().land(kBattleMap);
        if (_boss == Int64{}) {
            _boss = land.spawn(config::MonData.monster.at(kBossId), kCourt, false).id;
            for (const Vec2 offset : {Vec2(-260, -160), Vec2(260, -160), Vec2(0, 200)}) {
                land.spawn(config::MonData.monster.at(kCourtMonster), kCourt + offset, false);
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
            if (!boss->isPresent()) Land::revive(*boss, kCourt);
        }
        _scores.clear();
        _guildScores.clear();
        _damage.clear();
        addFighters();
    }

    /// The leading guild gives the next first chief, and everyone goes back to the field.
    void endBattle() {
        _standing = false;
        if (const Guild* winner = topGuild()) _lastWinner = winner->gid;
        payPlaces();
        for (Session* player : fights().playersOn(kBattleMap)) {
            if (!isFighter(player->role().id)) fights().leave(*player);
        }
        for (Fighter& fighter : _fighters) server().close(*fighter.session);
        _fighters.clear();
        for (BattleFlag& flag : _flags) hideObject(flag);
        _flags = {};
        _refreshAt = 0;
    }

    void refresh() {
        _refreshAt = 0;
        _flags = {};
        _damage.clear();
        if (Creature* boss = bossCreature()) Land::revive(*boss, kCourt);
        for (Session* player : fights().playersOn(kBattleMap)) {
            player->send(proto::U20916{});
            player->send(bossInfo());
        }
    }

    /// Everyone sees the boss at 0 before its flags, which the wait for the next boss still names it by.
    void onBossDeath() {
        for (Session* player : fights().playersOn(kBattleMap)) player->send(bossInfo());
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
        if (world().landOf(player).id() != kBattleMap) return;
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
            if (!carrier || world().landOf(*carrier).id() != kBattleMap) {
                drop(flag, flag.at);
                continue;
            }
            // The list goes out again once a carrier has moved a cell's width.
            const Vec2 now = world().positionOf(*carrier);
            if (now.distance(flag.at) >= kCell) _flagsChanged = true;
            flag.at = now;
            // A made-up fighter brings its flag home at its place beside the camp, which may lie farther off.
            if ((flag.at - spotOf(flag.carrier)).distance(campOf(flag.carrier)) <= kCampReach) {
                deliver(flag, *carrier);
                continue;
            }
            flag.nearEnemy = enemyNear(flag) ? flag.nearEnemy + seconds : 0;
            if (flag.nearEnemy >= kGrabSeconds) drop(flag, flag.at);
        }
        if (_refreshAt == 0 && _flags.front().number != 0 &&
            std::ranges::all_of(_flags, [](const BattleFlag& flag) { return flag.home; })) {
            _refreshAt = server().now() + static_cast<uint32_t>(kGuildBattleFeatureRefreshSeconds);
            for (Session* player : fights().playersOn(kBattleMap)) player->send(proto::U20922{_refreshAt});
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
        flag.at = world().land(kBattleMap).isWalkable(at) ? at : kCourt;
        for (Creature& each : world().land(kBattleMap).creatures()) {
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
        return std::ranges::any_of(fights().playersOn(kBattleMap), [&](Session* other) {
            return guildIdOf(other->role().id) != flag.carrierGuild &&
                   (world().positionOf(*other) - spotOf(other->role().id)).distance(flag.at) <= kGrabReach;
        });
    }

    // The made-up fighters
    // ---------------------------------------------------------------------------------------------

    /// As many a side as `--bots` asks for, three at most.
    void addFighters() {
        const int aSide = static_cast<int>(std::min<size_t>(server().options().bots, kFightersASide));
        const Guild* home = firstPlayersGuild();
        if (!home || aSide == 0) return;
        const Guild* rival = rivalOf(home->gid);
        for (int index = 0; index < aSide * 2; ++index) {
            const bool ally = index < aSide;
            const size_t name = static_cast<size_t>(index % aSide);
            Fighter& fighter = _fighters.emplace_back(
                Fighter{.role = Role({.id = wandererRoleIdOf(kFighterSerial + static_cast<uint32_t>(index)),
                                      .srvId = kWanderersServerId,
                                      .name = ally ? kAllyNames[name] : kRivalNames[name],
                                      .sex = static_cast<uint8_t>(index % 2),
                                      .level = 60}),
                        .session = server().open(),
                        .gid = ally ? home->gid : (rival ? rival->gid : kRivalGid),
                        .spot = kFighterSpots[index]});
            server().enterPlay(*fighter.session, fighter.role);
            roles().set(*fighter.session, "guild_id", static_cast<int64_t>(fighter.gid.number()));
            world().changeScene(*fighter.session, kBattleMap, campOf(fighter.role.id) + fighter.spot);
            say(fighter, proto::P13002{});
        }
    }

    /// One second of a fighter: carry home, else go for a flag that lies or that an enemy carries, else escort, else
    /// the boss.
    void play(Fighter& fighter, double seconds) {
        Session& self = *fighter.session;
        const Vec2 here = world().positionOf(self);
        Vec2 goal = kCourt;
        if (carriedBy(_flags, fighter.role.id)) {
            goal = campOf(fighter.role.id);
        } else if (BattleFlag* lying = nearestLying(_flags, here)) {
            // A fighter gathers as it arrives at its place beside the flag, which its plate keeps as far off as the
            // boss; a player gathers through the usual gathering.
            goal = lying->at;
            // As long as a player's gathering takes.
            fighter.gathering = here.distance(goal + fighter.spot) <= kAtPlace ? fighter.gathering + seconds : 0;
            if (fighter.gathering >= kGatherSeconds) {
                fighter.gathering = 0;
                hideObject(*lying);
                carry(*lying, self);
            }
        } else if (const BattleFlag* hunted = carriedByOthers(_flags, fighter.gid)) {
            goal = hunted->at;
        } else if (const BattleFlag* own = carriedByGuild(_flags, fighter.gid)) {
            goal = own->at + Vec2(-80, 40);
        } else if (Creature* boss = bossCreature(); boss && boss->isPresent()) {
            // Its column keeps it off the boss, which it strikes from its own place.
            goal = boss->position;
            if (here.distance(goal + fighter.spot) <= kAtPlace) hitBoss(self, *boss);
        }
        goal += fighter.spot;
        if ((fighter.restsFor -= seconds) > 0 && here.distance(goal) < kAtPlace) return;
        walk(fighter, goal);
    }

    void walk(Fighter& fighter, Vec2 goal) {
        Session& self = *fighter.session;
        const auto steps = world().landOf(self).stepsTowards(world().positionOf(self), goal, kStepsASecond);
        if (steps.empty()) return;
        say(fighter, proto::P13010{kMoveOnFoot, steps});
        say(fighter, proto::P13011{steps.back().x, steps.back().y});
        fighter.restsFor = 1;
    }

    void hitBoss(Session& fighter, Creature& boss) {
        const int64_t lost = std::min<int64_t>(boss.hp, std::max<int64_t>(boss.row->hp_max / 60, 1));
        boss.hp -= lost;
        addDamage(fighter, lost);
        if (boss.hp > 0) return;
        world().announceDeath(boss);
        boss.vanish(kNeverBack);
        onBossDeath();
    }

    void say(Fighter& fighter, proto::MessageRef message) {
        server().receive(*fighter.session, proto::encode(message));
    }

    // Reports
    // ----------------------------------------------------------------------------------------------------------

    void tellAll(Session& player) {
        player.send(proto::U20908{kZone});
        player.send(proto::U20919{{{kZone, proto::fit(fights().playersOn(kBattleMap).size())}}});
        player.send(flagList());
        if (_flags.front().number == 0) player.send(bossInfo());
        player.send(proto::U20909{_scores[player.role().id]});
        player.send(proto::U20910{guildScoreOf(guildIdOf(player.role().id))});
        if (_refreshAt != 0) player.send(proto::U20922{_refreshAt});
        sendFirstGuilds(player);
    }

    void report() {
        const std::vector<Session*> players = fights().playersOn(kBattleMap);
        const Creature* boss = bossCreature();
        const int64_t bossHp = boss && boss->isPresent() ? boss->hp : 0;
        const bool bossChanged = std::exchange(_reportedBossHp, bossHp) != bossHp;
        const bool flagsChanged = std::exchange(_flagsChanged, false);
        const bool scoresChanged = std::exchange(_scoresChanged, false);
        for (Session* player : players) {
            if (bossChanged && _flags.front().number == 0) player->send(bossInfo());
            if (flagsChanged) player->send(flagList());
            if (scoresChanged) {
                player->send(proto::U20909{_scores[player->role().id]});
                player->send(proto::U20910{guildScoreOf(guildIdOf(player->role().id))});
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
        const uint32_t before = _scores[rid];
        _scores[rid] += own;
        payThresholds(rid, before, _scores[rid]);
        if (const Int64 gid = guildIdOf(rid); gid != Int64{}) _guildScores[gid] += forGuild + own / 10;
        _scoresChanged = true;
    }

    /// Each score threshold that the player passes pays its row once in a battle.
    void payThresholds(Int64 rid, uint32_t before, uint32_t after) {
        Session* player = server().findPlayer(rid);
        if (!player || isFighter(rid)) return;
        for (const auto& [threshold, row] : config::GuildWarData.DATA1) {
            if (std::cmp_less_equal(threshold, before) || std::cmp_greater(threshold, after)) continue;
            bag().give(*player, row.gain);
        }
    }

    /// The guilds' places 1 to 9 pay each member who is online as the battle ends.
    void payPlaces() {
        std::vector<std::pair<Int64, uint32_t>> ranked(_guildScores.begin(), _guildScores.end());
        std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Int64, uint32_t>::second);
        const size_t places = std::min(ranked.size(), config::GuildWarData.DATA2.size());
        for (size_t place = 0; place < places; ++place) {
            const Guild* guild = server().store().guilds.find(ranked[place].first);
            if (!guild) continue;
            for (Session* member : onlineMembers(server(), *guild)) {
                bag().give(*member, config::GuildWarData.DATA2[place].gain_mem);
            }
        }
    }

    uint32_t guildScoreOf(Int64 gid) const {
        const auto found = _guildScores.find(gid);
        return found == _guildScores.end() ? 0 : found->second;
    }

    std::vector<proto::GuildBattleRank> guildRanking() const {
        std::vector<std::pair<Int64, uint32_t>> ranked(_guildScores.begin(), _guildScores.end());
        std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Int64, uint32_t>::second);
        std::vector<proto::GuildBattleRank> ranking;
        for (const auto& [gid, points] : ranked) {
            ranking.push_back({.name = guildName(gid),
                               .rank = static_cast<uint8_t>(std::min<size_t>(ranking.size() + 1, 255)),
                               .score = points});
        }
        return ranking;
    }

    Guild* topGuild() const {
        Guild* best = nullptr;
        uint32_t most = 0;
        for (const auto& [gid, points] : _guildScores) {
            Guild* guild = server().store().guilds.find(gid);
            if (guild && points > most) best = guild, most = points;
        }
        return best;
    }

    // Lookups
    // ----------------------------------------------------------------------------------------------------------

    Int64 guildIdOf(Int64 rid) const {
        if (const Guild* guild = guildOf(server(), rid)) return guild->gid;
        for (const Fighter& fighter : _fighters) {
            if (fighter.role.id == rid) return fighter.gid;
        }
        return {};
    }

    std::string guildName(Int64 gid) const {
        if (const Guild* guild = server().store().guilds.find(gid)) return guild->name;
        return gid == kRivalGid ? std::string(kRivalName) : std::string();
    }

    /// The first camp is the guild of the first player who entered; every other guild has the second.
    Vec2 campOf(Int64 rid) const {
        const Guild* home = firstPlayersGuild();
        return home && guildIdOf(rid) == home->gid ? kCamps[0] : kCamps[1];
    }

    const Guild* firstPlayersGuild() const {
        for (Session* player : server().players()) {
            if (isFighter(player->role().id)) continue;
            if (const Guild* guild = guildOf(server(), player->role().id)) return guild;
        }
        return nullptr;
    }

    const Guild* rivalOf(Int64 gid) const {
        for (Guild* guild : server().store().guilds.all()) {
            if (guild->gid != gid) return guild;
        }
        return nullptr;
    }

    bool isFighter(Int64 rid) const {
        return std::ranges::any_of(_fighters, [&](const Fighter& fighter) { return fighter.role.id == rid; });
    }

    /// A made-up fighter's place beside its goal; none for a player.
    Vec2 spotOf(Int64 rid) const {
        const auto found = std::ranges::find(_fighters, rid, [](const Fighter& fighter) { return fighter.role.id; });
        return found == _fighters.end() ? Vec2{} : found->spot;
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
        for (Creature& each : world().land(kBattleMap).creatures()) {
            if (each.id == _boss) return &each;
        }
        return nullptr;
    }

    Creature* findObject(int rowId) const {
        for (Creature& each : world().land(kBattleMap).creatures()) {
            if (each.row && each.row->id == rowId) return &each;
        }
        return nullptr;
    }

    int objectRow(const BattleFlag& flag) const { return kFlagRows[static_cast<size_t>(flag.number - kFirstFlag)]; }

    /// Off the ground until it is dropped; a gathered one has left it already, but only for a while.
    void hideObject(BattleFlag& flag) {
        for (Creature& each : world().land(kBattleMap).creatures()) {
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

    bool _standing = false;
    Int64 _boss;
    BattleFlags _flags{};
    uint32_t _refreshAt = 0;
    std::map<Int64, uint32_t> _scores;
    std::map<Int64, uint32_t> _guildScores;
    std::map<Int64, proto::U20907::Hurt> _damage;
    std::list<Fighter> _fighters;
    Int64 _lastWinner;
    double _sinceReport = 0;
    int64_t _reportedBossHp = -1;
    bool _flagsChanged = false;
    bool _scoresChanged = false;
};

const GameFeature::Registration<GuildBattleFeature> kGuildBattleFeatureRegistration;

}  // namespace
}  // namespace devserver
