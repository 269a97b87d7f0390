#include "game/flowerRank/FlowerRankAwardView.h"

#include <fmt/format.h>

#include "game/common/RewardRow.h"
#include "game/flowerRank/FlowerRankRules.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

/// Above the flower window.
constexpr int kOrder = 20;

}  // namespace

void FlowerRankAwardView::init() {
    _uiPath = "src/data/ui/flowerRank/DescTipUI";
    _uiOrder = kOrder;
    on("onClickClose", [this] { close(); });
    // The dimmed backdrop only keeps touches from the window behind.
    ignore("blockTouch");
}

void FlowerRankAwardView::openViewCallBack() {
    util::Tools::ConvertTextToRichText(text("Text_1"));
    // However few tiers the configuration gives, the rows below them are hidden.
    for (size_t row = 0; row < FlowerRankRules::kShownTiers; ++row) {
        showTier(row, row < _param.size() ? &_param[row] : nullptr);
    }
}

void FlowerRankAwardView::showTier(size_t row, const FlowerTier* tier) {
    const std::string title = fmt::format("Text_{}", row + 2);
    engine::Node& cells = node(fmt::format("Node_{}", row + 1));
    setVisible(title, tier != nullptr);
    cells.setVisible(tier != nullptr);
    if (!tier) return;
    setText(title, FlowerRankRules::tierTitle(*tier));
    const size_t shown = std::min(tier->gain.size(), FlowerRankRules::kShownGains);
    showRewards(cells, config::Gains(tier->gain.begin(), tier->gain.begin() + static_cast<std::ptrdiff_t>(shown)));
}

}  // namespace game
