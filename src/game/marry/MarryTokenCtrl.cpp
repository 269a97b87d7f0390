/*
 * Requests the token's state, stores it in the marriage model and keeps the "XINWU" flag up to
 * date. Login sends the first request, and syncTokensData takes in the states that the server
 * sends. The flag depends on both the token's step and the bag, so it is worked out again when
 * either changes and when the main screen opens.
 */
#include "game/marry/MarryTokenCtrl.h"

#include "data/cfg/MarryData.h"
#include "game/GameEvent.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/login/LoginEvent.h"
#include "game/main/HudRegistration.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/child/MarryChildCtrl.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryTokenCtrl> kMarryTokenCtrlModule("marryToken");

// Travels out as the value of the "XINWU" entry and comes back in the handler below, which opens
// that tab.
constexpr int kTokenTab = 4;
/// The become-stronger list opens the hall's tokens tab.
const StrongTargetRegistration kTokensTarget("XINWU", [](const StrongEntry& entry) {
    MarryCtrl::instance->openView(entry.value.asInt());
});

}  // namespace

void MarryTokenCtrl::init() {
    registerGameNetCallback(&MarryTokenCtrl::syncTokensData);

    listen(LoginEvent::LoginSuccess, [this] { getJinjieData(1); });
    // The whole bag of a login is counted as the main screen opens, and a sorted bag holds the same items.
    listenToBag(scope(), [this] { checkRedPoint(); }, {.wholeBag = false});
    listen(GameEvent::MAIN_UI_IS_OPEN, &MarryTokenCtrl::checkRedPoint);
}

bool MarryTokenCtrl::tokenFlag() const {
    const auto& tokens = MarryCtrl::instance->getModel().getTokensData();
    const auto& steps = config::MarryData.tokens;
    // At the last step nothing is left to feed: with 10 steps, step 10 gives false even if its
    // items are in the bag.
    if (!tokens || static_cast<int64_t>(tokens->step) >= static_cast<int64_t>(steps.size())) return false;
    const auto* step = steps.find(tokens->step);
    if (!step || !BagCtrl::instance) return false;
    for (const auto& entry : step->item) {
        // The first number of an entry is the item's id; one held item of any entry is enough.
        if (!entry.empty() && BagCtrl::instance->getItemNum(entry.front()) > 0) return true;
    }
    return false;
}

void MarryTokenCtrl::checkRedPoint() {
    if (!MarryCtrl::instance->getModel().getTokensData()) return;
    const bool set = tokenFlag();
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = "XINWU", .value = kTokenTab, .showBtn = set});
    MarryCtrl::instance->setPop("XINWU", set);
}

void MarryTokenCtrl::getJinjieData(int type) {
    sendGameNetProto(proto::P30920{.type = proto::fit(type)});
}

void MarryTokenCtrl::requestTokensLevel(int itemId) {
    sendGameNetProto(proto::P30957{.id = proto::fit(itemId)});
}

void MarryTokenCtrl::syncTokensData(const proto::U30921& tokens) {
    // The model comes first, because checkRedPoint and the event's listeners read the tokens from
    // there.
    MarryCtrl::instance->getModel().setTokensData(tokens);
    checkRedPoint();
    MarryChildCtrl::instance->checkRedPoint(Nurture::Child);
    sys::fire(MarryEvent::SYNC_TOKENS_DATA);
}

}  // namespace game
