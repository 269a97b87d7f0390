/*
 * Keeps hidden flags for kinds of scene content and announces their changes by events. A repeating
 * timer also watches the frame rate: a long enough slow span raises a warning level and asks for
 * things to be hidden, and a long enough fast span lowers it. Lowering the level shows nothing
 * again, but lets a later slow span ask anew. Full-screen views are handled here too, with the
 * scene and the main UI hidden while one covers the world.
 */
#include "game/conceal/ConcealCtrl.h"

#include "data/cfg/MapData.h"
#include "engine/app/Scheduler.h"
#include "game/TaskOperations.h"
#include "game/ViewEvent.h"
#include "game/conceal/ConcealEvent.h"
#include "game/conceal/ConcealFlags.h"
#include "game/conceal/ConcealScene.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/DeviceEx.h"

namespace game {
namespace {

using enum ConcealType;

const sys::ModuleRegistration<ConcealCtrl> kModule("conceal");

constexpr int kWatchMs = 1000;
constexpr int kMaxFrameLv = 2;
constexpr int kRoleLimit = 7;
constexpr int kLowMemoryRoleLimit = 3;

/// Returns whether the setting has changed.
bool change(bool& setting, bool value) {
    return std::exchange(setting, value) != value;
}

bool isFrameRateLow() {
    const float dt = engine::Scheduler::instance->getDeltaTime();
    // A delta of 0.06 counts as 16 frames a second. A rate equal to the limit is still low, and a
    // delta of 0 is not, which also avoids the division.
    return dt > 0 && std::floor(1 / dt) <= static_cast<float>(concealFlags.ConcealLimitFrame);
}

/// Opens the span when it is closed. Returns whether it was open and has lasted long enough.
bool hasLasted(std::optional<double>& spanStart, double now) {
    if (spanStart) return now - *spanStart >= ConcealCtrl::ConcealLimitTime;
    spanStart = now;
    return false;
}

bool isMapType(config::SceneType type) {
    const ConcealScene* scene = concealScene();
    return scene && scene->isMapType(type);
}

}  // namespace

void ConcealCtrl::init() {
    listen(View::IS_SHOW_VIEW, &ConcealCtrl::showFullView);
    addTimer(kWatchMs, &ConcealCtrl::loop, sys::kRepeat);
    checkMemoryDevice();
}

void ConcealCtrl::checkMemoryDevice() {
    const std::string model = util::DeviceEx::getSystemModel();
    _isLowMomDevice = model == "iphone 5" || model == "iphone 6";
    concealFlags.LimitRoleNum = _isLowMomDevice ? kLowMemoryRoleLimit : kRoleLimit;
}

// An event goes out only when a kind's own flag changes, so `ALL` announces just those kinds that
// were not yet in the wanted state.
void ConcealCtrl::conceal(ConcealType type, bool hidden) {
    switch (type) {
        case ALL:
            for (const ConcealType each : {OTHER_ROLE, MONSTER, OTHER_ROLE_EFF, SCENE_EFF, WEATHER_EFF}) {
                conceal(each, hidden);
            }
            break;
        case MONSTER:
            // In a guild war a request to hide counts as one to show, so monsters hidden before
            // appear again. The event therefore carries the flag, not the argument.
            if (!change(_cMonster, hidden && !isMapType(config::SceneType::GUILD_WAR))) break;
            sys::fire(ConcealEvent::MONSTER, _cMonster);
            break;
        case OTHER_ROLE:
            if (!change(_cRole, hidden)) break;
            sys::fire(ConcealEvent::OTHER_ROLE, hidden);
            break;
        case OTHER_ROLE_EFF:
            if (change(_cRoleEff, hidden)) sys::fire(ConcealEvent::OTHER_ROLE_EFF, hidden);
            break;
        case SCENE_EFF:
            if (change(_cSceneEff, hidden)) sys::fire(ConcealEvent::SCENE_EFF, hidden);
            break;
        case WEATHER_EFF:
            if (change(_cWeatherEff, hidden)) sys::fire(ConcealEvent::WEATHER_EFF, hidden);
            break;
        case OTHER_GUILD:
        case MAIN_ROLE: break;
    }
}

bool ConcealCtrl::isConcealMonster() const {
    // The map is asked again, since the flag may have been set on another one.
    return _cMonster && !isMapType(config::SceneType::GUILD_WAR);
}

bool ConcealCtrl::isConcealEffByObj(util::LivethingType kind, bool isConcealed) const {
    using Kind = util::LivethingType;
    const bool isOwn = kind == Kind::MAIN_ROLE || kind == Kind::MAIN_PET || kind == Kind::MAIN_AEROBAT;
    // The flag for role effects spares the player's own three kinds; `isConcealed` hides the
    // effect for any kind.
    return (_cRoleEff && !isOwn) || isConcealed;
}

void ConcealCtrl::showFullView(bool isOpen) {
    concealFlags.FullViewOpen = isOpen;
    // At a restart, a window may close after the scene has gone.
    const ConcealScene* scene = concealScene();
    // Without a scene the main UI is shown even for an opening view, and `FULL_VIEW` is not fired.
    if (!scene || !scene->exists()) return sys::LayerManager::instance->showMainUI();
    // While the task view is open, a full view leaves the scene and main UI shown, yet the event
    // below still reports it as open.
    const bool coversWorld = isOpen && !TaskRegistration::tasks().taskViewIsOpen();
    scene->setShown(!coversWorld);
    if (coversWorld) {
        sys::LayerManager::instance->hideMainUI();
    } else {
        sys::LayerManager::instance->showMainUI();
    }
    sys::fire(ConcealEvent::FULL_VIEW, isOpen);
}

// The two spans exclude each other: one tick of the other sort ends a span, so only an unbroken
// run moves the level.
void ConcealCtrl::loop() {
    const double now = sys::Time::instance->getNowTime();
    if (isFrameRateLow()) {
        _saveTime.reset();
        if (!hasLasted(_touchTime, now) || _worningFrameLv == kMaxFrameLv) return;
        // The next level needs a whole new span, which opens at a later tick.
        _touchTime.reset();
        ++_worningFrameLv;
        checkWorningFrame();
    } else {
        _touchTime.reset();
        if (!hasLasted(_saveTime, now) || _worningFrameLv == 0) return;
        _saveTime.reset();
        --_worningFrameLv;
    }
}

// Goes through the menu of the head panel, so that the player sees what is hidden and can show it again.
void ConcealCtrl::checkWorningFrame() {
    const auto hide = [](ConcealType type) { sys::fire(ConcealEvent::CONCEALED_FOR_FRAME_RATE, type); };
    // Level 1 spares monsters, or in the arena the other roles; level 2 asks for everything.
    if (_worningFrameLv == kMaxFrameLv) return hide(ALL);

    hide(isMapType(config::SceneType::ARENA) ? MONSTER : OTHER_ROLE);
    for (const ConcealType effects : {OTHER_ROLE_EFF, SCENE_EFF, WEATHER_EFF}) hide(effects);
}

}  // namespace game
