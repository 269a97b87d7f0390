/*
 * Fills a popup with the title of one boss floor and the extra rewards of its table row, both
 * looked up by the dungeon and floor of the parameter it was opened with.
 */
#include "game/fuben/meiren/MeiRenBossRewardView.h"

#include "data/cfg/Lang.h"
#include "game/common/RewardCells.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "game/fuben/meiren/FuBenMeirenRules.h"

namespace game {
namespace {

/// Where the shown cells are centred, on the screen.
constexpr CellBand kMeiRenBossRewardViewRewardBand{.x = 487, .width = 310, .gap = 16, .scale = 0.8f};

}  // namespace

void MeiRenBossRewardView::init() {
    _uiPath = "src/data/ui/fuben/meiren/MeiRenBossRewardUI";
    _uiOrder = 20;
    on("closeView", [this] { close(); });
}

void MeiRenBossRewardView::openViewCallBack() {
    setText("killTargetText", config::lang.format(FuBenInfoTexts::kBossFloor, _param.cell));
    static const config::Gains kNone;
    // A floor without a row lists no rewards, by way of the empty list, though the title still
    // names it.
    const config::DungeonBeautyTables::Floor* row = meiren::floorRow(_param.dunId, _param.cell);
    showRewardCells(*this, row ? row->extra : kNone, {.band = kMeiRenBossRewardViewRewardBand});
}

}  // namespace game
