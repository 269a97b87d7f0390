// The advancement line that an event features today, whose tab the character window marks. The event that features
// lines tells which from its own source:
//
//     const FeaturedLineRegistration kFeaturedLine([] { return ...; });
#pragma once

#include <optional>

namespace game {

struct FeaturedLineRegistration {
    /// The line from 1, or none while no line is featured.
    using Featured = std::optional<int> (*)();

    explicit FeaturedLineRegistration(Featured featured);
    ~FeaturedLineRegistration();
    FeaturedLineRegistration(const FeaturedLineRegistration&) = delete;
    FeaturedLineRegistration& operator=(const FeaturedLineRegistration&) = delete;

    /// None while nothing is registered.
    static std::optional<int> featured();
};

}  // namespace game
