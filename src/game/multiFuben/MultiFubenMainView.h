// The team dungeon's page of the container: on the left the dungeon of the player's step with its cover, name, the
// rewards of a clear, the entries left today and the day's grade target with its rewards and claim; on the right the
// list of open teams, asked for again every 5 s while it shows, or the player's own team.
#pragma once

#include "game/common/TabPage.h"
#include "util/tools/CoverPicture.h"

namespace game {

class MultiFubenTeamListView;
class MultiFubenTeamView;

class MultiFubenMainView final : public TabPage {
public:
    /// Draws the dungeon of the player's step.
    void setData();
    /// Draws the day's grade target, the entries left and the claim; nothing before the day's grade record.
    void showDailyTarget() const;
    void showChallengeTimes() const { showDailyTarget(); }
    /// The claim's red dot follows the controller's.
    void showReadPoint() const;
    void showTeamView();
    void showTeamListView();
    /// Asks for the list again in 5 s, and hands the held list to the team list.
    void updateTeamList();
    void getReward();
    void showRule();
    void disposeTime();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    int _curFbId = 0;
    util::CoverPicture _cover;  ///< Its path is the cover sheet of this opening.
    sys::TimerId _listTimeId = 0;
    MultiFubenTeamListView* _teamListView = nullptr;
    MultiFubenTeamView* _teamView = nullptr;
};

}  // namespace game
