// The made-up fighters of the guild battle: allies of the player's guild and rivals of another, as many a side as the
// server's made-up players, three at most. Each second each one carries its flag home, else goes for a flag that lies
// or that the other side carries, else escorts its own side's carrier, else strikes the boss. They play through the
// requests that a client sends, so that the players see them walk and the zone counts them as it counts players.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "devserver/features/guild/GuildBattleFlags.h"
#include "devserver/store/Role.h"

namespace devserver {

class GameServer;
class Session;
struct Creature;
struct Guild;

/// What the fighters ask of the zone that they fight in.
class GuildBattleField {
public:
    virtual BattleFlags& flags() = 0;
    /// The camp that a role's side brings its flags home to.
    virtual engine::Vec2 campOf(Int64 rid) const = 0;
    /// The zone's boss while it stands; null while it is down.
    virtual Creature* standingBoss() const = 0;
    /// The fighter has gathered the flag that lies, and carries it from now.
    virtual void gather(BattleFlag& flag, Session& fighter) = 0;
    /// The fighter's stroke takes `lost` off the boss.
    virtual void strike(Session& fighter, Creature& boss, int64_t lost) = 0;

protected:
    ~GuildBattleField() = default;
};

class GuildBattleFighters {
public:
    GuildBattleFighters(GameServer& server, GuildBattleField& field) : _server(server), _field(field) {}

    /// Brings them onto the battlefield: allies of `home`, and rivals of another guild that the server keeps, or of a
    /// guild of their own.
    void add(const Guild& home);
    /// Sends them off the battlefield, as the battle ends.
    void dismiss();
    /// Lets pass what the server told them, which nobody reads.
    void dropOutput();
    /// One step of each, `seconds` after the last.
    void play(double seconds);

    bool isFighter(Int64 rid) const;
    /// A fighter's guild; none for anyone else.
    std::optional<Int64> guildOf(Int64 rid) const;
    /// A fighter's place beside whatever goal it makes for, which it counts from; none for a player.
    engine::Vec2 spotOf(Int64 rid) const;
    /// The name of the rivals' own guild, for `gid`; none for any other.
    static std::optional<std::string> madeUpGuildName(Int64 gid);

private:
    struct Fighter {
        Role role;
        std::shared_ptr<Session> session;
        Int64 gid;
        engine::Vec2 spot;
        double restsFor = 0;
        double gathering = 0;  ///< Seconds spent by a lying flag.
    };

    void play(Fighter& fighter, double seconds);
    void walk(Fighter& fighter, engine::Vec2 goal);
    void say(Fighter& fighter, proto::MessageRef message);

    GameServer& _server;
    GuildBattleField& _field;
    std::list<Fighter> _fighters;
};

}  // namespace devserver
