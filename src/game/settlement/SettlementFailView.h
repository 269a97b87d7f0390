// The end of a lost dungeon run: the plain failure or the one that the dungeon's kind shows (its `failImage`), ten
// seconds to closing, and a button that leaves the dungeon.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/SettlementCtrl.h"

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
