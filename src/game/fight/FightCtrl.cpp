#include "game/fight/FightCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<FightCtrl> kModule("fight");

}  // namespace

bool FightCtrl::inCooling(int) const {
    notBuilt("FightCtrl::inCooling");
    return false;
}

void FightCtrl::useSkill(int, std::span<LivethingObj* const>, engine::Vec2, engine::Vec2) {
    notBuilt("FightCtrl::useSkill");
}

void FightCtrl::usePetSkill(int, std::span<LivethingObj* const>, engine::Vec2) {
    notBuilt("FightCtrl::usePetSkill");
}

void FightCtrl::rideHorse(RideMode, bool) {
    notBuilt("FightCtrl::rideHorse");
}

}  // namespace game
