// What happens to the role's titles.
#pragma once

#include "data/proto/proto_163.h"
#include "sys/Event.h"

namespace game::TitleEvent {

/// (title id)
inline constexpr sys::Event<int> GET_THE_TITLE;

// What the collection of looks keeps of the titles, told before the events above so that it is current for those who
// hear them.
/// The owned titles have been listed.
inline constexpr sys::Event<proto::U16301> OWNED_LISTED;
/// (title id) The role wears the title.
inline constexpr sys::Event<int> PUT_ON;
/// (title id) A title is had, or renewed.
inline constexpr sys::Event<int> GAINED;
/// The list of owned titles has come.
inline constexpr sys::Event<> SYNC_TITLE_LIST;

}  // namespace game::TitleEvent
