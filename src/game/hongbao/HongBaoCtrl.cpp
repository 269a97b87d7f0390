/*
 * Sends the red packet requests and passes the replies on. A reply goes into the model first; then
 * the two list replies fire an event that views can follow, while a result opens its own window.
 * The general list is requested as soon as the role's info arrives, so the main screen's button
 * can be decided before the player opens any packet view.
 */
#include "game/hongbao/HongBaoCtrl.h"

#include "engine/base/Strings.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/hongbao/HongBaoEvent.h"
#include "game/hongbao/HongBaoMainView.h"
#include "game/hongbao/HongBaoOpenStatusView.h"
#include "game/notice/ChatShow.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<HongBaoCtrl> kModule("hongbao");
// Names the main screen's button in both events fired here, the one for its red point and the one
// that shows or hides it.
constexpr std::string_view kAtom = "fun_open_hongbao";

}  // namespace

void HongBaoCtrl::init() {
    registerGameNetCallback(&HongBaoCtrl::syncMyList);
    registerGameNetCallback(&HongBaoCtrl::syncMyHisList);
    registerGameNetCallback(&HongBaoCtrl::syncResultList);
    listen(GameEvent::INIT_ROLE_INFO, &HongBaoCtrl::initFBdata);
    listen(GameEvent::MAIN_UI_IS_OPEN, &HongBaoCtrl::checkRedPoint);
}

void HongBaoCtrl::initFBdata() {
    getMyHongBao(0);
}

void HongBaoCtrl::openView() {
    // Opening the view clears the button's red point, whether or not a packet is left to send.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kAtom), false);
    view<HongBaoMainView>().open();
}

// The line is another player's: a role id or a packet id that is not wholly a number in range sends nothing.
void HongBaoCtrl::getHongBao(std::string_view roleId, std::string_view packetId) {
    const std::optional<Int64> rid = util::Tools::str2id(roleId);
    // The request carries a 32-bit packet id, so 4294967296 is already out of range.
    const std::optional<uint32_t> id = engine::parseNumber<uint32_t>(packetId);
    if (!rid || !id) return;
    sendGameNetProto(proto::P15450{.rid = *rid, .id = *id});
}

void HongBaoCtrl::getMyHongBao(uint32_t type) {
    sendGameNetProto(proto::P15446{.type = type});
}

void HongBaoCtrl::getMyHisList() {
    sendGameNetProto(proto::P15448{});
}

void HongBaoCtrl::sendHongBao(uint32_t id) {
    sendGameNetProto(proto::P15452{.id = id});
    // The guild chat opens right after the request, without waiting for an answer.
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{.show = true, .channel = NoticeChannel::GUILD_CHAT});
}

// Made again only after a list and when the main screen opens: a packet that expires meanwhile keeps the button.
void HongBaoCtrl::checkRedPoint() {
    const std::optional<bool> wanted = _dataModel.hasPacketToSend(sys::Time::instance->getServerTime());
    // Three outcomes: true shows the button, false hides it, and no value fires nothing, so the
    // button stays as it is.
    if (wanted) sys::fire(MainEvent::SHOW_MAIN_BUTTON, std::string(kAtom), *wanted);
}

void HongBaoCtrl::showOpenStatus(const proto::U15451& record) {
    view<HongBaoOpenStatusView>().open(record);
}

void HongBaoCtrl::syncMyList(const proto::U15447& record) {
    // The model is filled before the button check and the event, since both the check and the bag
    // page read the list from it.
    _dataModel.setMyList(record);
    checkRedPoint();
    sys::fire(HongBaoEvent::SYNC_HONGBAO_LIST);
}

void HongBaoCtrl::syncMyHisList(const proto::U15449& record) {
    _dataModel.setMyHisList(record);
    sys::fire(HongBaoEvent::SYNC_HONGBAO_HIS_LIST);
}

void HongBaoCtrl::syncResultList(const proto::U15451& record) {
    _dataModel.setResultList(record);
    // The window gets the record itself, so opening it does not depend on reading the model back.
    showOpenStatus(record);
}

}  // namespace game
