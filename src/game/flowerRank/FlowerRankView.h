// The flower ranking's window: one board at a time, its first place on a card and the others three to a row, the
// player's own flowers, the time left until the board closes, the board's prize figure and a button for its rewards.
#pragma once

#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/Effect.h"
#include "game/flowerRank/FlowerRankRules.h"
#include "game/flowerRank/RankItemPanel.h"
#include "util/tools/Countdown.h"

namespace game {

class FlowerRankView final : public BaseView {
public:
    /// Rows of three places kept alive however long the board is, less the one in reserve.
    static constexpr int kRowLimit = 8;

    void init() override;

    /// 1 while the women's board shows, 2 for the men's.
    int getSex() const { return _sex; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updatePanel();
    void updateNum();
    void setActTime();
    void showEnded();
    void updateModel(const FlowerFigure* figure);
    void removeModel();
    void onClickManRank();
    void onClickWomanRank();
    void onClickAward();

    int _sex = FlowerRankRules::kWomenIndex;
    engine::Handle<util::RecyclingList<RankItemPanel>> _rows;
    util::Countdown _countdown{scope()};
    /// The model id shown; 0 for none.
    int _modelId = 0;
    engine::Vec2 _modelPanelPos;
    engine::Owned<ShowTemplate> _figure;
    engine::Handle<engine::Node> _skeleton;
    engine::Handle<Effect> _effect;
};

}  // namespace game
