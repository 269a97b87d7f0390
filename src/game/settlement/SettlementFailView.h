// The end of a lost dungeon run, and of a couple run that the player left before its end: which of the three it was,
// ten seconds to closing, and a button that leaves the dungeon.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/SettlementCtrl.h"
#include "game/settlement/CloseCountdown.h"

namespace game {

class SettlementFailView final : public ViewWith<SettlementRecord> {
public:
    static constexpr int64_t kSeconds = 10;

private:
    void init() override;
    void openViewCallBack() override;

    void leave();

    CloseCountdown _countdown{scope()};
};

}  // namespace game
