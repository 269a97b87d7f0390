// What the bag announces.
#pragma once

#include "game/bag/ItemRecord.h"
#include "sys/Event.h"

namespace game::BagEvent {

/// The whole bag has arrived.
inline constexpr sys::Event<> ITEM_INITED;
inline constexpr sys::Event<ItemInfo> ADD_ITEM;
/// A stack has grown or shrunk: its base id, its bind flag and, as `quantity`, the change.
inline constexpr sys::Event<ItemInfo> UPDATE_ITEM;
/// Has the copy's id and base id only.
inline constexpr sys::Event<ItemInfo> REMOVE_ITEM;
inline constexpr sys::Event<> CLICK_SORT_BTN;
/// The equipment that one advancement line wears has arrived, without the pieces whose items are unknown.
inline constexpr sys::Event<proto::U16019> EXTERIOR_EQUIP_LIST;
/// A copy has arrived or changed in the bag, whether with the whole bag or alone.
inline constexpr sys::Event<ItemRecord> ITEM_ARRIVED;
/// The model's copies have changed, before each change is told: the open bag window redraws its cells where they are.
inline constexpr sys::Event<> GRID_CHANGE;
/// A copy has been gained that can be used now, by its row's `use` conditions: a quick-use prompt may offer it.
inline constexpr sys::Event<ItemInfo> USABLE_ITEM_GAINED;

}  // namespace game::BagEvent
