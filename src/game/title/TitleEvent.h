// What happens to the role's titles.
#pragma once

#include "sys/Event.h"

namespace game::TitleEvent {

/// (title id)
inline constexpr sys::Event<int> GET_THE_TITLE;
/// The list of owned titles has come.
inline constexpr sys::Event<> SYNC_TITLE_LIST;

}  // namespace game::TitleEvent
