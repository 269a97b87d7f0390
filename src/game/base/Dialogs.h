// What dialogs share: the order above the windows, and a close that lets the touch end first.
#pragma once

#include "game/base/BaseView.h"

namespace game {

/// The drawing order of a dialog that shares the layer of the windows.
inline constexpr int kAboveWindows = 11;

/// Closes an open view a moment later, so that the touch which closes it is over before its layout goes.
void closeAfterTouch(BaseView& view);

}  // namespace game
