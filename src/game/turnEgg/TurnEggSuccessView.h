// What a twist of the egg machine brought: one prize or up to ten, the price of the same twist again beside the
// button that makes it, and a button that closes. It stands on the draw result screens' layout.
#pragma once

#include "game/settlement/SettlementDrawViews.h"

namespace game {

class TurnEggSuccessView final : public SettlementDrawView {
    /// One prize repeats one twist; any other number, ten.
    int showType() const;

    std::optional<int64_t> points() const override { return std::nullopt; }
    DrawAgain drawAgain() const override;
    void onDrawAgain() override;
};

}  // namespace game
