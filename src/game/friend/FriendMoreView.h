// The pop-up of actions on another role: its information, a team or guild invitation, friendship, the blacklist, and
// for a friend met in the chat, flowers.
#pragma once

#include "game/base/BaseView.h"
#include "game/friend/FriendModel.h"
#include "game/friend/PlayerActions.h"

namespace game {

class FriendMoreView final : public ViewWith<ActionTarget> {
private:
    void init() override;
    void openViewCallBack() override;
    void showButtons();
    void showRoleInfo();
    void createTeam();
    void inviteGuild();
    void friendClick();
    void addBlackList();

    Relation _index = Relation::None;
};

}  // namespace game
