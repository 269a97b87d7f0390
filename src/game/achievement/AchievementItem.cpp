/*
 * Fills a row of an achievement list. showAchievementRow sets the parts that the pop-up also uses,
 * and onFlush adds the points and the claim state. The row stores nothing about claims: each flush
 * asks the controller and its model again, and UPDATE_INFO triggers a flush. A click only sends
 * the request, so the button changes once the model has taken in a claim and fired that event.
 */
#include "game/achievement/AchievementItem.h"

#include "data/cfg/AchievementData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementTexts.h"
#include "game/common/ClaimRow.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/achievement.csprite";

}  // namespace

void showAchievementRow(const LayoutOwner& owner, const config::AchievementRow& row) {
    owner.image("icon").loadCSprite(kSheet, row.icon + ".png");
    owner.setText("Text_24", config::lang.format(AchievementTexts::kDesc, row.desc));
    const RowProgress progress = progressOf(row, AchievementCtrl::instance->getModel());
    owner.setText("percent", fmt::format("{}/{}", progress.value, progress.target));
    owner.get<engine::LoadingBar>("bar").setPercent(progress.percent());
    // Shows the amount of the first reward alone; the empty case is tested first because front()
    // needs an element.
    owner.setText("number_1", row.items.empty() ? "0" : std::to_string(row.items.front().num));
}

void AchievementItem::init() {
    _uiPath = "src/data/ui/achievement/AchievementItem";
    on("btnClickOne", &AchievementItem::btnClickOne);
}

void AchievementItem::openViewCallBack() {
    listen(Achievement::UPDATE_INFO, [this] { flush(); });
}

void AchievementItem::onFlush() {
    const config::AchievementRow& row = *data();
    const AchievementCtrl& ctrl = *AchievementCtrl::instance;
    showAchievementRow(*this, row);
    setText("Text_24_1", config::lang.format(AchievementTexts::kPoint, row.point));

    // The claim is tested before the progress, so a claimed row stays Claimed whatever its count
    // says.
    const ClaimState state = ctrl.isHasGot(row.id)                          ? ClaimState::Claimed
                             : progressOf(row, ctrl.getModel()).isReached() ? ClaimState::Claimable
                                                                            : ClaimState::Locked;
    showClaimState(*this, state, {.button = "btn_1", .stamp = "hasGot", .dot = false});
    if (state != ClaimState::Claimed) setText("btn_1", config::lang[AchievementTexts::kClaim]);
}

void AchievementItem::btnClickOne() {
    AchievementCtrl::instance->send16603(data()->id);
}

}  // namespace game
