/*
 * Keeps the server's last escort record and acts on it. A new record is stored, sets the shared
 * escorting flag, starts the walk or closes the in-scene panel, and is then announced by two
 * events. Walk and panel wait until the main screen has opened; a record that comes earlier is
 * acted on in mainUIopen. The walk ends in submitConvoy, and the server's answers come back
 * through the sync methods. The requests leave the record untouched, so what the client shows
 * changes when the server replies.
 */
#include "game/convoy/ConvoyCtrl.h"

#include "data/cfg/EscortData.h"
#include "game/GameEvent.h"
#include "game/base/Notices.h"
#include "game/common/SettlementEvent.h"
#include "game/convoy/ConvoyEvent.h"
#include "game/convoy/ConvoyMainView.h"
#include "game/convoy/ConvoyRules.h"
#include "game/convoy/ConvoySceneView.h"
#include "game/convoy/ConvoyTexts.h"
#include "game/jump/JumpManager.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/Escort.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<ConvoyCtrl> kModule("convoy");
// This jump goes through openView, so it does nothing while the role is away from the start area.
const sys::JumpRegistration kJump(2241, [] { ConvoyCtrl::instance->openView(); });

}  // namespace

void ConvoyCtrl::init() {
    registerGameNetCallback(&ConvoyCtrl::syncConvoyInfo);
    registerGameNetCallback(&ConvoyCtrl::syncRobInfo);
    registerGameNetCallback(&ConvoyCtrl::syncConvoyResult, MessageReach::Result);
    listen(GameEvent::MAIN_UI_IS_OPEN, &ConvoyCtrl::mainUIopen);
    listen(RoleStatusEvent::RoleStatusChange, &ConvoyCtrl::roleStatusChange);
    listen(GameEvent::CROSS_DAY_EVENT, &ConvoyCtrl::crossDay);
}

/// The escort ends with the controller.
void ConvoyCtrl::clean() {
    // The flag lives outside the controller and would otherwise keep the value that the last
    // record gave it.
    escortFlags.escorting = false;
}

// The state -----------------------------------------------------------------------------------------------------------

bool ConvoyCtrl::getConvoyStatus() const {
    return _convoyData && _convoyData->timeout != 0;
}

int ConvoyCtrl::getPlayTimes() const {
    return _convoyData ? _convoyData->play_times : 0;
}

void ConvoyCtrl::syncConvoyInfo(const proto::U16902& record) {
    // This must run before the assignment below, because it compares the blessings of the old
    // record with those of the new one. If the held record has 1 blessing and the running escort's
    // new one has 2, walk is false and the role goes on undisturbed; with 2 and 2 the walk is
    // ordered again.
    const bool walk = !convoy::keepsWalk(_convoyData, record);
    _convoyData = record;
    // The flag is set before the events fire, so that their listeners already find the new state.
    escortFlags.escorting = getConvoyStatus();
    checkConvoyStatus(walk);
    sys::fire(ConvoyEvent::SYNC_CONCOY_INFO);
    sys::fire(EscortEvent::ESCORT_CHANGE);
}

void ConvoyCtrl::checkConvoyStatus(bool walk) {
    if (!_mainUIStatus || !_convoyData) return;
    // An end time of 0 means that no escort runs. One that has merely passed still counts as
    // escorting here, and the panel stays until the server sends a record with 0.
    if (_convoyData->timeout == 0) return view<ConvoySceneView>().close();
    // Between two maps the main screen opens before the new map's role exists; the action queue then sets off once
    // the role has landed, from wherever the server has put it.
    if (walk) findConvoyWay();
    ConvoySceneView& panel = view<ConvoySceneView>();
    if (!panel.isOpen() && !panel.isLoading()) panel.open();
}

void ConvoyCtrl::mainUIopen() {
    // This comes first because checkConvoyStatus returns early without it. When no record is held
    // yet, the reply to getConvoyInfo reaches checkConvoyStatus through syncConvoyInfo.
    _mainUIStatus = true;
    if (!_convoyData) {
        getConvoyInfo();
    } else {
        checkConvoyStatus();
    }
    if (_isContinue) {
        // The wish is used up even if openView then refuses because the map is not the start map.
        _isContinue = false;
        // Before the new map's role exists only the map counts; the role's first change of state outside the start
        // area closes the window again.
        openView();
    }
}

void ConvoyCtrl::crossDay() {
    getConvoyInfo();
}

// The window ----------------------------------------------------------------------------------------------------------

bool ConvoyCtrl::canOpenView() const {
    const std::optional<engine::Vec2> rolePos =
        MainRole::instance ? std::optional(MainRole::instance->getPixelPos()) : std::nullopt;
    return convoy::isInStartArea(MapCtl::instance->curId(), rolePos, config::escortRoad());
}

void ConvoyCtrl::openView() {
    if (canOpenView()) showView();
}

void ConvoyCtrl::showView() {
    ConvoyMainView& window = view<ConvoyMainView>();
    // A window that is still loading counts as open, so a second call neither opens it twice nor
    // sends another request.
    if (window.isOpen() || window.isLoading()) return;
    window.open();
    getConvoyInfo();
}

void ConvoyCtrl::roleStatusChange() {
    ConvoyMainView& window = view<ConvoyMainView>();
    // The same test that lets the window open closes it again once the role leaves the start area,
    // even while it is still loading.
    if ((window.isOpen() || window.isLoading()) && !canOpenView()) window.close();
}

// The road ------------------------------------------------------------------------------------------------------------

void ConvoyCtrl::findConvoyWay() {
    const config::EscortRoad& road = config::escortRoad();
    const std::optional<engine::Vec2> end = convoy::findNpcPos(road.end_scene, road.end_npc);
    if (!end) return;
    const auto handIn = [] {
        // The walk may outlast the controller, so the instance is looked up on arrival instead of
        // being captured. submitConvoy then checks the end time afresh, since it may have passed
        // on the way.
        if (ConvoyCtrl::instance) ConvoyCtrl::instance->submitConvoy();
    };
    OperateCtl::instance->doFindWayToScenePos(road.end_scene, *end,
                                              {.useFlyShoes = false, .callback = handIn, .gap = kBesideNpc});
}

void ConvoyCtrl::finConvoyStartWay() {
    if (getConvoyStatus()) return util::Tools::sendNoticeByKey("notice_escort_now");
    const config::EscortRoad& road = config::escortRoad();
    const std::optional<engine::Vec2> start = convoy::findNpcPos(road.start_scene, road.start_npc);
    if (!start) return;
    const auto openThere = [] {
        if (ConvoyCtrl::instance) ConvoyCtrl::instance->openView();
    };
    OperateCtl::instance->doFindWayToScenePos(road.start_scene, *start,
                                              {.useFlyShoes = true, .callback = openThere, .gap = kBesideNpc});
}

// Requests ------------------------------------------------------------------------------------------------------------

void ConvoyCtrl::getConvoyInfo() {
    sendGameNetProto(proto::P16901{});
}

void ConvoyCtrl::flushColor(int color) {
    sendGameNetProto(proto::P16903{.color = proto::fit(color)});
}

void ConvoyCtrl::startConvoy() {
    sendGameNetProto(proto::P16904{});
}

void ConvoyCtrl::invityBless() {
    sendGameNetProto(proto::P16905{});
}

void ConvoyCtrl::submitConvoy() {
    // Without a record, or once the server's clock has reached the end time, nothing is sent. A
    // timeout of 0 fails the same test.
    if (!_convoyData || _convoyData->timeout <= sys::Time::instance->getServerTime()) return;
    sendGameNetProto(proto::P16907{});
}

void ConvoyCtrl::sendBless(Int64 rid) {
    if (MainRoleVo::instance && MainRoleVo::instance->id == rid) return showNotice(ConvoyTexts::kBlessingOneself);
    sendGameNetProto(proto::P16906{.rid = rid});
}

void ConvoyCtrl::acceptConvoy() {
    // The window cannot open yet; mainUIopen reads this flag at the next opening of the main
    // screen.
    _isContinue = true;
    sendGameNetProto(proto::P16900{});
}

void ConvoyCtrl::syncRobInfo(const proto::U16908&) {
    // A robbery is the server's business; the client shows nothing of it.
}

// The end -------------------------------------------------------------------------------------------------------------

void ConvoyCtrl::syncConvoyResult(const proto::U16909& result) {
    // An abandoned escort gets a notice alone; other results go to the settlement window, which
    // receives the whole message.
    if (result.escort_result == proto::U16909::kAbandoned) return showNotice(ConvoyTexts::kAbandoned);
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::convoy, .others = result});
}

}  // namespace game
