// What other features name when they talk to the main screen: its parts, and the buttons that they put on it.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/cfg/FunOpenData.h"

namespace game {

/// The values are the tags of the slots in the main layout.
enum class HudSlot {
    /// To `hideUI`, the stronger and dig buttons; to `getButton`, the layout's own buttons and the right-side ones.
    Fixed = 0,
    RolePanel = 1,
    MapPanel = 3,
    ActivityPanel = 4,
    NewPanel = 5,
    SkillPanel = 6,
    BasicPanel = 7,
    TaskPanel = 8,
    HpInfoPanel = 9,
    Rocker = 10,
    SitPanel = 11,
    GatherBar = 12,
    GuideTaskPanel = 13,
};

using ButtonPlace = config::FunctionButton::Place;

/// The button of an unlocked function.
struct FuncButtonRow {
    std::string atom;
    ButtonPlace type{};
    int pos = 0;  ///< Orders the buttons of one place.
};

/// The icon of a group of operated events.
struct ActivityButton {
    static constexpr int kTimedRow = 3;
    static constexpr int kNewPanel = 4;

    int index = 0;  ///< The icon row 1 or 2, or one of the places above.
    std::string atom;
    int pos = 0;
    int group = 0;
};

inline constexpr std::string_view kOperateActivityAtom = "fun_open_operate_activity";

inline std::string atomOfActivityGroup(int group) {
    return fmt::format("{}_{}", kOperateActivityAtom, group);
}

}  // namespace game
