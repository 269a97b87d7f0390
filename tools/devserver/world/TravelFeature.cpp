#include "devserver/world/TravelFeature.h"

#include "data/cfg/MapData.h"
#include "devserver/world/RoleFeature.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr float kReach = 480;
constexpr float kStandingStill = 80;
constexpr uint8_t kGatherSeconds = 2;
constexpr double kRegrowSeconds = 3;
constexpr int kMountSpeedBonus = 140;

/// The boss maps whose places a chat link can take a player to.
constexpr config::SceneType kBossMaps[] = {config::SceneType::WORLD_BOSS, config::SceneType::MIJING_BOSS,
                                           config::SceneType::MOJING_BOSS, config::SceneType::HUANJING_BOSS};

/// The boss maps here hold no boss and have no way out of their own, so a visit is this long.
constexpr double kBossVisitSeconds = 300;

bool isBossMap(const config::SceneRow* scene) {
    return scene && std::ranges::count(kBossMaps, scene->type) > 0;
}

enum TripOrder : uint8_t { kFlyOutAndDropIn = 3, kDropBackIn = 4 };

}  // namespace

void TravelFeature::init() {
    handle(&TravelFeature::onRide);
    handle(&TravelFeature::onUse);
    handle(&TravelFeature::onFly);
    handle(&TravelFeature::onFlightDone);
    handle(&TravelFeature::onBossPlace);
}

void TravelFeature::onLeavePlay(Session& player) {
    _gatherings.erase(&player);
    _landings.erase(&player);
    // A boss map is no place to come back to at the next login.
    if (const auto visit = _bossVisits.extract(&player); visit && isOnBossMap(player)) {
        server().feature<RoleFeature>().setQuietly(player, "map_base_id", visit.mapped().fromMap);
        world().place(player, visit.mapped().fromPoint);
    }
}

void TravelFeature::onRide(Session& player, const proto::P11009& request) {
    auto& roles = server().feature<RoleFeature>();
    const bool mounts = request.status != 0 && roles.get(player, "skin_steed") != 0;
    if (mounts == (roles.get(player, "status_steed") != 0)) return;
    roles.set(player, "status_steed", mounts);
    roles.add(player, "speed", mounts ? kMountSpeedBonus : -kMountSpeedBonus);
}

void TravelFeature::onUse(Session& player, const proto::P13000& request) {
    const Creature* target = world().landOf(player).find(request.id);
    const bool isNear = target && target->position.distance(world().positionOf(player)) <= kReach;
    if (target && target->row->otype == config::MonsterObjType::DOOR) {
        return isNear ? passDoor(player, *target) : refuseTrip(player, "离传送阵太远了");
    }
    if (!isNear || target->row->otype != config::MonsterObjType::GATHER) return player.send(proto::U12012{0});
    _gatherings[&player] = {target->id, world().positionOf(player), kGatherSeconds};
    player.send(proto::U12012{kGatherSeconds});
}

void TravelFeature::passDoor(Session& player, const Creature& door) {
    for (const config::TransferPoint& point : config::MapData.scene.at(world().landOf(player).id()).transfer_point) {
        if (door.home != Vec2(point.x, point.y) || !mayEnter(player, point.map_id)) continue;
        return world().changeScene(player, point.map_id, config::MapData.scene.at(point.map_id).revive);
    }
}

bool TravelFeature::mayEnter(Session& player, int mapId) {
    const std::optional<std::string> refusal = whyNotEnter(player, mapId);
    if (refusal) refuseTrip(player, *refusal);
    return !refusal;
}

std::optional<std::string> TravelFeature::whyNotEnter(const Session& player, int mapId) const {
    const config::SceneRow* scene = config::MapData.scene.find(mapId);
    if (!scene || !engine::Files::instance->exists(config::MapConfig::pathOf(mapId))) return "该地图尚未开放";
    if (server().feature<RoleFeature>().get(player, "role_lev") < scene->lev)
        return fmt::format("达到{}级才能进入{}", scene->lev, scene->name);
    return std::nullopt;
}

void TravelFeature::refuseTrip(Session& player, std::string_view reason) {
    player.notify(reason);
    player.send(proto::U12025{.type = kDropBackIn});
}

void TravelFeature::onFly(Session& player, const proto::P12024& request) {
    const int mapId = static_cast<int>(request.map_base_id);
    const Vec2 point{request.x, request.y};
    if (!mayEnter(player, mapId)) return;
    if (!world().land(mapId).isWalkable(point)) return refuseTrip(player, "那里无法落脚");

    flew(player);
    if (mapId != world().landOf(player).id()) return world().changeScene(player, mapId, point);
    _landings[&player] = point;
    player.send(proto::U12025{kFlyOutAndDropIn, request.map_base_id, request.x, request.y});
    // The client lets go of every other figure at this order, so what it is told from here on is all it holds: were the
    // view forgotten only at the landing, a figure that came into sight during the flight would be added a second time,
    // and the first one would stay behind in the scene for good.
    world().forgetView(player);
}

void TravelFeature::onFlightDone(Session& player, const proto::P12026&) {
    const auto landing = _landings.extract(&player);
    if (!landing) return;
    world().place(player, landing.mapped());
    const proto::Step place = toStep(landing.mapped());
    world().tellWatchers(player.role().id, proto::U13012{player.role().id, kMoveByFlight, {place}});
}

// A place that another player shared on a boss map: the player is taken into that map, beside the place when one can
// stand there. Only from the open world, as a boss map is no way out of a dungeon, and only into a map that exists.
void TravelFeature::onBossPlace(Session& player, const proto::P12044& request) {
    const int mapId = static_cast<int>(request.map_id.low);
    const config::SceneRow* scene = config::MapData.scene.find(mapId);
    if (!isBossMap(scene) || request.map_id != WorldFeature::sceneIdOf(mapId)) return player.notify("该首领地图已关闭");
    const int here = world().landOf(player).id();
    if (here == mapId) return player.notify("你已在该地图中");
    const config::SceneRow* current = config::MapData.scene.find(here);
    if (!current || current->type != config::SceneType::NORMAL) return player.notify("当前场景无法前往");
    if (const auto refusal = whyNotEnter(player, mapId)) return player.notify(*refusal);
    const Vec2 point{static_cast<float>(request.x), static_cast<float>(request.y)};
    _bossVisits[&player] = {here, world().positionOf(player), kBossVisitSeconds};
    world().changeScene(player, mapId, world().land(mapId).isWalkable(point) ? point : Vec2(scene->revive));
}

bool TravelFeature::isOnBossMap(const Session& player) const {
    return isBossMap(config::MapData.scene.find(world().landOf(player).id()));
}

void TravelFeature::endBossVisit(Session& player, const BossVisit& visit) {
    if (!isOnBossMap(player)) return;
    player.notify("首领地图已关闭，你回到了原处");
    world().changeScene(player, visit.fromMap, visit.fromPoint);
}

void TravelFeature::tick(double seconds) {
    for (auto entry = _bossVisits.begin(); entry != _bossVisits.end();) {
        if ((entry->second.secondsLeft -= seconds) > 0) {
            ++entry;
            continue;
        }
        const BossVisit visit = entry->second;
        Session& player = *entry->first;
        entry = _bossVisits.erase(entry);
        endBossVisit(player, visit);
    }
    for (auto entry = _gatherings.begin(); entry != _gatherings.end();) {
        entry = advance(*entry->first, entry->second, seconds) ? std::next(entry) : _gatherings.erase(entry);
    }
}

bool TravelFeature::advance(Session& player, Gathering& gathering, double seconds) {
    Creature* target = world().landOf(player).find(gathering.target);
    const bool isBrokenOff = !target || world().positionOf(player).distance(gathering.standingAt) > kStandingStill;
    gathering.secondsLeft -= seconds;
    if (!isBrokenOff && gathering.secondsLeft > 0) return true;

    player.send(proto::U12012{0});
    if (!isBrokenOff) {
        target->vanish(kRegrowSeconds);
        // The row outlives the creature, which a handler of `gathered` may move by bringing others onto the map.
        const config::MonsterRow& row = *target->row;
        gatheredObject(player, *target);
        gathered(player, row);
    }
    return false;
}

const GameFeature::Registration<TravelFeature> kTravelFeature;

}  // namespace devserver
