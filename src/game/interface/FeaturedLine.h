// The advancement line that an event features today, whose tab the character window marks. The event that features
// lines tells which from its own source:
//
//     const FeaturedLineRegistration kFeaturedLine([] { return ...; });
#pragma once

#include <optional>

#include "sys/Registry.h"

namespace game {

struct FeaturedLineSource {
    /// The line from 1, or none while no line is featured.
    std::optional<int> (*featured)() = nullptr;
};

struct FeaturedLineRegistration : sys::Registration<FeaturedLineSource> {
    using Featured = std::optional<int> (*)();

    explicit FeaturedLineRegistration(Featured featured) : Registration(FeaturedLineSource{featured}) {}

    /// None while nothing is registered; the newest registration answers.
    static std::optional<int> featured();
};

}  // namespace game
