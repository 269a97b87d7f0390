// The privilege card's window: the daily gift, the outfit that comes with the card, and either the price with the
// activation or, for an active card, the claim of today's gift.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/ShowTemplate.h"

namespace game {

class TequanView final : public BaseView {
public:
    /// Draws the card's state from the controller's model.
    void updatePanel();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showOutfit();
    void activationClick();
    void rewardClick();

    engine::Owned<ShowTemplate> _outfit;
};

}  // namespace game
