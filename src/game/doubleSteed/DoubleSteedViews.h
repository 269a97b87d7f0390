// The two windows of riding two on one mount: the players nearby whom the rider may invite, and the invitations that
// the player has received. Both draw their list once, at opening.
#pragma once

#include "game/common/PlayerListView.h"

namespace game {

/// Players in the scene who ride alone and belong to the player's server. Inviting one disables that row for as long
/// as the window stays open.
class DoubleSteedView final : public PlayerListView {
private:
    void init() override { initList(); }
    std::string title() const override;
    std::vector<PlayerListRow> rows() override;
    void invite(const PlayerListRow& row, int position);
};

/// Closing it, by its button or by answering a row, drops every invitation held.
class DoubleSteedApplyView final : public PlayerListView {
private:
    void init() override { initList(); }
    void closeViewCallBack() override;
    std::string title() const override;
    std::vector<PlayerListRow> rows() override;
    static void accept(const PlayerListRow& row);
};

}  // namespace game
