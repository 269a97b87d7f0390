#include "game/notice/NoticeTipCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<NoticeTipCtrl> kModule("noticeTip");

}  // namespace

void NoticeTipCtrl::addCommandQueue(const NoticeTipCommand&) {
    notBuilt("NoticeTipCtrl::addCommandQueue");
}

}  // namespace game
