// A target's hit points in coloured layers. The bright bar follows a loss quickly and the pale one behind it slowly, so
// that every hit leaves a fading strip. Only the layer in use and the one under it are drawn.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class LivethingObj;

class HpTweenBar final : public UITemplate {
public:
    /// Shows the target's hit points at once.
    void initBar(const LivethingObj& target);
    /// Sets what the bars ease towards.
    void updateHp(int64_t hp, int64_t max, bool immediate = false);
    /// One step of easing.
    void loop();

private:
    struct Track {
        std::string_view upper, lower;  ///< The widgets of the layer in use and of the one under it.
        std::string_view framePrefix;
        double factor;  ///< The share of the gap that a step closes.
        int zOffset;
        double value = 0;
        int layer = 0;  ///< Whose colours the widgets have; 0 for none yet.
    };

    void init() override;
    void updateBarVal(Track& track, double value);
    void dress(Track& track, int layer);
    void updateBarNum();

    Track _trailing{"bar_3", "bar_1", "bar_t_", 0.2, 0};
    Track _bright{"bar_4", "bar_2", "bar_", 0.5, 1};
    int _layerCount = 1;
    int _firstColor = 1;
    double _hp = 0;
    double _max = 0;
};

}  // namespace game
