#include "game/huanxing/HuanXingCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<HuanXingCtrl> kModule("huanxing");

}  // namespace

config::Attrs HuanXingCtrl::getOutLookAttr(int64_t id) const {
    notBuilt("HuanXingCtrl::getOutLookAttr");
    const config::OutlookRow* row = getCfgById(id);
    return row ? row->attr : config::Attrs{};
}

}  // namespace game
