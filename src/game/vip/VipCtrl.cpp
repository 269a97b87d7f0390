/*
 * Asks for the VIP levels after login, files the answer in the model and tells the views by event.
 * A successful claim only fires GIFT_CLAIMED; the claimed status itself enters the model through
 * onVipLevelInfo.
 */
#include "game/vip/VipCtrl.h"

#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/login/LoginEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/vip/VIPEvent.h"
#include "game/vip/VipTexts.h"
#include "game/vip/VipView.h"

namespace game {
namespace {

const sys::ModuleRegistration<VipCtrl> kModule("vip");

int ownLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
}

}  // namespace

void VipCtrl::init() {
    listen(LoginEvent::LoginSuccess, [this] { sendVipLevelReq(); });
    registerGameNetCallback(&VipCtrl::onVipLevelInfo);
    registerGameNetCallback(&VipCtrl::onReceiveGiftResult);
}

bool VipCtrl::checkRedPoint() {
    const bool waiting = _model.hasGiftWaiting(ownLevel());
    // Fired at every check, with false too, so that the dot can go out again.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string("fun_open_charge"), waiting);
    return waiting;
}

void VipCtrl::openView() {
    VipView& window = view<VipView>();
    // Closing first makes the opening callback run again, which picks the level to show anew.
    if (window.isOpen()) window.close();
    window.open();
}

void VipCtrl::closeView() {
    view<VipView>().close();
}

void VipCtrl::sendVipLevelReq() {
    sendGameNetProto(proto::P12400{});
}

void VipCtrl::sendReceiveGiftReq(int lev) {
    if (ownLevel() < lev) return showNotice(VipTexts::kLevelTooLow);
    sendGameNetProto(proto::P12402{.lev = proto::fit(lev)});
}

void VipCtrl::onVipLevelInfo(const proto::U12401& info) {
    _model.setVipLevelInfo(info);
    sys::fire(VIPEvent::VIP_UPDATE);
}

void VipCtrl::onReceiveGiftResult(const proto::U12403& result) {
    if (result.res != proto::U12403::kDone) return;
    sys::fire(VIPEvent::GIFT_CLAIMED);
}

}  // namespace game
