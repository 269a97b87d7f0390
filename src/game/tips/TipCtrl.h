// The one way to show an item's tip.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/tips/ItemTipView.h"

namespace game {

class TipCtrl final : public BaseCtrl<TipCtrl> {
public:
    enum Kind { PIECE_TIP = 1, MATERIAL_TIP, ADVANCED_TIP, EQUIP_TIP, RUNE_TIP };

    /// For the bag: the tip of the item in the cell whose root is `node`. `compare` is an open tip of the worn piece.
    void openView(Kind kind, engine::Node& node, int index, engine::Owned<ItemTipView> compare = {});
    /// A new tip of the item's kind, not yet open; null for an item that has none.
    engine::Owned<ItemTipView> getView(const ItemInfo& item);
};

}  // namespace game
