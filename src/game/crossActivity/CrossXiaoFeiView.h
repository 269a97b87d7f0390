// The cross-server consumption ranking: the reward tiers by place, the board with the figure of its first, the own
// place and spending, and the time until the board closes. It only shows; the server pays the places once the board
// has closed.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/ShowTemplate.h"
#include "game/crossActivity/CrossXiaoFeiRankItem.h"
#include "game/crossActivity/CrossXiaoFeiRewardItem.h"
#include "game/operateActivity/OperateShowcase.h"
#include "util/tools/Countdown.h"

namespace game {

class CrossXiaoFeiView final : public BaseView {
public:
    /// The board from the held type-14 pages, and the figure of its first.
    void updateRank();
    /// The own place and spending.
    void updateSelf();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void showRule();
    void startCountdown(int64_t boardEnd);
    void disposeModel();

    engine::Handle<util::RecyclingList<CrossXiaoFeiRewardItem>> _tiers;
    engine::Handle<util::RecyclingList<CrossXiaoFeiRankItem>> _board;
    engine::Owned<ShowTemplate> _model;
    Int64 _firstRid;  ///< Whose figure was asked for last.
    OperateShowcase _banner;
    util::Countdown _countdown{scope()};
};

}  // namespace game
