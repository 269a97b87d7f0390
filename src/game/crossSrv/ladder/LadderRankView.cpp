/*
 * Serves two rankings with one window. setData settles the mode, sets the title and sends that
 * mode's request; setRankData draws later from the held records. Both events lead to the same
 * drawing method, which goes by _rankType and not by which answer came in. Nothing is drawn until
 * the own record is held.
 */
#include "game/crossSrv/ladder/LadderRankView.h"

#include "data/cfg/Lang.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/RankList.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderEvent.h"
#include "game/crossSrv/ladder/LadderRankItem.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/rank/RankCtrl.h"
#include "game/rank/RankEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

/// The list holds this many rows in view, and keeps one more template.
constexpr int kRowLimit = 15;

LadderCtrl& ladderCtrl() {
    return *LadderCtrl::instance;
}

}  // namespace

void LadderRankView::init() {
    _uiPath = "src/data/ui/ladder/LadderRankUI";
    ignore("blockTouch");
    on("onClickClose", [this] { close(); });
}

void LadderRankView::openViewCallBack() {
    // The list has to exist before the listeners and the request below, since setRankData fills
    // it.
    _rows = util::Tools::listViewOptimize<LadderRankItem>(get<engine::ListView>("ListView_5"), kRowLimit);
    _rows->setEmptyHint(node("noRank"));
    for (const char* name : {"myIdx", "myName", "myLevel", "myScore"}) setText(name, "");
    listen(RankEvent::UPDATE_INFO, [this](const proto::U16701&) { setRankData(); });
    listen(LadderEvent::SYNC_RANK_INFO, &LadderRankView::setRankData);
    setData(_param);
}

void LadderRankView::closeViewCallBack() {
    _rows = {};
}

void LadderRankView::setData(int mode) {
    // Any value other than kZone falls back to last season, so _rankType holds one of the two
    // known modes.
    _rankType = mode == LadderRankMode::kZone ? LadderRankMode::kZone : LadderRankMode::kLastSeason;
    if (_rankType == LadderRankMode::kLastSeason) {
        setText("titleText", config::lang[LadderTexts::kLastSeasonTitle]);
        ladderCtrl().getPrevRankInfo();
        return;
    }
    setText("titleText", config::lang[LadderTexts::kZoneRankTitle]);
    // A zone without a row (a role below the ladder's levels) has no board to ask for.
    if (const config::LadderZone* zone = ladderCtrl().model().selfZone()) RankCtrl::send16700(zone->rank_id, 1);
}

void LadderRankView::setRankData() {
    // The close callback lets go of _rows, so a late answer must not get as far as the list.
    if (!isOpen()) return;
    const proto::U32501* self = ladderCtrl().selfInfo();
    if (!self) return;
    std::vector<proto::RankRecord> list;
    int64_t score = 0;
    if (_rankType == LadderRankMode::kLastSeason) {
        const proto::U32510* last = ladderCtrl().rankInfo();
        if (!last) return;
        list = last->rank_list;
        // Last season's place goes with last season's score, so the grade under the list comes
        // from oldjifen and not from the current jifen.
        score = last->oldjifen;
    } else {
        score = self->jifen;
        const config::LadderZone* zone = ladderCtrl().model().selfZone();
        list = heldFromTop(zone ? RankCtrl::instance->getModel().getRankDataByType(zone->rank_id) : nullptr);
    }
    setText("myName", MainRoleVo::instance ? MainRoleVo::instance->name : std::string());
    setText("myLevel", LadderCtrl::getLevelGradeByScore(score).name);
    setText("myScore", std::to_string(score));

    const Int64 me = MainRoleVo::instance ? MainRoleVo::instance->id : Int64{};
    // The player's place is looked up by role id in the list itself; a player who is not in it
    // passes rank 0 to getRankText. This has to come before the list is moved into the rows.
    const auto mine = std::ranges::find(list, me, &proto::RankRecord::rid);
    setText("myIdx", RankRules::getRankText(mine != list.end() ? mine->rank : 0));

    // An empty ranking empties the list too, so that the other mode's rows never stand under the empty mark.
    _rows->initItems(std::move(list));
}

}  // namespace game
