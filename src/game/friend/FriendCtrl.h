// Friends, enemies and the black list.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class FriendCtrl final : public BaseCtrl<FriendCtrl> {
public:
    void openView(int page = 1);
};

}  // namespace game
