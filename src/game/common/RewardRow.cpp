/*
 * Lays reward cells out in a box as one row: it first matches the number of child nodes to the
 * items, then works out one common size, and last places and fills each cell.
 */
#include "game/common/RewardRow.h"

#include "engine/ui/ScrollView.h"

namespace game {

std::vector<GameItem*> showRewards(engine::Node& box, const std::vector<ItemInfo>& items, RewardRowStyle style) {
    auto* scroll = dynamic_cast<engine::ScrollView*>(&box);
    engine::Node& row = scroll ? scroll->getContainer() : box;
    while (row.getChildrenCount() > items.size()) row.getChildren().back()->removeFromParent();
    while (row.getChildrenCount() < items.size()) addTemplate<GameItem>(row).setSwallowTouches(false);

    const engine::Size room = box.getContentSize();
    const float fullWidth = static_cast<float>(items.size()) * (room.height + style.gap) - style.gap;
    // Five items in a box 64 high with a gap of 10 need 5 * 74 - 10 = 360; a width of 180 gives
    // 0.5, so the cells are 32 wide with gaps of 5.
    const float shrink = !scroll && fullWidth > room.width ? room.width / fullWidth : 1;
    const float side = room.height * shrink;
    const float spare = std::max(room.width - fullWidth * shrink, 0.f);
    if (scroll) scroll->setInnerContainerSize({fullWidth, room.height});

    std::vector<GameItem*> cells;
    // Shrunk cells are centred vertically whatever the alignment: a side of 32 in a height of 64
    // starts at 16.
    engine::Vec2 corner{style.align == RewardRowStyle::Align::Center ? spare / 2 : 0, (room.height - side) / 2};
    for (const auto& root : row.getChildren()) {
        root->setScale(side / GameItem::kSize);
        root->setPosition(corner);
        corner.x += side + style.gap * shrink;
        auto& cell = getClass<GameItem>(*root);
        if (style.fullSizeCounts) cell.setCountScale(GameItem::kSize / side);
        cell.setData(items[cells.size()]);
        cells.push_back(&cell);
    }
    return cells;
}

std::vector<GameItem*> showRewards(engine::Node& box, const config::Gains& gains, RewardRowStyle style) {
    return showRewards(box, std::vector<ItemInfo>(gains.begin(), gains.end()), style);
}

}  // namespace game
