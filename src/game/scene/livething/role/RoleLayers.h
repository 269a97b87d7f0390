// The animation layers drawn with a player's body. Each is made on first use, and then only hidden while not needed.
#pragma once

#include <array>

#include "game/scene/livething/anim/AnimContainer.h"

namespace game {

class Obj;

class RoleLayers {
public:
    explicit RoleLayers(Obj& figure) : _figure(figure) {}

    /// Null for a layer that has not been made.
    AnimContainer* find(util::AnimType type) const { return _layers[indexOf(type)].get(); }
    AnimContainer& addExAnim(util::AnimType type);

    // Each does nothing for a layer that has not been made.
    void hide(util::AnimType type);
    void removeExAnim(util::AnimType type) { _layers[indexOf(type)].reset(); }
    void rePlayExAnim(util::AnimType type);
    void setPosition(util::AnimType type, engine::Vec2 position);
    void setZOrder(util::AnimType type, int zOrder);
    void setTint(util::AnimType type, engine::Color color, engine::BlendFunc blend);

    void removeAllLooks() { _layers = {}; }
    /// Also for the layers made later.
    void setOpacity(int opacity);

private:
    static constexpr size_t indexOf(util::AnimType type) { return static_cast<size_t>(type); }
    static constexpr size_t kTypeCount = static_cast<size_t>(util::AnimType::TITLE) + 1;

    Obj& _figure;
    std::array<engine::Owned<AnimContainer>, kTypeCount> _layers;
    int _opacity = 255;
};

}  // namespace game
