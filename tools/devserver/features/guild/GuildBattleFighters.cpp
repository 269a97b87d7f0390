#include "devserver/features/guild/GuildBattleFighters.h"

#include <algorithm>
#include <array>

#include "data/proto/proto_130.h"
#include "data/wire/Codec.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameServer.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/Land.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr int kFightersASide = 3;
constexpr uint32_t kFighterSerial = 7000;
constexpr uint32_t kFighterLevel = 60;
constexpr std::array kAllyNames{"同门甲士", "同门剑客", "同门药师"};
constexpr std::array kRivalNames{"敌宗刀客", "敌宗枪手", "敌宗术士"};
/// The rival guild of the made-up fighters when the server keeps no other guild.
constexpr Int64 kRivalGid{.high = 0x7F000001, .low = 1};
constexpr std::string_view kRivalName = "天剑宗";
/// A made-up fighter's pace, in cells, and its gathering, as slow as a player's.
constexpr size_t kStepsASecond = 4;
constexpr double kGatherSeconds = 2;
/// After a walk a fighter lets its steps play out for this long before it walks again, unless it is far off its goal.
constexpr double kWalkSeconds = 1;
/// How near its place a fighter stands to count as there.
constexpr float kAtPlace = 80;
/// A fighter's stroke takes this share of the boss's full hp: a full field of six fells it in ten seconds, slowly
/// enough that a player's own strokes still count.
constexpr int64_t kStrokesToFell = 60;
/// An escort stands this far behind its carrier and above it, from its own place, so that the carrier walks out in
/// front of its escorts rather than under them.
constexpr Vec2 kEscortOffset{-2 * kGuildBattleCell, kGuildBattleCell};
/// Where each made-up fighter stands beside a place that they all make for: in two columns twelve cells apart, and in
/// rows four cells apart, taller than a plate's name, guild and two titles (126 px), so that no two of them draw their
/// names and titles over each other. A column stands six cells off the place, wider than a title's plate (192 px) and
/// than the title and the clock that the battle's screen shows over the player, who enters a little below the middle
/// of a camp: no fighter's plate meets the player's there, and none stands under those. The allies, which come first,
/// keep to the lower rows, clear of the first guilds that the screen shows on the right. A fighter of the left column
/// takes the boss's left side.
constexpr Vec2 kFighterSpots[] = {
    {-6 * kGuildBattleCell, -2 * kGuildBattleCell}, {-6 * kGuildBattleCell, -6 * kGuildBattleCell},
    {6 * kGuildBattleCell, -6 * kGuildBattleCell},  {6 * kGuildBattleCell, -2 * kGuildBattleCell},
    {-6 * kGuildBattleCell, 2 * kGuildBattleCell},  {6 * kGuildBattleCell, 2 * kGuildBattleCell}};
static_assert(std::size(kFighterSpots) >= 2 * kFightersASide);

const Guild* rivalGuildOf(GameServer& server, Int64 gid) {
    for (Guild* guild : server.store().guilds.all()) {
        if (guild->gid != gid) return guild;
    }
    return nullptr;
}

}  // namespace

void GuildBattleFighters::add(const Guild& home) {
    const int aSide = static_cast<int>(std::min<size_t>(_server.options().bots, kFightersASide));
    const Guild* rival = rivalGuildOf(_server, home.gid);
    for (int index = 0; index < aSide * 2; ++index) {
        const bool ally = index < aSide;
        const size_t name = static_cast<size_t>(index % aSide);
        Fighter& fighter = _fighters.emplace_back(
            Fighter{.role = Role({.id = wandererRoleIdOf(kFighterSerial + static_cast<uint32_t>(index)),
                                  .srvId = kWanderersServerId,
                                  .name = ally ? kAllyNames[name] : kRivalNames[name],
                                  .sex = static_cast<uint8_t>(index % 2),
                                  .level = kFighterLevel}),
                    .session = _server.open(),
                    .gid = ally ? home.gid : (rival ? rival->gid : kRivalGid),
                    .spot = kFighterSpots[index]});
        _server.enterPlay(*fighter.session, fighter.role);
        _server.feature<RoleFeature>().set(*fighter.session, "guild_id", static_cast<int64_t>(fighter.gid.number()));
        _server.feature<WorldFeature>().changeScene(*fighter.session, kGuildBattleMap,
                                                    _field.campOf(fighter.role.id) + fighter.spot);
        say(fighter, proto::P13002{});
    }
}

void GuildBattleFighters::dismiss() {
    for (Fighter& fighter : _fighters) _server.close(*fighter.session);
    _fighters.clear();
}

void GuildBattleFighters::dropOutput() {
    for (Fighter& fighter : _fighters) fighter.session->takeOutput();
}

void GuildBattleFighters::play(double seconds) {
    for (Fighter& fighter : _fighters) play(fighter, seconds);
}

void GuildBattleFighters::play(Fighter& fighter, double seconds) {
    Session& self = *fighter.session;
    BattleFlags& flags = _field.flags();
    const Vec2 here = _server.feature<WorldFeature>().positionOf(self);
    Vec2 goal = kGuildBattleCourt;
    if (carriedBy(flags, fighter.role.id)) {
        goal = _field.campOf(fighter.role.id);
    } else if (BattleFlag* lying = nearestLying(flags, here)) {
        // A fighter gathers as it arrives at its place beside the flag, which its plate keeps as far off as the
        // boss; a player gathers through the usual gathering.
        goal = lying->at;
        // As long as a player's gathering takes.
        fighter.gathering = here.distance(goal + fighter.spot) <= kAtPlace ? fighter.gathering + seconds : 0;
        if (fighter.gathering >= kGatherSeconds) {
            fighter.gathering = 0;
            _field.gather(*lying, self);
        }
    } else if (const BattleFlag* hunted = carriedByOthers(flags, fighter.gid)) {
        goal = hunted->at;
    } else if (const BattleFlag* own = carriedByGuild(flags, fighter.gid)) {
        goal = own->at + kEscortOffset;
    } else if (Creature* boss = _field.standingBoss()) {
        // Its column keeps it off the boss, which it strikes from its own place.
        goal = boss->position;
        if (here.distance(goal + fighter.spot) <= kAtPlace) {
            _field.strike(self, *boss,
                          std::min<int64_t>(boss->hp, std::max<int64_t>(boss->row->hp_max / kStrokesToFell, 1)));
        }
    }
    goal += fighter.spot;
    if ((fighter.restsFor -= seconds) > 0 && here.distance(goal) < kAtPlace) return;
    walk(fighter, goal);
}

void GuildBattleFighters::walk(Fighter& fighter, Vec2 goal) {
    Session& self = *fighter.session;
    WorldFeature& world = _server.feature<WorldFeature>();
    const auto steps = world.landOf(self).stepsTowards(world.positionOf(self), goal, kStepsASecond);
    if (steps.empty()) return;
    say(fighter, proto::P13010{kMoveOnFoot, steps});
    say(fighter, proto::P13011{steps.back().x, steps.back().y});
    fighter.restsFor = kWalkSeconds;
}

void GuildBattleFighters::say(Fighter& fighter, proto::MessageRef message) {
    _server.receive(*fighter.session, proto::encode(message));
}

bool GuildBattleFighters::isFighter(Int64 rid) const {
    return std::ranges::any_of(_fighters, [&](const Fighter& fighter) { return fighter.role.id == rid; });
}

std::optional<Int64> GuildBattleFighters::guildOf(Int64 rid) const {
    const auto found = std::ranges::find(_fighters, rid, [](const Fighter& fighter) { return fighter.role.id; });
    if (found == _fighters.end()) return std::nullopt;
    return found->gid;
}

Vec2 GuildBattleFighters::spotOf(Int64 rid) const {
    const auto found = std::ranges::find(_fighters, rid, [](const Fighter& fighter) { return fighter.role.id; });
    return found == _fighters.end() ? Vec2{} : found->spot;
}

std::optional<std::string> GuildBattleFighters::madeUpGuildName(Int64 gid) {
    if (gid != kRivalGid) return std::nullopt;
    return std::string(kRivalName);
}

}  // namespace devserver
