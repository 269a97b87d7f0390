// The invite window: the players whom the player can invite into the team, on three tabs: online friends, online
// guild members and players nearby. For the dungeon's team it lists only players of the player's own level step.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/team/InfoItem.h"

namespace game {

class InviteView final : public ViewWith<bool> {
public:
    enum Tab { Friends = 1, Guild = 2, Nearby = 3 };
    static constexpr int kRowLimit = 10;

private:
    void init() override;
    void openViewCallBack() override;
    void selectTab(Tab tab);
    void getListInfo();
    void updateList();
    std::vector<InfoRow> candidates() const;
    void closeViewByTeamNum();

    Tab _tab = Friends;
    engine::Handle<util::RecyclingList<InfoItem>> _rows;
};

}  // namespace game
