// The fairy's speech bubble, which the tutorial's arrow carries beside its target with the step's words.
#pragma once

#include <string>

#include "game/base/UITemplate.h"

namespace game {

class GuideFairyView final : public UITemplate {
public:
    /// The sheet of its pictures, which its holder loads.
    static constexpr std::string_view kSheet = "res/newui/guideFairy.csprite";

    /// 4 as the side of a step's `beauty` puts the fairy on the bubble's left; anything else on its right.
    static constexpr int kFairyOnLeft = 4;

    /// The words and the place of the tutorial step. A step without them hides the bubble.
    void setData(int stepId);
    /// Shows or hides the bubble, which stays in place.
    void setVisible(bool visible);
    using UITemplate::setVisible;

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
