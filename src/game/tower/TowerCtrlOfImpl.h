// The steps of `TowerCtrlOf`, for the two sources that make its twins.
#pragma once

#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/tower/TowerCtrlOf.h"

namespace game {

// Turns server records into model state and then fires the matching event, so that listeners read
// new values from the model and not from the event. Three handlers take records of the Wire's
// types, while the champion comes in through takeLastFirstRole in the same two steps. The model
// must change before the event goes out, or a screen would redraw old values. Screens are looked
// up at each call, and a lookup that yields none is passed over.
template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::registerTowerCallbacks() {
    this->template registerGameNetCallback<typename Wire::Layer>(&TowerCtrlOf::onTowerInfo);
    this->template registerGameNetCallback<typename Wire::Rank>(&TowerCtrlOf::onScoreRank);
    this->template registerGameNetCallback<typename Wire::Honours>(&TowerCtrlOf::onHonorShowInfo);
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::openTowerScene() {
    if (const auto* panel = towerScreenOf<TowerPanelScreen<Self>>()) {
        // From here on layer records also judge a direction; closing the scene does not reset
        // this.
        _panelMade = true;
        panel->open(static_cast<Self&>(*this));
    }
    Hud::showSkillPanel();
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::closeTowerScene() {
    if (const auto* panel = towerScreenOf<TowerPanelScreen<Self>>()) panel->close(static_cast<Self&>(*this));
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::openRank() {
    if (const auto* rank = towerScreenOf<TowerRankScreen<Self>>()) rank->open(static_cast<Self&>(*this));
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::enterTower() {
    // A refused entry ends here, so no request goes out and the open views stay.
    if (!canEnter()) return showNotice(CommonTexts::kActivityNotRunning, NoticeChannel::SPECIAL_NOTICE);
    sendEnterReq();
    CommonCtrl::instance->cleanView();
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::takeLastFirstRole(TowerModel::Champion champion) {
    _model.setLastFirstRole(std::move(champion));
    sys::fire(Wire::kChampionUpdate);
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::onTowerInfo(const typename Wire::Layer& record) {
    const TowerModel::Layer layer{record.cell, record.cell_max, record.score, record.kill};
    // This must come before setTowerInfo, because judgeDirection may fall back on the present
    // record. With layer 3 held and 2 arriving, it compares 2 with 3 and finds a fall; afterwards
    // it would compare 2 with 2.
    if (_panelMade) _model.judgeDirection(layer.cell);
    _model.setTowerInfo(layer);
    sys::fire(Wire::kLayerUpdate);
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::onScoreRank(const typename Wire::Rank& record) {
    TowerModel::ScoreRank rank{record.rank_self, record.score_self, {}};
    rank.list.reserve(record.list.size());
    for (const auto& entry : record.list) rank.list.push_back({entry.rank, entry.rid, entry.name, entry.score});
    _model.setScoreRank(std::move(rank));
    sys::fire(Wire::kRankUpdate);
}

template <class Self, class Wire>
void TowerCtrlOf<Self, Wire>::onHonorShowInfo(const typename Wire::Honours& record) {
    _model.setHonorShowInfo(
        {record.first_rid, record.first_name, record.first_time, record.gold_rid, record.gold_name, record.gold_time});
    sys::fire(Wire::kHonoursUpdate);
}

}  // namespace game
