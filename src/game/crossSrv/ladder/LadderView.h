// The ladder's lobby, the page of the container's tab "Ladder": the player's grade and the way to the next, the zone,
// the season, the day's challenges, the zone's ranking with the figure of its first, the match button, and the ways
// to the bonuses, the artefacts, the rankings, the rewards and the rules.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "game/crossSrv/ladder/LadderRankItem.h"

namespace game {

class LadderView final : public TabPage {
public:
    /// Redraws what comes from the own record.
    void setSelfInfo();
    void setFaqiBtnStatus();
    /// Redraws the zone's ranking and its first player.
    void setRankData();

    void matchRole();
    void showBuffView();
    void showPrevRank();
    void showCurRank();
    /// 1 last season's ranking, 2 this season's of the zone.
    void showRankView(int mode);
    void showRule();
    void rewardClick();
    void fabaoClick();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void disposeModel();

    engine::Handle<util::RecyclingList<LadderRankItem>> _rows;
    engine::Owned<ShowTemplate> _model;
};

}  // namespace game
