// Courtship and marriage.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class MarryCtrl final : public BaseCtrl<MarryCtrl> {
public:
    void removeAllFlower();
};

}  // namespace game
