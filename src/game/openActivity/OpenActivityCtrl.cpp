#include "game/openActivity/OpenActivityCtrl.h"

#include "engine/base/Log.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<OpenActivityCtrl> kModule("openActivity");

const sys::JumpRegistration kJumps[] = {
    {800, [] { OpenActivityCtrl::instance->openInvestPlanView(); }},
    {900, [] { OpenActivityCtrl::instance->openHundredReturnView(); }},
    {1100, [] { OpenActivityCtrl::instance->openEveryFirstView(); }},
    {1101, [] { OpenActivityCtrl::instance->openEveryFirstView(); }},
    {1200, [] { OpenActivityCtrl::instance->openYuanBaoReturnView(); }},
    {2069, [] { OpenActivityCtrl::instance->openView({.panelType = 1, .tab = 1}); }},
    {2071, [] { OpenActivityCtrl::instance->openView({.panelType = 2, .tab = 1}); }},
};

}  // namespace

void OpenActivityCtrl::openView(OpenActivityPage) {
    notBuilt("OpenActivityCtrl::openView");
}

void OpenActivityCtrl::openInvestPlanView() {
    notBuilt("OpenActivityCtrl::openInvestPlanView");
}

void OpenActivityCtrl::openHundredReturnView() {
    notBuilt("OpenActivityCtrl::openHundredReturnView");
}

void OpenActivityCtrl::openEveryFirstView() {
    notBuilt("OpenActivityCtrl::openEveryFirstView");
}

void OpenActivityCtrl::openYuanBaoReturnView() {
    notBuilt("OpenActivityCtrl::openYuanBaoReturnView");
}

void OpenActivityCtrl::fireOpenActivityListEvent() {
    notBuilt("OpenActivityCtrl::fireOpenActivityListEvent");
}

bool OpenActivityCtrl::isBuyAllYBReturn() const {
    notBuilt("OpenActivityCtrl::isBuyAllYBReturn");
    return false;
}

bool OpenActivityCtrl::isBuyYuanBaoReturn(int, int) const {
    notBuilt("OpenActivityCtrl::isBuyYuanBaoReturn");
    return false;
}

}  // namespace game
