// Fights against the bosses that stand on a boss map for everyone there. Each boss kind's feature stands its bosses
// here and says what a death brings; this keeps the rest: the damage that each player does is ranked as it falls, the
// health (U13046), the ranking (U13047) and each player's own place (U13048) go to the players on the map about once
// a second while they change, and the boss dies, is owned, drops its reward to its owner and comes back on its timer.
// It also takes players onto boss maps and back to the field map they came from, and counts scenes down (U13050).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "data/cfg/Records.h"
#include "data/proto/proto_130.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {

/// Who owns a slain boss.
enum class BossOwnership {
    TopDamage,  ///< the player at the top of the damage ranking, as the rank and world bosses and the realms
    LastHit,    ///< the player whose hit killed it
};

struct BossFight;

/// The tables give respawn intervals in minutes, as the lobbies show them.
constexpr double kSecondsPerMinute = 60;

struct BossDeath {
    const BossFight& fight;
    std::vector<proto::BossHurt> ranking;  ///< As it stood at the death.
    Int64 killer;
    Int64 owner;  ///< Empty when nobody is left to own it.
};

struct BossSpec {
    uint32_t fid = 0;  ///< The key of the boss's row in its kind's table, which the ranking names.
    int monsterId = 0;
    int mapId = 0;
    engine::Vec2 at;
    /// From the boss's death to its return; the server's option of a boss respawn overrides it.
    double respawnSeconds = 0;
    BossOwnership ownership = BossOwnership::TopDamage;
    config::Gains drops;  ///< Given to the owner.
    /// The kind's own part of a death, once the owner has the drops. It runs at the next tick, so it may stand new
    /// creatures.
    std::function<void(const BossDeath&)> onDeath;
    /// Who sees the boss and is told of its fight, where several stand on one map and each challenger has come for
    /// its own; everyone on the map when empty.
    std::function<bool(const Session&)> watchedBy;

    bool isWatchedBy(const Session& player) const { return !watchedBy || watchedBy(player); }
};

struct BossFight {
    BossSpec spec;
    Int64 creatureId;
    std::map<Int64, proto::BossHurt> damage;  ///< By role, since it last came back.
    uint32_t respawnsAt = 0;                  ///< Server time; 0 while it stands.
    std::string lastKiller;                   ///< "" until it is first killed.
    Int64 lastOwner;
    bool changed = false;  ///< Since its health and ranking last went out.

    bool isAlive() const { return respawnsAt == 0; }
    /// The damage ranking in place order, largest first; ties by the earlier role id.
    std::vector<proto::BossHurt> ranking() const;
    /// 1 for the first place, 0 when the role has done no damage.
    int placeOf(Int64 roleId) const;
};

/// A standing boss's health and damage ranking as the server's own file keeps them.
struct KeptBossFight {
    int mapId = 0;
    uint32_t fid = 0;
    int monsterId = 0;  ///< A boss of another kind at the same key starts afresh.
    int64_t hp = 0;
    std::vector<proto::BossHurt> damage;
    FIELDS(mapId, fid, monsterId, hp, damage)
};

class BossFights final : public GameFeature {
public:
    /// Stands the boss at its place, or finds the one of the same map and key that stands there already. A boss of
    /// the same map, key and monster that stood before a restart takes up its health and damage ranking again.
    BossFight& spawn(const BossSpec& spec);
    /// Ends every claim on the boss, where it leaves or its activity ends without a death.
    void clearDamage(BossFight& fight);
    /// Null when no boss of that key was stood on the map.
    BossFight* find(int mapId, uint32_t fid);
    std::vector<BossFight*> fightsOn(int mapId);
    int64_t hpOf(const BossFight& fight);
    /// Players whose scene is the map.
    std::vector<Session*> playersOn(int mapId) const;

    /// Where the `place`th of the bosses that a table puts at one point of a map stands: on a ring about the point,
    /// within the court of their lair, so that no two stand on each other; the point itself where the ring's place is
    /// not walkable.
    engine::Vec2 lairOf(int mapId, engine::Vec2 point, int place);
    /// Where a challenger comes down: short of its boss's lair, on the side of the table's point.
    engine::Vec2 arrivalAt(int mapId, engine::Vec2 point, engine::Vec2 lair);

    /// A scene countdown to now + `seconds` for the player; `then` runs for it at the end, if it is still on the map.
    void countDown(Session& player, uint8_t type, uint32_t seconds, std::function<void(Session&)> then = {});
    /// The same for every player on the map.
    void countDownMap(int mapId, uint8_t type, uint32_t seconds, std::function<void(Session&)> then = {});

    /// Takes the player onto a boss map. From a field map, that map and place are where `leave` brings it back.
    void enter(Session& player, int mapId, engine::Vec2 at);
    /// Back to the last field map, or to the first one's revival point when none is known.
    void leave(Session& player);

    /// Each time a boss's ranking goes out, as the world boss's top damage dealer follows it.
    Signal<const BossFight&> ranked;

private:
    struct Countdown {
        Int64 roleId;
        int mapId = 0;
        uint32_t endsAt = 0;
        std::function<void(Session&)> then;
    };

    void init() override;
    void tick(double seconds) override;

    void onStruck(Session& player, Creature& creature, int64_t lost);
    void onSlain(Session& killer, Creature& creature);
    void onEnteredScene(Session& player);
    void onLeave(Session& player, const proto::P13014&);

    void sendFight(BossFight& fight);
    /// The health, the ranking and its own place, to one player who has just come onto the map.
    void sendFightTo(Session& player, BossFight& fight);
    proto::U13046 healthOf(BossFight& fight);
    Creature* creatureOf(const BossFight& fight);
    bool isOn(const Session& player, int mapId) const;
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    /// The fight's record in the server's own file, which follows its every hit; null for none.
    KeptBossFight* keptOf(const BossFight& fight);
    void keep(const BossFight& fight, int64_t hp);
    void forget(const BossFight& fight);

    std::deque<BossFight> _fights;  ///< A deque, so that a fight stays where it is as others are added.
    std::map<Int64, BossFight*> _byCreature;
    std::vector<Countdown> _countdowns;
    std::vector<BossDeath> _deaths;  ///< Waiting for their kind's handler.
    std::set<Int64> _arrivals;       ///< Roles that came onto a map since the last report.
    double _sinceSent = 0;
};

}  // namespace devserver
