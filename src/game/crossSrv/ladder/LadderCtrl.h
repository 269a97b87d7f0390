// The ladder: duels between players of several servers.
#pragma once

#include "data/proto/proto_325.h"
#include "game/base/BaseCtrl.h"

namespace game {

class LadderCtrl final : public BaseCtrl<LadderCtrl> {
public:
    /// Whether the fight's countdown holds the scene locked.
    bool getSenceLockStatus() const;
    /// Leaves the ladder fight.
    void requestLeaveFight();

private:
    void init() override;
    void onFightResult(const proto::U32513& result);
};

}  // namespace game
