#include "game/scene/BagCount.h"

namespace game {

int64_t BagCount::getItemNum(int64_t baseId) {
    const auto sources = sys::Registry<BagCountSource>::entries();
    return !sources.empty() && sources.back()->getItemNum ? sources.back()->getItemNum(baseId) : 0;
}

}  // namespace game
