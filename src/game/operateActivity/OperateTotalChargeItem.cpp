/*
 * Draws one reward row from its OperateRow and sends the claim. Opening the row goes through reset
 * as well, so there is a single path that sets the claim state, progress, title and rewards.
 */
#include "game/operateActivity/OperateTotalChargeItem.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/ChargePageRules.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "util/ColorTools.h"

namespace game {

void OperateTotalChargeItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTotalChargeItem";
    on("onBtnClick", &OperateTotalChargeItem::onBtnClick);
}

void OperateTotalChargeItem::reset(OperateRow row) {
    _param = std::move(row);
    const OperateRow& reward = _param;
    showClaimState(*this, claimStateOf(reward.his, reward.canGet),
                   {.button = "getChargeBtn", .stamp = "gotImg", .dot = false});

    // The total belongs to the event, so the event id is derived from lib_id; rows of one event
    // show the same total against their own targets.
    const int64_t total = OperateActivityCtrl::instance->model().getTotalChargeValue(eventOfLib(reward.lib_id));
    const std::optional<int64_t> target = reward.valueNumber();
    engine::Text& progress = text("Text_10");
    // Without a target the text ends in "/0" and the colour is the one for not covered. With a
    // target of 500, a total of 500 already counts as covered.
    progress.setString(fmt::format("({}/{})", total, target.value_or(0)));
    progress.setTextColor(util::ColorTools::coveredColor(target && *target <= total));
    setText("Text_18", reward.desc);
    showItemCells(*this, itemsOf(reward.gain), {.keepPlaces = true, .fullSizeCounts = true});
}

void OperateTotalChargeItem::onBtnClick() {
    OperateActivityCtrl::instance->getCollectAward(getParam().lib_id);
}

}  // namespace game
