#include "game/doubleSteed/DoubleSteedCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<DoubleSteedCtrl> kModule("DoubleSteed");

}  // namespace

void DoubleSteedCtrl::alertDoubleSteed() {
    notBuilt("DoubleSteedCtrl::alertDoubleSteed");
}

void DoubleSteedCtrl::acceptDoubleSteed(Int64, bool) {
    notBuilt("DoubleSteedCtrl::acceptDoubleSteed");
}

void DoubleSteedCtrl::openListView() {
    notBuilt("DoubleSteedCtrl::openListView");
}

void DoubleSteedCtrl::openApplyListView() {
    notBuilt("DoubleSteedCtrl::openApplyListView");
}

int DoubleSteedCtrl::getApplyCount() const {
    notBuilt("DoubleSteedCtrl::getApplyCount");
    return 0;
}

void DoubleSteedCtrl::cencealDoubleSteed() {
    notBuilt("DoubleSteedCtrl::cencealDoubleSteed");
}

void DoubleSteedCtrl::reqDoubleSteed(Int64) {
    notBuilt("DoubleSteedCtrl::reqDoubleSteed");
}

}  // namespace game
