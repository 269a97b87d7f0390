// What happens on the advancement lines.
#pragma once

#include "data/proto/proto_160.h"
#include "sys/Event.h"

namespace game::ExteriorEvent {

/// The equipment that one line wears has arrived.
inline constexpr sys::Event<proto::U16019> EQUIP_LIST;
/// The held tasks have arrived, and with them the looks that the main task lends.
inline constexpr sys::Event<> INIT_DATA;

}  // namespace game::ExteriorEvent
