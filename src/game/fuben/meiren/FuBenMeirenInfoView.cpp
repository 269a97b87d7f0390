/*
 * Follows the fight records of a beauty tower run. Each record without a total refreshes the floor
 * and the kill count, while the reward rows are filled only on the first one and at the start of a
 * block.
 */
#include "game/fuben/meiren/FuBenMeirenInfoView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

/// Each block of ten floors ends with a boss; the tower's last is the thirtieth.
constexpr int kBlock = 10;
// Must stay in rising order, since the search in showRewards takes the first match.
constexpr std::array kBossFloors{10, 20, 30};

const config::DungeonBeautyTables::Floor* floorOf(uint32_t dungeonId, int cell) {
    return config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", dungeonId, cell));
}

}  // namespace

void FuBenMeirenInfoView::init() {
    _uiPath = "src/data/ui/fuben/info/MeirenInfoView";
    FuBenInfoFrame::init();
}

void FuBenMeirenInfoView::setData(const FubenFightInfo& info) {
    if (info.hasTotal) return;
    setText("waveText", config::lang.format(FuBenInfoTexts::kBeautyFloor, info.cell));
    fuben_info::showKillCount(*this, info);
    util::reflow(node("targetRow"));
    // The remainder is 1 on floors 1, 11 and 21. A run first seen on floor 7 fills the rewards at
    // once, leaves them on floors 8 to 10 and fills them again on 11.
    if (_isSetData && info.cell % kBlock != 1) return;
    _isSetData = true;
    showRewards(info);
}

void FuBenMeirenInfoView::showRewards(const FubenFightInfo& info) {
    const auto* floor = floorOf(info.id, info.cell);
    if (!floor) {
        engine::logWarning("美人副本没有id为{}第{}层的配置", info.id, info.cell);
        // Leaves before showInfo, so the panel is not brought in for a floor without a row.
        return;
    }
    fuben_info::showRewardRow(*this, "passItem_", floor->pass);
    // A boss floor is its own target: 7 and 10 both give 10, and 11 gives 20.
    const auto boss = std::ranges::find_if(kBossFloors, [&](int at) { return at >= info.cell; });
    if (boss != kBossFloors.end()) {
        setText("passText", config::lang.format(FuBenInfoTexts::kBossFloor, *boss));
        // A boss floor that the tables lack promises nothing more.
        const auto* bossFloor = floorOf(info.id, *boss);
        fuben_info::showRewardRow(*this, "boss_item_", bossFloor ? bossFloor->extra : config::Gains{});
    }
    showInfo();
}

}  // namespace game
