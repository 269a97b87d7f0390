// The rules of the forge. It keeps no state: the pieces are the bag's.
#pragma once

#include <optional>

namespace game::EquipModel {

/// The equipment slot that takes runes of this item type.
std::optional<int> getEquipInfoByFuWenType(int runeType);
/// The role step from which a rune slot (from 1) of an equipment slot is open.
std::optional<int> getFuWenOpenLev(int slot, int runeSlot);

}  // namespace game::EquipModel
