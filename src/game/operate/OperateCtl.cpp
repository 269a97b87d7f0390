#include "game/operate/OperateCtl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateCtl> kModule("operate");

}  // namespace

void OperateCtl::clearOperate() {
    notBuilt("OperateCtl::clearOperate");
}

void OperateCtl::doFindWay(engine::Vec2) {
    notBuilt("OperateCtl::doFindWay");
}

}  // namespace game
