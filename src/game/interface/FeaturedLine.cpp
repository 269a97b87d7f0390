#include "game/interface/FeaturedLine.h"

namespace game {
namespace {

FeaturedLineRegistration::Featured featuredLine = nullptr;
const FeaturedLineRegistration* featuredLineOwner = nullptr;

}  // namespace

FeaturedLineRegistration::FeaturedLineRegistration(Featured featured) {
    featuredLine = featured;
    featuredLineOwner = this;
}

FeaturedLineRegistration::~FeaturedLineRegistration() {
    if (featuredLineOwner != this) return;
    featuredLine = nullptr;
    featuredLineOwner = nullptr;
}

std::optional<int> FeaturedLineRegistration::featured() {
    return featuredLine ? featuredLine() : std::nullopt;
}

}  // namespace game
