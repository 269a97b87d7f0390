/*
 * Draws a login reward and a recharge reward from the event's rows and claims them by row id.
 * Drawing comes first: setData remembers the row ids and what the recharge button is to do, and
 * the tap handlers act on those remembered values. The page draws itself at opening and again at
 * each login gift message, reading claim and recharge state from the model.
 */
#include "game/operateActivity/loginGift/LoginGiftView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/charge/ChargeCtrl.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTexts.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/loginGift/LoginGiftTexts.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const OperatePageRegistration<LoginGiftView> kLoginGiftViewPage(OperateActivityType::ACT_LOGIN_GIFT);

// These are matched against a row's type number; a row of another type is passed over.
constexpr int kLoginReward = 0;
constexpr int kChargeReward = 1;

/// The recharge needed as the configuration writes it: a whole number without a fraction, a text as it stands.
std::string literalText(const Value& value) {
    if (value.isText()) return value.asText();
    if (const std::optional<int64_t> whole = wholeNumberOf(value)) return fmt::format("{}", *whole);
    // Other values show as their literal, or as an empty text when they have none.
    return value.toLiteral().value_or("");
}

}  // namespace

void LoginGiftView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateLoginGiftUI";
    on("getLoginGift", &LoginGiftView::getLoginGift);
    on("getChargeGift", &LoginGiftView::getChargeGift);
}

void LoginGiftView::openViewCallBack() {
    // Both stamps are hidden before the first draw, because setData returns early while there are
    // no rows and would leave them as the layout has them.
    setVisible("getImg1", false);
    setVisible("getImg2", false);
    listen(OperateActivityEvent::SYNC_LOGIN_GIFT_DATA, &LoginGiftView::setData);
    setData();
}

void LoginGiftView::setData() {
    const uint32_t event = actId();
    const OperateActivityModel& events = model();
    if (const proto::U30891* look = events.getCfgData(event)) {
        setText("timeRuleText", util::Tools::formatPeriod(static_cast<int>(look->lang), events.getActStartTime(event),
                                                          events.getActEndTime(event)));
    }
    showAd();
    const OperateConfig* config = events.getActCfgData(event);
    // The period and the picture are already up to date at this point; the panels and the
    // remembered ids stay as they were.
    if (!config || config->libs.empty()) return;
    // A description with two rows of one kind shows the last of them.
    for (const OperateRow& row : config->libs) {
        // A row without a type number gives an empty optional, which equals neither kind, so the
        // row is skipped.
        const std::optional<int64_t> kind = row.typeNumber();
        if (kind == kLoginReward) {
            showItemCells(*this, itemsOf(row.gain),
                          {.prefix = "login_item_", .keepPlaces = true, .fullSizeCounts = true});
            // Kept for the tap handler, which has no row at hand and sends this id.
            _login_lib_id = row.lib_id;
            const bool claimed = events.checkLoginGiftGetStatus(event, row.lib_id);
            // Stamp and button are switched as opposites, so a later draw can turn either state
            // into the other.
            setVisible("getImg1", claimed);
            setVisible("getLoginBtn", !claimed);
            util::Tools::addRedPoint(button("getLoginBtn"), !claimed);
        } else if (kind == kChargeReward) {
            showItemCells(*this, itemsOf(row.gain),
                          {.prefix = "charge_item_", .keepPlaces = true, .fullSizeCounts = true});
            _charge_lib_id = row.lib_id;
            setText("chargeText", config::lang.format(LoginGiftTexts::kChargeNeeded, literalText(row.value)));
            const bool claimed = events.checkLoginGiftGetStatus(event, row.lib_id);
            setVisible("getImg2", claimed);
            setVisible("getChargeBtn", !claimed);
            // The button is hidden once claimed, so its title, red point and remembered action
            // need no update.
            if (claimed) continue;
            const bool reached = events.checkLoginGiftCharge(event, row.value);
            // The title, the red point and the tap's action all come from the same flag, so the
            // button does what it says.
            _btn_status = reached ? ChargeButton::Claim : ChargeButton::Recharge;
            engine::Button& claim = button("getChargeBtn");
            claim.setTitleText(config::lang[reached ? OperateActivityTexts::kClaimGift : LoginGiftTexts::kGoRecharge]);
            util::Tools::addRedPoint(claim, reached);
        }
    }
}

void LoginGiftView::getLoginGift() {
    // Until a login row has been drawn there is no id, and the tap sends nothing.
    if (_login_lib_id)
        OpenActivityCtrl::instance->sendReceive(static_cast<int>(*_login_lib_id), static_cast<int>(actId()));
}

void LoginGiftView::getChargeGift() {
    // Both values are needed: the id says what to claim, the status whether to claim at all or to
    // open the recharge screen.
    if (!_charge_lib_id || !_btn_status) return;
    // The hall stays open under the recharge screen.
    if (*_btn_status == ChargeButton::Recharge) return ChargeCtrl::instance->openView();
    OpenActivityCtrl::instance->sendReceive(static_cast<int>(*_charge_lib_id), static_cast<int>(actId()));
}

}  // namespace game
