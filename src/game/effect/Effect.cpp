#include "game/effect/Effect.h"

#include "engine/base/Log.h"

namespace game {

void Effect::playEff(int, engine::Node&, int) {
    notBuilt("Effect::playEff");
}

}  // namespace game
