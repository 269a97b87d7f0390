// The one arrow of the tutorial. It stands at a side of its target and nods towards it, lays a touch frame over the
// target that finishes the step when tapped (the tap reaches the target too), and can frame the target, play an effect
// on it and carry the fairy's speech bubble.
#pragma once

#include <optional>

#include "data/cfg/GuideData.h"
#include "engine/action/Action.h"
#include "engine/scene/Camera.h"
#include "sys/Scoped.h"

namespace engine {
class Panel;
class ShapeNode;
class Sprite;
}  // namespace engine

namespace game {

class Effect;

class GuideArrow final : public sys::Scoped {
public:
    static constexpr int kZOrder = 10000;
    static constexpr const char* kSheet = "res/effect/arrow.csprite";

    GuideArrow();

    /// Shows the arrow for `step` on `target`. With `keepPlace` it stays where it is; with `noEffect` it shows neither
    /// frame nor effect.
    void updateData(const config::GuideStep& step, engine::Node& target, bool keepPlace = false, bool noEffect = false);
    /// Clears the arrow and takes it off the screen.
    void reset();
    void dispose() { reset(); }

    int curGuideId() const { return _curGuideId; }
    const config::GuideStep* curGuideData() const { return _curData ? &*_curData : nullptr; }
    engine::Node* target() const { return _tar.get(); }

    /// Null while reset.
    engine::Node* getParent() const;
    engine::Vec2 getWorldPos() const;
    void setPosition(engine::Vec2 point);
    void runAction(engine::ActionPtr action);
    /// For the layer and all that it holds.
    void setCameraMask(engine::CameraMask mask);
    engine::Node& arrow() const { return *_arrow; }
    /// What takes the tap over the target; null once the arrow has gone with a window.
    engine::Node* touchFrame() const;
    /// Moves it to `parent` as it stands.
    void addTo(engine::Node& parent);

    /// The offset from the target's anchor point to the arrow's place for this side.
    static engine::Vec2 sideOffset(const engine::Node* target, int dir);
    static float dirAngle(int dir);

private:
    void build();
    engine::Node& layer();
    void clickCallBack();
    void bob();
    void clearMarks();
    void showFairy(bool show);

    engine::Owned<engine::Node> _detached;  ///< The layer while it has no parent.
    engine::Handle<engine::Node> _layer;
    engine::Handle<engine::Panel> _touch;
    engine::Handle<engine::Node> _arrow;
    engine::Handle<engine::Sprite> _anim;
    engine::Handle<engine::ShapeNode> _frame;
    engine::Handle<Effect> _eff;

    std::optional<config::GuideStep> _curData;
    engine::Handle<engine::Node> _tar;
    int _curGuideId = 0;
    bool _isPlayingArrow = false;
    bool _isReset = true;
};

}  // namespace game
