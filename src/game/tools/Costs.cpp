/*
 * Compares the role's gold and bag counts with prices, and picks the icons of the two golds. The
 * gold checks share one helper that raises the recharge alert on a shortage, while the item checks
 * only answer.
 */
#include "game/tools/Costs.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "game/bag/BagCtrl.h"
#include "game/common/Alerts.h"
#include "game/common/CommonTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace util::Tools {

namespace {

using game::MainRoleVo;

/// The items that stand for the two golds.
constexpr int64_t kCostsGoldId = 1;
constexpr int64_t kCostsBoundGoldId = 2;

// Owning exactly the amount is enough. On a shortage it returns false at once, without waiting for
// the player's answer to the alert.
bool checkOrOfferRecharge(int64_t owned, int64_t amount) {
    if (owned >= amount) return true;
    showAlert({.str = config::lang[game::CommonTexts::kGoldIsShort],
               .type = game::AlertParam::Type::Recharge,
               .callback = [] { game::FuncOpenConfig::open("fun_open_charge"); }});
    return false;
}

}  // namespace

bool checkDiamond(int64_t amount) {
    return checkOrOfferRecharge(MainRoleVo::instance->assets_gold, amount);
}

bool checkGold(int64_t amount) {
    // Widened before the addition, so the sum is taken in 64 bits. With 30 unbound and 80 bound,
    // an amount of 100 passes here but fails checkDiamond().
    return checkOrOfferRecharge(int64_t{MainRoleVo::instance->assets_gold} + MainRoleVo::instance->assets_gold_bind,
                                amount);
}

void spendUnboundGold(int64_t amount, std::string question, std::function<void()> spend, std::string key) {
    // A role that is short sees the recharge offer and never the question.
    if (!checkDiamond(amount)) return;
    showAlert({.str = std::move(question), .key = std::move(key), .callback = std::move(spend)});
}

std::optional<std::string_view> goldIconFrame(int64_t baseId) {
    if (baseId == kCostsGoldId) return "icon_sycee.png";
    if (baseId == kCostsBoundGoldId) return "bindWing.png";
    return std::nullopt;
}

bool isEnough(const config::ItemAmount& cost) {
    return game::BagCtrl::instance->getItemNum(cost.base_id) >= cost.num;
}

bool isEnoughByList(const config::Losses& costs) {
    // An empty list counts as enough.
    return std::ranges::all_of(costs, isEnough);
}

}  // namespace util::Tools
