// What the artefact screens and the ladder hear of the artefacts.
#pragma once

#include "sys/Event.h"

namespace game::FabaoEvent {

/// The records have changed: true after the list and after a claim, false after a feed of a claimed artefact.
inline constexpr sys::Event<bool> RES_DO;
/// A cell of the artefact list has been chosen; `FabaoCtrl::curId` holds it.
inline constexpr sys::Event<> ITEM_CLICK;
/// The automatic feeding stops: the artefact has gained a step or a star.
inline constexpr sys::Event<> STOP_AUTO_FEED;

}  // namespace game::FabaoEvent
