// Another player's information window: a role tab and a tab for each advancement line that the player has opened,
// filled afresh from the player information service at each tab choice. Nothing in it acts on the role. Asked for the
// player's own id, it shows the character window instead.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class OtherPlayerInfoCtrl final : public BaseCtrl<OtherPlayerInfoCtrl> {
public:
    /// On tab 1, the role, or tab line + 1; a tab that the player lacks shows the first.
    void openView(Int64 rid, int tab = 1);
    /// Closes the shown page and opens the tab's.
    void changeTab(int tab);
    /// The player shown, or being asked about.
    Int64 rid() const { return _rid; }

private:
    void clean() override;

    Int64 _rid;
};

}  // namespace game
