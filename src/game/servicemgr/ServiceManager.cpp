#include "game/servicemgr/ServiceManager.h"

#include <fmt/format.h>

#include "engine/io/HttpClient.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/DeviceToken.h"
#include "native/Bridge.h"
#include "native/Form.h"
#include "sys/Globals.h"
#include "util/DeviceEx.h"

namespace game {
namespace {

using native::Bridge;
using native::Form;
using Text = ServiceManager::Text;
using FieldNames = std::initializer_list<std::string_view>;

const FieldNames kSignedInSignIn = {"cid", "account", "password", "os", "device", "time"};

std::string cid() {
    return std::to_string(globals.CID);
}

std::string requestTime() {
    return std::to_string(sys::webServerTime());
}

std::string actionUrl(std::string_view action, std::string_view path = {}) {
    return fmt::format("{}{}?act_mod={}", Bridge::instance->getAdminUrl(), path, action);
}

std::string signatureOf(const Form& signedFields) {
    return signedFields.signature(Bridge::instance->getWebKey());
}

/// The fields that every signed body has: after `leading` the client's identity, then `trailing` and the time.
Form makeForm(Form leading, std::initializer_list<Form::Field> trailing = {}) {
    leading.add("cid", cid())
        .add("device", util::DeviceEx::getSystemModel())
        .add("os", util::DeviceEx::getSystemVersion());
    for (const Form::Field& field : trailing) leading.add(field.name, field.value);
    return leading.add("time", requestTime());
}

Form sign(Form form, FieldNames signedFields) {
    return form.add("sign", signatureOf(form.select(signedFields)));
}

sys::HttpService::RequestId post(std::string url, const Form& form, ServiceManager::Callback callback) {
    return sys::HttpService::instance->sendPostRequest(std::move(url), form.encode(), std::move(callback));
}

/// Takes the place of the request that `pending` names.
void postAlone(sys::HttpService::RequestId& pending, std::string_view action, const Form& form,
               ServiceManager::Callback callback) {
    sys::HttpService::instance->abortRequest(pending);
    pending = post(actionUrl(action), form, std::move(callback));
}

Form roleFields(Text account, int srvId, Text rid) {
    return makeForm({{"account", account}}, {{"srv_id", std::to_string(srvId)}, {"rid", rid.empty() ? "0" : rid}});
}

/// Closes the role fields with their sign and what the login gave.
Form getRolePostData(Form fields, const Form& signedFields, Text openKey) {
    AccountInfo& info = loginAccount.accountInfo;
    if (info.app_id.find('&') != std::string::npos) info.app_id = "0";
    return fields.add("sign", signatureOf(signedFields))
        .addUnlessEmpty("session", info.session_id)
        .addUnlessEmpty("appid", info.app_id)
        .addUnlessEmpty("openkey", openKey);
}

}  // namespace

const std::string& ServiceManager::accountProof() {
    const AccountInfo& info = loginAccount.accountInfo;
    return loginAccount.sdkLoginSucc ? info.open_key : info.proof;
}

std::string ServiceManager::payUrl(std::string_view pathAndQuery) {
    // The forms carry the login's proof and the channel's tokens: plain http only where the setting allows it.
    const std::string plain = fmt::format("http://{}/{}", globals.IP, pathAndQuery);
    if (Bridge::instance->isSafeAddress(plain)) return plain;
    return fmt::format("https://{}/{}", globals.IP, pathAndQuery);
}

void ServiceManager::requestServerNotice(Callback callback, int appVer) {
    const std::string url = fmt::format("{}&cid={}&app_ver={}", actionUrl("notice"), cid(), appVer);
    sys::HttpService::instance->sendGetRequest(url, std::move(callback));
}

void ServiceManager::requestChangePassword(Text account, Text old_password, Text password, Text re_password,
                                           Callback callback) {
    const Form form = makeForm(
        {{"account", account}, {"old_password", old_password}, {"password", password}, {"re_password", re_password}});
    post(actionUrl("password", "/api/index.php"), sign(form, {"cid", "account", "time"}), std::move(callback));
}

void ServiceManager::requestRegister(Text account, Text password, Callback callback) {
    const Form form = makeForm({{"account", account}, {"password", password}, {"re_password", password}});
    postAlone(_reqRegisterId, "register", sign(form, kSignedInSignIn), std::move(callback));
}

void ServiceManager::requestLoginAccount(Text account, Text password, Callback callback) {
    const Form form = makeForm({{"account", account}, {"password", password}});
    postAlone(_reqLoginAccountId, "login", sign(form, kSignedInSignIn), std::move(callback));
}

void ServiceManager::requestServerList(Text account, int page, Callback callback) {
    const Form form = makeForm({{"account", account}}, {{"page", std::to_string(page)}});
    Form proven = sign(form, {"cid", "account", "os", "device", "time"});
    proven.addUnlessEmpty("openkey", accountProof());
    postAlone(_reqServerListId, "srv_list", proven, std::move(callback));
}

void ServiceManager::requestLoginRole(Text account, int srvId, Text rid, Callback callback) {
    const Form fields = roleFields(account, srvId, rid);
    Form form = getRolePostData(fields, fields.select({"cid", "account", "os", "device", "srv_id", "rid", "time"}),
                                loginAccount.accountInfo.open_key);
    DeviceToken::fetch();
    form.addUnlessEmpty("deviceToken", loginAccount.accountInfo.deviceToken);
    postAlone(_reqLoginRoleId, "login_role", form, std::move(callback));
}

void ServiceManager::requestLoginRoleSDK(Text session, Callback callback) {
    // Signed like the others: the web key itself never travels.
    const Form form{{"cid", cid()}, {"session", session}, {"time", requestTime()}};
    postAlone(_reqLoginRoleSDK, "login_sdk", sign(form, {"cid", "session", "time"}), std::move(callback));
}

void ServiceManager::requestPay(Text account, int srvId, Text rid, Callback callback) {
    if (!MainRoleVo::instance) return;
    const AccountInfo& info = loginAccount.accountInfo;
    Text orderId = MainRoleVo::instance->sdk_pay_id;
    Form form = getRolePostData(
        roleFields(account, srvId, rid),
        {{"orderId", orderId}, {"account", account}, {"amount", info.amount}, {"coOrderId", info.coOrderId}},
        accountProof());
    form.addUnlessEmpty("orderId", orderId)
        .addUnlessEmpty("pay_token", info.pay_token)
        .addUnlessEmpty("pf", info.pf)
        .addUnlessEmpty("pfkey", info.pf_key)
        .addUnlessEmpty("zoneId", info.zoneId)
        .addUnlessEmpty("amount", info.amount)
        .addUnlessEmpty("coOrderId", info.coOrderId);
    post(payUrl(Bridge::instance->getGameConfig("PayPhp") + "?"), form, std::move(callback));
}

void ServiceManager::facebookRequestPay(Text account, int srvId, Text rid) {
    if (!MainRoleVo::instance) return;
    const AccountInfo& info = loginAccount.accountInfo;
    Form form = getRolePostData(roleFields(account, srvId, rid),
                                {{"orderId", info.orderId}, {"account", account}, {"productId", info.productId}},
                                accountProof());
    form.addUnlessEmpty("orderId", info.orderId)
        .addUnlessEmpty("token", info.token)
        .addUnlessEmpty("productId", info.productId)
        .addUnlessEmpty("package_name", info.packageName);
    post(payUrl("api/index.php?act_mod=sdk_pay&cid=" + cid()), form, [](int, Text) {});
}

}  // namespace game
