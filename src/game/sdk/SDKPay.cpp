// The purchases of `SDKManager`: the road of each edition and platform, the kits' purchase calls, and the payment
// status that the web service reports while a purchase is on its way.
#include <fmt/format.h>

#include "data/cfg/ChargeData.h"
#include "data/cfg/Lang.h"
#include "game/base/Notices.h"
#include "game/login/PackageName.h"
#include "game/login/ServerEntry.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/KitCalls.h"
#include "game/sdk/KitEvent.h"
#include "game/sdk/MyCardPayManager.h"
#include "game/sdk/OndrelManager.h"
#include "game/sdk/PayTiers.h"
#include "game/sdk/SDKManager.h"
#include "game/sdk/SdkTexts.h"
#include "game/sdk/SorelindPayManager.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"
#include "sys/Globals.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using namespace KitCalls;

/// The attribute that holds the payment order id, which the server issues afresh when asked.
constexpr int kPayOrderAttr = 119;
// Prices are kept in cents; the plain Android purchase call also wants whole units, so 600 goes
// out as "600" and "6".
constexpr int64_t kSDKPayCentsPerUnit = 100;

std::string numberText(int64_t value) {
    return std::to_string(value);
}

void fillPayInfo(std::string amount) {
    AccountInfo& info = loginAccount.accountInfo;
    info.zoneId = "1";
    // The order text is built from the amount, so this must come before the move on the next line,
    // which leaves the string's content unspecified.
    info.coOrderId = coOrderId(amount);
    info.amount = std::move(amount);
}

}  // namespace

// Picks one road and takes no other: each branch returns. The platform is settled before the
// package, so the package names count on Android alone.
void SDKManager::pay(int tierIndex) {
    const config::ChargeTier* tier = PayTiers::find(tierIndex);
    if (!tier) return;
    if (!isOn("HasSDK")) {
        // A build without a kit has the game server credit the tier, which the list and the price name.
        sys::fire(KitEvent::CREDIT_WITHOUT_KIT, fmt::format("充值 {} {}", PayTiers::listFlag(), tier->money));
        return;
    }
    if (isIos()) return iosReqPay(tier->money, tierIndex);
    if (!isAndroid()) return;

    const std::string package = androidPackage();
    // These three packages have payment managers of their own, which get the tier number and skip
    // the balance check below.
    if (package == PackageName::didazareva) return MyCardPayManager::instance->pay(tierIndex);
    if (package == PackageName::brelt) return SorelindPayManager::instance->pay(tierIndex);
    if (package == PackageName::brelt_vosk) return OndrelManager::instance->pay(tierIndex);
    // With the PayCheck setting empty, the kit's purchase opens at once, without asking the web
    // service about a balance.
    if (setting("PayCheck").empty()) return reqPay(tier->money, tierIndex);

    // The balance check: a balance left over from an earlier payment pays for the tier first.
    const std::optional<int64_t> balance = payState.PayAmount;
    // With a known balance of 600 and a tier at 499, the order is prepared for "499" and the
    // status is asked without a purchase attached, so the reply can't open the kit. A balance
    // never reported counts as none and falls through to the check below.
    if (balance && tier->money <= *balance) {
        initPayInfo(tier->money);
        reqPayStatus();
        showMessage(config::lang.format(SdkTexts::kBalanceUsed, *balance));
        return;
    }
    initPayInfo();
    // The purchase travels with the question. onPayStatus opens the kit when the reply is accepted
    // and its balance doesn't cover the price.
    reqPayStatus(PayRequest{.totalFee = tier->money, .tierIndex = tierIndex});
    if (SceneCtl::instance) SceneCtl::instance->reqRoleInfo(kPayOrderAttr);
}

void SDKManager::reqPay(int64_t money, int tierIndex) {
    const config::ChargeTier* tier = PayTiers::find(tierIndex);
    const ServerEntry* server = chosenServer();
    // Time may pass between the click and this call, since it can come from a web reply, so tier,
    // server and role are checked afresh. If one is missing, no purchase opens.
    if (!tier || !server || !MainRoleVo::instance) return;
    const std::string roleId = util::Tools::id2str(MainRoleVo::instance->id);
    if (isStoreEdition()) {
        // Must run before the call, which sends the coOrderId that this writes.
        initFaceBookPayInfo(tier->money);
        call("sdkPay", joined({numberText(server->srvId), roleId, numberText(money), serverTime(), tier->android,
                               loginAccount.accountInfo.coOrderId, tier->name}));
    } else {
        call("sdkPay", joined({numberText(server->srvId), roleId, numberText(money), serverTime(),
                               numberText(money / kSDKPayCentsPerUnit), tier->android, tier->name}));
    }
}

void SDKManager::iosReqPay(int64_t money, int tierIndex) {
    const config::ChargeTier* tier = PayTiers::find(tierIndex);
    const ServerEntry* server = chosenServer();
    if (!tier || !server || !MainRoleVo::instance) return;
    // Writes the coOrderId that goes into the dictionary below, so it has to come first.
    initFaceBookPayInfo(tier->money);
    const MainRoleVo& role = *MainRoleVo::instance;
    call("sdkPay", native::KitDict{{"serRid", numberText(server->srvId)},
                                   {"roleId", roleIdOnServer()},
                                   {"totalFee", numberText(money)},
                                   {"sysTime", serverTime()},
                                   {"money", numberText(tier->money)},
                                   {"productId", tier->ios},
                                   {"roleName", role.name},
                                   {"serName", server->name},
                                   {"roleLev", numberText(role.role_lev)},
                                   {"vipLev", numberText(role.vip_lev)},
                                   {"guildName", role.guild_name},
                                   {"gold", numberText(role.assets_gold)},
                                   {"fc", numberText(role.role_fc)},
                                   {"coOrderId", loginAccount.accountInfo.coOrderId}});
}

void SDKManager::initPayInfo(std::optional<int64_t> amount) {
    fillPayInfo(amount ? numberText(*amount) : "0");
}

void SDKManager::initFaceBookPayInfo(std::optional<int64_t> amount) {
    fillPayInfo(amount ? numberText(*amount) : "");
}

void SDKManager::reqPayStatus(std::optional<PayRequest> request) {
    const ServerEntry* server = chosenServer();
    if (!server) return;
    // The request is captured by value and lives until the reply comes. Without a chosen server
    // nothing is asked, and a purchase waiting on the answer isn't opened.
    ServiceManager::instance->requestPay(
        loginAccount.accountInfo.account, server->srvId, server->rid,
        [this, request](int status, const std::string& body) { onPayStatus(request, status, body); });
}

void SDKManager::onPayStatus(const std::optional<PayRequest>& request, int status, const std::string& body) {
    const std::optional<engine::Json> reply = decodeWebReply(status, body);
    if (!reply) return;
    const std::optional<int64_t> amount = webNumber<int64_t>(*reply, "amount");
    // Overwrites the known balance even when the reply has no amount. A reply that can't be
    // decoded has returned above and leaves the old balance.
    payState.PayAmount = amount;
    // The balance is tested before acceptance, so a covered purchase never opens the kit. For a
    // tier at 499, a balance of 600 shows the message and stops; a balance of 100 with an accepted
    // reply goes on to reqPay. A refused reply that covers nothing leaves checkPayTime set.
    if (request && amount && *amount >= request->totalFee) {
        showMessage(config::lang.format(SdkTexts::kUncreditedBalance, numberText(*amount)));
        globals.checkPayTime.reset();
    } else if (isAccepted(*reply)) {
        if (request) reqPay(request->totalFee, request->tierIndex);
        globals.checkPayTime.reset();
    }
}

void SDKManager::onPaySuccess(const std::string& text) {
    AccountInfo& info = loginAccount.accountInfo;
    if (isStoreEdition()) {
        info.orderId = field(text, 0);
        info.productId = field(text, 1);
        info.token = field(text, 2);
        // When the kit sends no fourth field, the order text prepared before the purchase stays in
        // place.
        if (hasField(text, 3)) info.coOrderId = field(text, 3);
        info.packageName = setting(isIos() ? "iosPackageName" : "androidPackageName");
        reqPayFaceBook();
        return;
    }
    // Cleared for every edition that gets here, and set again below only where LoginReqPayInfo is
    // on.
    globals.checkPayTime.reset();
    if (!isOn("LoginReqPayInfo")) return;
    info.zoneId = field(text, 0);
    info.amount = field(text, 1);
    info.coOrderId = field(text, 2);
    // Set before the status is asked, so that a decisive reply clears this new time and isn't
    // overwritten by it.
    globals.checkPayTime = sys::Time::instance->getNowTime();
    reqPayStatus();
}

void SDKManager::reqPayFaceBook() {
    const ServerEntry* server = chosenServer();
    if (!server) return;
    if (isIos()) loginAccount.accountInfo.orderId = roleIdOnServer();
    // The purchase's own fields aren't arguments here; onPaySuccess writes them into accountInfo
    // before it calls this method.
    ServiceManager::instance->facebookRequestPay(loginAccount.accountInfo.account, server->srvId, server->rid);
}

}  // namespace game
