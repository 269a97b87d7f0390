#include "game/tips/RuneTipView.h"

#include "game/bag/BagCtrl.h"

namespace game {
namespace {

constexpr int kRebirthSuffixText = 137;

}  // namespace

RuneTipView::RuneTipView()
    : RolledTipView({.layoutName = "RuneTipUI",
                     .placement = {.isRightFirst = true},
                     .topInBag = 600,
                     .stageSuffixText = kRebirthSuffixText,
                     .withoutRanges = RolledAttrs::WithoutRanges::Stop}) {}

void RuneTipView::equip() {
    BagCtrl::instance->operateUseItem(item().id, item().base_id, 1);
}

}  // namespace game
