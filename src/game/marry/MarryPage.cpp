/*
 * Remembers whether a page should show and applies it to the root node if there is one already.
 */
#include "game/marry/MarryPage.h"

namespace game {

void MarryPage::setPageVisible(bool visible) {
    _visible = visible;
    if (engine::Node* shown = getRoot()) shown->setVisible(visible);
}

}  // namespace game
