/*
 * Fills the two kinds of row of the consumption ranking, a reward tier and a place of the board.
 * In both, opening hands the row's parameter to `reset`, which stores it and draws the whole row
 * from it, so first showing and later reuse take the same path.
 */
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/crossActivity/CrossXiaoFeiRankItem.h"
#include "game/crossActivity/CrossXiaoFeiRewardItem.h"
#include "game/crossActivity/CrossXiaoFeiRules.h"
#include "game/crossActivity/CrossXiaoFeiTexts.h"
#include "game/operateActivity/OperatePage.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

// The layout has to hold the nodes `item_1` to `item_4` to match.
constexpr int kRewardCells = 4;
/// The extras of a board entry that carry the portrait and the sex.
constexpr uint32_t kPortrait = 92;
constexpr uint32_t kSex = 46;

}  // namespace

void CrossXiaoFeiRewardItem::init() {
    _uiPath = "src/data/ui/crossActivity/CrossXiaoFeiRewardItem";
}

void CrossXiaoFeiRewardItem::openViewCallBack() {
    // A cell that swallowed touches would keep a drag begun on it from the list behind.
    for (int cell = 1; cell <= kRewardCells; ++cell)
        nested<GameItem>(fmt::format("item_{}", cell)).setSwallowTouches(false);
    reset(getParam());
}

void CrossXiaoFeiRewardItem::reset(proto::U30859::Reward tier) {
    _param = std::move(tier);
    setText("rangeText", CrossXiaoFeiRules::rangeText(_param));
    // The minimum keeps the span inside a shorter list; with six rewards the last two are left
    // out.
    const std::span<const proto::ActItem> gains(_param.gain.data(), std::min<size_t>(_param.gain.size(), kRewardCells));
    showItemCells(*this, itemsOf(gains), {.keepPlaces = true});
}

void CrossXiaoFeiRankItem::init() {
    _uiPath = "src/data/ui/crossActivity/CrossXiaoFeiRankItem";
}

void CrossXiaoFeiRankItem::openViewCallBack() {
    reset(getParam());
}

void CrossXiaoFeiRankItem::reset(proto::RankRecord entry) {
    _param = std::move(entry);
    setText("infoText", config::lang.format(CrossXiaoFeiTexts::kBoardRow, _param.rank, _param.name, _param.val1));
    util::Tools::setHeadIcon(CrossXiaoFeiRules::platValue(_param, kSex),
                             CrossXiaoFeiRules::platValue(_param, kPortrait), image("headIcon"));
}

}  // namespace game
