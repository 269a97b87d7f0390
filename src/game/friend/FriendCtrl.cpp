#include "game/friend/FriendCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<FriendCtrl> kModule("friend");

}  // namespace

void FriendCtrl::openView(int) {
    notBuilt("FriendCtrl::openView");
}

}  // namespace game
