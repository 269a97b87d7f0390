/*
 * Makes a button under the given parent, with the same frame of the main sheet for its normal and
 * its disabled state.
 */
#include "game/main/HudButtons.h"

namespace game {

engine::Button& addHudButton(engine::Node& parent, std::string_view atom, std::string_view picture) {
    const std::string frame = std::string(picture.empty() ? atom : picture) + ".png";
    auto& button = parent.add<engine::Button>();
    button.setName(std::string(atom));
    button.loadCSpriteNormal(kMainSheet, frame);
    button.loadCSpriteDisabled(kMainSheet, frame);
    return button;
}

}  // namespace game
