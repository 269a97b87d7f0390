/*
 * Ties the main screen to the rest of the game: it opens the view when play starts, and turns
 * server messages and changes of the role into calls on the view or events. A change of experience
 * takes its own path through updateExp, which may show the gain as a number and then sends an orb
 * to the experience bar. The getters look only at a view that is shown and otherwise give null.
 */
#include "game/main/MainCtrl.h"

#include "data/proto/proto_120.h"
#include "data/proto/proto_160.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/conceal/ConcealEvent.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/main/ActivityPanel.h"
#include "game/main/HudRegistration.h"
#include "game/main/MainView.h"
#include "game/main/RolePanel.h"
#include "game/main/SkillPanel.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "game/sdk/SDKManager.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<MainCtrl> kMainCtrlModule("main");

constexpr int kExpEffect = 30013;
constexpr int kExpEffectZ = 1000;
constexpr double kExpEffectGapSeconds = 0.3;
constexpr double kExpFlightSeconds = 1;
constexpr engine::Vec2 kExpBarPosition{640, 10};

}  // namespace

MainCtrl::MainCtrl() = default;
MainCtrl::~MainCtrl() = default;

void MainCtrl::init() {
    // Made at once: other features reach the main screen through `game::Hud`, which the view answers while it exists.
    view<MainView>();

    registerGameNetCallback<proto::U16099>([this](const proto::U16099& drop) { view<MainView>().dropItems(drop); });
    registerGameNetCallback<proto::U12045>(
        [](const proto::U12045& report) { sys::fire(MainEvent::UPDATE_EXP_TEXT, report.exp); });

    listen(GameEvent::START_PLAY, &MainCtrl::initView);
    listen(MapEvent::MAP_CHANGE, [this](int mapId) { view<MainView>().updateMapInfo(mapId); });
    // The hooks run here, before the main screen opens, so they can't count on mounted panels.
    // Only the panel that holds its slot is followed; a second one registered for the same slot is
    // not.
    for (const HudPanelEntry* panel : HudRegistry::panels()) {
        if (panel->hooks.follow) panel->hooks.follow(scope());
    }
    listen(RoleInfoEvent::changeOf(&Attributes::assets_exp), &MainCtrl::updateExp);
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), [] { SDKManager::instance->updateRoleInfo(); });
    listen(ConcealEvent::CONCEALED_FOR_FRAME_RATE, [this](ConcealType type) {
        // The head panel can be absent when this event comes, and the change is then not passed
        // on.
        if (RolePanel* head = view<MainView>().getRolePanel()) head->setConcealItems(type, true, true);
    });
}

void MainCtrl::clean() {
    // Drops the slots of all orbs, those still in flight included.
    _expEffects.clear();
}

void MainCtrl::openView() {
    view<MainView>().open();
}

void MainCtrl::closeView() {
    view<MainView>().close();
}

bool MainCtrl::isMainViewOpen() const {
    return shown<MainView>() != nullptr;
}

void MainCtrl::initView() {
    if (isMainViewOpen()) {
        // An open view is not opened again; the event is fired from here instead, with false.
        sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    } else {
        openView();
    }
}

void MainCtrl::sendChangeModel(PKModelType mode) {
    // Outside a PK map the player gets a notice and no request goes to the server.
    if (!MapCtl::instance->isPKMap()) return util::Tools::sendNoticeByKey("notice_safe_map");
    sendGameNetProto(proto::P12023{.mod = static_cast<uint8_t>(mode)});
}

void MainCtrl::setBattleStateButtonClose(bool enabled) {
    view<MainView>().setBattleStateButtonClose(enabled);
}

void MainCtrl::updateExp() {
    if (!SceneCtl::instance->isStarted()) return;
    if (MapCtl::instance->isMapType(SceneType::DUNGEON)) {
        // The gain is the difference from the last reading, so the reading is replaced only after
        // the comparison. From 500 to 650 the word shows 150. With no earlier reading, or after a
        // fall, no word is shown and the new value becomes the base for the next gain.
        const int64_t exp = std::max<int64_t>(MainRoleVo::instance->assets_exp, 0);
        if (_lastDungeonExp && exp > *_lastDungeonExp) BloodCtrl::instance->playSpWord({.num = exp - *_lastDungeonExp});
        _lastDungeonExp = exp;
    }
    // The orb flies on every kind of map, and also when the experience fell.
    playExpEffect();
}

void MainCtrl::playExpEffect() {
    const double now = sys::Time::instance->getNowTime();
    // The gap counts from the last orb, not from the last change: changes at 10.0, 10.2 and 10.35
    // seconds give orbs at 10.0 and 10.35. This keeps a burst of kills from flooding the screen.
    if (now - _lastExpEffectTime < kExpEffectGapSeconds) return;
    _lastExpEffectTime = now;

    const auto orb = EffectCtl::playUiEff(kExpEffect, sys::LayerManager::instance->getMainUILayer(),
                                          LivethingCtl::instance->getWorldPos(), kExpEffectZ);
    // The time is already noted, so a failed effect also holds back the next try for the length of
    // the gap.
    if (!orb) return;
    orb->flyTo(kExpBarPosition, kExpFlightSeconds, 0);
    // Slots whose effect has gone are cleared before each new one is added, so the list doesn't
    // grow with every orb of a long session.
    std::erase_if(_expEffects, [](const EffectSlot& effect) { return !effect; });
    _expEffects.emplace_back(orb);
}

engine::Node* MainCtrl::getTanlentBtn() const {
    const MainView* open = shown<MainView>();
    return open ? open->getButton(HudSlot::SkillPanel, "tanlentIcon") : nullptr;
}

engine::Node* MainCtrl::getActBtn(std::string_view atom) const {
    const MainView* open = shown<MainView>();
    // Two things can be lacking, the shown view and its activity panel; either one gives null.
    ActivityPanel* rows = open ? open->getActivityPanel() : nullptr;
    return rows ? rows->getButton(atom) : nullptr;
}

engine::Node* MainCtrl::getActBtn(int activityId) const {
    const MainView* open = shown<MainView>();
    return open ? open->getActBtn(activityId) : nullptr;
}

}  // namespace game
