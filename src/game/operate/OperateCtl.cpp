/*
 * Keeps the main role's current operation in one slot, `_curOper`, and advances it from `loop`
 * while a role exists. Most requests that return a flag check the scene lock first, then clear or
 * replace what runs. A walk to a scene position that is asked without a role is parked in
 * `_waiting`, and `loop` moves it into the slot once `hasLanded` holds. The finding-way and hang
 * flags are not set by the requests themselves but through `setFindingWay` and `setHang`, which
 * are open to the friend operations.
 */
#include "game/operate/OperateCtl.h"

#include "data/cfg/MiscData.h"
#include "engine/base/Log.h"
#include "game/base/Hud.h"
#include "game/fight/FightCtrl.h"
#include "game/operate/OperateAttack.h"
#include "game/operate/OperateDouble.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateFindWayScenePos.h"
#include "game/operate/OperateGather.h"
#include "game/operate/OperateKillMonster.h"
#include "game/operate/OperateKillShowMonster.h"
#include "game/operate/OperateMoveStraight.h"
#include "game/operate/OperateSimple.h"
#include "game/operate/OperateTask.h"
#include "game/operate/TravelRules.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/Escort.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateCtl> kModule("operate");

// Each entry reads `OperateCtl::instance` only when it is called, so the table can be built during
// static initialisation without needing the module to exist yet.
const ActionQueueRegistration kOperateCtlActionQueue({
    .isHang = [] { return OperateCtl::instance->isHang(); },
    .doHang = [] { return OperateCtl::instance->doHang(); },
    .stopHang = [] { OperateCtl::instance->stopHang(); },
    .isFindingWay = [] { return OperateCtl::instance->isFindingWay(); },
    .clearOperate = [] { OperateCtl::instance->clearOperate(); },
    .doFindWay = [](Vec2 pos) { return OperateCtl::instance->doFindWay(pos); },
    .walkInsteadOfFlying =
        [](int mapId, Vec2 pos) {
            // The explicit `false` overrides the travel rule, so a walk that replaces a flight
            // cannot ask for another flight. `isFlyShoesCB` makes the end of the walk run the
            // flight's callback.
            return OperateCtl::instance->doFindWayToScenePos(mapId, pos, {.useFlyShoes = false, .isFlyShoesCB = true});
        },
    .doAttackMonster = [](int objId) { OperateCtl::instance->doAttackMonster(objId); },
    .doGather = [](int objId) { return OperateCtl::instance->doGather(objId); },
    .doKillSpMonster = [](std::vector<FigureHandle> monsters, Vec2 from,
                          Vec2 to) { OperateCtl::instance->doKillSpMonster(std::move(monsters), from, to); },
    .getLastTouchTime = [] { return OperateCtl::instance->getLastTouchTime(); },
    .setLastTouchTime = [](std::optional<double> time) { OperateCtl::instance->setLastTouchTime(time); },
});

/// Pixels beyond which a walk on this map is worth a ride.
constexpr float kRideDistance = 800;

bool isLocked() {
    return SceneCtl::instance->isLock();
}

}  // namespace

void OperateCtl::loop(float dt, double) {
    // Between two scenes the operation waits, which is how a walk carries on through a door.
    if (!MainRole::instance) return;
    // `hasLanded` asks for more than the role checked above: the role must have entered the scene
    // and the map must be initialised, since planning reads both. Running the walk before `update`
    // lets the slot advance in the same frame.
    if (_waiting && hasLanded()) _curOper.run(std::move(_waiting));
    _curOper.update(dt);
}

// True means that the request was accepted, not that a walk began. If the role cannot move, the
// old operation is still cleared, and the callback is dropped without being called.
bool OperateCtl::doFindWay(Vec2 pos, std::function<void()> callback) {
    if (isLocked()) return false;
    // Checked before `clearOperate`, so that a refused point leaves the running operation
    // untouched.
    if (MapCtl::instance->isInNoWalkAreaByPixel(pos)) {
        engine::logInfo("No walk to {},{}: it is blocked", pos.x, pos.y);
        return false;
    }
    clearOperate();
    if (const MainRole* role = MainRole::instance.get(); role && role->canDoMove()) {
        // The straight distance decides, not the length of the path: 900 pixels asks for a mount,
        // exactly 800 does not.
        if (role->getPixelPos().distance(pos) > kRideDistance) FightCtrl::instance->rideHorse(RideMode::MOUNT);
        doOperate<OperateFindWayBlock>(pos, std::move(callback));
    }
    return true;
}

// Does not look at the scene lock, unlike `doFindWay`, and gives the caller no sign of a failed
// plan.
void OperateCtl::doFindWayBase(Vec2 pos) {
    doOperate<OperateFindWayBase>(pos);
}

bool OperateCtl::doFindWayToScenePos(int mapId, Vec2 pos, TravelOptions options) {
    if (isLocked()) return false;
    clearOperate();
    // A choice made by the caller wins, even an explicit `false`; the travel rule is asked only
    // when the option is empty.
    const bool wantsToFly =
        options.useFlyShoes ? *options.useFlyShoes : TravelRuleRegistration::holds(TravelRule::FliesByDefault);
    if (wantsToFly && !escortFlags.escorting) {
        // The callback is passed without `std::move`, because after a refusal the walk below still
        // needs it. A refusal falls through to that walk, so the caller gets true either way.
        const bool isRefused = SceneCtl::instance->sendFlyShoes(mapId, pos, options.callback) == false;
        if (!isRefused) return true;
    }
    auto walk = engine::make<OperateFindWayScenePos>(mapId, pos, std::move(options.callback), options.isFlyShoesCB,
                                                     options.gap);
    if (MainRole::instance) {
        _curOper.run(std::move(walk));
    } else {
        // Only the operation is stored here. Its `plan` has not run yet, so the route is worked
        // out from where the role lands, and `isFindingWay` already reports true.
        _waiting = std::move(walk);
    }
    return true;
}

void OperateCtl::doMoveStraight(const StraightMove& move) {
    doOperate<OperateMoveStraight>(move);
}

void OperateCtl::doStand() {
    doOperate<OperateStand>();
}

// The flag is stored before the HUD is refreshed, so whatever reads `isFindingWay` during the
// refresh sees the new value.
void OperateCtl::setFindingWay(bool isFindingWay) {
    _isFindingWay = isFindingWay;
    Hud::updateHangEff();
}

bool OperateCtl::doAttack(int skillId, int skillLv) {
    // A rush that is already running is left to finish, so repeated requests do not restart the
    // approach.
    if (isLocked() || _curOper.find<OperateRushAttack>()) return false;
    clearOperate();
    if (MainRole::instance && MainRole::instance->canDoAttack()) doOperate<OperateRushAttack>(skillId, skillLv);
    return true;
}

// While such an attack runs, a second request is ignored and the first keeps its skill and level.
void OperateCtl::doTanlentAttack(int skillId, int skillLv) {
    if (!_curOper.find<OperateTrushAtk>()) doOperate<OperateTrushAtk>(skillId, skillLv);
}

void OperateCtl::doAttackMonster(int objId) {
    doOperate<OperateAttackMonster>(objId);
}

void OperateCtl::doKillMonster(const WantedEnemy& target) {
    doOperate<OperateKillMonster>(target);
}

void OperateCtl::doKillSpMonster(std::vector<FigureHandle> monsters, Vec2 from, Vec2 to) {
    doOperate<OperateKillShowMonster>(std::move(monsters), from, to);
}

bool OperateCtl::doHang(const WantedEnemy& target, const HangParams& params) {
    // The role is needed at once for `isSit`, so this request is refused without one instead of
    // waiting for a landing.
    if (isLocked() || !MainRole::instance) return false;
    clearOperate();
    if (MainRole::instance->isSit()) sys::fire(RoleStatusEvent::SitAsked);
    doOperate<OperateHang>(HangOrder{target, params});
    return true;
}

// Clears the slot only when automatic battle is found in it, but forgets the last touch time in
// either case.
void OperateCtl::stopHang() {
    clearOperateByType<OperateHang>();
    _lastTouchTime.reset();
}

// An empty `_hangTime`, either because automatic battle is off or because `resetHangTime` lifted
// the limit, gives false. With a start at 1000 and a limit of 600, the time 1600 still gives false
// and 1601 gives true.
bool OperateCtl::isHangNoTask() const {
    const int limit = config::MiscData.DATA1.hang_no_task_time.value;
    return _hangTime && sys::Time::instance->getNowTime() - *_hangTime > limit;
}

// Each start restarts the clock and each stop empties it. The event goes out last, so listeners
// find both fields up to date.
void OperateCtl::setHang(bool isHang) {
    _isHang = isHang;
    _hangTime = isHang ? std::optional(sys::Time::instance->getNowTime()) : std::nullopt;
    sys::fire(SceneEvent::HANG_CHANGE, isHang);
}

bool OperateCtl::doGather(int objId) {
    if (isLocked()) return false;
    doOperate<OperateGather>(objId);
    return true;
}

// The rid is resolved now, not on arrival. If no such object is present, id 0 is passed on, and
// unless the scene is locked that request still replaces the running operation.
bool OperateCtl::doGather(Int64 rid) {
    const Obj* const obj = LivethingCtl::instance->getObjByRid(rid);
    return doGather(obj ? obj->getObjId() : 0);
}

bool OperateCtl::doTask(int taskId, int64_t progress) {
    // Both refusals come before `doOperate`, so an escort or a lock leaves the current operation
    // running.
    if (isLocked() || escortFlags.escorting) return false;
    doOperate<OperateTask>(taskId, progress);
    return true;
}

std::optional<int> OperateCtl::isTasking() const {
    const auto* const task = _curOper.find<OperateTask>();
    return task ? std::optional(task->getTaskId()) : std::nullopt;
}

bool OperateCtl::doDouble(Int64 rid) {
    if (isLocked()) return false;
    doOperate<OperateDouble>(rid);
    return true;
}

bool OperateCtl::doDoubleSteed(Int64 rid) {
    if (isLocked()) return false;
    doOperate<OperateDoubleSteed>(rid);
    return true;
}

}  // namespace game
