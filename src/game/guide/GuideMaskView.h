// Uncovers a part of the story painting under a blot that grows from its middle.
#pragma once

#include <functional>

#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace engine {
class Sprite;
}

namespace game {

class GuideMaskView final : public UITemplate {
public:
    static constexpr int kEffect = 30032;

    /// Shows the part and runs `callback` half a second after it is all uncovered.
    void playPartAnim(int part, std::function<void()> callback = {});
    void setVisible(bool visible) { root().setVisible(visible); }
    void setPosition(float x, float y) { root().setPosition({x, y}); }
    void stopAction();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    engine::Handle<engine::Sprite> _mask;
    engine::Size _maskSize;
    engine::Handle<Effect> _eff;
};

}  // namespace game
