// The round buttons that the main screen's panels make at run time.
#pragma once

#include "engine/ui/Button.h"

namespace game {

inline constexpr std::string_view kMainSheet = "res/newui/main.csprite";

/// Adds a button named `atom`. Its picture in the main sheet is named after the atom too, unless `picture` is given.
engine::Button& addHudButton(engine::Node& parent, std::string_view atom, std::string_view picture = {});

}  // namespace game
