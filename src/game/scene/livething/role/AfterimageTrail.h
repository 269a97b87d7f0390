// The fading copies of the body that trail the player's dashes and flights.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Sprite.h"
#include "sys/Pooled.h"

namespace config {
struct ShadowRow;
}

namespace game {

class LivethingObj;

class AfterimageTrail {
public:
    /// One afterimage will appear at each of the ground positions in turn. Those of an earlier trail go on fading.
    void start(const std::vector<engine::Vec2>& positions, const config::ShadowRow& preset);
    void clear();
    /// Once a frame. The afterimages show what the figure's body shows when they appear.
    void update(float dt, LivethingObj& figure, engine::Node& parent);

    size_t getShownCount() const { return _shadowList.size(); }

private:
    struct Afterimage {
        sys::Pooled<engine::Sprite> sprite;
        double expiry = 0;
    };

    void createShadow(LivethingObj& figure, engine::Node& parent);
    void updateShadow();

    std::deque<engine::Vec2> _posList;
    size_t _num = 0;  ///< Afterimages still to make.
    int _opacity = 0;
    int _opaInterval = 0;  ///< Opacity lost each frame.

    // Seconds, on the trail's own clock.
    double _time = 0;
    double _lastCreateTime = 0;
    double _delayTime = 0;
    double _interval = 0;
    double _aliveTime = 0;

    std::deque<Afterimage> _shadowList;  ///< The oldest first.
};

}  // namespace game
