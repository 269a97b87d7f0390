/*
 * Asks for the card's state after login, stores each answer in the model and tells the window to
 * redraw. Activation and claim only send a request; the local state changes when the next `U30601`
 * arrives.
 */
#include "game/tequan/TequanCtrl.h"

#include "game/base/Hud.h"
#include "game/login/LoginEvent.h"
#include "game/tequan/TequanEvent.h"
#include "game/tequan/TequanView.h"

namespace game {
namespace {

const sys::ModuleRegistration<TequanCtrl> kModule("tequan");

}  // namespace

void TequanCtrl::init() {
    listen(LoginEvent::LoginSuccess, [this] { sendActivationInfo(); });
    registerGameNetCallback(&TequanCtrl::onGetTequanInfo);
}

void TequanCtrl::openView() {
    TequanView& window = view<TequanView>();
    if (!window.isOpen()) window.open();
}

void TequanCtrl::checkRedPoint() {
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string("fun_open_tequan"), _model.giftWaits());
}

void TequanCtrl::sendActivationInfo() {
    sendGameNetProto(proto::P30600{});
}

void TequanCtrl::sendActivation() {
    sendGameNetProto(proto::P30602{});
}

void TequanCtrl::sendRewardList() {
    sendGameNetProto(proto::P30603{});
}

// The model is set first, because `TequanView::updatePanel` reads it while the event is handled.
void TequanCtrl::onGetTequanInfo(const proto::U30601& info) {
    _model.setData(info);
    sys::fire(TequanEvent::UPDATE_INFO);
}

}  // namespace game
