/*
 * Turns the record carried in the view's parameter into a reward row, and sends the leave request
 * on the way out.
 */
#include "game/mammon/SettlementMammonView.h"

#include <any>

#include "data/proto/proto_303.h"
#include "game/mammon/MammonCtrl.h"

namespace game {

void SettlementMammonView::init() {
    initLayout("src/data/ui/settlement/SettlementMammonView", "exitHandler");
}

void SettlementMammonView::fill() {
    // The pointer form gives null instead of throwing when another type is held, and the row is
    // then empty.
    const auto* held = std::any_cast<proto::U30309>(&_param.others);
    config::Gains gains;
    if (held) {
        for (const proto::U30309::Gain& gain : held->hurt)
            gains.push_back({static_cast<int>(gain.id), gain.bind, gain.num});
    }
    showItemRow(gains, true);
}

void SettlementMammonView::cleanAll() {
    MammonCtrl::instance->sendEnterMammonScene(proto::P30301::kLeave);
}

}  // namespace game
