/*
 * Gives the shared reward screen its own layout and cell band, and titles its button once the base
 * class reports that the countdown has started.
 */
#include "game/fuben/jinjie/SettlementJinjieView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/fuben/FuBenTexts.h"

namespace game {

SettlementJinjieView::SettlementJinjieView()
    : SettlementRewardView({.layout = "SettlementJinjieView", .band = {.x = 497, .width = 300, .gap = 23}}) {}

void SettlementJinjieView::countDownStarted(bool inDungeon) {
    button("Button_1").setTitleText(config::lang[inDungeon ? FuBenTexts::kLeaveDungeon : FuBenTexts::kConfirm]);
}

}  // namespace game
