/*
 * Fills the cells that a layout names by number, and keeps a running total of gains by item. Gains
 * are turned into `ItemInfo` first, so both entry points share one loop, which then hands the
 * visible cells to the aligner.
 */
#include "game/common/RewardCells.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/common/GameItem.h"
#include "util/tools/Nodes.h"

namespace game {

int showRewardCells(const LayoutOwner& owner, const config::Gains& gains, const RewardCellsStyle& style) {
    const std::vector<ItemInfo> items(gains.begin(), gains.end());
    return showItemCells(owner, items, style);
}

int showItemCells(const LayoutOwner& owner, std::span<const ItemInfo> gains, const RewardCellsStyle& style) {
    std::vector<engine::Node*> shown;
    for (size_t i = 0;; ++i) {
        // Names count from 1 while the list counts from 0, so gain 0 goes to "item_1"; the first
        // name that is not found ends the loop.
        engine::Node* root = owner.getNodeByName(fmt::format("{}{}", style.prefix, i + 1));
        if (!root) break;
        auto& cell = getClass<GameItem>(*root);
        // A cell scaled to 0.5 draws its count at 2, and the two cancel out.
        if (style.fullSizeCounts) cell.setCountScale(1 / root->getScale().x);
        i < gains.size() ? cell.setData(gains[i]) : cell.clearData();
        const bool isShown = cell.getData().has_value();  // not for an item without a row
        root->setVisible(isShown);
        if (isShown) shown.push_back(root);
    }
    if (shown.empty() || style.keepPlaces) return static_cast<int>(shown.size());

    const engine::Node* parent = shown.front()->getParent();
    const CellBand band = style.band.value_or(
        CellBand{.width = parent ? parent->getContentSize().width : 0, .scale = shown.front()->getScale().x});
    util::Tools::gameItemAutoAlign(shown, band.x, band.width, band.gap, band.scale);
    return static_cast<int>(shown.size());
}

void GainSum::add(const config::ItemAmount& gain) {
    const auto same = std::ranges::find(_gains, gain.base_id, &config::ItemAmount::base_id);
    if (same == _gains.end()) {
        _gains.push_back(gain);
    } else {
        same->num += gain.num;
    }
}

}  // namespace game
