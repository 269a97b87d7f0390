// The feast that several servers share.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class CrossFeastCtrl final : public BaseCtrl<CrossFeastCtrl> {
public:
    /// How many more times the player may eat today.
    int getTodayFeastNum() const;
    /// Whether the player has eaten at this table, or may not.
    bool checkTableStatus(Int64 tableId) const;
};

}  // namespace game
