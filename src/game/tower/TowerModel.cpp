/*
 * Answers the screens' questions from the latest layer record and the tower's table, working them
 * out at each call. setTowerInfo keeps the record it replaces, which lets the panel notice a
 * change of layer. Reward lookups point into the table and give null both for no row and for an
 * empty list.
 */
#include "game/tower/TowerModel.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

const config::Gains* unlessEmpty(const config::Gains& gains) {
    return gains.empty() ? nullptr : &gains;
}

}  // namespace

void TowerModel::setTowerInfo(const Layer& layer) {
    _lastTowerInfo = std::exchange(_curTowerInfo, layer);
}

void TowerModel::setScoreRank(ScoreRank rank) {
    // Stable, so entries of equal rank keep the order in which they came.
    std::ranges::stable_sort(rank.list, {}, &RankEntry::rank);
    _rankInfo = std::move(rank);
}

const config::TowerLayer* TowerModel::getLayerCfg(int cell) const {
    // Layers count from 1 and rows from 0: layer 9 reads row 8, and layer 0 gives null.
    return cell >= 1 && cell <= std::ssize(_tables.layer_cfg) ? &_tables.layer_cfg[static_cast<size_t>(cell - 1)]
                                                              : nullptr;
}

void TowerModel::judgeDirection(int cell) {
    // The layer last shown wins over the record, and 0 means that neither is known. With 4 shown,
    // 3 is a fall and 5 a climb.
    const int shown = _curLayer != 0 ? _curLayer : _curTowerInfo ? _curTowerInfo->cell : 0;
    if (shown != 0 && shown != cell) _isDown = cell < shown;
}

bool TowerModel::isFallLayer() const {
    const config::TowerLayer* layer = _curTowerInfo ? getLayerCfg(_curTowerInfo->cell) : nullptr;
    return layer && layer->is_fall == 1;
}

int TowerModel::getNextRewardLayer() const {
    return _curTowerInfo ? std::clamp(_curTowerInfo->cell + 1, 1, kLayerCount) : 1;
}

const config::Gains* TowerModel::getNextFirstUpRewardList() const {
    const int reached = _curTowerInfo ? _curTowerInfo->cell_max : 1;
    if (isAttainMaxLayer()) {
        const config::TowerLayer* top = getLayerCfg(reached);
        return top ? unlessEmpty(top->first_gain) : nullptr;
    }
    // A record from past the table's top would otherwise look below it.
    for (int cell = std::max(reached, 0) + 1; cell <= std::ssize(_tables.layer_cfg); ++cell) {
        if (const config::Gains* gains = unlessEmpty(getLayerCfg(cell)->first_gain)) return gains;
    }
    return nullptr;
}

bool TowerModel::isAttainMaxLayer() const {
    // Measured by the table's length, whereas isInMaxLayer uses the fixed layer count.
    return _curTowerInfo && _curTowerInfo->cell_max == std::ssize(_tables.layer_cfg);
}

bool TowerModel::isInMaxLayer() const {
    return _curTowerInfo && _curTowerInfo->cell_max == kLayerCount;
}

int TowerModel::getNextRewardScore() const {
    if (!_curTowerInfo || _tables.score_reward.empty()) return 0;
    // A score equal to a threshold has passed it: with rows 100 and 200, a score of 100 gives 200.
    // Taking the first match relies on rows in rising order.
    const auto next = std::ranges::find_if(_tables.score_reward, [&](const auto& row) { return row.score > score(); });
    return next != _tables.score_reward.end() ? next->score : _tables.score_reward.back().score;
}

const config::Gains* TowerModel::getNextScoreRewardList() const {
    if (_tables.score_reward.empty()) return nullptr;
    if (isGetAllScoreReward()) return unlessEmpty(_tables.score_reward.back().gain);
    const auto next = std::ranges::find_if(_tables.score_reward, [&](const auto& row) { return row.score > score(); });
    return next != _tables.score_reward.end() ? unlessEmpty(next->gain) : nullptr;
}

bool TowerModel::isGetAllScoreReward() const {
    return !_tables.score_reward.empty() && score() >= _tables.score_reward.back().score;
}

}  // namespace game
