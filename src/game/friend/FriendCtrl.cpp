#include "game/friend/FriendCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<FriendCtrl> kModule("friend");
const FuncOpenRegistration kEntry("fun_open_friend", {.button = FuncButton::MenuOrSwitch});

}  // namespace

void FriendCtrl::openView(int) {
    notBuilt("FriendCtrl::openView");
}

Relation FriendCtrl::getRelation(Int64) const {
    notBuilt("FriendCtrl::getRelation");
    return {};
}

void FriendCtrl::sendAddRelation(Int64, Relation) {
    notBuilt("FriendCtrl::sendAddRelation");
}

int FriendCtrl::getRelationNum(Relation) const {
    notBuilt("FriendCtrl::getRelationNum");
    return 0;
}

}  // namespace game
