// What happens to the scheduled activities.
#pragma once

#include <optional>

#include "data/proto/proto_168.h"
#include "sys/Event.h"

namespace game::ActivityEvent {

/// The record that has changed; none after a whole list, when listeners read the store again.
inline constexpr sys::Event<std::optional<proto::ActivityStatus>> UPDATE_INFO;

}  // namespace game::ActivityEvent
