// Where the players are and what each of them sees: entering scenes, walking, and things coming into and out of view.
#pragma once

#include <map>
#include <set>

#include "devserver/game/GameFeature.h"
#include "devserver/game/Signal.h"
#include "devserver/world/Land.h"

namespace devserver {

class RoleFeature;

class WorldFeature final : public GameFeature {
public:
    /// Made when it is first asked for. Throws when the map has no walk grid.
    Land& land(int mapId);
    Land& landOf(const Session& player);
    std::map<int, Land>& lands() { return _lands; }
    engine::Vec2 positionOf(const Session& player) const;
    /// The id by which the client knows the scene of a map; there is one scene of each map.
    static Int64 sceneIdOf(int mapId) { return {.high = 1, .low = static_cast<uint32_t>(mapId)}; }
    /// Whether its client has finished loading.
    bool isInScene(const Session& player) const { return _views.contains(&player); }

    /// Puts the player down somewhere on its map; its own client is not told.
    void place(Session& player, engine::Vec2 point);
    void changeScene(Session& player, int mapId, engine::Vec2 point);
    /// The client has dropped everything but its own figure, and is to be shown it all again.
    void forgetView(Session& player);

    /// To everyone who has the player or creature `id` in view.
    void tellWatchers(Int64 id, proto::MessageRef message) const;
    /// The same, and to the player itself.
    void tellAround(Session& player, proto::MessageRef message) const;
    /// Shows the creature's death. Its watchers take the body away by themselves.
    void announceDeath(const Creature& creature);

    /// (player, the map it is about to be taken to), before the client hears of it.
    Signal<Session&, int> changingScene;
    /// (player, whether it is the first scene since the login)
    Signal<Session&, bool> enteredScene;
    /// The player has set off on foot or riding, along these steps.
    Signal<Session&, const proto::P13010&> walked;
    /// Fills in what a feature keeps of the player for those who see it come into view, as its partner's name.
    Signal<const Session&, proto::PlayerInfo&> describing;

private:
    struct View {
        std::set<Int64> players;
        std::set<Int64> creatures;
        /// Creatures whose death the watcher saw, and the seconds until its client has taken the body away: one that
        /// stands again in that time is not shown to it before, lest it hold two figures of one id.
        std::map<Int64, double> bodies;
    };

    void init() override;
    void onLeavePlay(Session& player) override;
    void tick(double seconds) override;

    void onSceneStarted(Session& player, const proto::P13002&);
    void onWalk(Session& player, const proto::P13010& walk);
    void onPosition(Session& player, const proto::P13011& position);

    void leaveScene(Session& player);
    void updatePlayersInView(Session& watcher, View& view);
    void updateCreaturesInView(Session& watcher, View& view);
    proto::PlayerInfo describe(const Session& player) const;
    RoleFeature& roles() const;

    std::map<int, Land> _lands;
    std::map<const Session*, View> _views;  ///< Of the players that are in a scene.
    std::set<const Session*> _hasEntered;
};

}  // namespace devserver
