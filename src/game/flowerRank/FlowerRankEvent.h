// What the flower ranking hears and tells.
#pragma once

#include "data/proto/proto_167.h"
#include "sys/Event.h"

namespace game::FlowerRank {

/// A page of the men's or the women's flower board, before the rank model merges it.
inline constexpr sys::Event<proto::U16701> UPDATE_INFO;

}  // namespace game::FlowerRank
