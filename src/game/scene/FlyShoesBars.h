// What a feature forbids the fly shoes for while it runs, such as an escort. The feature registers it from its source
// file; the bar tells the player why when it holds:
//
//     const FlyShoesBarRegistration kEscortBarsFlyShoes(&barsWhileEscorting);
//
// A registration counts for as long as it lives.
#pragma once

namespace game {

struct FlyShoesBarRegistration {
    /// `bars` says whether the trip is refused now, and has told the player why if so.
    explicit FlyShoesBarRegistration(bool (*bars)());
    ~FlyShoesBarRegistration();
    FlyShoesBarRegistration(const FlyShoesBarRegistration&) = delete;
    FlyShoesBarRegistration& operator=(const FlyShoesBarRegistration&) = delete;

private:
    bool (*_bars)();
};

namespace FlyShoesBars {

/// Whether a registered bar refuses the trip; the first that does has told the player why.
bool refuse();

}  // namespace FlyShoesBars
}  // namespace game
