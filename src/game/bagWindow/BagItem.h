// A cell of the bag. Its tip offers what can be done with the item, beside the piece that it would replace.
#pragma once

#include "game/common/GameItem.h"

namespace game {

class BagItem : public GameItem {
public:
    /// Opens the tip, unless the cell is empty. The tip finds its side from the root's tag, the place in the grid.
    void doClick();

    /// Whether a tap on a touchable cell opens the tip. The bag window handles its cells' touches itself.
    bool needShowTip = false;

protected:
    void checkCondition() override;
    void itemOnClick() override;
};

}  // namespace game
