/*
 * Measures idle time as the gap between the server clock and the last touch. Touches renew the
 * time stamp, a repeating timer compares it with the limit, and the timer stops itself once the
 * limit is passed. `_timer` doubles as the state: 0 means that no watch runs and the next touch
 * must start one.
 */
#include "game/ctrCheck/CtrCheckCtrl.h"

#include "data/cfg/MiscData.h"
#include "engine/input/Touch.h"
#include "game/base/GameState.h"
#include "game/sysSet/SysSetCtrl.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr double kCheckMs = 1000;

int64_t now() {
    return sys::Time::instance->getServerTime();
}

}  // namespace

void CtrCheckCtrl::init() {
    auto& panel = sys::LayerManager::instance->getCtrCheckLayer().add<engine::Node>();
    panel.setContentSize(engine::kDesignSize);
    const auto touched = [this](const engine::Touch&) { onTouched(); };
    // The comma runs onTouched and then returns true, while `swallows = false` still lets the
    // touch reach what lies below.
    panel.attach(engine::TouchListener{.began = [this](const engine::Touch&) { return onTouched(), true; },
                                       .moved = touched,
                                       .ended = touched,
                                       .canceled = touched,
                                       .swallows = false});
    _panel = panel;
    _lastTouch = now();
    startWatch();
}

void CtrCheckCtrl::clean() {
    removeTimer(_timer);
    // Removing the timer does not clear the id, and onTouched starts a new watch only when it
    // reads 0.
    _timer = 0;
    if (_panel) _panel->removeFromParent();
}

void CtrCheckCtrl::onTouched() {
    _lastTouch = now();
    if (_timer == 0) startWatch();
}

void CtrCheckCtrl::startWatch() {
    removeTimer(_timer);
    _limit = config::MiscData.DATA1.lock_time.value;
    _timer = addTimer(kCheckMs, &CtrCheckCtrl::check, sys::kRepeat);
}

void CtrCheckCtrl::check() {
    // The limit itself still counts as active: with a limit of 300, 300 idle seconds pass and 301
    // lock.
    if (now() - _lastTouch <= _limit) return;
    // One lock for each idle spell; an idle spell away from play locks nothing.
    if (GameState::instance->isIn(GameState::State::PLAY)) SysSetCtrl::instance->showLockView();
    removeTimer(_timer);
    _timer = 0;
}

}  // namespace game
