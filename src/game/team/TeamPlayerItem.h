// A member slot of the team window: the member's figure, name and level, combat power, and the leader and offline
// marks, with a pop-up of two actions (remove from the team, add as a friend). An empty slot offers its leader the
// invite window.
#pragma once

#include "game/base/UITemplate.h"
#include "game/common/ShowTemplate.h"
#include "game/team/TeamModel.h"
#include "util/RichTextEx.h"

namespace game {

class TeamPlayerItem final : public TemplateWith<int> {
public:
    static constexpr float kWidth = 290;
    static constexpr float kHeight = 400;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void updatePInfo();
    void showDetailInfo(const TeamMember& member);
    void setWingsShow();
    /// Opens or closes the member's actions.
    void showActions(bool shown);
    void showBtnClick();
    void updateBtnLayer(Int64 rid);
    void btnClickOne();
    void btnClickTwo();

    std::optional<TeamMember> _playerInfo;
    bool _isLeader = false;
    engine::Owned<ShowTemplate> _styleBin;
    engine::Handle<util::RichTextEx> _richtext;
};

}  // namespace game
