// Changes of what the role wears. Each names the pieces of the server's message; those taken off have only their ids.
#pragma once

#include "game/bag/ItemRecord.h"
#include "sys/Event.h"

namespace game::EquipEvent {

inline constexpr sys::Event<std::vector<ItemInfo>> EQUIP_LIST;
inline constexpr sys::Event<std::vector<ItemInfo>> EQUIP_CHANGE;
/// Follows the `EQUIP_CHANGE` of pieces that were put on.
inline constexpr sys::Event<std::vector<ItemInfo>> EQUIP_ADD;

}  // namespace game::EquipEvent
