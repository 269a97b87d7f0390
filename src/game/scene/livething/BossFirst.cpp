#include "game/scene/livething/BossFirst.h"

#include <algorithm>

namespace game {

bool BossFirst::wanted() {
    return std::ranges::any_of(sys::Registry<BossFirstWish>::entries(),
                               [](const BossFirstWish* wish) { return wish->wanted(); });
}

}  // namespace game
