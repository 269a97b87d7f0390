/*
 * Adds two things to a rolled tip: the equip button is disabled while the item's advancement step
 * is not reached, and an arrow points up or down when its power differs from the worn piece's.
 */
#include "game/tips/AdvancedTipView.h"

#include "engine/ui/ImageView.h"
#include "game/bag/BagCtrl.h"
#include "game/tips/TipsTexts.h"
#include "util/ColorTools.h"

namespace game {
AdvancedTipView::AdvancedTipView()
    : RolledTipView({.layoutName = "AdvancedTipUI",
                     .topInBag = 670,
                     .stageSuffixText = TipsTexts::kStepSuffix,
                     .withoutRanges = RolledAttrs::WithoutRanges::Skip}) {}

void AdvancedTipView::initValue() {
    RolledTipView::initValue();
    if (!markCondition(util::ColorTools::ConvertHexToRGB(util::ColorData::ITEM_NUM_COLOR))) {
        widget("equipButton").setEnabled(false);
    }

    // A worn tip that is not open yet, or that is of another class, gives null here and so no
    // arrow.
    const auto* worn = dynamic_cast<const AdvancedTipView*>(getWornTip());
    if (!worn || worn->getPower() == getPower()) return;
    image("arrow").loadCSprite(kItemSheet, getPower() > worn->getPower() ? "arrow_up.png" : "arrow_down.png");
    setVisible("arrow", true);
}

void AdvancedTipView::equip() {
    BagCtrl::instance->useItem(item().id, item().base_id, 1);
}

}  // namespace game
