#include "game/interface/FeaturedLine.h"

namespace game {

std::optional<int> FeaturedLineRegistration::featured() {
    const auto sources = sys::Registry<FeaturedLineSource>::entries();
    return sources.empty() ? std::nullopt : sources.back()->featured();
}

}  // namespace game
