/*
 * Shows the first-place reward and the ranking's leader in the panel, and the other places'
 * rewards in the list. `show` finds the first-place row, whose type picks the picture and the
 * ranking to ask for; the leader arrives later through UPDATE_SPRINT_RANK_INFO.
 * UPDATE_SURFACE_SPRINT_INFO redraws the list alone, so the panel changes at the next showing.
 */
#include "game/openActivity/SurfaceSprintActivityView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/rank/RankModel.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr std::string_view kSheet = "res/newui/openActivity.csprite";
constexpr int kFirstRankRow = 2501;
constexpr int kLastRankRow = 2507;
// The limit applies to the rows' cells as well as the panel's; further gains are not shown.
constexpr int kPanelCells = 4;

const OpeningPageRegistration<SurfaceSprintActivityView> kSprint(ACT_SURFACE_SPRINT);

// `place` counts from 1 and must not be 0, since `place - 1` would wrap. A value the row lacks
// reads as 0, which matches no place.
int64_t placeOf(const OpeningPageRow& row, size_t place) {
    return place <= row.row.value.size() ? row.row.value[place - 1] : 0;
}

config::Gains firstOf(const config::Gains& gains, size_t count) {
    return {gains.begin(), gains.begin() + std::min(gains.size(), count)};
}

}  // namespace

std::optional<int> sprintRankType(int rowType) {
    if (rowType < kFirstRankRow || rowType > kLastRankRow) return std::nullopt;
    // The types map in order onto consecutive boards: 2501 gives `kFirstGrowthLine` itself and
    // 2503 the board two after it, while 2508 gives none.
    return rowType - kFirstRankRow + RankListType::kFirstGrowthLine;
}

// A row
// ----------------------------------------------------------------------------------------------------------------

void SurfaceSprintActivityItem::init() {
    _uiPath = "src/data/ui/openActivity/SurfaceSprintItem";
    on("onRewardClick", &SurfaceSprintActivityItem::onRewardClick);
}

void SurfaceSprintActivityItem::reset(OpeningPageRow row) {
    // The row is stored because `onRewardClick` reads it back through `getParam()`; a widget
    // reused for another row must claim that one.
    _param = std::move(row);
    const OpeningPageRow& shown = _param;
    setText("nameText", shown.row.desc);
    auto& button = get<engine::Button>("reward_btn");
    // A short row shows the button disabled, a claimable one enabled. Visibility is set both ways
    // each time, so nothing remains from the row shown before.
    button.setVisible(shown.state == OpeningRowState::kClaimable || shown.state == OpeningRowState::kShort);
    button.setEnabled(shown.state == OpeningRowState::kClaimable);
    setVisible("already_img", shown.state == OpeningRowState::kClaimed);
    showRewardCells(*this, firstOf(shown.row.gain, kPanelCells), {.keepPlaces = true, .fullSizeCounts = true});
}

void SurfaceSprintActivityItem::onRewardClick() {
    if (getParam().state != OpeningRowState::kClaimable) return;
    OpenActivityCtrl::sendReceive(getParam().realid, getParam().row.base);
}

// The page
// -------------------------------------------------------------------------------------------------------------

void SurfaceSprintActivityView::init() {
    _uiPath = "src/data/ui/openActivity/SurfaceSprintActivity";
    on("showRankClick", &SurfaceSprintActivityView::showRankClick);
}

void SurfaceSprintActivityView::openViewCallBack() {
    // Clears the layout's text until the leader's name arrives.
    setText("name_txt", "");
    prepareRows();
    listen(OpenActivityEvent::UPDATE_SPRINT_RANK_INFO, &SurfaceSprintActivityView::showRankInfo);
    listen(OpenActivityEvent::UPDATE_SURFACE_SPRINT_INFO, &SurfaceSprintActivityView::updateList);
}

void SurfaceSprintActivityView::show() {
    updateTimeTxt(ACT_SURFACE_SPRINT);
    updateFristInfo();
    updateList();
    root().setVisible(true);
}

std::optional<OpeningPageRow> SurfaceSprintActivityView::getFristData() const {
    if (const OpeningRows* rows = model().getSurfaceSprintData()) {
        for (const OpeningPageRow& row : *rows) {
            // The first match wins, and it is returned as a copy that does not depend on the
            // model's rows.
            if (placeOf(row, 1) == 1) return row;
        }
    }
    return std::nullopt;
}

OpeningRows SurfaceSprintActivityView::getListData() const {
    OpeningRows listed;
    if (const OpeningRows* rows = model().getSurfaceSprintData()) {
        for (const OpeningPageRow& row : *rows) {
            // A row with values {2, 3} is listed and one with {1, 1} is not. A row without values
            // reads as 0 and 0 and is listed too.
            if (placeOf(row, 1) != 1 && placeOf(row, 2) != 1) listed.push_back(row);
        }
    }
    return listed;
}

void SurfaceSprintActivityView::updateFristInfo() {
    const std::optional<OpeningPageRow> first = getFristData();
    // Without a first-place row the panel stays as it is and no ranking is asked for.
    if (!first) return;
    showRewardCells(*this, firstOf(first->row.gain, kPanelCells), {.keepPlaces = true, .fullSizeCounts = true});
    // Kept for `showRankClick`, which needs the type after this call is over.
    _curTragetType = first->row.type;
    image("img").loadCSprite(kSheet, fmt::format("{}.png", first->row.type));
    if (const std::optional<int> rank = sprintRankType(first->row.type)) OpenActivityCtrl::sendRank(*rank, 1, 1);
}

void SurfaceSprintActivityView::showRankInfo(const proto::U17302& info) {
    // A plain text: a name is never read as markup here.
    setText("name_txt", info.name);
    util::Tools::setHeadIcon(info.sex, info.icon, image("icon"));
}

void SurfaceSprintActivityView::showRankClick() {
    const std::optional<int> rank = _curTragetType ? sprintRankType(*_curTragetType) : std::nullopt;
    // The ranking window opens in either case; without a known board it gets an empty value.
    CommonCtrl::instance->openContainer("Rank", rank ? Value(*rank) : Value(), true);
}

void SurfaceSprintActivityView::updateList() {
    listRows(getListData());
}

}  // namespace game
