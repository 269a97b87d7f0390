/*
 * Draws the tiers, the balance and the VIP line from the state of the controllers, once on opening
 * and again on each event that changes one of them. The items are built anew each time from the
 * tier list and the bought list, and nothing is laid out until the bought list has come. The
 * screen also keeps the scrolling flag in ChargeCtrl, which the items read before they buy.
 */
#include "game/charge/ChargeView.h"

#include <algorithm>

#include "data/cfg/ChargeData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ScrollView.h"
#include "game/charge/ChargeCtrl.h"
#include "game/charge/ChargeEvent.h"
#include "game/charge/ChargeItem.h"
#include "game/charge/ChargeTexts.h"
#include "game/common/TitleFrame.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/sdk/SDKManager.h"
#include "game/vip/VIPEvent.h"
#include "game/vip/VipCtrl.h"
#include "game/vip/VipProgress.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr float kColumnPitch = 275;
constexpr float kRowPitch = 285;
constexpr float kLeftMargin = 10;
constexpr float kUpperRowY = 300;
constexpr int kRows = 2;

}  // namespace

void ChargeView::init() {
    _uiPath = "src/data/ui/charge/ChargeUI";
    ignore("blockTouch");
    on("onScrollEvent", [this](engine::Widget&, engine::WidgetEvent event) { onScrollEvent(event); });
    on("onClickVip", [] { VipCtrl::instance->openView(); });
}

void ChargeView::openViewCallBack() {
    // The flag lives in the controller and outlasts the screen. A drag cut short by closing would
    // otherwise leave it set, and every touch on a tier would be ignored.
    ChargeCtrl::instance->setScrolling(false);
    TitleFrame& title = nested<TitleFrame>("titleFrameNode");
    title.setTitle("res/newui/charge.csprite", "title.png");
    title.setReturnHandler([this] { returnButtonOnClick(); });
    // The VIP line follows the level and both parts of the recharge total that it reads.
    listen(RoleInfoEvent::changeOf(&Attributes::vip_lev), &ChargeView::updateVipLevel);
    listen(RoleInfoEvent::changeOf(&Attributes::charge), &ChargeView::updateVipLevel);
    listen(RoleInfoEvent::changeOf(&Attributes::vip_exp), &ChargeView::updateVipLevel);
    listen(VIPEvent::VIP_UPDATE, &ChargeView::updateVipLevel);
    listen(ChargeEvent::BOUGHT_LIST, &ChargeView::updateItems);
    // The bought list may have come before the screen opened, and then no event follows, so the
    // first drawing is done by hand.
    updateItems();
    updateVipLevel();
}

void ChargeView::closeViewCallBack() {
    ChargeCtrl::instance->setScrolling(false);
}

void ChargeView::returnButtonOnClick() {
    VipCtrl::instance->closeView();
    ChargeCtrl::instance->closeView();
}

void ChargeView::onScrollEvent(engine::WidgetEvent event) {
    if (event == engine::WidgetEvent::SCROLLING) ChargeCtrl::instance->setScrolling(true);
    if (event == engine::WidgetEvent::CONTAINER_MOVED || event == engine::WidgetEvent::AUTOSCROLL_ENDED) {
        ChargeCtrl::instance->setScrolling(false);
    }
}

void ChargeView::updateItems() {
    // Comes before the early return, so the balance shows even while the bought list is still
    // awaited.
    updateYue();
    const std::optional<proto::U12041>& bought = ChargeCtrl::instance->getData();
    // Without the list it cannot be told which tiers still carry their bonus badge.
    if (!bought) return;
    std::vector<const config::ChargeTier*> listed;
    for (const auto& [index, tier] : ChargeCtrl::instance->getChargeData()) {
        if (tier->type == config::kListedTier) listed.push_back(tier);
    }
    const auto isBought = [&](int index) {
        return std::ranges::any_of(bought->list, [&](const auto& entry) { return entry.id == index; });
    };

    auto& scroll = get<engine::ScrollView>("scrollList");
    // The old items go first, since every call adds a full set.
    scroll.getContainer().removeAllChildren();
    // Rounds up, so that an odd tier gets a column: 7 tiers make (7 + 2 - 1) / 2 = 4 columns, with
    // places 0 to 3 above and 4 to 6 below.
    const int cols = (static_cast<int>(listed.size()) + kRows - 1) / kRows;
    for (size_t k = 0; k < listed.size(); ++k) {
        const int place = static_cast<int>(k);
        auto& item = addTemplate<ChargeItem>(
            scroll.getContainer(),
            ChargeItemParam{.tierIndex = listed[k]->index, .showBadge = !isBought(listed[k]->index)});
        // In that case place 5 is column 1 of the lower row: x = 275 + 10 = 285 and y = 300 - 285
        // = 15.
        item.root().setPosition(static_cast<float>(place % cols) * kColumnPitch + kLeftMargin,
                                kUpperRowY - static_cast<float>(place / cols) * kRowPitch);
    }
    // Four columns give 4 * 275 + 10 = 1110; the height stays that of the content, so the list
    // scrolls only sideways.
    const float width = static_cast<float>(cols) * kColumnPitch + kLeftMargin;
    scroll.setInnerContainerSize({width, scroll.getContentSize().height});
}

void ChargeView::updateYue() {
    const std::optional<int64_t> balance = payState.PayAmount;
    // A balance that is unknown and one of zero both hide the line.
    const bool shown = balance && *balance != 0;
    setVisible("yueText", shown);
    if (shown) setText("yueText", config::lang.format(ChargeTexts::kBalance, *balance));
}

void ChargeView::updateVipLevel() {
    drawVipProgress(*this);
    util::Tools::addRedPoint(node("btnRecharge"), VipCtrl::instance->checkRedPoint());
}

}  // namespace game
