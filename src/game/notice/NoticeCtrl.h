// Routes every notice to where the player sees it, and owns the message box.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class NoticeCtrl final : public BaseCtrl<NoticeCtrl> {
public:
    static constexpr int kConnectionLostText = 2;

    void init() override;

    /// Shows that text in a box whose closing restarts the game.
    void connectLost(int textId = kConnectionLostText);
};

}  // namespace game
