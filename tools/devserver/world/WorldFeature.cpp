/*
 * Keeps a view per player, the ids of players and creatures its client currently holds, and sends
 * only the differences. A scene change drops the view, and the client's report that the scene has
 * started creates an empty one, which the next tick fills by comparing positions on the same map.
 * Events such as walking, attribute changes and deaths go out through the same views, so a message
 * reaches just those clients that already hold the figure concerned.
 */
#include "devserver/world/WorldFeature.h"

#include <algorithm>

#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

/// Half the size of what comes into view: the screen and a margin. A thing stays in view a little further out, so that
/// one on the edge does not flicker.
constexpr Vec2 kSight{1000, 760};
constexpr float kLingering = 200;

/// The attributes that other players see change.
constexpr std::string_view kPublicLabels[] = {
    "hp",        "hp_max",        "speed",      "role_lev", "role_fc",      "skin_steed",   "skin_weapon",
    "skin_wing", "skin_pet",      "skin_fabao", "title",    "status_steed", "skin_fashion", "ride_double_status",
    "sit",       "battle_status", "faqi_id",    "union"};

// The box is wider for what is already shown. With the eye at x 0, a figure coming closer appears
// at 1000, and once seen it stays until it is beyond 1200; at 1100 the answer depends on whether
// it was in view before.
bool isInSight(Vec2 from, Vec2 point, bool isSeenAlready) {
    const float margin = isSeenAlready ? kLingering : 0;
    return std::abs(point.x - from.x) <= kSight.x + margin && std::abs(point.y - from.y) <= kSight.y + margin;
}

}  // namespace

void WorldFeature::init() {
    handle(&WorldFeature::onSceneStarted);
    handle(&WorldFeature::onWalk);
    handle(&WorldFeature::onPosition);
    roles().changed.connect([this](Session& player, std::string_view label, const proto::Attr32& attribute) {
        if (std::ranges::count(kPublicLabels, label) == 0) return;
        // The player itself is not reached this way, because its own id is never put into its own
        // view.
        tellWatchers(player.role().id, proto::U13043{player.role().id, {attribute}});
    });
}

RoleFeature& WorldFeature::roles() const {
    return server().feature<RoleFeature>();
}

Land& WorldFeature::land(int mapId) {
    // The land is built only on the first request for this map. Map entries do not move, so
    // references handed out earlier stay valid when further lands are added.
    return _lands.try_emplace(mapId, mapId, server().options().review).first->second;
}

Land& WorldFeature::landOf(const Session& player) {
    return land(static_cast<int>(roles().get(player, "map_base_id")));
}

Vec2 WorldFeature::positionOf(const Session& player) const {
    return {roles().get(player, "x"), roles().get(player, "y")};
}

void WorldFeature::place(Session& player, Vec2 point) {
    roles().setQuietly(player, "x", toStep(point).x);
    roles().setQuietly(player, "y", toStep(point).y);
}

void WorldFeature::changeScene(Session& player, int mapId, Vec2 point) {
    // Looked up before anything else, so that a map without a walk grid throws while the player is
    // still whole in its old scene.
    const Land& target = land(mapId);
    // Listeners run while the old map, position and view are still in place, so they can read
    // where the player is coming from.
    changingScene(player, target.id());
    // From here until the client reports the new scene started, the player has no view: it is
    // shown nothing and no one is shown it.
    leaveScene(player);
    roles().setQuietly(player, "map_base_id", target.id());
    place(player, point);
    player.send(proto::U13001{proto::fit(mapId), toStep(point).x, toStep(point).y});
}

void WorldFeature::onSceneStarted(Session& player, const proto::P13002&) {
    player.send(proto::U13003{.res = 1, .map_id = sceneIdOf(landOf(player).id())});
    // Having an entry here is what being in a scene means, so it must exist before the signal
    // below lets listeners ask.
    _views[&player] = {};
    enteredScene(player, _hasEntered.insert(&player).second);
}

void WorldFeature::forgetView(Session& player) {
    // The check matters: assigning without it would create an entry and so count a player that is
    // still loading as in the scene.
    if (isInScene(player)) _views[&player] = {};
}

void WorldFeature::onLeavePlay(Session& player) {
    leaveScene(player);
    _hasEntered.erase(&player);
}

void WorldFeature::leaveScene(Session& player) {
    _views.erase(&player);
    // Must come before the loop below, since the watchers are found by the id that the loop takes
    // out of their views.
    tellWatchers(player.role().id, proto::U13022{player.role().id});
    for (auto& [watcher, view] : _views) view.players.erase(player.role().id);
}

// Only relays the steps; the stored position follows from the client's position reports.
void WorldFeature::onWalk(Session& player, const proto::P13010& walk) {
    tellWatchers(player.role().id, proto::U13012{player.role().id, walk.move_type, walk.steps});
    walked(player, walk);
}

void WorldFeature::onPosition(Session& player, const proto::P13011& position) {
    // A jump reports points above water and cliffs, which must not be where the role next logs in.
    const Vec2 point{position.x, position.y};
    // While a scene change is under way the stored map is already the new one, so a late report of
    // a point on the old map must not be taken.
    if (isInScene(player) && landOf(player).isWalkable(point)) place(player, point);
}

void WorldFeature::tellWatchers(Int64 id, proto::MessageRef message) const {
    server().broadcast(message, [&](Session& watcher) {
        const auto view = _views.find(&watcher);
        return view != _views.end() && (view->second.players.contains(id) || view->second.creatures.contains(id));
    });
}

void WorldFeature::tellAround(Session& player, proto::MessageRef message) const {
    player.send(message);
    tellWatchers(player.role().id, message);
}

void WorldFeature::announceDeath(const Creature& creature) {
    // Sent before the loop below removes the creature from the views, or no watcher would be
    // found.
    tellWatchers(creature.id, proto::U13030{creature.id});
    // The client keeps a dead monster for its row's removal time, and a little more for the message to arrive.
    constexpr double kBodyMargin = 0.5;
    const double bodyLies = creature.row->rm_intv / 1000.0 + kBodyMargin;
    for (auto& [watcher, view] : _views) {
        // Only those who had it in view get a body to wait for: a removal time of 2000 ms holds
        // the creature back for 2.5 seconds. With a removal time of 0 it may be shown again as
        // soon as it is present.
        if (view.creatures.erase(creature.id) > 0 && creature.row->rm_intv > 0) view.bodies[creature.id] = bodyLies;
    }
}

void WorldFeature::tick(double seconds) {
    for (auto& [mapId, each] : _lands) {
        for (Creature& creature : each.creatures()) creature.respawnIn = std::max(creature.respawnIn - seconds, 0.0);
    }
    // Bodies run out before the views are compared, so a creature that stands again can appear in
    // this same tick.
    for (auto& [watcher, view] : _views) {
        for (auto& [creature, lies] : view.bodies) lies -= seconds;
        std::erase_if(view.bodies, [](const auto& body) { return body.second <= 0; });
    }
    for (Session* watcher : server().players()) {
        const auto view = _views.find(watcher);
        if (view == _views.end()) continue;
        updatePlayersInView(*watcher, view->second);
        updateCreaturesInView(*watcher, view->second);
    }
}

void WorldFeature::updatePlayersInView(Session& watcher, View& view) {
    const Land& here = landOf(watcher);
    const Vec2 eye = positionOf(watcher);
    proto::U13023 come;
    proto::U13024 gone;
    for (const auto& [other, othersView] : _views) {
        // Players on other maps are skipped without being reported gone; leaving the scene has
        // already taken them out of this view.
        if (other == &watcher || &landOf(*other) != &here) continue;
        const Int64 id = other->role().id;
        if (!isInSight(eye, positionOf(*other), view.players.contains(id))) {
            // The erase count tells whether the client held the figure, so a departure is reported
            // once and not on every tick.
            if (view.players.erase(id) > 0) gone.role_list.push_back({id});
        } else if (view.players.insert(id).second) {
            come.role_list.push_back(describe(*other));
        }
    }
    if (!gone.role_list.empty()) watcher.send(gone);
    if (!come.role_list.empty()) watcher.send(come);
}

void WorldFeature::updateCreaturesInView(Session& watcher, View& view) {
    const Vec2 eye = positionOf(watcher);
    proto::U13027 come;
    proto::U13028 gone;
    for (const Creature& creature : landOf(watcher).creatures()) {
        // An unset filter shows the creature to everyone. One that stops being shown for any of
        // these reasons is reported gone just like one that moves out of sight.
        const bool isShown = creature.isPresent() && (!creature.seenBy || creature.seenBy(watcher)) &&
                             !view.bodies.contains(creature.id);
        if (!isShown || !isInSight(eye, creature.position, view.creatures.contains(creature.id))) {
            if (view.creatures.erase(creature.id) > 0) gone.mon_list.push_back({creature.id});
        } else if (view.creatures.insert(creature.id).second) {
            come.mon_list.push_back(creature.info());
        }
    }
    if (!gone.mon_list.empty()) watcher.send(gone);
    if (!come.mon_list.empty()) watcher.send(come);
}

proto::PlayerInfo WorldFeature::describe(const Session& player) const {
    const auto value = [&](std::string_view label) { return proto::fit(roles().get(player, label)); };
    proto::PlayerInfo info{.id = player.role().id,
                           .name = player.role().name,
                           .lev = value("role_lev"),
                           .hp = value("hp"),
                           .hp_max = value("hp_max"),
                           .speed = value("speed"),
                           .x = value("x"),
                           .y = value("y"),
                           .sex = player.role().sex,
                           .icon = value("icon"),
                           .union_ = value("union"),
                           .role_fc = value("role_fc"),
                           .status_steed = value("status_steed"),
                           .skin_steed = value("skin_steed"),
                           .skin_weapon = value("skin_weapon"),
                           .skin_wing = value("skin_wing"),
                           .skin_pet = value("skin_pet"),
                           .sit = value("sit"),
                           .sit_id = Int64::of(static_cast<uint64_t>(roles().get(player, "sit_id"))),
                           .skin_fabao = value("skin_fabao"),
                           .skin_fashion = value("skin_fashion"),
                           .battle_status = value("battle_status"),
                           .guild_id = Int64::of(static_cast<uint64_t>(roles().get(player, "guild_id"))),
                           .title = value("title"),
                           .ride_double_status = value("ride_double_status"),
                           .ride_double_tid = Int64::of(static_cast<uint64_t>(roles().get(player, "ride_double_tid")))};
    // Listeners come last, so what they fill in is not overwritten by the values above.
    describing(player, info);
    return info;
}

const GameFeature::Registration<WorldFeature> kWorldFeature;

}  // namespace devserver
