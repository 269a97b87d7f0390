// The summary of the last offline hang, shown once at the first scene after login: the time it ran beside the time
// left, the level it started from beside the level now, the experience and the first four items. It stays until the
// player closes it.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/SettlementCtrl.h"

namespace game {

class SettlementHookView final : public ViewWith<SettlementRecord> {
private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
