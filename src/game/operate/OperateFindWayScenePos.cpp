/*
 * Plans a walk that may span several maps as one sequence: for each map on the way a walk to a
 * door and a wait for the landing, then the walk to the target and the callback. `plan` raises the
 * finding-way flag in `OperateCtl`, and `quit` lowers it again. `hasLanded` serves both the wait
 * between maps and the controller's parked walk.
 */
#include "game/operate/OperateFindWayScenePos.h"

#include "game/fight/FightCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateSimple.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "util/MathUtil.h"

namespace game {
namespace {

/// Pixels beyond which the way is worth a ride.
constexpr float kOperateFindWayScenePosRideDistance = 500;

// Does nothing for a role in a car or already mounted. A role on a chassis needs its own ride mode
// to change over.
void autoMount() {
    const MainRole& role = *MainRole::instance;
    if (role.isCar() || role.isOnMount()) return;
    FightCtrl::instance->rideHorse(role.isOnChassis() ? RideMode::CHASSIS_TO_MOUNT : RideMode::MOUNT);
}

std::optional<Vec2> findNearestDoor(int fromMap, int toMap, Vec2 near) {
    using util::MathUtil::manhattan;
    std::optional<Vec2> nearest;
    for (const config::TransferPoint& door : config::MapData.scene.at(fromMap).transfer_point) {
        if (door.map_id != toMap) continue;
        const Vec2 pos{door.x, door.y};
        // The strict comparison keeps the first of two equally near doors. Seen from (0,0), a door
        // at (30,40) measures 70 and one at (60,0) measures 60, so the second wins.
        if (!nearest || manhattan(pos, near) < manhattan(*nearest, near)) nearest = pos;
    }
    return nearest;
}

}  // namespace

bool OperateFindWayScenePos::plan() {
    const bool isHere = _targetScene == MapCtl::instance->curId();
    if (!isHere && !planTransfers()) return false;
    insertToOperateSequence<OperateFindWayBlock>(_targetPos, std::function<void()>{}, _gap);
    insertToOperateSequence<OperateCallBack>(std::move(_callback));

    // Pixel distances mean nothing across two maps, so a trip to another map mounts at once and
    // only a walk on this map is measured.
    if (!isHere || MainRole::instance->getPixelPos().distance(_targetPos) > kOperateFindWayScenePosRideDistance)
        autoMount();
    // Set after the last `return false`, so a trip without a way never raises the flag.
    OperateCtl::instance->setFindingWay(true);
    return true;
}

bool OperateFindWayScenePos::planTransfers() {
    const auto maps = FindWayUtil::instance->FindWayToScene(_targetScene);
    if (!maps) return false;
    // Entry 0 is the map where the trip starts. Maps 1, 4, 9 give four steps: the door to 4, the
    // wait for 4, the door to 9, the wait for 9.
    for (size_t i = 1; i < maps->size(); ++i) {
        const auto door = findNearestDoor((*maps)[i - 1], (*maps)[i], MainRole::instance->getPixelPos());
        if (!door) return false;
        insertToOperateSequence<OperateFindWayBlock>(*door);
        insertToOperateSequence<OperateFindWayTransport>((*maps)[i]);
    }
    return true;
}

void OperateFindWayScenePos::quit() {
    OperateCtl::instance->setLastTouchTime({});
    OperateCtl::instance->setFindingWay(false);
    // Last, because the trip's callback may begin another walk.
    if (_isFlyShoesCB && SceneCtl::instance) SceneCtl::instance->flyComCallback();
}

bool hasLanded() {
    // The role is tested first, because the other two conditions are read only if it exists.
    return MainRole::instance && MainRole::instance->isEnterScene() && MapCtl::instance->getInitMapCom();
}

Progress OperateFindWayTransport::update(float) {
    // The map id alone is not enough: the next walk plans from the role's position, so the role
    // must have landed as well.
    return MapCtl::instance->curId() == _targetScene && hasLanded() ? Progress::Done : Progress::Running;
}

}  // namespace game
