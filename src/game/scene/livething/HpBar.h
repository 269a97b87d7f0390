// The small bar over a monster's head. The front bar follows a loss quickly and a second one trails behind it, so that
// a hit leaves a band of what was lost. Bars come from `PoolManager::hpBarPool`.
#pragma once

#include "engine/scene/Node.h"
#include "sys/Scope.h"

namespace engine {
class LoadingBar;
class Sprite;
}  // namespace engine

namespace game {

class HpBar final : public engine::Node {
public:
    HpBar();

    /// Gives the bar its look and starts its animation, which runs until the bar is cleaned up.
    void updateType();
    /// With `immediate`, both bars jump to the value.
    void updateVal(int64_t value, int64_t max, bool immediate = false);

    float getPercent() const;
    float getTrailPercent() const;

private:
    struct Gauge {
        engine::LoadingBar& bar;
        double share;  ///< Of the gap to the target, closed in each step.
        double shown = 0;
    };

    Gauge addGauge(double share);
    void tweenBar();
    void show(Gauge& gauge, double value);

    engine::Sprite& _bg;
    Gauge _tweenBar;
    Gauge _bar;
    double _tarVal = 0;
    double _maxVal = 0;
    bool _isRunning = false;
    sys::Scope _running;
};

}  // namespace game
