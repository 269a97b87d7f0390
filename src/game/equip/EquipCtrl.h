// The forge, which works on the ten pieces that the role wears.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

struct ItemRecord;

class EquipCtrl final : public BaseCtrl<EquipCtrl> {
public:
    /// Hears of each record that comes into the bag or changes its count, and offers a rune that is an improvement.
    void onItemUpdateCallback(const ItemRecord& item);
};

}  // namespace game
