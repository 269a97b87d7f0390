// Treasure maps, and the boxes that they dig up.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TreasureMapCtrl final : public BaseCtrl<TreasureMapCtrl> {
public:
    /// Starts the search.
    void openView();
    /// How many more boxes of this monster row the player may open.
    int getMonDigNum(int baseId) const;
};

}  // namespace game
