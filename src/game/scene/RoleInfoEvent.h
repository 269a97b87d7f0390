// Changes of the player's own attributes. Each attribute has an event named after its label:
//
//     listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &GrowthView::updateLevel);
//     listen(RoleInfoEvent::changeOf(assets_honor), &ShopView::updateCosts);   // an `AttributeKey`
//
// A listener takes an `AttrChange` of the attribute's kind, or nothing.
#pragma once

#include <concepts>

#include "game/scene/livething/vo/Attributes.h"
#include "sys/Event.h"

namespace game {

template <class T>
struct AttrChange {
    T value;
    T old;
    int key = 0;  ///< The attribute's number.
};

using NumberChange = AttrChange<int64_t>;
using TextChange = AttrChange<std::string>;
using IdChange = AttrChange<Int64>;

}  // namespace game

namespace game::RoleInfoEvent {

/// A whole message of attributes has been applied.
inline constexpr sys::Event<> RoleAttrChange;
/// The login's record of the role has been read, and its first scene is about to load.
inline constexpr sys::Event<> RoleRecordRead;
/// The record has its new map and position, and the scene has begun to change.
inline constexpr sys::Event<> RoleDataInited;
/// Someone invites the player onto a mount with two seats.
inline constexpr sys::Event<> REQ_DOUBLE_STEED;

// The families, for a label that comes from a table: `NumberChanged[row.label]`. A value that arrives in a 64-bit list
// fires even when it is the one held already; the others fire only when they differ.
inline constexpr sys::Event<NumberChange> NumberChanged;
inline constexpr sys::Event<TextChange> TextChanged;
inline constexpr sys::Event<IdChange> IdChanged;

template <std::integral T>
sys::Event<NumberChange> changeOf(T Attributes::*field) {
    return NumberChanged[Attributes::labelOf(field)];
}
inline sys::Event<TextChange> changeOf(std::string Attributes::*field) {
    return TextChanged[Attributes::labelOf(field)];
}
inline sys::Event<IdChange> changeOf(Int64 Attributes::*field) {
    return IdChanged[Attributes::labelOf(field)];
}
/// For a feature's own number, which no field holds.
inline sys::Event<NumberChange> changeOf(AttributeKey key) {
    return NumberChanged[key.label];
}

}  // namespace game::RoleInfoEvent
