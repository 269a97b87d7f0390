// The summary of the last offline hang, shown once at the first scene after login: how long it ran beside the time
// left, the level it started from beside the level now, the experience and the first items it brought.
#pragma once

#include "game/base/BaseView.h"
#include "game/settlement/SettlementCtrl.h"

namespace game {

class OfflineSummaryView final : public ViewWith<SettlementRecord> {
public:
    static constexpr int kItemCells = 4;

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
