// The arc of a player figure's hop onto or off its mount, during which the mount glows into view.
#pragma once

#include <string>

#include "engine/base/Color.h"

namespace game {

class MountHop {
public:
    MountHop(float startHeight, std::string suffix) : _sHeight(startHeight), _suffix(std::move(suffix)) {}

    void advance(float dt) { _progress += dt / kSeconds; }
    bool isOver() const { return _progress >= 1; }
    float getHeight() const { return (kJumpHeight * _progress + _sHeight) * (1 - _progress); }
    /// From black to white.
    engine::Color getTint() const {
        const auto level = static_cast<uint8_t>(255 * _progress);
        return {level, level, level};
    }
    /// Picks the body's jump animation.
    const std::string& getSuffix() const { return _suffix; }

private:
    static constexpr float kSeconds = 0.8f;
    static constexpr float kJumpHeight = 700;  // the arc peaks at a quarter of this

    float _sHeight;
    std::string _suffix;
    float _progress = 0;
};

}  // namespace game
