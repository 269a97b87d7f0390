// The peach garden's identity card: the identity that the server reported for the player, and what it is worth.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class PantaoTipsView final : public BaseView {
public:
    void updatePanel();

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
