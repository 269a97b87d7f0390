/*
 * Links the ladder's messages, its views and the change between field and fight map. Server
 * messages go into the model first and are then announced by event, so listeners find the new data
 * in place. The red dot is worked out again when the own record arrives and when the claimed
 * artefacts change. Entering and leaving a fight is not told by a message here: it is read from
 * the type of the current map each time the main screen opens.
 */
#include "game/crossSrv/ladder/LadderCtrl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/cfg/MapData.h"
#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/crossSrv/ladder/LadderEvent.h"
#include "game/crossSrv/ladder/LadderJoinView.h"
#include "game/crossSrv/ladder/LadderMatchView.h"
#include "game/crossSrv/ladder/LadderSceneView.h"
#include "game/crossSrv/ladder/LadderView.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/fabao/FabaoEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<LadderCtrl> kLadderCtrlModule("ladder");
const TabHostRegistration<LadderCtrl> kLadderCtrlTabs("LadderCtrl");

// Looks the controller up at the time of the call, because the registration below is built during
// static initialisation.
bool ladderHoldsSceneLock() {
    return LadderCtrl::instance->getSenceLockStatus();
}
// The figure stands as it comes onto the ladder's map, and the scene stays locked while the ladder's panel holds it.
const MapRulesRegistration kLadderMapRules({config::SceneType::LADDER},
                                           {.landsAtOnce = true, .holdsEntryLock = &ladderHoldsSceneLock});

}  // namespace

void LadderCtrl::init() {
    // No message number is given: the parameter type of each handler says which message it takes.
    registerGameNetCallback(&LadderCtrl::syncSelfInfo);
    registerGameNetCallback(&LadderCtrl::syncLineUpTime);
    registerGameNetCallback(&LadderCtrl::syncEndTime);
    registerGameNetCallback(&LadderCtrl::syncOtherInfo);
    registerGameNetCallback(&LadderCtrl::syncRankInfo);
    registerGameNetCallback(&LadderCtrl::syncFirstOpen);
    registerGameNetCallback(&LadderCtrl::showSettlement, MessageReach::Result);

    // The own record is asked for as soon as the role is known, so the red dot can be worked out
    // without the lobby being opened.
    listen(GameEvent::INIT_ROLE_INFO, &LadderCtrl::getSelfInfo);
    listen(GameEvent::MAIN_UI_IS_OPEN, &LadderCtrl::mainUIopen);
    listen(FabaoEvent::RES_DO, &LadderCtrl::fabaoActive);
}

// Requests

void LadderCtrl::getSelfInfo() {
    sendGameNetProto(proto::P32500{});
}

void LadderCtrl::requestLineUp() {
    sendGameNetProto(proto::P32502{});
}

void LadderCtrl::getDailyReward() {
    sendGameNetProto(proto::P32506{});
}

void LadderCtrl::requestLeaveFight() {
    sendGameNetProto(proto::P32507{});
}

void LadderCtrl::requestLeaveLine() {
    sendGameNetProto(proto::P32508{});
}

void LadderCtrl::getPrevRankInfo() {
    sendGameNetProto(proto::P32509{});
}

void LadderCtrl::getFirstOpen() {
    sendGameNetProto(proto::P32511{});
}

// Queries

bool LadderCtrl::getSenceLockStatus() const {
    // With no panel shown there is nobody to hold the lock, so the scene counts as unlocked.
    const LadderSceneView* hud = shown<LadderSceneView>();
    return hud && hud->getSenceLockStatus();
}

TabPage& LadderCtrl::getView(std::string_view tab) {
    if (!hasView(tab)) throw std::invalid_argument(fmt::format("The ladder has no tab {}", tab));
    return view<LadderView>();
}

bool LadderCtrl::hasView(std::string_view tab) const {
    return tab == LadderTab::kLadder;
}

std::optional<bool> LadderCtrl::checkPop(std::string_view tab) {
    // A tab of another controller gets no value, as opposed to a dot that is off.
    return tab == LadderTab::kLadder ? _pop : std::nullopt;
}

void LadderCtrl::checkRedPoint() {
    // Before the role exists the level counts as 0, and without the artefact controller every
    // artefact counts as not owned, so this may run at any point of the start.
    const int level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    const FabaoCtrl* artefacts = FabaoCtrl::instance.get();
    const LadderModel::RedPoint found =
        _model.checkRedPoint(level, [artefacts](int id) { return artefacts && artefacts->getMsg(id) != nullptr; });
    // Both results are stored before the tab and the listeners are told, for they may read them
    // back at once.
    _faqiGetStatus = found.canUnlock;
    _pop = found.pop;
    updatePop(LadderTab::kLadder);
    sys::fire(LadderEvent::SYNC_FAQI_STATUS);
}

void LadderCtrl::fabaoActive(bool listOrClaim) {
    // Only the list and a new claim change which artefacts are claimed; a feed does not.
    if (listOrClaim) checkRedPoint();
}

void LadderCtrl::closeMatchView() {
    // Asks for the pop-up only if it is shown, so closing does not bring one into being.
    if (LadderMatchView* popup = shown<LadderMatchView>()) popup->close();
}

// Messages

void LadderCtrl::syncSelfInfo(const proto::U32501& info) {
    _model.setSelfInfo(info);
    // The dot depends on the record just stored, so it comes after the model and before the event;
    // SYNC_FAQI_STATUS is therefore fired ahead of SYNC_SELF_INFO.
    checkRedPoint();
    sys::fire(LadderEvent::SYNC_SELF_INFO);
}

void LadderCtrl::syncLineUpTime(const proto::U32503& state) {
    _model.setLineUpTime(state);
    LadderMatchView& popup = view<LadderMatchView>();
    // A positive st keeps the pop-up up, anything else closes it. A pop-up still loading has been
    // opened already and must not be opened twice.
    if (state.st > 0) {
        // A pop-up that shows already keeps its count.
        if (!popup.isOpen() && !popup.isLoading()) popup.open();
    } else {
        popup.close();
    }
    // Fired in both cases, so listeners also learn that the waiting has ended.
    sys::fire(LadderEvent::SYNC_LINE_UP_TIME);
}

void LadderCtrl::syncEndTime(const proto::U32504& end) {
    _model.setEndTime(end.end_time);
    sys::fire(LadderEvent::SYNC_END_TIME);
}

void LadderCtrl::syncOtherInfo(const proto::U32505& other) {
    _model.setOtherInfo(other);
    sys::fire(LadderEvent::SYNC_OTHER_INFO);
}

void LadderCtrl::syncRankInfo(const proto::U32510& ranking) {
    _model.setRankInfo(ranking);
    sys::fire(LadderEvent::SYNC_RANK_INFO);
}

void LadderCtrl::syncFirstOpen(const proto::U32512& first) {
    // Any other value leaves the screen as it is.
    if (first.is_first_opn != proto::U32512::kFirst) return;
    LadderJoinView& notice = view<LadderJoinView>();
    if (!notice.isOpen() && !notice.isLoading()) notice.open();
}

void LadderCtrl::showSettlement(const proto::U32513& result) {
    // The fight is over: automatic battle stops, and whatever the role was about to do there is dropped.
    OperateCtl::instance->clearOperate();
    // The whole message travels in the record, and the ladder's model keeps nothing of the result.
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::ladder, .others = result});
}

// The fight map and back

void LadderCtrl::mainUIopen() {
    // The main screen can open in other states too; the map is only judged during play.
    if (!GameState::instance->isIn(GameState::State::PLAY)) return;
    const config::SceneRow* scene = config::MapData.scene.find(MapCtl::instance->curId());
    // A map missing from the table, or one of a type other than the two below, changes nothing.
    // _isLadder survives such a map, so the next normal one still counts as the return from the
    // fight.
    if (!scene) return;
    if (scene->type == config::SceneType::NORMAL) return returnToField();
    if (scene->type == config::SceneType::LADDER) enterLadderMap();
}

void LadderCtrl::returnToField() {
    view<LadderSceneView>().close();
    // This runs on every normal map, so the flag tells a return from a fight from an ordinary
    // change of map. Without it the lobby would open after each one.
    if (!_isLadder) return;
    // Cleared at once, so that the next opening of the main screen does not bring the lobby up
    // again.
    _isLadder = false;
    CommonCtrl::instance->openContainer(LadderTab::kLadder);
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
}

void LadderCtrl::enterLadderMap() {
    // Remembered for returnToField, which has no other sign that a fight came before.
    _isLadder = true;
    closeMatchView();
    CommonCtrl::instance->cleanView();
    OperateCtl::instance->clearOperate();
    LadderSceneView& hud = view<LadderSceneView>();
    // Closed before it is opened, so each arrival starts with a fresh panel even if the last one
    // still stands.
    hud.close();
    hud.open();
    Hud::hideUI({HudSlot::Fixed, HudSlot::RolePanel, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel,
                 HudSlot::BasicPanel, HudSlot::TaskPanel, HudSlot::GuideTaskPanel});
    // The skills are needed in the fight, so their panel is shown explicitly after the other slots
    // are hidden.
    Hud::showSkillPanel();
}

}  // namespace game
