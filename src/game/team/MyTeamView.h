// The team window: the player's team in three member slots with the team's bonus lines, the buttons to create, quick
// join or leave a team and to open the applications, the automatic acceptance and the hiding of wings; and the teams
// nearby on the second tab.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/team/InfoItem.h"

namespace game {

class MyTeamView final : public ViewWith<int> {
public:
    static constexpr float kSlotSpacing = 313;
    static constexpr int kNearRowLimit = 7;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void updateTeamInfo();
    void showTeamDetialView(bool isTeamPage);
    void showBuffLines(size_t members);
    void updateApplyBtnPop(int count);
    void updateNearT();
    void showMyTeamPage();
    void showNearTeamPage();
    void btnClickCreatT();
    void btnClickQuickJoin();
    void autoCheckBoxClick();
    void hideWingsCheckBoxClick();

    TeamData _teamData;
    bool _hasRead = false;
    bool _isLeader = false;
    bool _isOldLeader = false;
    bool _isShowTeamLayer = false;
    bool _isInit = false;
    engine::Handle<util::RecyclingList<InfoItem>> _nearTlist;
};

}  // namespace game
