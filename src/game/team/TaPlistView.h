// The requests window: the applications to the player's team, or the invitations the player has received, ordinary
// and dungeon ones mixed, each with its accept button. It takes the held requests when it opens; those that arrive
// later wait for the next opening, and those left unanswered are dropped when it closes.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/team/InfoItem.h"

namespace game {

class TaPlistView final : public ViewWith<int> {
public:
    static constexpr int kApplications = 1;
    static constexpr int kInvitations = 2;
    static constexpr int kRowLimit = 5;

private:
    void init() override;
    void openViewCallBack() override;
    void showList();
    void deletItem(int key);
    void closeViewByTeamNum();

    engine::Handle<util::RecyclingList<InfoItem>> _rows;
};

}  // namespace game
