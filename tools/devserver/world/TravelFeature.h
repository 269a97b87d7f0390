// Getting about and picking things up: mounts, doors, fly shoes, places on boss maps that chat links name, and
// gathering.
#pragma once

#include <map>

#include "data/proto/proto_110.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {

class TravelFeature final : public GameFeature {
public:
    /// (player, the gatherable's row)
    Signal<Session&, const config::MonsterRow&> gathered;
    /// The same, with the gatherable itself, for a feature that tells one from another of a kind. It has just left
    /// the map to grow again; the feature may bring it back at once, or keep it away longer.
    Signal<Session&, Creature&> gatheredObject;
    /// A trip by fly shoes has been granted.
    Signal<Session&> flew;

private:
    /// Where a player who went to a boss map left the open world, and how long it may stay.
    struct BossVisit {
        int fromMap = 0;
        engine::Vec2 fromPoint;
        double secondsLeft = 0;
    };

    struct Gathering {
        Int64 target;
        engine::Vec2 standingAt;
        double secondsLeft = 0;
    };

    void init() override;
    void onLeavePlay(Session& player) override;
    void tick(double seconds) override;

    void onRide(Session& player, const proto::P11009& request);
    void onUse(Session& player, const proto::P13000& request);
    void onFly(Session& player, const proto::P12024& request);
    void onFlightDone(Session& player, const proto::P12026&);
    void onBossPlace(Session& player, const proto::P12044& request);
    /// Takes the player back from a boss map to where it left the open world.
    void endBossVisit(Session& player, const BossVisit& visit);
    bool isOnBossMap(const Session& player) const;

    void passDoor(Session& player, const Creature& door);
    /// Tells the player why not, and brings a figure that has flown out back down.
    void refuseTrip(Session& player, std::string_view reason);
    bool mayEnter(Session& player, int mapId);
    std::optional<std::string> whyNotEnter(const Session& player, int mapId) const;
    /// Returns whether it goes on.
    bool advance(Session& player, Gathering& gathering, double seconds);
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    std::map<Session*, Gathering> _gatherings;
    std::map<Session*, engine::Vec2> _landings;
    std::map<Session*, BossVisit> _bossVisits;
};

}  // namespace devserver
