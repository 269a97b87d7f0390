// The show-love packets' page of the activities tab: the rule and reward buttons, and for the normal and the luxury
// packet its send button with how many are left today. The buttons open the send dialogs and the reward preview
// whatever the counts: the server keeps the limit.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class DogFoodView final : public UITemplate {
public:
    /// Writes the day's counts, once they have come.
    void setShowLoveTimes();
    void showNormal();
    void showPlush();
    void showReward();
    void showRule();

protected:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
