// What figures announce about themselves.
#pragma once

#include "game/scene/livething/vo/ObjVo.h"
#include "sys/Event.h"

namespace game::ObjAttrEvent {

/// (object id, hit points, server id)
inline constexpr sys::Event<ObjId, int64_t, Int64> HP_CHANGE;

}  // namespace game::ObjAttrEvent
