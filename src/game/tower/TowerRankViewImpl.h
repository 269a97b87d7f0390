// The steps of `TowerRankWindow`, for the two sources that make its twins.
#pragma once

#include "game/common/RankList.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tower/TowerRankView.h"

namespace game {
namespace {}  // namespace

template <class Kind>
void TowerRankWindow<Kind>::init() {
    _uiPath = "src/data/ui/tower/TowerRankUI";
    ignore("blockTouch");
    on("OnClickClose", [this] { close(); });
}

template <class Kind>
void TowerRankWindow<Kind>::openViewCallBack() {
    Kind::Ctrl::instance->sendScoreRankReq();
    _rows.createView(get<engine::ListView>("listRank"));
    listen(Kind::kRankUpdate, &TowerRankWindow::flush);
}

template <class Kind>
void TowerRankWindow<Kind>::closeViewCallBack() {
    _rows.clean();
}

// The rows follow the model's order, which is by rank; the player's own line is the answer's, not a row of the list.
template <class Kind>
void TowerRankWindow<Kind>::flush() {
    if (!isOpen()) return;
    const TowerModel::ScoreRank* rank = Kind::Ctrl::instance->getModel().getScoreRank();
    if (!rank) return;
    _rows.setDataList(rank->list);
    setText("textSelfRank", RankRules::getRankText(rank->rank_self));
    setText("textSelfScore", std::to_string(rank->score_self));
    setText("textSelfName", MainRoleVo::instance ? MainRoleVo::instance->name : std::string());
}

}  // namespace game
