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

enum TripOrder : uint8_t { kFlyOutAndDropIn = 3, kDropBackIn = 4 };

}  // namespace

void TravelFeature::init() {
    handle(&TravelFeature::onRide);
    handle(&TravelFeature::onUse);
    handle(&TravelFeature::onFly);
    handle(&TravelFeature::onFlightDone);
}

void TravelFeature::onLeavePlay(Session& player) {
    _gatherings.erase(&player);
    _landings.erase(&player);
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
    const config::SceneRow* scene = config::MapData.scene.find(mapId);
    if (!scene || !engine::Files::instance->exists(config::MapConfig::pathOf(mapId))) {
        refuseTrip(player, "该地图尚未开放");
        return false;
    }
    if (server().feature<RoleFeature>().get(player, "role_lev") < scene->lev) {
        refuseTrip(player, fmt::format("达到{}级才能进入{}", scene->lev, scene->name));
        return false;
    }
    return true;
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
}

void TravelFeature::onFlightDone(Session& player, const proto::P12026&) {
    const auto landing = _landings.extract(&player);
    if (!landing) return;
    world().place(player, landing.mapped());
    world().forgetView(player);
    const proto::Step place = toStep(landing.mapped());
    world().tellWatchers(player.role().id, proto::U13012{player.role().id, kMoveByFlight, {place}});
}

void TravelFeature::tick(double seconds) {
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
        gathered(player, *target->row);
    }
    return false;
}

const GameFeature::Registration<TravelFeature> kTravelFeature;

}  // namespace devserver
