// The notice of a player's first ladder visit: the player's level and the zone that it puts the player in.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class LadderJoinView final : public BaseView {
public:
    void onClickClose() { close(); }

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
