// The two windows of double cultivation: the nearby players whom the server offers as partners, whose button walks up
// to one (or, where partners are invited, invites them), and the invitations received, whose button accepts one.
#pragma once

#include "game/common/PlayerListView.h"

namespace game {

/// Asks the server for its list at each opening and shows each answer.
class SitListView final : public PlayerListView {
private:
    void init() override { initList(); }
    void openViewCallBack() override;
    std::string title() const override;
    std::vector<PlayerListRow> rows() override;
    bool hasEmptyHint() const override { return false; }
    static void startDouble(const PlayerListRow& row);
};

/// Shows the invitations held at its opening; later ones wait for the next.
class SitAnswerListView final : public PlayerListView {
private:
    void init() override { initList(); }
    std::string title() const override;
    std::vector<PlayerListRow> rows() override;
    bool hasEmptyHint() const override { return false; }
    static void accept(const PlayerListRow& row);
};

}  // namespace game
