// What features tell the main screen, and what its parts tell each other.
#pragma once

#include <cstdint>
#include <string>

#include "data/fields/Value.h"
#include "engine/base/Object.h"
#include "sys/Event.h"

namespace proto {
struct U13046;
}

namespace game {

class ActivityItem;

/// A boss's health and shield, as the server reports it.
using BossHpData = proto::U13046;

/// A window that has just opened, as the jump that would lead to it.
struct OpenedView {
    int kind = 0;
    Value id;  ///< A number, or a word such as "taskCom".
};

/// An improvement that the player can make now.
struct StrongEntry {
    std::string type;     ///< Mostly the container tab where it is made.
    Value value;          ///< Tells entries of one type apart: a line, a page or a word.
    bool showBtn = true;  ///< False takes the entry off the list.
    int status = 0;       ///< 1 when something can be activated, 2 when it can be raised.
    bool achievement = false;
};

namespace MainEvent {

inline constexpr sys::Event<OpenedView> OPEN_VIEW;
/// The main screen is opening and has made its function buttons; its panels have not yet been told.
inline constexpr sys::Event<> BUTTONS_MADE;
/// (atom, show): as `CHECK_RED_POINT`, and a button in the function menu dots the menu's open button too.
inline constexpr sys::Event<std::string, bool> MAIN_BUTTON_RED_POINT;
/// (advancement line, show)
inline constexpr sys::Event<int, bool> EXTERIOR_RED_POINT;
/// (atom, show): draws or clears the dot of a function's button.
inline constexpr sys::Event<std::string, bool> CHECK_RED_POINT;
inline constexpr sys::Event<StrongEntry> SET_STRONG_LIST;
/// (atom, show): adds or removes a button left of the bag's.
inline constexpr sys::Event<std::string, bool> SHOW_MAIN_BUTTON;
/// The server's figure for the experience box.
inline constexpr sys::Event<int64_t> UPDATE_EXP_TEXT;
/// The shield of the selected boss.
inline constexpr sys::Event<BossHpData> SYNC_BOSS_HP_DATA;
/// (group, whether its icon has a red dot): a group of operated events.
inline constexpr sys::Event<int, bool> SYNC_OPERATE_ICON_RED;
/// (atom) A function's icon in the icon rows draws the eye, until tapped.
inline constexpr sys::Event<std::string> ROW_ICON_DRAWS_EYE;
/// The countdown of this timed icon has ended.
inline constexpr sys::Event<ActivityItem*> REMOVE_ITEM_IN_SECOND;

}  // namespace MainEvent
}  // namespace game
