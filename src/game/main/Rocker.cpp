/*
 * Polls the stick every few frames and turns its bearing into a short walk. `setStop` starts and
 * stops the polling, and the presence of `_timer` is the running state. Each poll in `steer`
 * either reports that the stick was let go, or publishes the bearing and sends the role to a point
 * just ahead. Bearings run clockwise from up, in degrees, negative to the left.
 */
#include "game/main/Rocker.h"

#include <numbers>

#include "game/main/HudButtons.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RockerState.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "sys/TimerManager.h"
#include "util/MathUtil.h"

namespace game {
namespace {

constexpr float kRadius = 84;
constexpr float kTouchRange = 256;
constexpr int kPollFrames = 8;
constexpr float kStep = 60;

}  // namespace

Rocker::Rocker(Vec2 center)
    : Joystick(center, kRadius, engine::make<engine::Sprite>(kMainSheet, "joy_stick.png"),
               engine::make<engine::Sprite>(kMainSheet, "joy_stick_bg.png"), true) {
    setName("Rocker");
    setRange(kTouchRange, kTouchRange);
    setStop(false);
    // The state is global, so a new stick clears what an earlier one left there.
    rockerState.RockerDir.reset();
    rockerState.RockerAngle = 0;
}

void Rocker::onRetire() {
    // Ends the polling before the base class retires, so that `steer` cannot run on a retired
    // stick.
    _scope.end();
    Joystick::onRetire();
}

void Rocker::setStop(bool stop) {
    // No timer means stopped, so this skips a request for the state it is already in.
    if (stop == !_timer) return;
    if (stop) {
        Inactive();
        // The exchange empties `_timer` as it hands over the id, which marks the stick as stopped.
        sys::TimerManager::instance->removeTimerById(*std::exchange(_timer, {}));
    } else {
        Active();
        _timer = _scope.addFrame(
            kPollFrames, [this] { steer(); }, sys::kRepeat);
    }
}

// One diagonal for each quarter: 45 gives RIGHT_UP, 120 RIGHT_DOWN, -30 LEFT_UP and -120
// LEFT_DOWN. Exactly 90 counts as down, -90 as up, and 180 falls through to LEFT_DOWN.
std::optional<AnimDir> Rocker::getRockerDir(float bearing) {
    if (bearing == 0) return {};
    if (bearing > 0 && bearing < 90) return AnimDir::RIGHT_UP;
    if (bearing >= 90 && bearing < 180) return AnimDir::RIGHT_DOWN;
    return bearing >= -90 && bearing < 0 ? AnimDir::LEFT_UP : AnimDir::LEFT_DOWN;
}

float Rocker::toRadians(float bearing) {
    // Bearing 90 (right) becomes 0, bearing 0 (up) becomes pi / 2, and -90 (left) becomes pi.
    return (90 - bearing) * std::numbers::pi_v<float> / 180;
}

void Rocker::steer() {
    // A restart can show the screen again after the scene has gone.
    if (!SceneCtl::instance || SceneCtl::instance->isLock() || !MainRole::instance || !MainRole::instance->isInScene())
        return;
    MainRole& role = *MainRole::instance;

    const float bearing = getAngle();
    if (bearing == 0) {
        // The exchange makes this run once, on the first idle poll after steering, and not on
        // every one.
        if (std::exchange(rockerState.RockerDir, {})) role.checkRockerState();
        rockerState.RockerAngle = 0;
        return;
    }
    // Returns before anything is published, so angle and direction keep their last values.
    if (role.isOtherDoubleSteed()) return sys::fire(RoleStatusEvent::DoubleSteedBlocks);

    // Published before the check below, so the direction is known even while the role cannot move.
    rockerState.RockerAngle = bearing;
    rockerState.RockerDir = getRockerDir(bearing);
    OperateCtl::instance->stopHang();
    if (!role.canDoMove()) return;

    // From (100.5, 200) at bearing 90 the target is (160, 200): 60 to the right, then rounded
    // down.
    const Vec2 target = util::MathUtil::floored(util::MathUtil::along(role.getPixelPos(), toRadians(bearing), kStep));
    if (MapCtl::instance->isInNoWalkAreaByPixel(target)) {
        role.checkRockerState();
    } else {
        OperateCtl::instance->doFindWayBase(target);
    }
}

}  // namespace game
