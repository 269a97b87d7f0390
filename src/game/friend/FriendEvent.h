// What happens to the player's relations.
#pragma once

#include "data/proto/proto_151.h"
#include "game/friend/FriendModel.h"
#include "sys/Event.h"

namespace game::FriendEvent {

/// Every list has been replaced.
inline constexpr sys::Event<> FRIEND_BASEINFO_RETURN;
/// After every replacement of the lists, and every change of one record.
inline constexpr sys::Event<> GET_RELATION_RETURN;
/// A role new to the list of that kind.
inline constexpr sys::Event<Relation, RelationRecord> ADD_RELATION_RETURN;
/// A role has left the list of that kind.
inline constexpr sys::Event<Relation, Int64> REMOVE_RELATION_RETURN;
/// (the number of applications that wait)
inline constexpr sys::Event<int> SHOW_FRIEND_APPLY_BTN;
/// The role that a search by name found.
inline constexpr sys::Event<proto::U15114> SEARCHFRIEND_RETURN;
/// The player's intimacy with a role has changed.
inline constexpr sys::Event<proto::U15115> SYNC_INTIMACY;

}  // namespace game::FriendEvent
