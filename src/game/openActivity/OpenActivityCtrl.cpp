#include "game/openActivity/OpenActivityCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/jump/JumpManager.h"
#include "game/main/MainCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<OpenActivityCtrl> kModule("openActivity");

constexpr int ACT_YUANBAO_RETURN = 1200;

// The plan's button is the icon of its event.
const FuncOpenRegistration kGoldPlan("fun_open_gold_plan", {.getButton = [](bool) {
                                         return MainCtrl::instance->getActBtn(ACT_YUANBAO_RETURN);
                                     }});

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

void OpenActivityCtrl::sendReceive(int, int) {
    notBuilt("OpenActivityCtrl::sendReceive");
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
