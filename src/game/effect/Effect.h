// One playing row of the effect table. It is a node: it ends with its parent, and by itself once art that does not
// repeat has played. `EffectCtl` makes effects; whoever wants to move or end one later keeps an `EffectSlot`.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "game/effect/EffectSlot.h"
#include "sys/Scope.h"

namespace config {
struct EffectRow;
}

namespace game {

class AnimBase;

class Effect final : public engine::Node {
public:
    struct Look {
        engine::Vec2 position;
        float rotation = 0;           ///< Degrees, clockwise; 0 takes the row's.
        std::optional<float> scaleX;  ///< Percent, instead of the row's.
        std::optional<float> scaleY;
        std::optional<int> variant;  ///< Of the sheet: the caster's sex, for skill art.
    };

    /// The art of the player's own figure stays cached for longer.
    explicit Effect(bool isUI = false, bool isMainRole = false);
    ~Effect() override;

    /// Shows the art, after the row's start delay. Nothing happens for an id that has no row.
    void playEff(int effId, const Look& look);
    /// Waits `delayFrames`, moves to `end` in `seconds`, and ends there.
    void flyTo(engine::Vec2 end, double seconds, int delayFrames);
    /// Ends the effect; a second call does nothing.
    void remove() { removeFromParent(); }
    bool isDisposed() const { return _isDispose; }

    int getEffId() const { return _effId; }
    /// The point of the art that lies on the effect's position; its centre unless set.
    void setArtAnchor(engine::Vec2 anchor);
    /// 0 until the art shows.
    float getContentHeight() const;
    /// Runs each time the art shows after a load, for whoever places things by its size.
    void setArtShownCallback(std::function<void()> callback);

private:
    void realPlayAnim(const config::EffectRow& info, std::optional<int> variant);
    void afterFrames(int frames, const std::function<void()>& step);
    void dispose();

    std::unique_ptr<AnimBase> _anim;
    sys::Scope _scope;
    int _effId = 0;
    bool _isMainRole;
    bool _isDispose = false;
};

}  // namespace game
