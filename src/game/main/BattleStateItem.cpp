/*
 * Shows one PK mode as a text and a picture, and hands that mode to the callback on a tap; before
 * setData there is no callback and a tap does nothing.
 */
#include "game/main/BattleStateItem.h"

#include <array>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/main/HudButtons.h"
#include "game/main/MainTexts.h"

namespace game {
namespace {

const TemplateRegistration<BattleStateItem> kTemplate("game/main/BattleStateItem");

/// In the order of the modes.

}  // namespace

void BattleStateItem::init() {
    _uiPath = "src/data/ui/main/BattleStateItem";
    on("onBtnClick", [this] {
        if (_callback) _callback(_mode);
    });
}

void BattleStateItem::setData(PKModelType mode, std::function<void(PKModelType)> callback) {
    _mode = mode;
    _callback = std::move(callback);
    const auto number = static_cast<size_t>(mode);
    // Modes count from 1 and the texts from 0, so mode 1 takes entry 0 but the picture
    // battle_state_1.png.
    setText("text", config::lang[MainTexts::kAttackModes.at(number - 1)]);
    image("btn").loadCSprite(kMainSheet, fmt::format("battle_state_{}.png", number));
}

}  // namespace game
