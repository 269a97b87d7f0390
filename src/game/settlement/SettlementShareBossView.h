// The end of a share-boss fight: whether the boss fell or the fight simply ended, the player's share of the damage,
// the rewards, and for a helper's result the assists still to be received. It counts down with the scene's own count
// and its button leaves the scene.
#pragma once

#include "data/proto/proto_203.h"
#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/SettlementCtrl.h"

namespace game {

class SettlementShareBossView final : public ViewWith<SettlementRecord> {
public:
    static constexpr int kCells = 3;

    /// The kinds of result, each with its banner; a helper's result also shows the assists left.
    static constexpr int kKilled = 1;
    static constexpr int kEnded = 2;
    static constexpr int kHelped = 3;

private:
    void init() override;
    void openViewCallBack() override;

    void countDown();
    void leave();

    proto::U20305 _result;
    CloseCountdown _countdown{scope()};
};

}  // namespace game
