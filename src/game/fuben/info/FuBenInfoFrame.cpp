/*
 * Holds the parts of the side panels that need no template: the reward row, the target's texts and
 * the check of which fight is held. The target functions read only the first target and leave the
 * old text standing when there is none.
 */
#include "game/fuben/info/FuBenInfoFrame.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "game/base/Notices.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "util/layout/Placement.h"

namespace game::fuben_info {
namespace {

/// The layout's three cells show the first three rewards, each at 0.7 of its size, in a band of 200.
constexpr float kRowWidth = 200;
constexpr float kCellGap = 14;
constexpr float kCellScale = 0.7F;

}  // namespace

void showRewardRow(const LayoutOwner& panel, std::string_view prefix, const config::Gains& gains, float left) {
    showRewardCells(
        panel, gains,
        {.prefix = prefix, .band = CellBand{.x = left, .width = kRowWidth, .gap = kCellGap, .scale = kCellScale}});
}

void showKillCount(const LayoutOwner& panel, const FubenFightInfo& info) {
    if (info.mon.empty()) return;
    const proto::FubenKillTarget& target = info.mon.front();
    panel.setText("targetValueText", fmt::format("({}/{})", target.kill, target.num));
}

void showTargetName(const LayoutOwner& panel, const FubenFightInfo& info) {
    if (info.mon.empty()) return;
    const config::MonsterRow* monster = config::MonData.monster.find(static_cast<int>(info.mon.front().base_id));
    // Without a row for the monster the text stays as it was, though the count beside it is still
    // updated.
    if (monster) panel.setText("targetText", config::lang.format(FuBenInfoTexts::kDefeat, monster->name));
}

void showTarget(const LayoutOwner& panel, const FubenFightInfo& info) {
    showKillCount(panel, info);
    showTargetName(panel, info);
    // Both texts may have changed their width, so the row is laid out only after they are set.
    util::reflow(panel.node("targetRow"));
}

void noticeNothingYet() {
    util::Tools::sendNoticeByChannel(NoticeChannel::SPECIAL_NOTICE, FuBenInfoTexts::kNothingYet);
}

const FubenFightInfo* heldFightInfo() {
    // What is held of another dungeon's fight says nothing about this one.
    const auto& ctrl = *FuBenMainCtrl::instance;
    const FubenFightInfo* held = ctrl.getFightData();
    const FubenRecord* current = ctrl.getCurFbData();
    // A fight held for dungeon 7 while 9 is being played gives null. So does a missing record, or
    // one that knows only its kind and has id 0.
    return held && current && static_cast<int>(held->id) == current->id ? held : nullptr;
}

}  // namespace game::fuben_info
