// The result screens of a draw event and of the turntable's ten turns: the price of drawing again is the event's key
// while enough are held, else its gold.
#pragma once

#include "game/settlement/SettlementDrawViews.h"

namespace game {

class SettlementOperateActivityXunBaoView final : public SettlementDrawView {
    std::optional<int64_t> points() const override;
    DrawAgain drawAgain() const override;
    void onDrawAgain() override;
};

class SettlementOperateActivityTurnTableView final : public SettlementDrawView {
    bool alwaysTen() const override { return true; }
    std::optional<int64_t> points() const override { return std::nullopt; }
    DrawAgain drawAgain() const override;
    void onDrawAgain() override;
};

}  // namespace game
