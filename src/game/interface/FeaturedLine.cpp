/*
 * Asks the newest registered source for the featured line; without one there is none.
 */
#include "game/interface/FeaturedLine.h"

namespace game {

std::optional<int> FeaturedLineRegistration::featured() {
    const FeaturedLineSource* const source = sys::Registry<FeaturedLineSource>::newest();
    return source ? source->featured() : std::nullopt;
}

}  // namespace game
