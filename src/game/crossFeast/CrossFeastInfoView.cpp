#include "game/crossFeast/CrossFeastInfoView.h"

#include <fmt/format.h>

#include "data/cfg/FeastData.h"
#include "game/common/RewardCells.h"

namespace game {
namespace {

/// The layout has four rows of five cells; more rows or rewards are not shown.
constexpr size_t kRows = 4;

}  // namespace

void CrossFeastInfoView::init() {
    _uiPath = "src/data/ui/crossFeast/CrossFeastInfoUI";
    on("onClickClose", [this] { close(); });
    ignore("blockTouch");
}

void CrossFeastInfoView::openViewCallBack() {
    const std::vector<config::FeastGiftRow>& rows = config::FeastData.DATA4;
    for (size_t r = 0; r < kRows; ++r) {
        const std::string prefix = fmt::format("item_{}_", r + 1);
        showRewardCells(*this, r < rows.size() ? rows[r].gain : config::Gains{},
                        {.prefix = prefix, .keepPlaces = true});
    }
}

}  // namespace game
