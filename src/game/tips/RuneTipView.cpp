/*
 * Sets up the shared rolled tip for a rune, stopping at missing ranges instead of skipping them,
 * and puts the rune on through the bag controller's use request.
 */
#include "game/tips/RuneTipView.h"

#include "game/bag/BagCtrl.h"
#include "game/tips/TipsTexts.h"

namespace game {
RuneTipView::RuneTipView()
    : RolledTipView({.layoutName = "RuneTipUI",
                     .placement = {.isRightFirst = true},
                     .topInBag = 600,
                     .stageSuffixText = TipsTexts::kRebirthSuffix,
                     .withoutRanges = RolledAttrs::WithoutRanges::Stop}) {}

void RuneTipView::equip() {
    BagCtrl::instance->operateUseItem(item().id, item().base_id, 1);
}

}  // namespace game
