/*
 * Draws one row into three nested cards, both on opening and whenever reset hands the panel
 * another row.
 */
#include "game/flowerRank/RankItemPanel.h"

#include <fmt/format.h>

#include "game/flowerRank/FlowerRankCard.h"

namespace game {
void RankItemPanel::init() {
    _uiPath = "src/data/ui/flowerRank/RankItemPanel";
}

void RankItemPanel::openViewCallBack() {
    draw();
}

void RankItemPanel::reset(FlowerRankRules::FlowerRow row) {
    _param = std::move(row);
    draw();
}

void RankItemPanel::draw() {
    for (size_t slot = 0; slot < _param.places.size(); ++slot) {
        // Slots count from 0 but the layout's nodes from 1, so slot 2 is FileNode_3.
        auto& card = nested<RankItemView>(fmt::format("FileNode_{}", slot + 1));
        const auto& place = _param.places[slot];
        card.root().setVisible(place.has_value());
        // A hidden card is cleared too, so it keeps nothing from the row drawn before.
        place ? card.setData(*place, _param.index) : card.clearData();
    }
}

}  // namespace game
