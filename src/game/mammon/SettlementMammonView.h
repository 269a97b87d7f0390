// The god of wealth's result screen: the rewards of the damage done, and the way out of its scene, which the count's
// end takes too.
#pragma once

#include "game/settlement/SettlementActivityViews.h"

namespace game {

class SettlementMammonView final : public SettlementActivityView {
public:
private:
    void init() override;
    void fill() override;
    void onButton() override { cleanAll(); }
    void onCountEnd() override { cleanAll(); }
    static void cleanAll();
};

}  // namespace game
