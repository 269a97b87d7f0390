// What the rank model tells its listeners, who read the model; a merged page comes along, so that a list can tell a
// further page of its board from any other change.
#pragma once

#include "data/proto/proto_167.h"
#include "sys/Event.h"

namespace game::RankEvent {

/// A page of some board has been merged.
inline constexpr sys::Event<proto::U16701> UPDATE_INFO;
/// A page of the men's or the women's flower board, before the model merges it: the flower ranking keeps a copy of its
/// two boards of its own.
inline constexpr sys::Event<proto::U16701> FLOWER_PAGE;
/// The player's own place has been stored.
inline constexpr sys::Event<> SYNC_SELF_DATA;

}  // namespace game::RankEvent
