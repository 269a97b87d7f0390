#include "game/title/TitleCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TitleCtrl> kModule("title");

}  // namespace

void TitleCtrl::sendPutOnReq(int) {
    notBuilt("TitleCtrl::sendPutOnReq");
}

const TitleInfo* TitleCtrl::GetTitleInfoById(int) const {
    notBuilt("TitleCtrl::GetTitleInfoById");
    return nullptr;
}

}  // namespace game
