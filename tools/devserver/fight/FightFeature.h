// Fights between roles and monsters: hits, monsters that strike back, deaths, experience and revives.
#pragma once

#include <map>

#include "data/proto/proto_140.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {

class FightFeature final : public GameFeature {
public:
    /// (the killer, the monster's row)
    Signal<Session&, const config::MonsterRow&> killed;
    Signal<Session&> revived;
    /// (the striker, the creature, the hit points it lost) after every hit.
    Signal<Session&, Creature&, int64_t> struck;
    /// (the killer, the creature) as it dies, before it leaves the map.
    Signal<Session&, Creature&> slain;

    /// Takes one of an item from the player, if it has one. Whoever keeps the bags replaces it.
    std::function<bool(Session&, int baseId)> takeItem = [](Session&, int) { return false; };
    /// What the player's buffs add to an attribute. Whoever keeps the buffs replaces it.
    std::function<int64_t(Session&, std::string_view label)> bonusTo = [](Session&, std::string_view) { return 0; };
    /// Rules under which a player's hits leave a creature unharmed, such as a boss kind's token that has run out. Each
    /// feature that guards its creatures adds one.
    std::vector<std::function<bool(Session&, const Creature&)>> spares;

private:
    struct Hit {
        Creature* target;
        uint8_t type;
    };

    void init() override;
    void onLeavePlay(Session& player) override { _lastStruck.erase(&player); }
    void tick(double seconds) override;

    void onCast(Session& player, const proto::P14000& cast);
    void onPetCast(Session& player, const proto::P14002& cast);
    void onRevive(Session& player, const proto::P12021& request);

    /// Takes the damage off those of `targets` that can be hit.
    std::vector<Hit> strike(Session& player, const std::vector<proto::CastTarget>& targets, int limit, int percent);
    void buryTheDead(Session& player, const std::vector<Hit>& hits);
    bool payForRevive(Session& player);

    void think(Land& land, Creature& monster);
    void walk(Land& land, Creature& monster, engine::Vec2 goal, size_t stopShort);
    void strikeBack(Creature& monster, Session& victim);
    void recover(Session& player);

    int64_t inFight(Session& player, std::string_view label) const;
    RoleFeature& roles() const;
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    double _time = 0;
    double _nextRecovery = 0;
    std::map<const Session*, double> _lastStruck;
};

}  // namespace devserver
