// The feast's panel over its scene: the day's counters, the time left of the feast, the way to the specialties'
// rewards, the way to hold a feast and the way out. It draws what the controller holds and redraws on its events.
#pragma once

#include "game/common/GuildScenePanel.h"

namespace game {

class CrossFeastSceneView final : public GuildScenePanel {
public:
    CrossFeastSceneView();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void openInfoView();
    void openFeastView();
    void exitView();

    void drawExp();
    void drawTotalItemNum();
    void drawTodayItemNum();
    void drawTotalFeastNum();
    void drawTodayFeastNum();
    /// A count that reads 0 shows the used-up line in place of its label and number.
    void drawAllowance(int left, std::string_view label, std::string_view number, std::string_view usedUp);
};

}  // namespace game
