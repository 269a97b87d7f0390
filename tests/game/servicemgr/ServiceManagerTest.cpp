/*
 * Checks the requests that the game sends to its web services: registration, logins, server list,
 * password change and payment reports. A fake HTTP client records the requests, and in one test it
 * passes them to the development server's account service, which answers them. Requests are built
 * from the settings, the globals and the shared login account, so the tests change those between
 * calls. Replies arrive on a tick, and the note helper lists those that were accepted.
 */
#include "devserver/account/AccountService.h"
#include "engine/io/Encoding.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"
#include "native/kit/DesktopKit.h"
#include "support/FakeDevice.h"
#include "support/FakeHttpClient.h"
#include "support/Scenario.h"
#include "sys/Globals.h"
#include "util/DeviceEx.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class WebService : public support::Booted {
protected:
    // The settings are in place before boot runs. The difference of 300 seconds is added to the
    // device's clock, so a request carries the wall time plus 300.
    void SetUp() override {
        settings.set("WebKey", "K");
        settings.set("PayPhp", "pay.php");
        boot();
        native::Bridge::instance->setAllUrl({.admin = "http://admin.test"});
        globals.CID = 3;
        globals.IP = "host.test";
        globals.webServerDifTime = 300;
    }

    static ServiceManager& service() { return *ServiceManager::instance; }

    /// Adds `name` to `accepted` when the reply says yes.
    ServiceManager::Callback note(const std::string& name) {
        // Taking the value insists that the reply could be read at all. A readable refusal adds
        // nothing, so a missing name means refused or never answered.
        return [this, name](int status, const std::string& text) {
            if (isAccepted(decodeWebReply(status, text).value())) accepted.push_back(name);
        };
    }

    // Names in the order in which the accepted replies were handled.
    std::vector<std::string> accepted;
};

TEST_F(WebService, ValuesAreSignedRawAndSentEscapedWithTheWebServersTime) {
    service().requestLoginAccount("ann", "a&b=c+d", note(""));
    const std::string os = util::DeviceEx::getSystemVersion();
    const std::string model = util::DeviceEx::getSystemModel();
    const int64_t time = clock().wallSeconds() + 300;
    // The signed text has its own order, with os ahead of device and the key last, while the body
    // starts with the account. The values are signed as typed: the password stays a&b=c+d here and
    // becomes a%26b%3Dc%2Bd in the body.
    const std::string sign =
        engine::md5(fmt::format("cid=3&account=ann&password=a&b=c+d&os={}&device={}&time={}&key=K", os, model, time));

    EXPECT_EQ(http().requests().back().url, "http://admin.test?act_mod=login");
    EXPECT_EQ(http().requests().back().body,
              fmt::format("account=ann&password=a%26b%3Dc%2Bd&cid=3&device={}&os={}&time={}&sign={}",
                          engine::percentEncode(model), engine::percentEncode(os), time, sign));

    // The channel's exchange is signed like the rest, and the key never travels.
    service().requestLoginRoleSDK("s=1&t", note(""));
    EXPECT_EQ(http().requests().back().url, "http://admin.test?act_mod=login_sdk");
    // The session contains = and & itself. It is signed unescaped, so escaping it first would give
    // another signature.
    const std::string exchangeSign = engine::md5(fmt::format("cid=3&session=s=1&t&time={}&key=K", time));
    EXPECT_EQ(http().requests().back().body,
              fmt::format("cid=3&session=s%3D1%26t&time={}&sign={}", time, exchangeSign));
}

TEST_F(WebService, TheDevelopmentServerAcceptsEveryActionAndOnlyTheLastOfAKindIsAnswered) {
    const support::TempDir folder;
    // The account service works on this store, so the store is declared first and outlives it.
    devserver::Store store(folder.path(), [] { return clock().wallSeconds(); });
    devserver::AccountService accounts(store, {.webKey = "K"});
    http().route("http://admin.test", [&](const engine::HttpRequest& request) {
        // The action is whatever follows the last equals sign of the address, so act_mod has to be
        // its last parameter.
        const std::string action = request.url.substr(request.url.rfind('=') + 1);
        return engine::HttpResponse{200, accounts.answer(action, native::Form::decode(*request.body)).dump()};
    });

    service().requestRegister("ann", "密 码&1", note("register"));
    // The login right after this one replaces it before a tick has passed, so the name "aborted"
    // must not turn up in the list. The registration is of another kind and is still answered.
    service().requestLoginAccount("ann", "密 码&1", note("aborted"));
    service().requestLoginAccount("ann", "密 码&1", [this](int status, const std::string& text) {
        // As the account screen keeps it.
        loginAccount.accountInfo.proof = decodeWebReply(status, text).value().get("openkey", "").asString();
        note("login")(status, text);
    });
    // The login's answer arrives here, and the proof is empty before it. The requests below need
    // that proof as the open key, so this order must stay.
    tick();
    loginAccount.accountInfo.open_key = loginAccount.accountInfo.proof;
    service().requestServerList("ann", 0, note("srv_list"));
    service().requestLoginRole("ann", 10001, "", note("login_role"));
    // The password with its space, ampersand and Chinese characters has to survive escaping and
    // decoding for the server to accept this.
    service().requestChangePassword("ann", "密 码&1", "second", "second", note("password"));
    EXPECT_EQ(http().requests().back().url, "http://admin.test/api/index.php?act_mod=password");
    tick();
    EXPECT_THAT(accepted, ElementsAre("register", "login", "srv_list", "login_role", "password"));
}

TEST_F(WebService, PayReportsNeedARoleCarryNoPasswordAndLeaveOutWhatIsEmpty) {
    loginAccount.accountInfo = {
        .app_id = "a&b", .open_key = "the password", .pf_key = "P", .orderId = "O", .productId = "gem", .amount = "6"};
    // No role exists yet, so neither report may leave. The login account is already filled in,
    // which shows that the role alone decides.
    service().requestPay("ann", 1, "9", note(""));
    service().facebookRequestPay("ann", 1, "9");
    EXPECT_THAT(http().requests("host.test"), IsEmpty());

    // Creating the role is enough for the service to find it, as it is not passed in the calls
    // below.
    MainRoleVo role;
    role.sdk_pay_id = "42";
    service().requestPay("ann", 1, "9", note(""));
    service().facebookRequestPay("ann", 1, "9");
    // The empty coOrderId is part of the signed text but is left out of the body. The order number
    // is the role's 42 and not the account's O, and an app id that is no number is sent as 0.
    EXPECT_THAT(*http().requests("https://host.test/pay.php?").at(0).body,
                EndsWith(engine::md5("orderId=42&account=ann&amount=6&coOrderId=&key=K") +
                         "&appid=0&orderId=42&pfkey=P&amount=6"));
    // This report takes its order number and product from the login account, where the other one
    // uses the role's number.
    EXPECT_THAT(
        *http().requests("https://host.test/api/index.php?act_mod=sdk_pay&cid=3").at(0).body,
        EndsWith(engine::md5("orderId=O&account=ann&productId=gem&key=K") + "&appid=0&orderId=O&productId=gem"));

    // The login's proof stands in for the password, and the channel's own key for the channel's login.
    globals.IP = "127.0.0.1:8000";
    // The channel's login has not succeeded yet, so the first report carries the proof. Setting
    // the flag makes the second one carry the open key.
    loginAccount.accountInfo.proof = "proof";
    service().facebookRequestPay("ann", 1, "9");
    loginAccount.sdkLoginSucc = true;
    service().facebookRequestPay("ann", 1, "9");
    // A local host with a port is reached over plain http, whereas host.test above was reached
    // over https.
    const auto reports = http().requests("http://127.0.0.1:8000/api/index.php?act_mod=sdk_pay&cid=3");
    ASSERT_THAT(reports, testing::SizeIs(2));
    EXPECT_THAT(*reports[0].body, testing::HasSubstr("&openkey=proof&"));
    EXPECT_THAT(*reports[1].body, testing::HasSubstr("&openkey=the%20password&"));
}

/// With the desktop's stand-in for the channel's kit, which hands out a push-notification token.
class WebServiceWithKit : public WebService {
protected:
    // The kit is chosen by a setting that has to be there before the base class boots. The cast
    // throws if another kit was made, so a wrong choice shows up here and not as a missing token.
    void SetUp() override {
        settings.set("Kit", "desktop");
        WebService::SetUp();
        dynamic_cast<native::DesktopKit&>(*native::Kit::instance).answer("getDeviceToken", [](const native::KitArg&) {
            return std::optional<std::string>("push token");
        });
    }
};

TEST_F(WebServiceWithKit, AnIphonesRoleLoginCarriesTheKitsPushToken) {
    service().requestLoginRole("ann", 10001, "", note(""));
    // The kit would hand out its token here too, but on a platform other than the iPhone's the
    // field is left out altogether.
    EXPECT_THAT(*http().requests().back().body, testing::Not(HasSubstr("deviceToken")));

    device().platform = engine::Platform::Ios;
    service().requestLoginRole("ann", 10001, "", note(""));
    EXPECT_THAT(*http().requests().back().body, HasSubstr("&deviceToken=push%20token"));
    // The account keeps the token as the kit gave it, while the request carries it escaped.
    EXPECT_EQ(loginAccount.accountInfo.deviceToken, "push token");
}

}  // namespace
}  // namespace game
