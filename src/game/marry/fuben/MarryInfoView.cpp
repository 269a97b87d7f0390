/*
 * Fills the run's side panel: the base frame reports the target, and the callback handed to it
 * puts the two reward lists of the table into separate rows.
 */
#include "game/marry/fuben/MarryInfoView.h"

#include "data/cfg/DungeonMarryData.h"

namespace game {

void MarryInfoView::init() {
    _uiPath = "src/data/ui/fuben/info/MarryInfoView";
    FuBenInfoFrame::init();
}

void MarryInfoView::setData(const FubenFightInfo& info) {
    showTargetReport(info, [this] {
        const auto& settings = config::DungeonMarryData.DATA3;
        fuben_info::showRewardRow(*this, "passItem_", settings.right_gain.value);
        fuben_info::showRewardRow(*this, "odds_item_", settings.wrong_gain.value);
    });
}

}  // namespace game
