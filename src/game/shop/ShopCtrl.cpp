#include "game/shop/ShopCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<ShopCtrl> kModule("shop");
const FuncOpenRegistration kEntry("fun_open_shop", {.button = FuncButton::MenuOrSwitch});

}  // namespace

void ShopCtrl::quickPurchase(const QuickPurchaseRequest&) {
    notBuilt("ShopCtrl::quickPurchase");
}

}  // namespace game
