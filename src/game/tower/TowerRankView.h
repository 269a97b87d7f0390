// Either tower's score ranking, opened from its in-scene panel: the ranked players in the order of their ranks, and
// the player's own rank, name and score under them. It asks at each opening and redraws on every answer while open.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"
#include "game/tower/TowerModel.h"

namespace game {

struct TowerKind;

/// One line of the ranking; both towers' windows use it.
class TowerRankItem final : public ItemOf<TowerModel::RankEntry> {
public:
    void init() override;

private:
    void onFlush() override;
};

using AsuraRankItem = TowerRankItem;

template <class Kind>
class TowerRankWindow final : public BaseView {
public:
    void init() override;
    /// Redraws from the model, while open.
    void flush();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::ListView<TowerRankItem> _rows;
};

using TowerRank = TowerRankWindow<TowerKind>;

}  // namespace game
