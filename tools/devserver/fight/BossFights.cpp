/*
 * Runs the fights with bosses that stand on maps, from their spawning through damage, death and
 * ownership to their return. A spawn ties a creature to a fight; hits on that creature then build
 * up the fight's damage by role, and its death hands out the drops, starts the wait and queues the
 * death for its callback. The tick carries what need not happen within a hit: it runs death
 * callbacks, notices bosses that are back, ends countdowns and sends changed fights to the players
 * on their maps. A copy of each struck boss's health and damage stays in the server's store until
 * the boss dies or its damage is cleared, and a later spawn reads it back.
 */
#include "devserver/fight/BossFights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/cfg/MapData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// How often a changing fight is told.
constexpr double kSecondsBetweenReports = 1;
/// The places that the ranking shows.
constexpr size_t kRankingLength = 10;
// Where leave sends a role whose kept return point is not on a field map, as when it never came
// from one.
constexpr int kFirstFieldMap = 1001;
/// The ring of the lairs about their table's point, seen at the slant of the ground, and the places on it.
constexpr float kLairRadius = 260;
// Flattens the ring into an ellipse: 260 across stays 260, but up and down it reaches 260 * 0.72 =
// 187.2.
constexpr float kGroundSlant = 0.72F;
// Nine places stand 40 degrees apart; a higher place number wraps round, so place 9 falls on place
// 0.
constexpr int kLairPlaces = 9;
/// How far short of its boss a challenger comes down.
constexpr float kArrivalDistance = 180;

// Fits 64-bit health and damage into the 32-bit fields of the messages. A negative value becomes 0
// and one above 4294967295 stays at that limit, where a plain cast would wrap round.
uint32_t clampTo32(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

/// Where a player who went onto a boss map left the field.
struct BossReturn {
    static constexpr std::string_view kKey = "bossReturn";

    // Stays 0 until the role first enters from a field map; leave tests it against the scene table
    // before using it.
    int mapId = 0;
    int x = 0, y = 0;
    FIELDS(mapId, x, y)
};

/// Each standing boss's damage ranking and health, kept with the server as the hits fall: a restart takes them up as
/// the boss stands again, so that no one's claim on its drops is lost, and a slain boss's record goes with its death.
struct BossDamage {
    static constexpr std::string_view kKey = "bossDamage";

    std::vector<KeptBossFight> fights;
    FIELDS(fights)
};

// The reference leads into the store itself, so a change through it changes the kept record.
// Adding or erasing a record can move the others, so a pointer from keptOf must not be held across
// either.
std::vector<KeptBossFight>& keptFights(GameServer& server) {
    return server.store().states.state<BossDamage>().fights;
}

// The monster is left out on purpose: spawn has to find a record of the same place even when
// another monster now stands there, in order to drop it.
bool isOfFight(const KeptBossFight& kept, const BossFight& fight) {
    return kept.mapId == fight.spec.mapId && kept.fid == fight.spec.fid;
}

// A map id without a scene row counts as no field map.
bool isFieldMap(int mapId) {
    const config::SceneRow* scene = config::MapData.scene.find(mapId);
    return scene && scene->type == config::SceneType::NORMAL;
}

}  // namespace

// Highest damage first. The sort is stable, so roles with equal damage keep the order of the
// damage map and do not swap places between reports.
std::vector<proto::BossHurt> BossFight::ranking() const {
    std::vector<proto::BossHurt> places;
    for (const auto& [roleId, hurt] : damage) places.push_back(hurt);
    std::ranges::stable_sort(places, std::greater{}, &proto::BossHurt::hurt);
    return places;
}

// Counts from 1; 0 means that the role has done no damage. The early return also ensures that the
// search below finds its entry.
int BossFight::placeOf(Int64 roleId) const {
    if (!damage.contains(roleId)) return 0;
    const std::vector<proto::BossHurt> places = ranking();
    return static_cast<int>(std::ranges::find(places, roleId, &proto::BossHurt::id) - places.begin()) + 1;
}

void BossFights::init() {
    auto& fights = server().feature<FightFeature>();
    fights.struck.connect(
        [this](Session& player, Creature& creature, int64_t lost) { onStruck(player, creature, lost); });
    fights.slain.connect([this](Session& killer, Creature& creature) { onSlain(killer, creature); });
    world().enteredScene.connect([this](Session& player, bool) { onEnteredScene(player); });
    handle(&BossFights::onLeave);
}

// Standing the bosses

BossFight& BossFights::spawn(const BossSpec& spec) {
    // A map and fid hold one fight: a second spawn returns the standing one and ignores the new
    // spec.
    if (BossFight* standing = find(spec.mapId, spec.fid)) return *standing;
    const config::MonsterRow& row = config::MonData.monster.at(spec.monsterId);
    Creature& creature = world().land(spec.mapId).spawn(row, spec.at, false);
    BossSpec own = spec;
    // The server option, when above 0, replaces the respawn time of every spec. It goes into the
    // copy, so the creature and the fight wait equally long.
    if (const uint32_t quick = server().options().bossRespawnSeconds; quick > 0) own.respawnSeconds = quick;
    creature.ownRespawn = own.respawnSeconds;
    creature.isMeasured = true;
    creature.seenBy = own.watchedBy;
    // The spec is moved away here, so the creature's fields must be filled from it before. The
    // address of the new fight goes into _byCreature and to the caller, so _fights has to leave
    // its elements in place as it grows.
    BossFight& fight = _fights.emplace_back(BossFight{.spec = std::move(own), .creatureId = creature.id});
    _byCreature[creature.id] = &fight;
    if (KeptBossFight* kept = keptOf(fight)) {
        if (kept->monsterId == spec.monsterId) {
            for (const proto::BossHurt& hurt : kept->damage) fight.damage[hurt.id] = hurt;
            // At least 1, so that the boss does not stand up dead, and at most the row's maximum,
            // in case the table has since lowered it.
            creature.hp = std::clamp<int64_t>(kept->hp, 1, row.hp_max);
            fight.changed = !fight.damage.empty();
        } else {
            // The record belongs to another monster, whose damage gives no claim on this one.
            forget(fight);
        }
    }
    return fight;
}

// Empties the ranking in memory and in the store together; clearing just one would bring the old
// damage back at the next start. The creature's health is not touched here.
void BossFights::clearDamage(BossFight& fight) {
    fight.damage.clear();
    fight.changed = true;
    forget(fight);
}

KeptBossFight* BossFights::keptOf(const BossFight& fight) {
    std::vector<KeptBossFight>& kept = keptFights(server());
    const auto found = std::ranges::find_if(kept, [&](const KeptBossFight& each) { return isOfFight(each, fight); });
    return found == kept.end() ? nullptr : &*found;
}

// Writes the whole record anew at each hit, so health and damage in the store always belong to the
// same moment.
void BossFights::keep(const BossFight& fight, int64_t hp) {
    KeptBossFight* kept = keptOf(fight);
    if (!kept) {
        kept = &keptFights(server()).emplace_back(
            KeptBossFight{.mapId = fight.spec.mapId, .fid = fight.spec.fid, .monsterId = fight.spec.monsterId});
    }
    kept->hp = hp;
    kept->damage.clear();
    for (const auto& [roleId, hurt] : fight.damage) kept->damage.push_back(hurt);
}

void BossFights::forget(const BossFight& fight) {
    std::erase_if(keptFights(server()), [&](const KeptBossFight& each) { return isOfFight(each, fight); });
}

BossFight* BossFights::find(int mapId, uint32_t fid) {
    const auto found = std::ranges::find_if(
        _fights, [&](const BossFight& each) { return each.spec.mapId == mapId && each.spec.fid == fid; });
    return found == _fights.end() ? nullptr : &*found;
}

std::vector<BossFight*> BossFights::fightsOn(int mapId) {
    std::vector<BossFight*> found;
    for (BossFight& fight : _fights) {
        if (fight.spec.mapId == mapId) found.push_back(&fight);
    }
    return found;
}

// Looks the creature up by id each time instead of holding a pointer, as the land owns its
// creatures. Null when the land no longer has it.
Creature* BossFights::creatureOf(const BossFight& fight) {
    auto& creatures = world().land(fight.spec.mapId).creatures();
    const auto found = std::ranges::find(creatures, fight.creatureId, &Creature::id);
    return found == creatures.end() ? nullptr : &*found;
}

// A boss waiting to respawn counts as 0, whatever health its creature holds.
int64_t BossFights::hpOf(const BossFight& fight) {
    const Creature* creature = creatureOf(fight);
    return creature && fight.isAlive() ? creature->hp : 0;
}

// The fight

void BossFights::onStruck(Session& player, Creature& creature, int64_t lost) {
    const auto found = _byCreature.find(creature.id);
    // The signal comes for every struck creature, so those without a fight are passed over, as are
    // hits that took nothing.
    if (found == _byCreature.end() || lost <= 0) return;
    BossFight& fight = *found->second;
    proto::BossHurt& hurt = fight.damage[player.role().id];
    hurt.id = player.role().id;
    hurt.name = player.role().name;
    // Adds in 64 bits before clamping: 4294967290 + 100 stays at 4294967295, where a 32-bit sum
    // would wrap to 94.
    hurt.hurt = clampTo32(int64_t{hurt.hurt} + lost);
    fight.changed = true;
    // A killing blow is not kept, since onSlain drops the record; a kept boss thus has health
    // left.
    if (creature.hp > 0) keep(fight, creature.hp);
}

void BossFights::onSlain(Session& killer, Creature& creature) {
    const auto found = _byCreature.find(creature.id);
    if (found == _byCreature.end()) return;
    BossFight& fight = *found->second;

    // The last health and ranking go out at once, so that every client sees the death's ranking whole.
    sendFight(fight);
    // Taken before the damage is cleared below, as both the choice of owner and the queued death
    // need it.
    std::vector<proto::BossHurt> places = fight.ranking();
    // The owner must be online to be handed the drops; one who has left passes the ownership down the ranking.
    Session* owner = &killer;
    // If the first place with 900 damage is offline and the second with 500 is online, the second
    // owns the drops. With nobody of the ranking online, the killer remains the owner.
    if (fight.spec.ownership == BossOwnership::TopDamage) {
        const auto online = std::ranges::find_if(
            places, [&](const proto::BossHurt& place) { return server().findPlayer(place.id) != nullptr; });
        if (online != places.end()) owner = server().findPlayer(online->id);
    }
    server().feature<BagFeature>().give(*owner, fight.spec.drops);
    owner->notify(fmt::format("你获得了{}的归属", creature.row->name));

    // Whole seconds, at least one: 0.5 becomes 1 and 2.9 becomes 2. The time stays set until tick
    // sees the creature present again.
    fight.respawnsAt = server().now() + static_cast<uint32_t>(std::max(fight.spec.respawnSeconds, 1.0));
    fight.lastKiller = killer.role().name;
    fight.lastOwner = owner->role().id;
    fight.damage.clear();
    fight.changed = false;
    forget(fight);
    // Only queued here; the spec's onDeath runs in the next tick, once the handling of this blow
    // is over.
    _deaths.push_back(
        {.fight = fight, .ranking = std::move(places), .killer = killer.role().id, .owner = fight.lastOwner});
}

proto::U13046 BossFights::healthOf(BossFight& fight) {
    const Creature* creature = creatureOf(fight);
    const int64_t hpMax = creature ? creature->row->hp_max : 0;
    return {.boss_id = fight.spec.fid,
            .mon_id = fight.creatureId,
            .hp = clampTo32(hpOf(fight)),
            .hp_max = clampTo32(hpMax)};
}

// Sends a fight to those on its map who may watch it. The flag goes down first, so a hit that
// comes later marks the fight for the next report.
void BossFights::sendFight(BossFight& fight) {
    fight.changed = false;
    const proto::U13046 health = healthOf(fight);
    std::vector<proto::BossHurt> places = fight.ranking();
    places.resize(std::min(places.size(), kRankingLength));
    const proto::U13047 ranking{.f_id = fight.spec.fid, .list = std::move(places)};
    for (Session* player : playersOn(fight.spec.mapId)) {
        if (!fight.spec.isWatchedBy(*player)) continue;
        player->send(health);
        if (fight.damage.empty()) continue;
        player->send(ranking);
        const auto own = fight.damage.find(player->role().id);
        if (own == fight.damage.end()) continue;
        // The place comes from the full ranking, not the ten shown, so a role at place 14 still
        // learns it. Places past 255 are told as 255, the most that the byte holds.
        player->send(proto::U13048{.rank = static_cast<uint8_t>(std::min(fight.placeOf(player->role().id), 255)),
                                   .hurt = own->second.hurt});
    }
    if (!fight.damage.empty()) ranked(fight);
}

void BossFights::sendFightTo(Session& player, BossFight& each) {
    player.send(healthOf(each));
    // Of a dead boss a newcomer gets the health message alone, with 0 health.
    if (!each.isAlive()) return;
    // The ranking goes even while empty: it names the boss, on which automatic battle starts.
    std::vector<proto::BossHurt> places = each.ranking();
    places.resize(std::min(places.size(), kRankingLength));
    player.send(proto::U13047{.f_id = each.spec.fid, .list = std::move(places)});
    if (const auto own = each.damage.find(player.role().id); own != each.damage.end()) {
        player.send(proto::U13048{.rank = static_cast<uint8_t>(std::min(each.placeOf(player.role().id), 255)),
                                  .hurt = own->second.hurt});
    }
}

// A newcomer is told at the next report, by when its client has put up the scene's panels to show it.
void BossFights::onEnteredScene(Session& player) {
    _arrivals.insert(player.role().id);
}

void BossFights::tick(double seconds) {
    // The queue is emptied before the callbacks run, so a death that one of them causes waits for
    // the next tick and does not disturb this loop.
    for (const BossDeath& death : std::exchange(_deaths, {})) {
        if (death.fight.spec.onDeath) death.fight.spec.onDeath(death);
    }
    for (BossFight& fight : _fights) {
        const Creature* creature = creatureOf(fight);
        // The fight does not revive the creature itself; it follows once the creature is present
        // again and has the full health reported.
        if (!fight.isAlive() && creature && creature->isPresent()) {
            fight.respawnsAt = 0;
            fight.changed = true;
        }
    }
    const uint32_t now = server().now();
    for (auto each = _countdowns.begin(); each != _countdowns.end();) {
        if (each->endsAt > now) {
            ++each;
            continue;
        }
        const Countdown ended = std::move(*each);
        each = _countdowns.erase(each);
        Session* player = server().findPlayer(ended.roleId);
        // A countdown whose player has logged off or changed maps ends without effect.
        if (player && ended.then && world().landOf(*player).id() == ended.mapId) ended.then(*player);
    }

    // Gathers the ticks' time, so many hits within a second make one report. With ticks of 0.4
    // seconds, the third reaches 1.2 and sends.
    if ((_sinceSent += seconds) < kSecondsBetweenReports) return;
    _sinceSent = 0;
    for (BossFight& fight : _fights) {
        if (fight.changed) sendFight(fight);
    }
    for (const Int64 roleId : std::exchange(_arrivals, {})) {
        Session* player = server().findPlayer(roleId);
        if (!player || !world().isInScene(*player)) continue;
        for (BossFight* fight : fightsOn(world().landOf(*player).id())) {
            if (fight->spec.isWatchedBy(*player)) sendFightTo(*player, *fight);
        }
    }
}

// Scenes

bool BossFights::isOn(const Session& player, int mapId) const {
    return world().isInScene(player) && world().landOf(player).id() == mapId;
}

std::vector<Session*> BossFights::playersOn(int mapId) const {
    std::vector<Session*> found;
    for (Session* player : server().players()) {
        if (isOn(*player, mapId)) found.push_back(player);
    }
    return found;
}

// With place 3 the angle is 120 degrees, which gives a lair 130 to the left of the point and about
// 162 along y. Where the ground there cannot be walked on, the table's point serves instead.
engine::Vec2 BossFights::lairOf(int mapId, engine::Vec2 point, int place) {
    const double angle = 2 * std::numbers::pi * (place % kLairPlaces) / kLairPlaces;
    const engine::Vec2 lair{point.x + kLairRadius * static_cast<float>(std::cos(angle)),
                            point.y + kLairRadius * kGroundSlant * static_cast<float>(std::sin(angle))};
    return world().land(mapId).isWalkable(lair) ? lair : point;
}

// Comes down on the side of the lair that faces the table's point: for a point at x 1000 and a
// lair at x 1260 on the same height, the arrival is at x 1080. A lair on the point itself has no
// direction to normalize, so it takes the left.
engine::Vec2 BossFights::arrivalAt(int mapId, engine::Vec2 point, engine::Vec2 lair) {
    const engine::Vec2 towards = point == lair ? engine::Vec2{-1, 0} : (point - lair).normalized();
    const engine::Vec2 arrival = lair + towards * kArrivalDistance;
    return world().land(mapId).isWalkable(arrival) ? arrival : point;
}

// The client is sent the moment of the end, not the length. A player has one countdown at a time,
// a new one replacing the old, and it is bound to the map the player is on now, so a move to a
// boss map has to come first.
void BossFights::countDown(Session& player, uint8_t type, uint32_t seconds, std::function<void(Session&)> then) {
    const uint32_t endsAt = server().now() + seconds;
    player.send(proto::U13050{.type = type, .sec = endsAt});
    std::erase_if(_countdowns, [&](const Countdown& each) { return each.roleId == player.role().id; });
    _countdowns.push_back(
        {.roleId = player.role().id, .mapId = world().landOf(player).id(), .endsAt = endsAt, .then = std::move(then)});
}

void BossFights::countDownMap(int mapId, uint8_t type, uint32_t seconds, std::function<void(Session&)> then) {
    for (Session* player : playersOn(mapId)) countDown(*player, type, seconds, then);
}

// The return point is stored only when coming from a field map, so going from one boss map to
// another keeps the way back to the field. The position must be read before the scene changes.
void BossFights::enter(Session& player, int mapId, engine::Vec2 at) {
    const int from = world().landOf(player).id();
    if (isFieldMap(from)) {
        const proto::Step here = toStep(world().positionOf(player));
        player.state<BossReturn>() = {.mapId = from, .x = static_cast<int>(here.x), .y = static_cast<int>(here.y)};
    }
    world().changeScene(player, mapId, at);
}

// Cancels the countdown first, so that its action cannot follow the player out.
void BossFights::leave(Session& player) {
    std::erase_if(_countdowns, [&](const Countdown& each) { return each.roleId == player.role().id; });
    const BossReturn& back = player.state<BossReturn>();
    if (isFieldMap(back.mapId)) {
        return world().changeScene(player, back.mapId, {static_cast<float>(back.x), static_cast<float>(back.y)});
    }
    world().changeScene(player, kFirstFieldMap, config::MapData.scene.at(kFirstFieldMap).revive);
}

void BossFights::onLeave(Session& player, const proto::P13014&) {
    // A player already in the field is left alone; otherwise the request would carry it back to an
    // old return point.
    if (!isFieldMap(world().landOf(player).id())) leave(player);
}

const GameFeature::Registration<BossFights> kBossFights;

}  // namespace devserver
