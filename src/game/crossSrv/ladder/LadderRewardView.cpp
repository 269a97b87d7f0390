/*
 * Shows the rank rewards of the player's zone and the daily box with its claim button. Both parts
 * read the own record from the controller: setData draws the grade, season, brackets and box on
 * opening, while setRewardStatus runs on opening and again on each SYNC_SELF_INFO. Claiming only
 * sends the request, so the button follows the next record and not the click.
 */
#include "game/crossSrv/ladder/LadderRewardView.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderEvent.h"
#include "game/crossSrv/ladder/LadderTexts.h"

namespace game {
namespace {

constexpr std::string_view kLadderSheet = "res/newui/ladder.csprite";
/// The list holds this many brackets in view, and keeps one more template.
constexpr int kLadderRewardViewRowLimit = 6;

}  // namespace

// A bracket

void LadderRewardItem::init() {
    _uiPath = "src/data/ui/ladder/LadderRewardItem";
}

void LadderRewardItem::openViewCallBack() {
    // A drag that starts on a reward still scrolls the list.
    for (int cell = 1; cell <= kCells; ++cell) nested<GameItem>(fmt::format("item_{}", cell)).setSwallowTouches(false);
    reset(_param);
}

void LadderRewardItem::reset(config::LadderRankReward bracket) {
    _param = std::move(bracket);
    // A bracket of a single place shows one number: 1 to 1 gives "1", while 4 to 10 gives "4-10".
    setText("idxText", _param.s_rank == _param.e_rank ? std::to_string(_param.s_rank)
                                                      : fmt::format("{}-{}", _param.s_rank, _param.e_rank));
    showRewardCells(*this, _param.gain, {.keepPlaces = true});
}

// The window

void LadderRewardView::init() {
    _uiPath = "src/data/ui/ladder/LadderRewardUI";
    // The box picture and its name picture in showBox are loaded from this sheet.
    addResource(std::string(kLadderSheet));
    ignore("blockTouch");
    on("onClickClose", [this] { close(); });
    on("getReward", &LadderRewardView::getReward);
}

void LadderRewardView::openViewCallBack() {
    // The list is made first because setData fills it straight away.
    _brackets =
        util::Tools::listViewOptimize<LadderRewardItem>(get<engine::ListView>("listView"), kLadderRewardViewRowLimit);
    setVisible("isGot", false);
    setData();
    setRewardStatus();
    // Later records change the claim state alone; the brackets and the box stay as setData drew
    // them.
    listen(LadderEvent::SYNC_SELF_INFO, &LadderRewardView::setRewardStatus);
}

void LadderRewardView::closeViewCallBack() {
    _brackets = {};
}

void LadderRewardView::setData() {
    const proto::U32501* self = LadderCtrl::instance->selfInfo();
    if (!self) return;
    // One grade serves twice: its name goes into the label, and its lev helps to pick the box.
    const config::LadderGrade& grade = LadderCtrl::getLevelGradeByScore(self->jifen);
    setText("myLevelName", grade.name);
    setText("titleText_0", LadderModel::seasonLine(LadderTexts::kRewardSeasonDates, *self));

    // A zone without a row (a role below the ladder's levels) has no brackets and no box.
    const config::LadderZone* zone = LadderCtrl::instance->model().selfZone();
    // The brackets are grouped by the zone's rank_id, not by the zone number in the record.
    const std::vector<config::LadderRankReward>* brackets =
        zone ? LadderCtrl::instance->getZoneRewardList(zone->rank_id) : nullptr;
    _brackets->initItems(brackets ? *brackets : std::vector<config::LadderRankReward>{});
    showBox(*self, grade);
}

void LadderRewardView::showBox(const proto::U32501& self, const config::LadderGrade& grade) {
    // The box is picked by the zone number and the grade's lev together, so two players of one
    // zone can see different boxes. Without a zone or a matching row the box is hidden and its
    // pictures are left alone.
    const config::LadderBox* box =
        LadderCtrl::instance->model().selfZone() ? config::LadderData.findBox(self.zone, grade.lev) : nullptr;
    setVisible("box", box != nullptr);
    if (!box) return;
    // The table keeps the picture names without their extension, so it is added here.
    get<engine::Sprite>("boxImg").loadCSprite(kLadderSheet, box->box_res + ".png");
    get<engine::Sprite>("boxNameImg").loadCSprite(kLadderSheet, box->box_name_res + ".png");
    showRewardCells(*this, box->gain, {.keepPlaces = true});
}

void LadderRewardView::setRewardStatus() {
    // Keeps an event that comes after closing from touching the widgets.
    if (!isOpen()) return;
    const proto::U32501* self = LadderCtrl::instance->selfInfo();
    // Nothing is known to wait before the record arrives.
    const ClaimState state = !self ? ClaimState::Locked : claimStateOf(self->is_reward != 1, true);
    showClaimState(*this, state,
                   {.button = "getBtn", .stamp = "isGot", .locked = ClaimRowParts::Locked::Hidden, .dot = false});
}

// The button is left as it is here; if no new record follows, it stays on show.
void LadderRewardView::getReward() {
    LadderCtrl::instance->getDailyReward();
}

}  // namespace game
