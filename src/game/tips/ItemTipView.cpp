#include "game/tips/ItemTipView.h"

#include "engine/base/Log.h"

namespace game {

void ItemTipView::setPosition(engine::Vec2) {
    notBuilt("ItemTipView::setPosition");
}

void ItemTipView::fixPosition(const engine::Node&, engine::Vec2) {
    notBuilt("ItemTipView::fixPosition");
}

}  // namespace game
