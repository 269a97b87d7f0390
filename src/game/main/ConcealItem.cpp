/*
 * Flips the check mark on a tap and reports the new state, which is held only in the mark's
 * visibility.
 */
#include "game/main/ConcealItem.h"

namespace game {

void ConcealItem::init() {
    _uiPath = "src/data/ui/main/ConcealItem";
    on("onConcealChoose", &ConcealItem::onConcealChoose);
}

void ConcealItem::onConcealChoose() {
    setSelected(!isSelected());
    if (_param.callback) _param.callback(getId(), isSelected());
}

}  // namespace game
