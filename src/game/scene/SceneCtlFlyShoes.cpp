// Fly shoes: a trip to any point of any map. The client asks, the server chooses how the trip is made, and the client
// tells it when that is done.
#include "data/proto/proto_120.h"
#include "engine/base/Log.h"
#include "game/base/Notices.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/Escort.h"
#include "game/scene/MapPos.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"

namespace game {

using util::Tools::sendNoticeByKey;

namespace {

/// The `type` of the server's order.
enum TripKind : uint8_t { kWalk = 1, kJump, kFlyOutAndIn, kDropBackIn };

/// One cannot fly out of this map, but may fly into it.
constexpr int kArrivalsOnlyMap = 1011;
/// Up to here the role walks instead.
constexpr float kWalkingDistance = 800;

/// Tells the player why not.
bool mayFlyTo(MainRole& role, int mapId) {
    const config::SceneRow* here = MapCtl::instance->curMapInfo();
    const config::SceneRow* there = config::MapData.scene.find(mapId);
    if (role.isDoubleSteed()) {
        sys::fire(RoleStatusEvent::DoubleSteedBlocks);
        return false;
    }
    if (escortFlags.escorting) {
        showNotice(SceneTexts::kEscorting);
        return false;
    }
    if (here && here->fly == 0) {
        sendNoticeByKey("notice_fly_src_ilg");
    } else if (!there) {
        engine::logWarning("不存在mapID {}", mapId);
    } else if (there->fly == 0 && mapId != kArrivalsOnlyMap) {
        sendNoticeByKey("notice_fly_tar_ilg");
    } else {
        return role.canUseFlyShoes(true);
    }
    return false;
}

/// The end of the walk runs the trip's callback.
void walkInstead(int mapId, Vec2 pos) {
    ActionQueue::walkInsteadOfFlying(mapId, pos);
}

uint32_t onWire(float coordinate) {
    return static_cast<uint32_t>(std::max(coordinate, 0.f));
}

}  // namespace

std::optional<bool> SceneCtl::sendFlyShoes(int mapId, Vec2 pos, std::function<void()> callback) {
    if (isLock() || !MainRole::instance || !MainRole::instance->isInScene()) return std::nullopt;
    MainRole& role = *MainRole::instance;
    if (!mayFlyTo(role, mapId)) return false;

    // The walk of an earlier trip runs the pending callback as it is dropped, so none may be pending by then.
    _flyCallback = nullptr;
    if (ActionQueue::isHang()) ActionQueue::stopHang();
    ActionQueue::clearOperate();
    if (role.isSit()) sys::fire(RoleStatusEvent::SitAsked);

    const bool isSameMap = mapId == MapCtl::instance->curId();
    if (!isSameMap && !role.doLeave({.mapId = mapId, .pos = pos, .diffMap = true})) return false;
    _flyCallback = std::move(callback);
    if (isSameMap && role.getPixelPos().distance(pos) <= kWalkingDistance) {
        walkInstead(mapId, pos);
        sendNoticeByKey("fly_near_pos");
        return true;
    }

    if (isSameMap) sendProFlyShoes(mapId, pos);
    sys::fire(SceneEvent::TRAVEL_BEGUN);
    sys::fire(MapEvent::MAP_CLEAN_WAY_PATH);
    return true;
}

void SceneCtl::sendProFlyShoes(int mapId, Vec2 pos) {
    sendGameNetProto(proto::P12024{static_cast<uint32_t>(mapId), onWire(pos.x), onWire(pos.y)});
}

void SceneCtl::onFlyShoes(const proto::U12025& order) {
    if (!MainRole::instance) return;
    MainRole& role = *MainRole::instance;
    const auto mapId = static_cast<int>(order.map_base_id);
    _fsType = order.type;
    _fsPos = toMapPos(order.x, order.y);

    switch (order.type) {
        case kWalk: walkInstead(mapId, _fsPos); break;
        case kJump:
            role.playMountCom();
            role.doJump(_fsPos, JumpAction::ToFly, {}, true);
            break;
        case kFlyOutAndIn:
            LivethingCtl::instance->clearOtherObj();
            role.doLeave({.mapId = mapId, .pos = _fsPos});
            break;
        case kDropBackIn:
            if (role.isLeave()) role.doEnter();
            break;
        default: break;
    }
}

void SceneCtl::sendFlyShoesCom() {
    if (!MainRole::instance) return;
    sendGameNetProto(proto::P12026{});
    const int finished = std::exchange(_fsType, 0);
    if (finished == kJump) flyComCallback();
    if (finished == kFlyOutAndIn) {
        MainRole::instance->doEnter();
        resetRolePos(_fsPos);
        CameraCtl::instance->setCamPos(_fsPos);
    }
}

void SceneCtl::flyComCallback() {
    if (const auto callback = std::exchange(_flyCallback, nullptr)) callback();
}

}  // namespace game
