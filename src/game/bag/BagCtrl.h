// The role's items and the requests that change them.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class BagCtrl final : public BaseCtrl<BagCtrl> {
public:
    /// Of a currency, the role's amount.
    int64_t getItemNum(int baseId) const;
};

}  // namespace game
