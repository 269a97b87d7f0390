/*
 * Shows the target on each report, but fills the rewards only with the first report after opening,
 * through `showTargetReport`.
 */
#include "game/fuben/info/FuBenJuqingInfoView.h"

#include "data/cfg/DungeonData.h"
#include "game/fuben/FuBenMainCtrl.h"

namespace game {
void FuBenJuqingInfoView::init() {
    _uiPath = "src/data/ui/fuben/info/JuqingInfoView";
    FuBenInfoFrame::init();
}

void FuBenJuqingInfoView::setData(const FubenFightInfo& info) {
    showTargetReport(info, [this, &info] { showRewards(info.id); });
}

void FuBenJuqingInfoView::showRewards(uint32_t dungeonId) const {
    const auto& ctrl = *FuBenMainCtrl::instance;
    const config::DungeonRow* row = ctrl.getBaseDataById(static_cast<int>(dungeonId));
    // A dungeon that the tables lack promises nothing.
    static const config::Gains kNone;
    const proto::FubenEnterCount* entries = row ? ctrl.getEnterDataById(row->id) : nullptr;
    // The count of past clears picks the row below: 0 or no entry shows the first clear's rewards,
    // 1 or more the ordinary ones.
    const bool clearedBefore = entries && entries->count_his > 0;
    fuben_info::showRewardRow(*this, "passItem_", !row ? kNone : clearedBefore ? row->pass : row->first);
    fuben_info::showRewardRow(*this, "odds_item_", row ? row->odds : kNone);
}

}  // namespace game
