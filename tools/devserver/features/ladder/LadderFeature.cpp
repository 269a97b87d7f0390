// The ladder's seasons, queue and fights. A role of a zone's levels joins the queue while the season is open and not
// already queued or fighting; two who wait are matched together, and one who has waited the table's match time alone
// meets a stand-in made after a made-up player, which fights back on the ladder's map. A fight runs the ready
// seconds and then the fight's, and ends early when either side falls; otherwise the larger share of hit points left
// wins, and between two players of equal shares the greater combat power. The first challenges of a day move the score,
// up on a win and down on a loss; a new season starts every role from 0 and keeps the last season's score for its
// ranking.
#include <algorithm>
#include <chrono>

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/ladder/LadderRanks.h"
#include "devserver/features/ladder/LadderState.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kLadderMap = 1120;
constexpr float kRivalsApart = 360;
constexpr uint8_t kHpMaxKey = proto::U32505::kHpMaxKey;
constexpr uint8_t kPowerKey = proto::U32505::kPowerKey;
/// A season's last part, this share of it but an hour at most, settles it and takes no challenges.
constexpr int64_t kSettlementShare = 14;
constexpr int64_t kLongestSettlement = 3600;
/// What a win brings besides the points.
const config::Gains kWinGain{{4110801, 1, 1}};

const GameFeature::Registration<LadderFeature> kLadderFeatureRegistration;

/// The seasons that the game master has moved the ladder on, kept with the server: a season that went back at a
/// restart would start every role's score from nothing again.
struct LadderSeasonShift {
    static constexpr std::string_view kKey = "ladderSeason";

    int64_t seasons = 0;
    FIELDS(seasons)
};

const config::LadderTables::Constants& settings() {
    return config::LadderData.DATA1;
}

/// The first season's start: the table's date at midnight on the server's clock.
int64_t firstSeasonStart() {
    const std::vector<int>& date = settings().start_date.value;
    if (date.size() < 3) return 0;
    using namespace std::chrono;
    const sys_days day{year{date[0]} / month{static_cast<unsigned>(date[1])} / static_cast<unsigned>(date[2])};
    return day.time_since_epoch().count() * GameServer::kSecondsPerDay - GameServer::kUtcOffset;
}

/// The table's start point of a side where the map lets one stand there; else the revive point, with the second
/// side the first place some steps beside it where one can stand.
engine::Vec2 startPoint(const Land& land, size_t side) {
    const auto& points = settings().enter_pos.value;
    if (side < points.size() && land.isWalkable(points[side])) return points[side];
    const engine::Vec2 revive = config::MapData.scene.at(kLadderMap).revive;
    if (side == 0) return revive;
    for (const engine::Vec2 step : {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1), engine::Vec2(0, -1)}) {
        for (const float apart : {kRivalsApart, kRivalsApart / 2}) {
            if (land.isWalkable(revive + step * apart)) return revive + step * apart;
        }
    }
    return revive;
}

}  // namespace

// A fight takes the player from a field map, and leaving it brings the player back there.
bool LadderFeature::isOnFieldMap(const Session& player) const {
    const config::SceneRow* here = config::MapData.scene.find(server().feature<WorldFeature>().landOf(player).id());
    return here && here->type == config::SceneType::NORMAL;
}

void LadderFeature::init() {
    handle(&LadderFeature::onSelfInfo);
    handle(&LadderFeature::onLineUp);
    handle(&LadderFeature::onLeaveFight);
    handle(&LadderFeature::onLeaveLine);
    handle(&LadderFeature::onFirstOpen);
    server().addGmCommand("ladder",
                          [this](Session& player, const std::vector<std::string_view>&) {
                              ++seasonShift();
                              sendSelfInfo(player);
                              return fmt::format("天梯进入第{}赛季", season().number);
                          },
                          {.group = "天梯", .desc = "结束本赛季，进入下一赛季", .example = "ladder"});
}

// Seasons and records

int64_t& LadderFeature::seasonShift() const {
    return server().store().states.state<LadderSeasonShift>().seasons;
}

LadderSeason LadderFeature::season() const {
    const int64_t length = server().options().ladderSeasonSeconds > 0
                               ? int64_t{server().options().ladderSeasonSeconds}
                               : int64_t{settings().zone_time.value} * GameServer::kSecondsPerDay;
    const int64_t first = firstSeasonStart();
    const int64_t now = server().now();
    const int64_t passed = std::max<int64_t>(now - first, 0) / std::max<int64_t>(length, 1);
    // A season that the game master moves on keeps the dates of the one it replaces.
    LadderSeason current{.number = static_cast<uint32_t>(passed + 1 + seasonShift())};
    current.start = first + passed * length;
    current.end = current.start + length;
    current.closes = current.end - std::min(length / kSettlementShare, kLongestSettlement);
    return current;
}

uint8_t LadderFeature::zoneOf(int64_t level) {
    for (const auto& [zone, row] : config::LadderData.DATA2) {
        if (level >= row.lev_s && level <= row.lev_e) return static_cast<uint8_t>(zone);
    }
    return 0;
}

LadderRecord& LadderFeature::recordOf(Session& player) {
    LadderRecord& record = player.state<LadderRecord>();
    // A role's season is never ahead of the server's, but where the server's own file was lost or is older than the
    // game master's last move: the ladder then takes up the season that the role has seen, and its score with it.
    if (record.season > season().number) seasonShift() += record.season - season().number;
    const uint32_t now = season().number;
    if (record.season != now) {
        record.lastSeasonJifen = record.season + 1 == now ? record.jifen : 0;
        record.lastZone = zoneOf(server().feature<RoleFeature>().get(player, "role_lev"));
        record.jifen = 0;
        record.season = now;
    }
    if (record.countDay != server().today()) {
        record.count = 0;
        record.countDay = server().today();
    }
    return record;
}

void LadderFeature::sendSelfInfo(Session& player) {
    const LadderRecord& record = recordOf(player);
    const LadderSeason current = season();
    const uint8_t zone = zoneOf(server().feature<RoleFeature>().get(player, "role_lev"));
    // The box is offered only while the day's is unclaimed and the role's zone and grade have one.
    const bool canClaim = record.claimedDay != server().today() && dailyLadderBox(zone, record.jifen) != nullptr;
    player.send(proto::U32501{
        .count = proto::fit(std::min<uint32_t>(record.count, UINT8_MAX)),
        .jifen = record.jifen,
        .zone = zone,
        .last_zone = record.lastZone,
        .is_reward = canClaim ? proto::U32501::kRewardOpen : uint8_t{0},
        .season = current.number,
        .s_time = proto::fit(current.start),
        .e_time = proto::fit(current.end),
        .totle = record.totle,
        .succ = record.succ,
    });
}

void LadderFeature::onSelfInfo(Session& player, const proto::P32500&) {
    sendSelfInfo(player);
}

// The first visit that counts is the first of a role that a zone takes in, whose notice can name it.
void LadderFeature::onFirstOpen(Session& player, const proto::P32511&) {
    LadderRecord& record = recordOf(player);
    const bool isFirst = !record.hasVisited && zoneOf(server().feature<RoleFeature>().get(player, "role_lev")) != 0;
    player.send(proto::U32512{.is_first_opn = isFirst ? proto::U32512::kFirst : uint8_t{0}});
    record.hasVisited = record.hasVisited || isFirst;
}

// The queue

void LadderFeature::onLineUp(Session& player, const proto::P32502&) {
    const Int64 rid = player.role().id;
    if (zoneOf(server().feature<RoleFeature>().get(player, "role_lev")) == 0)
        return player.notify("等级不足，无法参加天梯");
    if (_waiting.contains(rid)) return player.notify("正在匹配中");
    if (_fights.contains(rid)) return player.notify("正在天梯战斗中");
    if (!isOnFieldMap(player)) return player.notify("当前场景不能匹配");
    if (!season().isOpen(server().now())) return player.notify("赛季结算中，请等待下一赛季");
    _waiting.emplace(rid, 0);
    player.send(proto::U32503{.st = 1});
}

void LadderFeature::onLeaveLine(Session& player, const proto::P32508&) {
    _waiting.erase(player.role().id);
    player.send(proto::U32503{.st = 0});
}

void LadderFeature::onLeavePlay(Session& player) {
    _waiting.erase(player.role().id);
    // A player who leaves the game mid-fight loses it; a rival who stays wins.
    const auto fight = _fights.find(player.role().id);
    if (fight == _fights.end()) return;
    if (!fight->second.leavesIn) settle(fight->second, false);
    const Int64 rival = fight->second.rival;
    _fights.erase(fight);
    if (const auto other = _fights.find(rival); other != _fights.end() && !other->second.leavesIn) {
        settle(other->second, true);
    }
}

void LadderFeature::tick(double seconds) {
    // A new season is told to everyone in play at once, so that an open lobby does not go on with the last one's score.
    const uint32_t current = season().number;
    if (_seasonTold != 0 && current != _seasonTold) {
        for (Session* player : server().players()) sendSelfInfo(*player);
    }
    _seasonTold = current;
    for (auto& [rid, waited] : _waiting) waited += seconds;
    matchWaiting();
    std::vector<Int64> leaving;
    for (auto& [rid, fight] : _fights) {
        if (fight.leavesIn) {
            if ((*fight.leavesIn -= seconds) <= 0) leaving.push_back(rid);
            continue;
        }
        if (Creature* phantom = phantomOf(fight);
            phantom && server().now() + settings().fight_time.value >= fight.endsAt) {
            phantom->enemy = fight.rid;
        }
        const std::optional<bool> fallen = decided(fight);
        if (fallen) {
            settle(fight, !*fallen);
        } else if (server().now() >= fight.endsAt) {
            settle(fight, winsAtTime(fight));
        }
    }
    for (const Int64 rid : leaving) endFight(rid);
}

void LadderFeature::matchWaiting() {
    std::vector<Int64> ready;
    std::vector<Int64> gone;
    for (const auto& [rid, waited] : _waiting) {
        Session* player = server().findPlayer(rid);
        if (player && isOnFieldMap(*player)) {
            ready.push_back(rid);
        } else {
            gone.push_back(rid);
        }
    }
    // One who has left the field maps, for a dungeon say, leaves the queue.
    for (const Int64 rid : gone) {
        _waiting.erase(rid);
        if (Session* player = server().findPlayer(rid)) player->send(proto::U32503{.st = 0});
    }
    // Two who wait meet each other; one who has waited long enough alone meets a stand-in.
    while (ready.size() >= 2) {
        Session& first = *server().findPlayer(ready[0]);
        Session& second = *server().findPlayer(ready[1]);
        _waiting.erase(ready[0]);
        _waiting.erase(ready[1]);
        ready.erase(ready.begin(), ready.begin() + 2);
        startFight(first, &second);
    }
    for (const Int64 rid : ready) {
        if (_waiting.at(rid) < settings().match_time.value) continue;
        _waiting.erase(rid);
        startFight(*server().findPlayer(rid), nullptr);
    }
}

// The fight

void LadderFeature::startFight(Session& player, Session* rival) {
    const uint32_t endsAt =
        server().now() + static_cast<uint32_t>(settings().ready_time.value + settings().fight_time.value);
    BossFights& maps = server().feature<BossFights>();
    const Land& land = server().feature<WorldFeature>().land(kLadderMap);
    maps.enter(player, kLadderMap, startPoint(land, 0));
    player.send(proto::U32504{.end_time = endsAt});
    if (rival) {
        maps.enter(*rival, kLadderMap, startPoint(land, 1));
        rival->send(proto::U32504{.end_time = endsAt});
        _fights[player.role().id] = {.rid = player.role().id, .rival = rival->role().id, .endsAt = endsAt};
        _fights[rival->role().id] = {.rid = rival->role().id, .rival = player.role().id, .endsAt = endsAt};
        player.send(describe(*rival));
        rival->send(describe(player));
        return;
    }
    const config::MonsterRow& row = config::MonData.monster.at(kPhantom);
    // It stands still through the ready seconds, and takes the player on as the fight begins.
    const Creature& phantom = server().feature<WorldFeature>().land(kLadderMap).spawn(row, startPoint(land, 1), true);
    _fights[player.role().id] = {.rid = player.role().id, .rival = phantom.id, .isPhantom = true, .endsAt = endsAt};

    // The stand-in wears a made-up player's name, or a name of its own without them.
    const std::vector<MadeUpPlayer> made = madeUpPlayers(server(), player.role().srvId);
    const LadderRecord& own = recordOf(player);
    proto::U32505 opponent{.rid = phantom.id, .name = "天梯镜像", .sex = 1, .jifen = own.jifen};
    if (!made.empty()) {
        const MadeUpPlayer& who = made[madeUpSpread(player.role().id, kPhantom, static_cast<uint32_t>(made.size()))];
        opponent.name = who.name;
        opponent.sex = who.sex;
        opponent.jifen = own.jifen + madeUpSpread(who.rid, kPhantom, 2 * kWinPoints + 1);
        opponent.jifen = opponent.jifen > kWinPoints ? opponent.jifen - kWinPoints : 0;
    }
    const int64_t power = server().feature<RoleFeature>().get(player, "role_fc");
    opponent.show_arg = {{kHpMaxKey, proto::fit(std::clamp<int64_t>(phantom.hp, 0, UINT32_MAX))},
                         {kPowerKey, proto::fit(std::clamp<int64_t>(power, 0, UINT32_MAX))}};
    player.send(opponent);
}

proto::U32505 LadderFeature::describe(Session& player) const {
    const RoleFeature& roles = server().feature<RoleFeature>();
    const auto attr = [&](std::string_view label) {
        return proto::fit(std::clamp<int64_t>(roles.get(player, label), 0, UINT32_MAX));
    };
    return {.rid = player.role().id,
            .name = player.role().name,
            .sex = player.role().sex,
            .jifen = player.state<LadderRecord>().jifen,
            .show_arg = {{kHpMaxKey, attr("hp_max")}, {kPowerKey, attr("role_fc")}}};
}

std::optional<bool> LadderFeature::decided(const Fight& fight) const {
    if (server().now() + settings().fight_time.value < fight.endsAt) return std::nullopt;  // still getting ready
    if (hpShare(fight, false) <= 0) return true;
    if (hpShare(fight, true) <= 0) return false;
    return std::nullopt;
}

// Players do not hurt each other on this server, so two who meet keep their whole health to the end; the result must
// still give the fight to one of them, and the greater combat power takes it, then the earlier role.
bool LadderFeature::winsAtTime(const Fight& fight) const {
    const double own = hpShare(fight, false);
    const double rival = hpShare(fight, true);
    if (own != rival || fight.isPhantom) return own >= rival;
    const Session* player = server().findPlayer(fight.rid);
    const Session* other = server().findPlayer(fight.rival);
    if (!player || !other) return player != nullptr;
    const RoleFeature& roles = server().feature<RoleFeature>();
    const int64_t ownPower = roles.get(*player, "role_fc");
    const int64_t rivalPower = roles.get(*other, "role_fc");
    if (ownPower != rivalPower) return ownPower > rivalPower;
    return fight.rid < fight.rival;
}

double LadderFeature::hpShare(const Fight& fight, bool ofRival) const {
    const RoleFeature& roles = server().feature<RoleFeature>();
    if (ofRival && fight.isPhantom) {
        const Creature* phantom = phantomOf(fight);
        if (!phantom || phantom->row->hp_max <= 0) return 0;
        return static_cast<double>(phantom->hp) / static_cast<double>(phantom->row->hp_max);
    }
    const Session* who = server().findPlayer(ofRival ? fight.rival : fight.rid);
    if (!who) return 0;
    const int64_t full = std::max<int64_t>(roles.get(*who, "hp_max"), 1);
    return static_cast<double>(roles.get(*who, "hp")) / static_cast<double>(full);
}

Creature* LadderFeature::phantomOf(const Fight& fight) const {
    return fight.isPhantom ? server().feature<WorldFeature>().land(kLadderMap).find(fight.rival) : nullptr;
}

void LadderFeature::settle(Fight& fight, bool won) {
    fight.leavesIn = kStayAfterResult;
    Session* player = server().findPlayer(fight.rid);
    if (!player) return;
    LadderRecord& record = recordOf(*player);
    ++record.totle;
    if (won) ++record.succ;
    const bool counts = record.count < static_cast<uint32_t>(settings().fight_max.value);
    ++record.count;
    uint32_t change = 0;
    if (counts && won) {
        change = kWinPoints;
        record.jifen += change;
    } else if (counts) {
        change = std::min(record.jifen, kLossPoints);
        record.jifen -= change;
    }
    proto::U32513 result{.res = won ? proto::U32513::kWon : uint8_t{0},
                         .state = won ? proto::U32513::kGained : uint8_t{0},
                         .jifen = change};
    if (won) {
        server().feature<BagFeature>().give(*player, kWinGain);
        for (const config::ItemAmount& gain : kWinGain) {
            result.gain_list.push_back({.base_id = static_cast<uint32_t>(gain.base_id),
                                        .bind = static_cast<uint8_t>(gain.bind),
                                        .quantity = uint53(gain.num)});
        }
    }
    player->send(result);
    sendSelfInfo(*player);
}

void LadderFeature::onLeaveFight(Session& player, const proto::P32507&) {
    const auto fight = _fights.find(player.role().id);
    if (fight == _fights.end()) {
        // Nothing to leave but the map itself, as after a restart of this server.
        if (server().feature<WorldFeature>().landOf(player).id() == kLadderMap) {
            server().feature<BossFights>().leave(player);
        }
        return;
    }
    // Leaving before the end gives the fight up.
    if (!fight->second.leavesIn) {
        const Int64 rival = fight->second.rival;
        settle(fight->second, false);
        if (const auto other = _fights.find(rival); other != _fights.end() && !other->second.leavesIn) {
            settle(other->second, true);
        }
    }
    endFight(player.role().id);
}

void LadderFeature::endFight(Int64 rid) {
    const auto fight = _fights.find(rid);
    if (fight == _fights.end()) return;
    if (Creature* phantom = phantomOf(fight->second)) phantom->vanish(0);
    _fights.erase(fight);
    Session* player = server().findPlayer(rid);
    if (!player) return;
    // The fight's wounds stay on its map.
    RoleFeature& roles = server().feature<RoleFeature>();
    roles.set(*player, "hp", roles.get(*player, "hp_max"));
    if (server().feature<WorldFeature>().landOf(*player).id() == kLadderMap) {
        server().feature<BossFights>().leave(*player);
    }
}

}  // namespace devserver
