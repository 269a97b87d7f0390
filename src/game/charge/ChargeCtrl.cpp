/*
 * Looks up the configured tier list once at init and keeps pointers to its rows by tier number,
 * for the payment code, the screen and its items alike. The bought tiers are asked for at login;
 * the answer is stored whole and announced, and the screen redraws from the stored copy.
 */
#include "game/charge/ChargeCtrl.h"

#include "data/cfg/ChargeData.h"
#include "engine/base/Strings.h"
#include "game/charge/ChargeEvent.h"
#include "game/charge/ChargeView.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/login/LoginEvent.h"
#include "game/sdk/PayTiers.h"
#include "game/vip/VIPEvent.h"
#include "game/vip/VipCtrl.h"
#include "native/Bridge.h"

namespace game {
namespace {

const sys::ModuleRegistration<ChargeCtrl> kModule("charge");
// The registration is built before the controller exists, so the list is fetched through a
// function that gives null until then.
const PayTierRegistration kPayTiers({
    .tiers = []() -> const PayTierList* {
        return ChargeCtrl::instance ? &ChargeCtrl::instance->getChargeData() : nullptr;
    },
    .listFlag = &ChargeCtrl::chargeFlag,
});
const FuncOpenRegistration kEntry("fun_open_charge",
                                  {.button = FuncButton::Fixed,
                                   .openView = [](const Value&) { ChargeCtrl::instance->openView(); },
                                   .checkRedPoint =
                                       [] {
                                           if (VipCtrl::instance) VipCtrl::instance->checkRedPoint();
                                       }});

constexpr int kDefaultList = 2;

}  // namespace

int ChargeCtrl::chargeFlag() {
    return engine::parseNumber<int>(native::Bridge::instance->getGameConfig("chargeFlag")).value_or(kDefaultList);
}

void ChargeCtrl::init() {
    if (const auto* list = config::ChargeData.DATA1.find(chargeFlag())) {
        // The map points at the configuration's own rows and copies none, so those rows must stay
        // in place as long as the controller.
        for (const config::ChargeTier& tier : *list) _tiers.emplace(tier.index, &tier);
    }
    listen(LoginEvent::LoginSuccess, [] { sendGameNetProto(proto::P12040{}); });
    registerGameNetCallback(&ChargeCtrl::onBoughtList);
    listen(VIPEvent::LEFT_BY_RETURN, &ChargeCtrl::closeView);
}

const config::ChargeTier* ChargeCtrl::findTier(int index) const {
    const auto found = _tiers.find(index);
    return found == _tiers.end() ? nullptr : found->second;
}

void ChargeCtrl::openView() {
    ChargeView& screen = view<ChargeView>();
    if (screen.isOpen()) screen.close();
    screen.open();
}

void ChargeCtrl::closeView() {
    view<ChargeView>().close();
}

void ChargeCtrl::onBoughtList(const proto::U12041& bought) {
    // Stored before the event fires, because ChargeView::updateItems reads it back through
    // getData.
    _bought = bought;
    sys::fire(ChargeEvent::BOUGHT_LIST);
}

}  // namespace game
