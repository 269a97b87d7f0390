#include "game/playerInfo/PlayerInfoCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<PlayerInfoCtrl> kModule("playerInfo");

}  // namespace

void PlayerInfoCtrl::getPlayerInfo(Int64, std::function<void(const proto::U17302&)>) {
    notBuilt("PlayerInfoCtrl::getPlayerInfo");
}

void PlayerInfoCtrl::getShortInfo(Int64, std::function<void(const proto::U17302&)>) {
    notBuilt("PlayerInfoCtrl::getShortInfo");
}

}  // namespace game
