/*
 * Sorts an ended touch into a swipe or a tap by its vertical travel alone. A swipe goes to
 * rideHorse, which asks for a mount, a dismount or a seat. A tap must first pass warnsFirst, and
 * only then does walkTo drop the pending operation and start way finding. The time of the last
 * warning lives in ActionQueue, not here.
 */
#include "game/scene/SceneTouch.h"

#include "game/base/Notices.h"
#include "game/fight/FightCtrl.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Time.h"

namespace game {
namespace {

/// A touch that moves further up or down than this is a swipe.
constexpr float kSwipeLength = 80;
/// A tap within this many seconds of the warning stops the automatic action.
constexpr double kConfirmSeconds = 5;

void rideHorse(const MainRole& role, bool isUpwards) {
    if (role.isDoubleSteed() || role.isAttack() || role.isJump() || role.isPlayingMount()) return;
    if (ActionQueue::isHang()) ActionQueue::stopHang();

    if (role.isOnChassis() || (role.isOnMount() && !isUpwards)) {
        FightCtrl::instance->rideHorse(RideMode::DISMOUNT);
    } else if (isUpwards) {
        FightCtrl::instance->rideHorse(role.isOnMount() ? RideMode::MOUNT_TO_CHASSIS : RideMode::MOUNT);
    } else if (!role.isSit()) {
        sys::fire(RoleStatusEvent::SitAsked);
    }
}

/// One stray tap does not stop automatic battle or way finding. Returns whether this tap only warns.
bool warnsFirst() {
    const double now = sys::Time::instance->getNowTime();
    const std::optional<double> warnedAt = ActionQueue::getLastTouchTime();
    // After a warning at second 100, a tap at 103 or exactly 105 goes through, while one at 106
    // warns again.
    const bool warns =
        (ActionQueue::isHang() || ActionQueue::isFindingWay()) && (!warnedAt || now - *warnedAt > kConfirmSeconds);
    // A tap that goes through clears the time, so the next automatic action gets a warning of its
    // own.
    ActionQueue::setLastTouchTime(warns ? std::optional(now) : std::nullopt);
    if (warns)
        util::Tools::sendNoticeByKey(ActionQueue::isFindingWay() ? "notice_scene_cd_find" : "notice_scene_cd_hang");
    return warns;
}

void walkTo(const MainRole& role, engine::Vec2 pos) {
    if (MapCtl::instance->isInNoWalkAreaByPixel(pos)) return showNotice(SceneTexts::kCannotWalkThere);
    ActionQueue::clearOperate();
    // During a jump or an attack the tap still cancels the pending operation, but starts no walk.
    if (!role.isJump() && !role.isAttack()) ActionQueue::doFindWay(pos);
}

}  // namespace

void onGroundTouched(const engine::Touch& touch, const engine::Node& ground) {
    const MainRole* role = MainRole::instance.get();
    if (!role || !role->isInScene() || SceneCtl::instance->isLock()) return;
    if (role->isOtherDoubleSteed()) return sys::fire(RoleStatusEvent::DoubleSteedBlocks);

    const float rise = touch.location.y - touch.start.y;
    // A rise of exactly 80 is still a tap.
    if (std::abs(rise) > kSwipeLength) return rideHorse(*role, rise > 0);
    if (warnsFirst()) return;

    // A transform that cannot be inverted gives no map point, and the tap then leads nowhere.
    if (const auto toMap = ground.getNodeToScreen().inverse()) {
        const engine::Vec2 point = *toMap * touch.location;
        walkTo(*role, {std::floor(point.x), std::floor(point.y)});
    }
}

}  // namespace game
