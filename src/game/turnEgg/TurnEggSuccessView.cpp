/*
 * Infers from the number of prizes which twist to offer again, and leaves both its price and the
 * twist itself to TurnEggCtrl.
 */
#include "game/turnEgg/TurnEggSuccessView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "game/settlement/SettlementTexts.h"
#include "game/turnEgg/TurnEggCtrl.h"
#include "game/turnEgg/TurnEggTexts.h"
#include "util/tools/NumberText.h"

namespace game {

int TurnEggSuccessView::showType() const {
    return getParam().list.size() == 1 ? TurnEggCtrl::kOnce : TurnEggCtrl::kTen;
}

DrawAgain TurnEggSuccessView::drawAgain() const {
    const int type = showType();
    DrawAgain again{.title = config::lang.format(TurnEggTexts::kTwistAgain, util::Tools::ConvertNumberToText(
                                                                                type == TurnEggCtrl::kOnce ? 1 : 10))};
    // The price is looked up afresh, so it may be in items or in currency whatever the last twist
    // cost. Without a price the button keeps only its title.
    if (const std::optional<proto::ActItem> cost = TurnEggCtrl::instance->costOf(type)) {
        const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(cost->base_id));
        again.cost =
            config::lang.format(SettlementTexts::kEventDrawCost, row ? row->name : std::string(), cost->quantity);
    }
    return again;
}

void TurnEggSuccessView::onDrawAgain() {
    // The question, if one comes, outlives the view and sends the twist when confirmed.
    const int type = showType();
    // The type is read before this because it comes from the view's parameter. Closing comes
    // before the twist because openSuccessView drops a result that arrives while this view is
    // open.
    close();
    TurnEggCtrl::instance->turn(type);
}

}  // namespace game
