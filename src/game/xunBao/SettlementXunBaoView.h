// The treasure hunt's result screen: the points it has earned, and the price of drawing the same number again in the
// group that the hunt shows.
#pragma once

#include "game/settlement/SettlementDrawViews.h"

namespace game {

class SettlementXunBaoView final : public SettlementDrawView {
    std::optional<int64_t> points() const override;
    DrawAgain drawAgain() const override;
    void onDrawAgain() override;
};

}  // namespace game
