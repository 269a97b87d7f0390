#include "game/shop/ShopCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<ShopCtrl> kModule("shop");

}  // namespace

void ShopCtrl::quickPurchase(const QuickPurchaseRequest&) {
    notBuilt("ShopCtrl::quickPurchase");
}

}  // namespace game
