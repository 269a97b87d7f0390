// What happens on the advancement lines.
#pragma once

#include "data/proto/proto_160.h"
#include "sys/Event.h"

namespace game::ExteriorEvent {

/// The equipment that one line wears has arrived.
inline constexpr sys::Event<proto::U16019> EQUIP_LIST;

}  // namespace game::ExteriorEvent
