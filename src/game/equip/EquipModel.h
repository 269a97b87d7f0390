// The rules of the forge. It keeps no state: the pieces are the bag's.
#pragma once

#include <optional>

namespace game::EquipModel {

/// The equipment slot that takes runes of this item type.
std::optional<int> getEquipInfoByFuWenType(int runeType);
/// The role step from which a rune slot (from 1) of an equipment slot is open.
std::optional<int> getFuWenOpenLev(int slot, int runeSlot);

// Over the ten pieces that the role wears.

/// The lowest strengthening level; 0 while a slot is empty.
int getStrengthEquipMinLevel();
/// The stages of every inlaid gem, summed.
int getAllStoneTotalLev();
/// The lowest tier; 0 while a slot is empty.
int getMinZhuan();
/// The pieces of at least that tier.
int getZhuanTotalNum(int tier);
/// The lowest colour; 3 while a slot is empty.
int getMinQualityLev();
/// The pieces of at least that colour.
int getGradeTotalNum(int color);

}  // namespace game::EquipModel
