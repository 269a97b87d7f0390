/*
 * Takes in notices from the server and from other features and sends each to the message box or
 * the notice layer. Server messages and table notices join a queue that the frame loop empties one
 * record at a time; channel notices and box requests skip it. Both ways meet in the routing by
 * channel. The controller also keeps the barrage switch, the gift queues, the power last shown and
 * the flag for a due restart, which blocks ordinary box requests.
 */
#include "game/notice/NoticeCtrl.h"

#include "data/cfg/Lang.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_100.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/network/NetworkEvent.h"
#include "game/notice/BarrageView.h"
#include "game/notice/NoticeGifts.h"
#include "game/notice/NoticeProperty.h"
#include "game/notice/NoticeView.h"
#include "game/notice/PopMsgView.h"
#include "game/notice/ShowBarrageView.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<NoticeCtrl> kModule("notice");

/// One record is shown a frame, so a server that floods the queue loses the oldest.
constexpr size_t kMaxRecords = 1024;

}  // namespace

NoticeCtrl::NoticeCtrl() = default;

NoticeCtrl::~NoticeCtrl() = default;

void NoticeCtrl::init() {
    // This message brings only an id, so the table row's text is shown as it stands. The one below
    // also brings a text, which is appended to the row's or, with id 0, is the whole notice.
    registerGameNetCallback<proto::U10004>([this](const proto::U10004& notice) { addRecord({notice.notice_id}); });
    registerGameNetCallback<proto::U10005>([this](const proto::U10005& notice) {
        addRecord({notice.notice_id, notice.msg});
    });

    listen(NoticeEvent::ADD_MSG_TO_NOTICE, &NoticeCtrl::addAtomNotice);
    listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, &NoticeCtrl::route);
    listen(NoticeEvent::SHOW_POP_PANEL_MSG, &NoticeCtrl::showPopMsg);
    listen(NoticeEvent::SHOW_ZDL_CHANGE, &NoticeCtrl::runPowerCounter);
    listen(NetworkEvent::SESSION_ENDED, &NoticeCtrl::connectLost);
    listen(GameEvent::INIT_ROLE_INFO, &NoticeCtrl::onRoleInfo);
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &NoticeCtrl::onPowerChanged);
    listen(RoleInfoEvent::changeOf(&Attributes::role_fc), &NoticeCtrl::onPowerChanged);
    listen(NoticeEvent::SHOW_PANTAO_DANMU, &NoticeCtrl::openShowBarrageView);
    listen(NoticeEvent::SHOW_PANTAO_PINGBI, [this] {
        // The switch is flipped before the second event goes out, so a listener that reads it back
        // gets the new value.
        setBarrageSwitch(!_barrageSwitch);
        sys::fire(NoticeEvent::UPDATE_PINGBI_BTN);
    });

    scope().own(sys::makeModule<NoticeGifts>());
    scope().runEveryFrame(*this);
    openView();
}

void NoticeCtrl::clean() {
    // With the flag down, the callback that connectLost gave the box no longer changes the game
    // state when the box closes.
    _isRestartDue = false;
    _propertyNotice.reset();
}

void NoticeCtrl::openView() {
    view<NoticeView>().open();
}

void NoticeCtrl::closeView() {
    view<NoticeView>().close();
    // A box that is still loading would close without its hook, and so without the restart.
    PopMsgView& box = view<PopMsgView>();
    if (!_isRestartDue || !box.isLoading()) box.close();
}

void NoticeCtrl::addAtomNotice(const AtomNotice& notice) {
    // The button is remembered even if the lookup below fails, and it stays for later notices that
    // name none.
    if (notice.btnNode) _noticeBtn = notice.btnNode;
    const auto* atom = config::NoticeData.DATA5.find(notice.atom);
    if (!atom) return engine::logDebug("notice表没有原子类型为{}的配置", notice.atom);
    addRecord({atom->id, notice.msg});
}

void NoticeCtrl::addRecord(Record record) {
    if (_addNoticeList.size() == kMaxRecords) _addNoticeList.pop_front();
    _addNoticeList.push_back(std::move(record));
}

void NoticeCtrl::loop(float, double) {
    if (_addNoticeList.empty()) return;
    // The record leaves the queue before it is shown. Showing it fires events, and a listener may
    // queue further records without touching this one.
    const Record record = std::move(_addNoticeList.front());
    _addNoticeList.pop_front();
    showRecord(record);
}

void NoticeCtrl::showRecord(const Record& record) {
    // A composed notice names its own channels and needs no table row. Its parts are routed
    // without the check for a shown notice layer that the table notices get below.
    if (record.notice_id == 0) {
        const ComposedNotice composed = NoticeStrDecode::readComposed(record.msg);
        for (const NoticeChannel channel : composed.channels) route({channel, composed.content});
        return;
    }

    const auto* row = config::NoticeData.DATA1.find(record.notice_id);
    if (!row) return engine::logDebug("notice表没有id为{}的配置", record.notice_id);
    // Fires once for a row, before its channels are gone through, so it goes out even when no
    // channel can show the text.
    sys::fire(NoticeEvent::TABLE_NOTICE_ARRIVED, row->type);
    for (const uint8_t style : row->show_style) {
        const auto channel = static_cast<NoticeChannel>(style);
        // The message box works without the notice layer; the other channels are skipped while
        // that layer is not shown. A row text "Gained " with the message "5" is routed as "Gained
        // 5".
        if (channel == NoticeChannel::WINDOWS_NOTICE || shown<NoticeView>())
            route({channel, row->contens + record.msg});
    }
}

void NoticeCtrl::route(const ChannelNotice& notice) {
    if (notice.btnNode) _noticeBtn = notice.btnNode;
    if (notice.show_style == NoticeChannel::WINDOWS_NOTICE) return showPopMsg({.contens = notice.contens});
    view<NoticeView>().showNotice({notice.show_style, notice.contens, _noticeBtn});
}

void NoticeCtrl::showPopMsg(const PopMsgParam& request) {
    // An empty key is not stored by addNoAlert, so a request without a key does not match here and
    // gets its box.
    if (_noAlertList.contains(request.noAlert)) {
        // A box with two buttons has its confirm answer at index 1, a box with one button at index
        // 0. The answer is called at once, and no box opens.
        const bool asks = request.btn_type == PopMsgParam::Buttons::CancelAndConfirm;
        if (const auto& answer = request.btn_callback[asks ? 1 : 0]) answer();
    } else if (!_isRestartDue) {  // a new request would take the restart off the box
        PopMsgView& box = view<PopMsgView>();
        // A closed box may still be on the layer that connectLost gave it, so it is put back
        // before it opens. A box that is already open keeps its layer.
        if (!box.isOpen()) box.setLayer(sys::Layer::NOTICE);
        box.open(request);
    }
}

void NoticeCtrl::addNoAlert(const std::string& key, bool remove) {
    if (remove) {
        _noAlertList.erase(key);
    } else if (!key.empty()) {
        _noAlertList.insert(key);
    }
}

void NoticeCtrl::connectLost(int textId) {
    // Raised before the box opens: from here on showPopMsg turns away new requests that would
    // replace the restart callback.
    _isRestartDue = true;
    // Nothing else answers any more, so the box goes over every prompt, tip, tutorial and loading screen, and over
    // windows that have hidden the notices; a box that is already shown moves up with it, since closing it restarts.
    PopMsgView& box = view<PopMsgView>();
    box.setLayer(sys::Layer::SCENE_LOCK);
    box.open({.contens = config::lang[textId], .hideCloseBtn = true, .closeCallback = [this] {
                  // The flag is lowered before the state changes, so if the callback runs again
                  // during the change, it finds nothing due. The state check avoids entering the
                  // restart a second time when something else has begun it.
                  const bool isDue = std::exchange(_isRestartDue, false);
                  if (isDue && !GameState::instance->isIn(GameState::State::RESTART)) {
                      GameState::instance->changeState(GameState::State::RESTART);
                  }
              }});
}

void NoticeCtrl::onRoleInfo() {
    // Takes the starting power as the base without running the counter, so that the first real
    // change is counted from it. The property module is kept if it exists already.
    _oldZDL = MainRoleVo::instance->role_fc;
    if (!_propertyNotice) _propertyNotice = sys::makeModule<NoticeProperty>();
}

void NoticeCtrl::onPowerChanged() {
    // Changes of level and of power both come here. A level change that leaves the power as last
    // shown runs no counter.
    if (_oldZDL != MainRoleVo::instance->role_fc) runPowerCounter(std::nullopt);
}

void NoticeCtrl::runPowerCounter(std::optional<int64_t> oldPower) {
    NoticeView* open = shown<NoticeView>();
    // Leaving here keeps the old base, so changes that could not be shown add up. If the power
    // goes from 100 to 150 while notices are off and then to 180 when they are on, the counter
    // starts at 100.
    if (!_msgVisible || !open || !MainRoleVo::instance) return;
    open->zdlChange(oldPower.value_or(_oldZDL));
    _oldZDL = MainRoleVo::instance->role_fc;
}

void NoticeCtrl::showCenterEff(std::string_view image, const CenterEffect& effect) {
    if (NoticeView* open = shown<NoticeView>()) open->showCenterEff(image, effect);
}

void NoticeCtrl::showEff(std::string_view image, const ScreenEffect& effect) {
    if (NoticeView* open = shown<NoticeView>()) open->showEff(image, effect);
}

void NoticeCtrl::openBarrageView() {
    view<BarrageView>().open();
}

void NoticeCtrl::closeBarrageView() {
    view<BarrageView>().close();
}

void NoticeCtrl::openShowBarrageView() {
    view<ShowBarrageView>().open();
}

void NoticeCtrl::addBarrageInfo(std::string_view msg) {
    sys::fire(NoticeEvent::BARRAGE_LINE, std::string(msg));
}

void NoticeCtrl::setBarrageSwitch(bool isOn) {
    // Stored before the event fires, because the barrage overlay reads the switch back from here
    // when it hears it.
    _barrageSwitch = isOn;
    sys::fire(NoticeEvent::BARRAGE_SWITCH);
}

}  // namespace game
