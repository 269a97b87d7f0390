// The set bonus of one kind that the worn pieces have reached, and the next one, with their conditions, power and
// attributes. A forge tab opens one at each tap of its set-bonus image; a touch beside the panel closes it.
#pragma once

#include "game/base/LayoutOwner.h"

namespace game {

class EquipSuitTips {
public:
    /// Opens the tip of a kind of `EquipModel::SuitKind` over the tab, under its root.
    static void show(LayoutOwner& tab, int kind);
};

}  // namespace game
