// The petal rain of a gift of flowers: pink petals and bursts of red ones fall over the whole screen, above the
// windows, for as long as the flower's row says, with a love effect in the middle for the finest kinds. Kinds wait
// their turn in a short queue; the scene stops the rain at every change of map.
#pragma once

#include "data/cfg/MarryData.h"
#include "engine/base/Object.h"
#include "game/effect/Effect.h"
#include "game/effect/EffectShower.h"
#include "game/marry/MarryCtrl.h"

namespace game {

namespace detail {
/// The rain's own scope, made before the shower that runs its timer in it.
struct FlowerScope {
    sys::Scope scope;
};
}  // namespace detail

class FlowerControl final : private detail::FlowerScope, public EffectShower, public FlowerRain {
public:
    static constexpr int kPinkEffect = 30057;
    static constexpr int kRedEffect = 30058;
    static constexpr int kLoveEffect = 30060;
    static constexpr int kPetalsPerBurst = 3;

    FlowerControl() : EffectShower(scope, "marry_flower_enter_frame") {}

    void play(int flowerId) override { playEff(static_cast<uint32_t>(flowerId)); }
    void dispose() override { EffectShower::dispose(); }

    /// The love effect of the kind playing, while it plays.
    Effect* loveEffect() const { return _love.get(); }

private:
    std::optional<int> begin(uint32_t flower) override;
    int spawnAt(int frame) override;
    void end() override;
    /// One pink petal; 1 when it could be made.
    int create1() const;
    /// A burst of three red petals; the count made.
    int create2() const;

    const config::MarryTables::Flower* _row = nullptr;
    engine::Handle<Effect> _love;
};

}  // namespace game
