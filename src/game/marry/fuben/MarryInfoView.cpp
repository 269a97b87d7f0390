#include "game/marry/fuben/MarryInfoView.h"

#include "data/cfg/DungeonMarryData.h"
#include "util/layout/Placement.h"

namespace game {

void MarryInfoView::init() {
    _uiPath = "src/data/ui/fuben/info/MarryInfoView";
    FuBenInfoFrame::init();
}

void MarryInfoView::setData(const FubenFightInfo& info) {
    if (info.hasTotal) return;
    fuben_info::showKillCount(*this, info);
    fuben_info::showTargetName(*this, info);
    util::reflow(node("targetRow"));
    if (_isSetData) return;
    _isSetData = true;
    showInfo();
    const auto& settings = config::DungeonMarryData.DATA3;
    fuben_info::showRewardRow(*this, "passItem_", settings.right_gain.value);
    fuben_info::showRewardRow(*this, "odds_item_", settings.wrong_gain.value);
}

}  // namespace game
