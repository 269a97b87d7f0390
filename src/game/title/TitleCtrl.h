// The titles that the role has won and wears.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TitleCtrl final : public BaseCtrl<TitleCtrl> {
public:
    /// Asks to wear the title.
    void sendPutOnReq(int titleId);
};

}  // namespace game
