/*
 * Passes the question to the newest registered source at each call, keeping no count.
 */
#include "game/scene/BagCount.h"

namespace game {

int64_t BagCount::getItemNum(int64_t baseId) {
    const BagCountSource* const source = sys::Registry<BagCountSource>::newest();
    return source && source->getItemNum ? source->getItemNum(baseId) : 0;
}

}  // namespace game
