#include "game/scene/livething/BossFirst.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<bool (*)()>& bossFirstWishes() {
    static std::vector<bool (*)()> wishes;
    return wishes;
}

}  // namespace

BossFirstRegistration::BossFirstRegistration(bool (*wanted)()) : _wanted(wanted) {
    bossFirstWishes().push_back(wanted);
}

BossFirstRegistration::~BossFirstRegistration() {
    std::erase(bossFirstWishes(), _wanted);
}

bool BossFirst::wanted() {
    return std::ranges::any_of(bossFirstWishes(), [](bool (*wanted)()) { return wanted(); });
}

}  // namespace game
