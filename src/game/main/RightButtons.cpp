/*
 * Keeps every button it has made in `_buttons`, hidden or not, in the order of creation.
 * `setShown` is the way in for events and for the dig button alike: it makes or toggles a button
 * and then lays out the row from the bag's button leftwards.
 */
#include "game/main/RightButtons.h"

#include "data/cfg/DigData.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudButtons.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

constexpr int kFirstTag = 1000;
constexpr float kGap = 10;

int digItem() {
    return config::DigData.treasure.dig_loss.value.at(0).base_id;
}

}  // namespace

void RightButtons::init() {
    // The item is given as a function, so its id is read from the table on request.
    listenToBagItem(
        scope(), [] { return digItem(); }, [this] { checkDigButton(); });
    listen(MainEvent::SHOW_MAIN_BUTTON, &RightButtons::setShown);
}

// Finds hidden buttons as well, which lets `setShown` reuse them instead of making a second one.
engine::Node* RightButtons::find(std::string_view atom) const {
    for (const auto& button : _buttons) {
        if (button->getName() == atom) return button.get();
    }
    return nullptr;
}

void RightButtons::setShown(std::string_view atom, bool shown) {
    if (engine::Node* button = find(atom)) {
        button->setVisible(shown);
    } else if (shown) {
        addRightFuncButton(atom);
    }
    layOut();
}

void RightButtons::addRightFuncButton(std::string_view atom) {
    engine::Button& button = addHudButton(*_bagButton.getParent(), atom);
    button.setTag(kFirstTag + static_cast<int>(_buttons.size()));
    // The click, like `find`, goes by the button's name, which therefore has to be the atom.
    button.addClickEventListener([](engine::Widget& sender) { FuncOpenConfig::open(sender.getName()); });
    _buttons.emplace_back(button);
}

void RightButtons::layOut() {
    engine::Vec2 place = _bagButton.getPosition();
    for (const auto& button : _buttons) {
        // Hidden buttons take no place. With the bag at x 900 and 70 wide, the visible ones stand
        // at 820, 740 and so on.
        if (!button->isVisible()) continue;
        place.x -= _bagButton.getContentSize().width + kGap;
        button->setPosition(place);
    }
}

void RightButtons::checkDigButton() {
    allowDigButton(MapCtl::instance->isMapType(SceneType::NORMAL));
}

void RightButtons::allowDigButton(bool allowed) {
    // The permission is not stored: the next change of the item runs `checkDigButton`, which
    // decides by the type of map again.
    setShown("fun_open_dig", allowed && BagCtrl::instance->getItemNum(digItem()) > 0);
}

}  // namespace game
