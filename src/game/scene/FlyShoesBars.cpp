/*
 * Keeps the registered bars in order of registration and asks them until one refuses.
 */
#include "game/scene/FlyShoesBars.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<bool (*)()>& flyShoesBars() {
    // Built at first use, so static registrations in any source file may add to it whatever their
    // order of initialization.
    static std::vector<bool (*)()> bars;
    return bars;
}

}  // namespace

FlyShoesBarRegistration::FlyShoesBarRegistration(bool (*bars)()) : _bars(bars) {
    flyShoesBars().push_back(bars);
}

FlyShoesBarRegistration::~FlyShoesBarRegistration() {
    std::erase(flyShoesBars(), _bars);
}

bool FlyShoesBars::refuse() {
    return std::ranges::any_of(flyShoesBars(), [](bool (*bars)()) { return bars(); });
}

}  // namespace game
