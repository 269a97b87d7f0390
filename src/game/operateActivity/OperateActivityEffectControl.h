// The effect rain: showers of effects that the server has every client play, falling across the whole screen above
// the windows, one shower after another from a short queue. How each looks comes from the effect table.
#pragma once

#include "game/effect/EffectShower.h"

namespace config {
struct EffectRainRow;
}

namespace game {

class OperateActivityEffectControl final : public EffectShower {
public:
    /// The shower's timer runs in `scope`.
    explicit OperateActivityEffectControl(sys::Scope& scope) : EffectShower(scope, "act_effect_enter_frame") {}

private:
    std::optional<int> begin(uint32_t eff) override;
    int spawnAt(int frame) override;

    const config::EffectRainRow* _row = nullptr;
};

}  // namespace game
