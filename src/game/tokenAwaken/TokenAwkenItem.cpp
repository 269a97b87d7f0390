/*
 * Draws one goal in a row that the list reuses. reset looks up the goal's config row, and every
 * redraw, whether from a new goal or an achievement update, then runs through updateInfo. Since
 * the widgets may still show another goal, each step also has to hide or overwrite what that one
 * left.
 */
#include "game/tokenAwaken/TokenAwkenItem.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementTexts.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardRow.h"
#include "util/ColorTools.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

constexpr std::string_view kIconSheet = "res/newui/common.csprite";
/// Reward cells stand 75 apart: a cell at 0.7 of its size and the gap after it.
constexpr float kCellPitch = 75;
constexpr float kRewardsLeft = 30;
// The pitch less the scaled cell. If a cell were 100 wide, it would be drawn 70 wide and the gap
// would be 5.
constexpr float kCellGap = kCellPitch - GameItem::kSize * 0.7f;
constexpr float kTextGap = 4;

}  // namespace

void TokenAwkenItem::init() {
    _uiPath = "src/data/ui/tokenAwaken/TokenAwkenItemUI";
    on("getBtnClick", &TokenAwkenItem::getBtnClick);
}

void TokenAwkenItem::openViewCallBack() {
    listen(Achievement::UPDATE_INFO, &TokenAwkenItem::updateInfo);
    // Goes through reset rather than updateInfo, because _row has to be looked up before anything
    // can be drawn.
    reset(_param);
}

void TokenAwkenItem::reset(TokenGoal goal) {
    // The claim button sends the id kept here, so it must change together with _row.
    _param = goal;
    _row = TokenAwakenCtrl::getAwakenDataById(goal.id);
    updateInfo();
}

void TokenAwkenItem::updateInfo() {
    if (!_row) return;
    const int64_t current = TokenAwakenCtrl::progressOf(*_row);
    setText("desc", _row->req_desc);
    updateIcon(*_row);
    engine::Text& count = text("numText");
    // The count is not capped here: a progress of 12 against 10 reads (12/10).
    count.setString(fmt::format("({}/{})", current, _row->req_val));
    count.setTextColor(util::ColorTools::coveredColor(current >= _row->req_val));
    // The count stands after the icon if there is one, so updateIcon must have placed the icon by
    // now.
    util::placeAfter(node("numText"), node(_row->hasIcon() ? "icon" : "desc"), kTextGap);
    updateBtn(current, _row->req_val);
    updateItem(*_row);
}

void TokenAwkenItem::updateIcon(const config::TokenTaskRow& row) {
    // Set both ways, as the goal shown before may have had an icon when this one has none.
    setVisible("icon", row.hasIcon());
    if (!row.hasIcon()) return;
    image("icon").loadCSprite(kIconSheet, row.icon + ".png");
    util::placeAfter(node("icon"), node("desc"), kTextGap);
}

void TokenAwkenItem::updateBtn(int64_t current, int need) {
    // Asked before the progress, since a claimed goal can still meet its requirement and would
    // otherwise look claimable again.
    if (AchievementCtrl::instance->isHasGot(_param.id)) {
        return showClaimState(*this, ClaimState::Claimed, {.stamp = "isGetImg", .dot = false});
    }
    showClaimState(*this, current >= need ? ClaimState::Claimable : ClaimState::Locked,
                   {.stamp = "isGetImg", .dot = false});
    button("getBtn").setTitleText(config::lang[AchievementTexts::kClaim]);
}

void TokenAwkenItem::updateItem(const config::TokenTaskRow& row) {
    // A goal without rewards empties the cells, which the goal shown here before may have filled.
    showRewards(node("itemNode"), row.show_item, {.gap = kCellGap});
    engine::Node& after = node("itemDesc");
    setText("itemDesc", row.show_desc);
    // The text starts behind the last cell: two rewards put it at 75 * 2 + 30 = 180, and none at
    // 30.
    after.setPositionX(kCellPitch * static_cast<float>(row.show_item.size()) + kRewardsLeft);
}

void TokenAwkenItem::getBtnClick() {
    if (_param.id != 0) AchievementCtrl::instance->send16603(_param.id);
}

}  // namespace game
