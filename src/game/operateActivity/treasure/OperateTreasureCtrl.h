// The operated draw events and the turntable's draws: a draw, its result, the draw's description and the lines of
// who won what.
#pragma once

#include <functional>

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"
#include "util/tools/TapGuard.h"

namespace game {

class OperateTreasureCtrl final : public BaseCtrl<OperateTreasureCtrl> {
public:
    void getTreasureHis(uint32_t actId);
    /// Draws once (`kind` 1) or ten times (2) in a draw event, or on the turntable: at once when the key item is held
    /// (a price marked bound counts the bound copies only), else after asking whether to pay the gold, which the
    /// player can silence for the day; the recharge screen is offered when the gold is short, and nothing goes without
    /// the event's description. `onSent` runs right after the draw has gone, and never when nothing goes. A second
    /// request of the same draw within half a second is the rest of a double tap, and is dropped.
    void requestTreasure(uint32_t actId, int kind, bool isTurntable = false, std::function<void()> onSent = {});

private:
    void init() override;

    void syncTreasureHis(const proto::U30817& history);
    void syncTreasureReward(const proto::U30819& result);
    void syncTreasureConfig(const proto::U30853& config);

    util::TapGuard _drawTaps;
};

}  // namespace game
