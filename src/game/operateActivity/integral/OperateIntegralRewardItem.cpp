/*
 * Binds one tier to a row and sends its claim. Binding draws everything from the model, while the
 * red-point message refreshes the claim state alone and leaves points and rewards as drawn. The
 * row keeps no claim status, so a tap changes nothing on screen until the model does.
 */
#include "game/operateActivity/integral/OperateIntegralRewardItem.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/integral/OperateIntegralCtrl.h"
#include "util/layout/Placement.h"
#include "util/tools/TapGuard.h"

namespace game {
namespace {

constexpr int kOperateIntegralRewardItemMostRewards = 4;
constexpr float kTextGap = 4;

}  // namespace

void OperateIntegralRewardItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateIntegralRewardItem";
    on("onBtnClick", &OperateIntegralRewardItem::onBtnClick);
}

void OperateIntegralRewardItem::openViewCallBack() {
    listen(MainEvent::SYNC_OPERATE_ICON_RED, &OperateIntegralRewardItem::checkRedPoint);
    draw();
}

void OperateIntegralRewardItem::reset(IntegralTier tier) {
    _param = std::move(tier);
    draw();
}

void OperateIntegralRewardItem::draw() {
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    // Unknown points count as 0, so a tier of 100 then reads 0/100.
    const int64_t points = events.getCurIntegral(_param.act_id).value_or(0);
    setText("progressText", fmt::format("{}/{}", points, _param.tier.jifen));
    util::placeAfter(text("progressText"), node("labelText"), kTextGap);
    const auto& gain = _param.tier.gain;
    // The span's first() must not be asked for more than the vector holds, hence the smaller of
    // the two: six rewards show the first four, two show both.
    showItemCells(*this,
                  itemsOf(std::span(gain).first(std::min<size_t>(gain.size(), kOperateIntegralRewardItemMostRewards))),
                  {.keepPlaces = true, .fullSizeCounts = true});
    checkRedPoint();
}

void OperateIntegralRewardItem::checkRedPoint() {
    const int status = OperateActivityCtrl::instance->model().checkIntegralStatus(_param.act_id, _param.tier.id);
    showClaimState(*this, claimStateOf(status), {.button = "getBtn", .stamp = "gotImg"});
}

void OperateIntegralRewardItem::onBtnClick() {
    // The guard is asked with the tier's id, since reset can bind this same row to another tier.
    if (!_taps.pass(_param.tier.id)) return;
    OperateIntegralCtrl::instance->getIntegralReward(_param.act_id, _param.tier.id);
}

}  // namespace game
