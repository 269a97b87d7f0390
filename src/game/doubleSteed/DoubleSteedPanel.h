// The buttons on the skill bar of a player whose mount carries two: invite a passenger, or end the shared ride.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class DoubleSteedPanel final : public UITemplate {
private:
    void init() override;
    void openViewCallBack() override;
    void refresh();
};

}  // namespace game
