#include "game/buff/BuffCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<BuffCtrl> kModule("buff");

}  // namespace

void BuffCtrl::onAddBuff(const proto::U13040&) {
    notBuilt("BuffCtrl::onAddBuff");
}

void BuffCtrl::onUpdateBuff(const proto::U13041&) {
    notBuilt("BuffCtrl::onUpdateBuff");
}

void BuffCtrl::onRemoveBuff(const proto::U13042&) {
    notBuilt("BuffCtrl::onRemoveBuff");
}

}  // namespace game
