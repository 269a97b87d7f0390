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

}  // namespace game::BagEvent
