#include "game/huanxing/HuanXingCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<HuanXingCtrl> kModule("huanxing");
const FuncOpenRegistration kEntry("fun_open_huanxing",
                                  {.button = FuncButton::MenuOrSwitch, .tab = "FaBao", .hasTabDots = true});

}  // namespace

const config::OutlookRow* HuanXingCtrl::findOutlookData(int64_t id) {
    const config::OutlookRow* row = getCfgById(id);
    return row && row->show == 1 ? row : nullptr;
}

config::Attrs HuanXingCtrl::getOutLookAttr(int64_t id, std::optional<int>) const {
    notBuilt("HuanXingCtrl::getOutLookAttr");
    const config::OutlookRow* row = getCfgById(id);
    return row ? row->attr : config::Attrs{};
}

bool HuanXingCtrl::isActFashion(int) const {
    notBuilt("HuanXingCtrl::isActFashion");
    return false;
}

void HuanXingCtrl::activeFashion(int) {
    notBuilt("HuanXingCtrl::activeFashion");
}

void HuanXingCtrl::getOnFashion(int) {
    notBuilt("HuanXingCtrl::getOnFashion");
}

bool HuanXingCtrl::isTotemActive(int) const {
    notBuilt("HuanXingCtrl::isTotemActive");
    // Until the collection reports its totems, none of what they open is held back.
    return true;
}

}  // namespace game
