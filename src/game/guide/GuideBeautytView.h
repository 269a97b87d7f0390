// A beauty's painting between an upper and a lower scroll rod, with the parts of her story laid over it. It unrolls,
// reveals its parts one by one and folds to a strip.
#pragma once

#include <functional>

#include "game/base/UITemplate.h"

namespace engine {
class ClippingNode;
}

namespace game {

class GuideBeautytView final : public UITemplate {
public:
    static constexpr int PART_NUM = 5;

    /// Unrolls from the middle in half a second, then calls `callback(arg)`.
    void playShowAnim(std::function<void(int)> callback = {}, int arg = 0);
    /// Ends the unrolling at once, fully open.
    void stopShowAnim();
    /// Shows parts 1 to `n`.
    void setPartShow(int n);
    /// Fades every part out over `seconds`, and the painting too when a time is given.
    void hidePartAlphaAnim(std::optional<double> seconds = {});
    void setScale(float x, float y);
    engine::Vec2 getPartPos(int index) const;
    /// Folds to the strip at the painting's top that the task panel shows.
    void showTaskPanel();
    /// Over `seconds`, opens the painting to `height` / 0.6 from its top.
    void runScaleYAnim(float height, double seconds);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    engine::Node& mask() const { return *_mask; }
    engine::Size paintingSize() const;
    /// Hangs the mask from the painting's top, `height` tall.
    void hangMask(float height);

    engine::Handle<engine::ClippingNode> _clip;
    engine::Handle<engine::Node> _mask;
    engine::Vec2 _upPos;
    engine::Vec2 _downPos;
    engine::Vec2 _fullScale;
};

}  // namespace game
