// The peach garden's result screen: the experience of the whole event, counting down; its end, or its button, leaves
// the garden, but only from the garden: the close-all of the result screens shuts it without leaving.
#pragma once

#include <cstdint>

#include "game/settlement/SettlementActivityViews.h"

namespace game {

/// What the peach garden hands to its result screen: the experience of the whole event.
struct PeachResult {
    int64_t exp = 0;
};

class SettlementPantaoView final : public SettlementActivityView {
private:
    void init() override;
    void fill() override;
    void onButton() override { leaveGarden(); }
    void onCountEnd() override { leaveGarden(); }
    static void leaveGarden();
};

}  // namespace game
