// The milestones of a run that many features wait for.
#pragma once

#include <cstdint>
#include <string>

#include "sys/Event.h"

namespace game::GameEvent {

/// The main role's record has been built from the server's role information.
inline constexpr sys::Event<> INIT_ROLE_INFO;
/// The login is over: the windows that must exist before play begins are made.
inline constexpr sys::Event<> LOGIN_DONE;
/// Play begins: after the login, and again after each change of scene.
inline constexpr sys::Event<> START_PLAY;
/// (whether for the first time, rather than after a later change of scene)
inline constexpr sys::Event<bool> MAIN_UI_IS_OPEN;
/// (tab, whether it has a red dot): for a tab of the container.
inline constexpr sys::Event<std::string, bool> COMMON_VIEW_POP_UPDATE;
/// (height in design units; 0 once it has gone): the device's on-screen keyboard covers the bottom of the screen.
inline constexpr sys::Event<float> IOS_KEYBOARD_SHOW;
/// (the text): what the device's clipboard holds, as the native side read it.
inline constexpr sys::Event<std::string> ON_CLIPBOARD_STR_RETURN;
/// (item, count wanted): the player lacks an item for what they asked, and the shop offers to sell it.
inline constexpr sys::Event<int, int64_t> ITEM_LACKING;
/// (the figure, in the native side's unit): the device's memory.
inline constexpr sys::Event<double> MAX_MEMORY_RETURN;
inline constexpr sys::Event<double> CUR_MEMORY_RETURN;
inline constexpr sys::Event<double> FREE_MEMORY_RETURN;

}  // namespace game::GameEvent
