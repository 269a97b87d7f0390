/*
 * Carries the game's requests and reports to the channel's kit and turns the kit's messages into
 * account data and game events. Requests go out by name through call, as one joined text on
 * Android and as a keyed dictionary on iOS; answers come back through the callbacks registered at
 * construction, or on iOS sometimes as the call's own result. Login results land in the shared
 * loginAccount before the login event is fired. Two members, the logout flag and the kept switch
 * record, link a logout or account switch to the login that follows it.
 */
#include "game/sdk/SDKManager.h"

#include <fmt/format.h>

#include "data/cfg/ChargeData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/platform/Device.h"
#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/base/PopMsgParam.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginKit.h"
#include "game/login/PackageName.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/GooglePlayManager.h"
#include "game/sdk/KitCalls.h"
#include "game/sdk/KitEvent.h"
#include "game/sdk/PayTiers.h"
#include "game/sdk/SdkTexts.h"
#include "game/sdk/SpeechManager.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/DeviceToken.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"

namespace game {
namespace {

using namespace KitCalls;
using native::KitDict;

bool hasSdk() {
    return isOn("HasSDK");
}

// The packages whose kit login yields a token instead of an account. Both login and onLoginSuccess
// branch on this, and for them the login event waits for the web service's reply.
bool isExchangingEdition() {
    const std::string package = androidPackage();
    return package == PackageName::brelt || package == PackageName::brelt_vosk;
}

// Used when the kit ends or switches the account without the game having asked for it.
void restart() {
    GameState::instance->changeState(GameState::State::RESTART);
}

/// The server's number and name, and the role's id there, for the reports.
struct ServerFacts {
    std::string srvId;
    std::string name;
    std::string rid;
};

// With no server chosen, the ids become "0" and the name is empty, so a report keeps its number of
// fields and their positions.
ServerFacts serverFacts() {
    const ServerEntry* server = chosenServer();
    if (!server) return {"0", "", "0"};
    return {std::to_string(server->srvId), server->name, roleIdOnServer()};
}

constexpr int kHttpOk = 200;

// The function is static, so this registration needs no instance of the manager.
const DeviceTokenRegistration kDeviceTokenFromKit(&SDKManager::getIOSDeviceToken);

// The hooks look up their singletons when they are called, not when this constant is built, so
// registering them doesn't depend on the managers existing yet.
const LoginKitRegistration kLoginKit({
    .login = [](std::string_view kind) { SDKManager::instance->login(kind); },
    .logout = [] { SDKManager::instance->logout(); },
    .initFacebookChargeData = [] { SDKManager::instance->initFacebookChargeData(); },
    .createRoleInfo =
        [](int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime, std::string_view rid) {
            SDKManager::instance->createRoleInfo(srvId, srvName, roleName, regTime, rid);
        },
    .setSpeechUrl = [] { SpeechManager::instance->setSpeechUrl(); },
});

std::string number(int64_t value) {
    return std::to_string(value);
}

}  // namespace

SDKManager::SDKManager() {
    listenToKit();
    // The kit hears of the role that has entered the game.
    _heard.listen(GameEvent::INIT_ROLE_INFO, [this] { loginRoleInfo(); });
}

void SDKManager::listenToKit() {
    // The callbacks object must exist before the manager is constructed, since it is dereferenced
    // here. The handlers capture this, and the registrations are kept in a member for that reason:
    // they belong to the object the handlers use.
    native::Callbacks& callbacks = *native::Callbacks::instance;
    const auto add = [&](std::string name, native::Callbacks::Handler handler) {
        _callbacks.push_back(callbacks.add(std::move(name), std::move(handler)));
    };
    add("SDKManagerLoginSuccess", [this](const std::string& text) { onLoginSuccess(text); });
    // Taken and ignored: this message changes no account data and fires no login event.
    add("SDKManagerLoginSuccessVivo", [](const std::string&) {});
    add("SDKManagerSwitchLogin", [this](const std::string& text) { onSwitchLogin(text); });
    add("SDKManagerLogout", [this](const std::string&) { onLogout(); });
    add("SDKManagerPaySucc", [this](const std::string& text) { onPaySuccess(text); });
    add("GooglePlayPaySucc", [](const std::string& text) { GooglePlayManager::instance->paySuccess(text); });
    add("SDKShowAlert", [](const std::string& text) { sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, {.contens = text}); });
    add("SDKManagerExit", [this](const std::string&) { onExit(); });
    add("IOSKeyboardShow", [](const std::string& text) {
        // Text that doesn't parse as a number is passed on as 0, so listeners still get their
        // event.
        sys::fire(GameEvent::IOS_KEYBOARD_SHOW, engine::parseNumber<float>(text).value_or(0));
    });
    add("SDKReturnClipboardStr", [](const std::string& text) { sys::fire(GameEvent::ON_CLIPBOARD_STR_RETURN, text); });
    add("SDKReturnMaxMemory", [this](const std::string& text) { storeMemory(_maxMemory, text, true, false); });
    add("SDKReturnCurMemory", [this](const std::string& text) { storeMemory(_curMemory, text, false, true); });
    add("SDKReturnFreeMemory", [this](const std::string& text) { storeMemory(_freeMemory, text, false, false); });
    add("FaceBookShareSucc", [](const std::string&) { sys::fire(KitEvent::SHARE_SUCCEEDED); });
}

void SDKManager::login(std::string_view kind) {
    // A switch that the kit reported earlier is used up here instead of opening the kit's login.
    // The exchange empties the member, so the login after this one goes to the kit again.
    if (const std::optional<std::string> record = std::exchange(_switchLogin, std::nullopt)) {
        AccountInfo& info = loginAccount.accountInfo;
        // A partner's kit gives a token here too, which must go through the same exchange as a first login.
        if (isExchangingEdition()) return onLoginSuccess(joined({field(*record, 0), field(*record, 1)}));
        info.account = field(*record, 0);
        info.session_id = field(*record, 1);
        // The same three flags that onLoginSuccess sets. They must be true before the event goes
        // out, because its listeners may read them.
        info.isLogin = info.isNotRember = loginAccount.sdkLoginSucc = true;
        sys::fire(LoginEvent::ACCOUNT_LOGIN_STATUS);
        return;
    }
    // The tiers are sent ahead of the login call. The method has its own checks and does nothing
    // in builds it isn't meant for.
    initFacebookChargeData();
    if (!hasSdk()) return;
    // A kind is passed on Android alone, and when it isn't empty; otherwise the kit gets an empty
    // argument.
    const bool passesKind = isAndroid() && !kind.empty();
    call("sdkLogin", passesKind ? native::KitArg(std::string(kind)) : native::KitArg());
}

void SDKManager::logout() {
    if (!hasSdk()) return;
    // Set before the call, so that a confirmation arriving while the call is still running already
    // finds it and doesn't restart the game.
    _logoutRequested = true;
    call("sdkLogout");
}

void SDKManager::onLoginSuccess(const std::string& text) {
    AccountInfo& info = loginAccount.accountInfo;
    // The fields are told apart by position alone. In the exchanging editions field 0 is the
    // token, which stays in account until the web service's reply replaces it.
    info.account = field(text, 0);
    info.session_id = field(text, 1);
    info.app_id = field(text, 2);
    info.open_key = field(text, 3);
    info.pf = field(text, 4);
    info.pf_key = field(text, 5);
    info.pay_token = field(text, 6);
    info.isLogin = info.isNotRember = loginAccount.sdkLoginSucc = true;
    // Returns before the event: listeners told now would take the token for the account. The
    // exchange fires the event itself once it knows the account.
    if (isExchangingEdition()) return exchangeLoginToken(info.account);
    sys::fire(LoginEvent::ACCOUNT_LOGIN_STATUS);
}

void SDKManager::exchangeLoginToken(const std::string& token) {
    // The token is captured by value because the reply may come after the caller's string is gone.
    ServiceManager::instance->requestLoginRoleSDK(token, [token](int status, const std::string& body) {
        // An empty body, a status other than 200, a refused reply or one without an account ends
        // the login here: no event is fired, and account still holds the token.
        if (body.empty()) return;
        const std::optional<engine::Json> reply = status == kHttpOk ? decodeFirstObject(body) : std::nullopt;
        if (!reply || !isAccepted(*reply)) return;
        const std::optional<std::string> account = webText(*reply, "account");
        if (!account) return;
        AccountInfo& info = loginAccount.accountInfo;
        // The token moves to session_id and the real account takes its place: token "t1" answered
        // with account "a7" leaves session_id "t1" and account "a7". The login data gets the
        // account too, all before the event.
        info.session_id = token;
        info.account = *account;
        LoginCtrl::instance->getData().setLoginAccount(*account);
        sys::fire(LoginEvent::ACCOUNT_LOGIN_STATUS);
    });
}

void SDKManager::onSwitchLogin(const std::string& text) {
    // Kept for the next login, which reads field 0 as the account (or token) and field 1 as the
    // session. A second switch before that login replaces the first.
    _switchLogin = text;
    // During a logout that the game asked for, no restart is needed. The flag isn't cleared here;
    // onLogout does that.
    if (!_logoutRequested) restart();
}

void SDKManager::onLogout() {
    // The flag must be tested before it is cleared. Clearing it afterwards makes the next logout,
    // if the kit starts it, restart the game.
    if (!_logoutRequested) restart();
    _logoutRequested = false;
}

void SDKManager::onExit() {
    PopMsgParam box{.btn_type = PopMsgParam::Buttons::CancelAndConfirm,
                    .contens = config::lang[SdkTexts::kLeaveGame],
                    .hideCloseBtn = true};
    // Index 1 is the second of the pair, the confirm side, so cancelling gets no callback and the
    // game goes on.
    box.btn_callback[1] = [] { engine::Device::instance->requestQuit(); };
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, box);
}

void SDKManager::initFacebookChargeData() {
    if (!hasSdk() || !isStoreEdition()) return;
    // The list is empty while nobody keeps the tiers; the kit then gets an empty table, not a
    // skipped call.
    const PayTierList& tiers = PayTiers::all();
    if (isAndroid()) {
        if (androidPackage() == PackageName::didazareva) return;
        // Android gets JSON text with the price as a number, iOS a dictionary with the price as
        // text. A tier with product "p1" and money 499 becomes {"p1":499} for Android and the pair
        // "p1", "499" for iOS.
        engine::Json::Members prices;
        for (const auto& [index, tier] : tiers) prices.emplace_back(tier->android, tier->money);
        call("initSkuList", engine::Json(std::move(prices)).dump());
    } else if (isIos()) {
        KitDict prices;
        for (const auto& [index, tier] : tiers) prices.emplace_back(tier->ios, number(tier->money));
        call("initSkuList", prices);
    }
}

void SDKManager::getIOSDeviceToken() {
    if (!isIos()) return;
    // When the kit gives no token, the one stored earlier stays.
    if (const std::optional<std::string> token = call("getDeviceToken")) loginAccount.accountInfo.deviceToken = *token;
}

void SDKManager::sendIOSLocalNotification(std::string_view title, std::string_view body, std::string_view subtitle) {
    if (!isIos()) return;
    call("addLocalNotification",
         KitDict{{"title", std::string(title)}, {"body", std::string(body)}, {"subtitle", std::string(subtitle)}});
}

void SDKManager::createRoleInfo(int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime,
                                std::string_view rid) {
    if (!hasSdk()) return;
    // An empty role id is sent as "0" on both platforms, so the Android text has no blank last
    // field.
    const std::string roleId = rid.empty() ? "0" : std::string(rid);
    if (isAndroid()) {
        // Here and in the other Android reports the order of the joined values is all that tells
        // them apart, so it must not change. The dictionary of the other branch names each value
        // by key.
        call("sdkCreateRoleInfo",
             joined({std::string(roleName), number(srvId), std::string(srvName), number(regTime), roleId}));
    } else {
        call("sdkCreateRoleInfo", KitDict{{"rName", std::string(roleName)},
                                          {"aID", number(srvId)},
                                          {"aName", std::string(srvName)},
                                          {"rTime", number(regTime)},
                                          {"rid", roleId}});
    }
}

void SDKManager::loginRoleInfo() {
    // The role object must exist, as its fields are read directly below.
    if (!hasSdk() || !MainRoleVo::instance) return;
    const MainRoleVo& role = *MainRoleVo::instance;
    const ServerFacts server = serverFacts();
    const std::string accountRegTime = number(loginAccount.accountInfo.reg_time);
    if (isAndroid()) {
        call("sdkLoginRoleInfo",
             joined({role.name, server.srvId, server.name, number(role.role_lev), accountRegTime, server.rid,
                     number(role.assets_gold), number(role.vip_lev), role.guild_name, number(role.role_fc)}));
        if (isOn("LoginReqPayInfo")) {
            // Prepares an order with amount "0", then asks for the payment status without a
            // purchase attached. The reply can therefore update the known balance and clear
            // checkPayTime, but can't start a purchase.
            initPayInfo();
            reqPayStatus();
        }
    } else {
        call("sdkLoginRoleInfo", KitDict{{"roleName", role.name},
                                         {"srvId", server.srvId},
                                         {"serName", server.name},
                                         {"roleLev", number(role.role_lev)},
                                         {"regTime", accountRegTime},
                                         {"serRid", server.rid},
                                         {"gold", number(role.assets_gold)},
                                         {"vip", number(role.vip_lev)},
                                         {"guildName", role.guild_name},
                                         {"fc", number(role.role_fc)}});
    }
}

void SDKManager::updateRoleInfo() {
    // A role whose name hasn't arrived yet is not reported; loginRoleInfo has no such check.
    if (!hasSdk() || !MainRoleVo::instance || MainRoleVo::instance->name.empty()) return;
    const MainRoleVo& role = *MainRoleVo::instance;
    const ServerFacts server = serverFacts();
    if (isAndroid()) {
        // The order differs from sdkLoginRoleInfo: here the VIP level and guild come before the
        // role id and gold. An empty guild name is sent as "0" in this text, while the login
        // report leaves it empty. Don't share one list between the two calls.
        call("sdkUpdateRoleInfo", joined({role.name, server.srvId, server.name, number(role.role_lev),
                                          number(loginAccount.accountInfo.reg_time), number(role.vip_lev),
                                          role.guild_name.empty() ? "0" : role.guild_name, server.rid,
                                          number(role.assets_gold), number(role.role_fc)}));
    } else {
        call("sdkUpdateRoleInfo", KitDict{{"roleName", role.name},
                                          {"srvId", server.srvId},
                                          {"serName", server.name},
                                          {"roleLev", number(role.role_lev)},
                                          {"regTime", number(role.reg_time)},
                                          {"vipLev", number(role.vip_lev)},
                                          {"guildName", role.guild_name},
                                          {"serRid", server.rid},
                                          {"gold", number(role.assets_gold)},
                                          {"fc", number(role.role_fc)}});
    }
}

void SDKManager::gainGameCoin(int64_t amount) {
    if (!hasSdk() || !isAndroid() || !MainRoleVo::instance) return;
    const MainRoleVo& role = *MainRoleVo::instance;
    // Sends the amount, role name, level, server number and server time, in that order. The server
    // number is "0" when none is chosen.
    call("gainGameCoin", joined({number(amount), role.name, number(role.role_lev), serverFacts().srvId, serverTime()}));
}

void SDKManager::consumeGameCoin(int64_t amount) {
    if (!hasSdk() || !isAndroid() || !MainRoleVo::instance) return;
    const MainRoleVo& role = *MainRoleVo::instance;
    // Same fields and order as gainGameCoin; the call's name alone says that the gold was spent,
    // so the amount is sent as given.
    call("consumeGameCoin",
         joined({number(amount), role.name, number(role.role_lev), serverFacts().srvId, serverTime()}));
}

void SDKManager::getClipboardStr() {
    // A desktop has no kit: its own clipboard answers at once.
    if (!isIos() && !isAndroid()) {
        // A clipboard without text answers with an empty string, so whoever waits for the event
        // still gets it.
        return sys::fire(GameEvent::ON_CLIPBOARD_STR_RETURN, engine::Device::instance->getClipboardText().value_or(""));
    }
    const std::optional<std::string> text = call("getClipboardStr");
    // On iOS the text is the call's own result. On Android it comes later through
    // SDKReturnClipboardStr, and firing here as well would announce an empty text first.
    if (isIos()) sys::fire(GameEvent::ON_CLIPBOARD_STR_RETURN, text.value_or(""));
}

void SDKManager::openWebpage(std::string_view url) {
    if (isAndroid()) call("openWebpage", std::string(url));
    if (isIos()) call("openWebpage", KitDict{{"url", std::string(url)}});
}

void SDKManager::openShareView(std::string_view url, std::string_view quote) {
    if (isAndroid()) call("openShareView", joined({std::string(url), std::string(quote)}));
    if (isIos()) call("openShareView", KitDict{{"url", std::string(url)}, {"quote", std::string(quote)}});
}

void SDKManager::getMaxMemory() {
    if (isAndroid()) call("getMaxMemory");
    // iOS gives the figure as the call's result, so it goes straight to storeMemory; Android
    // answers through SDKReturnMaxMemory, which ends in the same place. A call without a result
    // passes an empty text, which storeMemory drops. The other two figures work alike.
    if (isIos())
        storeMemory(_maxMemory, native::Kit::instance->call("Device", "getTotalMemory").value_or(""), true, false);
}

void SDKManager::getCurMemory() {
    if (isAndroid()) call("getCurMemory");
    if (isIos())
        storeMemory(_curMemory, native::Kit::instance->call("Device", "getUsedMemory").value_or(""), false, true);
}

void SDKManager::getFreeMemory() {
    if (isAndroid()) call("getFreeMemory");
    if (isIos())
        storeMemory(_freeMemory, native::Kit::instance->call("Device", "getFreeMemory").value_or(""), false, false);
}

void SDKManager::storeMemory(std::optional<double>& figure, const std::string& text, bool isMax, bool isCur) {
    const std::optional<double> value = engine::parseNumber<double>(text);
    // Text that is no number keeps the earlier figure and fires nothing.
    if (!value) return;
    figure = value;
    // isMax is tested first, then isCur; with both false the figure is the free memory. The flags
    // must match the member passed as figure, or the value is stored under one name and announced
    // under another.
    const auto& event = isMax   ? GameEvent::MAX_MEMORY_RETURN
                        : isCur ? GameEvent::CUR_MEMORY_RETURN
                                : GameEvent::FREE_MEMORY_RETURN;
    sys::fire(event, *value);
}

}  // namespace game
