#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/proto/proto_120.h"
#include "engine/io/Encoding.h"
#include "engine/io/Json.h"
#include "game/base/GameState.h"
#include "game/login/LoginEvent.h"
#include "game/login/PackageName.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/SDKManager.h"
#include "game/servicemgr/AccountInfo.h"
#include "native/Form.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "support/FakeDevice.h"
#include "support/FakeHttpClient.h"
#include "support/HeardNotices.h"
#include "support/InGame.h"
#include "sys/Globals.h"
#include "sys/Scope.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kPayStatus = "pay.php";

/// An Android build with a channel's kit, played against the desktop's stand-in for it.
class AndroidPurchase : public support::InGame {
protected:
    // The order matters: settings go in before boot(), a fixture's own after the shared ones so
    // that they win, and the sdkLogin answer before enterWorld(). Messages, kit calls and requests
    // are cleared last, because entering the world leaves some behind.
    void SetUp() override {
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"HasSDK", "true"},
                 // The account screen, with the QQ and WeChat buttons, which the test client passes over.
                 {"ShowSDKLoginView", "1"},
                 {"Platform", "android"},
                 {"Kit", "desktop"},
                 {"KitAccount", kAccount},
                 {"chargeFlag", "1"},
                 {"LoginReqPayInfo", "true"},
                 {"PayPhp", kPayStatus},
                 {"RootIp", "127.0.0.1"}}) {
            settings.set(key, value);
        }
        for (const auto& [key, value] : extraSettings()) settings.set(key, value);
        boot();
        // The test client signs in by itself, with no kit to answer.
        kit().answer("sdkLogin", [](const native::KitArg&) { return std::nullopt; });
        enterWorld();
        peer().clearSent();
        kit().clearCalls();
        http().forgetRequests();
    }

    virtual std::vector<std::pair<std::string, std::string>> extraSettings() const { return {}; }

    // Relies on the Kit setting being desktop; with another kit installed the cast throws
    // std::bad_cast.
    static native::DesktopKit& kit() { return dynamic_cast<native::DesktopKit&>(*native::Kit::instance); }
    static std::vector<std::string> kitTexts(std::string_view method) {
        std::vector<std::string> texts;
        for (const auto& call : kit().callsOf(method)) texts.push_back(call.text());
        return texts;
    }
    // Reads the body without checking for one, so it suits requests that carry a form.
    static native::Form bodyOf(const engine::HttpRequest& request) { return native::Form::decode(*request.body); }
    static std::vector<native::Form> statusQueries() {
        std::vector<native::Form> bodies;
        for (const auto& request : http().requests(kPayStatus)) bodies.push_back(bodyOf(request));
        return bodies;
    }
    // Settles after posting, so that the callback's effects, such as a request it sends, can be
    // checked on the next line.
    void callBack(std::string name, std::string payload = {}) {
        native::Callbacks::instance->post(std::move(name), std::move(payload));
        settle();
    }
};

TEST_F(AndroidPurchase, AKitPurchaseIsPolledForUntilTheServiceSaysItHasArrived) {
    callBack("SDKManagerPaySucc", "1,600,X");
    ASSERT_THAT(statusQueries(), SizeIs(1));
    // The payload's second field becomes the amount and its third coOrderId. The signature is the
    // MD5 of four named values in a fixed order, with orderId left blank, and the key at the end.
    const native::Form query = statusQueries().front();
    EXPECT_EQ(query.get("zoneId"), "1");
    EXPECT_EQ(query.get("amount"), "600");
    EXPECT_EQ(query.get("coOrderId"), "X");
    EXPECT_EQ(query.get("sign"), engine::md5(fmt::format("orderId=&account={}&amount=600&coOrderId=X&key={}", kAccount,
                                                         native::kDevelopmentWebKey)));

    http().hold(kPayStatus);
    // Steps of 5.5 s pass one 5 s mark at a time: 5.5 passes 5, 11 passes 10 and 16.5 passes 15.
    advance(5.5);
    EXPECT_THAT(statusQueries(), SizeIs(2));
    http().reply(kPayStatus, R"({"amount":0,"ref":0})");
    advance(5.5);
    EXPECT_THAT(statusQueries(), SizeIs(3));
    // Neither a held query nor a reply with ref 0 ends the polling; it goes on until a reply
    // carries ref 1.
    EXPECT_TRUE(globals.checkPayTime);

    http().reply(kPayStatus, R"({"ref":1})");
    advance(5.5);
    EXPECT_FALSE(globals.checkPayTime);
    advance(30);
    // Four queries in all: one at once and one near 5, 10 and 15 seconds. Another 30 seconds must
    // add none.
    EXPECT_THAT(statusQueries(), SizeIs(4));
    EXPECT_FALSE(payState.PayAmount);

    // An order text's "+" reaches the service as itself, not as a blank.
    callBack("SDKManagerPaySucc", "1,600,Yj+c=");
    EXPECT_THAT(*http().requests(kPayStatus).back().body, HasSubstr("coOrderId=Yj%2Bc%3D"));
}

TEST_F(AndroidPurchase, APollThatNobodyAnswersEndsByItself) {
    http().hold(kPayStatus);
    callBack("SDKManagerPaySucc", "1,600,X");
    advance(130);
    EXPECT_FALSE(globals.checkPayTime);
    // Counted after the polling has ended, so that the further minute below has to leave the
    // number unchanged.
    const size_t asked = statusQueries().size();
    EXPECT_EQ(asked, 1 + 3 + 6);  // at once, every 5 s until 20 s, then every 15 s until 120 s
    advance(60);
    EXPECT_EQ(statusQueries().size(), asked);
}

TEST_F(AndroidPurchase, TheGenericKitBuysWithThePriceInUnitsAndAnUnknownTierBuysNothing) {
    // There is no tier 99, so the kit must not be called at all, not even with a zero price.
    SDKManager::instance->pay(99);
    EXPECT_THAT(kit().calls(), IsEmpty());
    SDKManager::instance->pay(4);
    const std::string role = util::Tools::id2str(MainRoleVo::instance->id);
    // Tier 4 costs 98, which goes out twice: as 98 * 100 = 9800 in the third field and as 98 in
    // the fifth.
    EXPECT_THAT(kitTexts("sdkPay"),
                ElementsAre(MatchesRegex(fmt::format("{},{},9800,[0-9]+,98,tavotw004,980元宝", kServerId, role))));
}

TEST_F(AndroidPurchase, TheDesktopKitPaysTellsTheServiceAndAnswersAsTheKitWould) {
    SDKManager::instance->pay(4);
    const auto notices = http().requests("act_mod=kit_pay");
    ASSERT_THAT(notices, SizeIs(1));
    const native::Form notice = bodyOf(notices[0]);
    EXPECT_EQ(notice.get("product_id"), "tavotw004");
    EXPECT_EQ(
        notice.get("sign"),
        notice.select({"srv_id", "role", "product_id", "order_id", "time"}).signature(native::kDevelopmentWebKey));
    // The kit calls the game back after the service has accepted the notice, so no status query
    // may exist yet.
    EXPECT_THAT(statusQueries(), IsEmpty());

    http().reply("act_mod=kit_pay", R"({"ref":1})");
    settle();
    ASSERT_THAT(statusQueries(), SizeIs(1));
    // The callback passes on the price in hundredths and the notice's order id, which ties the
    // query to the same purchase.
    EXPECT_EQ(statusQueries()[0].get("amount"), "9800");
    EXPECT_EQ(statusQueries()[0].get("coOrderId"), notice.get("order_id"));
}

TEST_F(AndroidPurchase, MalformedCallbacksAndRepliesChangeNothingAndLeaveTheScreenUsable) {
    // In turn: no text, nothing but separators, a single field, and bytes that are not valid
    // UTF-8.
    for (const char* payload : {"", ",,,,,,,,", "1", "\xff\xfe,\x01"}) callBack("SDKManagerPaySucc", payload);
    // In turn: no text, no comma, an amount that is not a number, a negative one, and one that
    // fits 64 bits but no longer does once multiplied by 100 for cents.
    for (const char* payload : {"", "x", "MC,abc", "MC,-6", "MC,999999999999999999"}) {
        callBack("MyCardPayManagerPaySucc", payload);
    }
    EXPECT_THAT(http().requests("act_mod=sdk_pay"), IsEmpty());
    // Empty text, an array where an object is expected, JSON cut short, values of the wrong type,
    // a negative amount and one too large for 64 bits. The reply is laid ready before the query
    // that it answers, and none of them may lead to a kit purchase.
    for (const char* reply : {"", "[]", "{", R"({"ref":"1","amount":"lots"})", R"({"amount":-5})",
                              R"({"amount":99999999999999999999999})"}) {
        http().reply(kPayStatus, reply);
        SDKManager::instance->reqPayStatus(SDKManager::PayRequest{.totalFee = 600, .tierIndex = 1});
        settle();
    }
    EXPECT_THAT(kitTexts("sdkPay"), IsEmpty());
    tap("fun_open_charge");
    runUntil([] { return isOpen("ChargeUI"); });
    EXPECT_TRUE(isShown("ChargeUI/titleFrameNode"));
}

class StorePurchase : public AndroidPurchase {
    std::vector<std::pair<std::string, std::string>> extraSettings() const override {
        return {{"ShowSDKLoginView", "2"}};
    }
};

TEST_F(StorePurchase, CarriesTheOrderTextAndReportsTheStorePurchase) {
    SDKManager::instance->pay(1);
    const std::vector<std::string> pays = kitTexts("sdkPay");
    ASSERT_THAT(pays, SizeIs(1));
    // The fields are views into pays[0], which therefore has to outlive them.
    const std::vector<std::string_view> fields = engine::split(pays[0], ",");
    ASSERT_THAT(fields, SizeIs(7));
    EXPECT_EQ(fields[2], "600");
    EXPECT_EQ(fields[4], "tavotw001");
    EXPECT_EQ(fields[6], "60元宝");
    // The order text travels as Base64, whose alphabet has no comma, so it cannot split the
    // comma-separated list. Inside are the account, the server, a run of digits, the price in
    // hundredths and the value of field 3, joined by "&". A failed decoding yields an empty text,
    // which the pattern below rejects.
    const std::string order = engine::decodeBase64(fields[5]).value_or("");
    EXPECT_THAT(order, MatchesRegex(fmt::format("{}&{}&[0-9]+&600&{}&", kAccount, kServerId, fields[3])));

    // Three fields keep the order text of the purchase; the report goes out without polling.
    callBack("SDKManagerPaySucc", "GPA.1,tavotw001,tok");
    const auto reports = http().requests("act_mod=sdk_pay");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(bodyOf(reports[0]).get("productId"), "tavotw001");
    EXPECT_EQ(loginAccount.accountInfo.coOrderId, fields[5]);
    EXPECT_FALSE(globals.checkPayTime);
}

TEST_F(StorePurchase, ThePriceListGoesToTheKitAtLogin) {
    // The list was sent when the kit was asked to log in, before this test's calls were cleared; send it again.
    SDKManager::instance->initFacebookChargeData();
    ASSERT_THAT(kitTexts("initSkuList"), SizeIs(1));
    // Prices are in hundredths here too: the 600 of tavotw001 is the same figure that pay(1) hands
    // to the kit.
    EXPECT_THAT(kitTexts("initSkuList")[0], StartsWith(R"({"tavotw001":600,"tavotw002":3000,)"));
}

class BalanceCheck : public AndroidPurchase {
    std::vector<std::pair<std::string, std::string>> extraSettings() const override { return {{"PayCheck", "1"}}; }
};

TEST_F(BalanceCheck, ABalanceThatCoversTheTierPaysForItAndOneThatCoversTheChosenTierIsReported) {
    // Tier 2 costs 3000, exactly the balance, so an equal amount is enough. The query spends 3000
    // and the kit is not asked to buy.
    payState.PayAmount = 3000;
    SDKManager::instance->pay(2);
    settle();
    ASSERT_THAT(statusQueries(), SizeIs(1));
    EXPECT_EQ(statusQueries()[0].get("amount"), "3000");
    EXPECT_THAT(screenText(), HasSubstr("您的账户余额为3000, 本次充值将直接使用余额"));
    tap("PopMsgUI/closeButton");

    peer().clearSent();
    // Tier 3 costs 5000, more than the 3000 held, so the query goes out with amount 0 and the
    // purchase waits for the reply. The reported 6000 would cover the tier: the player is told to
    // choose again, the kit stays idle, and 6000 becomes the stored balance.
    SDKManager::instance->pay(3);
    EXPECT_EQ(statusQueries().back().get("amount"), "0");
    EXPECT_EQ(sent<proto::P12000>().key, 119);
    http().reply(kPayStatus, R"({"amount":6000,"ref":1})");
    settle();
    EXPECT_THAT(screenText(), HasSubstr("您当前账户未到账金额为:6000,请重新选择充值档位"));
    EXPECT_THAT(kit().callsOf("sdkPay"), IsEmpty());
    EXPECT_EQ(payState.PayAmount, 6000);
}

TEST_F(BalanceCheck, AShortBalanceLetsTheKitBuyOnceTheServiceAgrees) {
    payState.PayAmount = 3000;
    SDKManager::instance->pay(3);
    // The balance comes as text this time. At 3000 it stays below the 5000 of tier 3, so the reply
    // releases the purchase to the kit.
    http().reply(kPayStatus, R"({"amount":"3000","ref":1})");
    settle();
    EXPECT_THAT(kitTexts("sdkPay"), ElementsAre(HasSubstr(",5000,")));
}

class MyCardPurchase : public AndroidPurchase {
    std::vector<std::pair<std::string, std::string>> extraSettings() const override {
        return {{"androidPackageName", std::string(PackageName::didazareva)}};
    }
};

TEST_F(MyCardPurchase, ATradeStartsOnTheNewOrderIdAndOpensThePaymentOnce) {
    // This route needs an order id before it can trade: pay() sends message 12000 with key 119,
    // and the trade request waits until the sdk_pay_id attribute changes. A second click after
    // three seconds gets the notice that the order is being processed.
    SDKManager::instance->pay(1);
    EXPECT_EQ(sent<proto::P12000>().key, 119);
    advance(3);
    SDKManager::instance->pay(1);
    runUntil([&] { return screenText().find("订单正在处理中") != std::string::npos; }, 2);

    setAttr("sdk_pay_id", "order-7");
    const auto trades = http().requests("act_mod=sdk_trade");
    ASSERT_THAT(trades, SizeIs(1));
    EXPECT_THAT(trades[0].url, Not(HasSubstr("&cid=")));
    const native::Form trade = bodyOf(trades[0]);
    EXPECT_EQ(trade.get("product_id"), "tavotw001");
    EXPECT_EQ(trade.get("order_id"), "order-7");
    EXPECT_EQ(trade.get("sign"), trade.select({"cid", "srv_id", "account", "product_id", "order_id", "time"})
                                     .signature(native::kDevelopmentWebKey));
    http().reply("act_mod=sdk_trade", R"({"ref":1,"SandBoxMode":"SandBox","AuthCode":"Auth"})");
    settle();
    // The kit's text joins the mode and the code from the reply with the price in whole units, 6
    // and not 600.
    EXPECT_THAT(kitTexts("myCardPay"), ElementsAre("SandBox,Auth,6"));

    // The trade took its tier: a later order id opens no payment for it.
    setAttr("sdk_pay_id", "order-8");
    EXPECT_THAT(http().requests("act_mod=sdk_trade"), SizeIs(1));
}

TEST_F(MyCardPurchase, ThePaymentReportCountsCentsAndARefusalIsShown) {
    // The callback states the price in whole units, and the report and its order text both carry 6
    // * 100 = 600.
    callBack("MyCardPayManagerPaySucc", "MC-1,6");
    const auto reports = http().requests("act_mod=sdk_pay");
    ASSERT_THAT(reports, SizeIs(1));
    const native::Form report = bodyOf(reports[0]);
    EXPECT_EQ(report.get("amount"), "600");
    EXPECT_THAT(engine::decodeBase64(report.get("coOrderId")).value_or(""), HasSubstr("&600&"));
    EXPECT_EQ(report.get("sign"),
              report.select({"orderId", "account", "amount", "time"}).signature(native::kDevelopmentWebKey));
    // Has to exist before the reply is delivered, or the notice would pass unheard.
    const support::HeardNotices notices;
    http().reply("act_mod=sdk_pay", R"({"ref":0})");
    settle();
    EXPECT_TRUE(notices.heard("充值订单提交失败"));
}

TEST_F(AndroidPurchase, AGooglePlayPurchaseIsReportedAsASignedTradeWithItsToken) {
    // The first field becomes the order id and the third the token. The token's plus sign checks
    // the form's encoding, since a bare one would decode to a blank.
    callBack("GooglePlayPaySucc", "GPA.9,tavotw001,tok+1");
    const auto trades = http().requests("act_mod=sdk_trade");
    ASSERT_THAT(trades, SizeIs(1));
    EXPECT_THAT(trades[0].url, Not(HasSubstr("&cid=")));
    const native::Form trade = bodyOf(trades[0]);
    EXPECT_EQ(trade.get("order_id"), "GPA.9");
    EXPECT_EQ(trade.get("token"), "tok+1");
    EXPECT_EQ(trade.get("sign"), trade.select({"cid", "srv_id", "account", "product_id", "order_id", "time"})
                                     .signature(native::kDevelopmentWebKey));
}

class SorelindPurchase : public AndroidPurchase {
    std::vector<std::pair<std::string, std::string>> extraSettings() const override {
        return {{"androidPackageName", std::string(PackageName::brelt)}};
    }
};

TEST_F(SorelindPurchase, ATradeGoesOutAtOnceNamedByItsTimeAndASecondClickWaitsFiveSeconds) {
    SDKManager::instance->pay(1);
    // The longer pattern insists on cid in the address; the shorter one used below finds the trade
    // with or without it.
    ASSERT_THAT(http().requests("act_mod=sdk_trade&cid="), SizeIs(1));
    const native::Form trade = bodyOf(http().requests("act_mod=sdk_trade").back());
    // This route waits for no order id and names the order by its time with three zeros added: a
    // time of 1700000000 gives 1700000000000.
    EXPECT_EQ(trade.get("order_id"), trade.get("time") + "000");
    EXPECT_EQ(trade.get("amount"), "6");
    advance(3);
    SDKManager::instance->pay(1);
    runUntil([&] { return screenText().find("订单正在处理中") != std::string::npos; }, 2);
    EXPECT_THAT(http().requests("act_mod=sdk_trade"), SizeIs(1));
    http().reply("act_mod=sdk_trade", R"({"ref":1,"order":"o"})");
    settle();
    // The service's reply reaches the kit unchanged, as one text.
    EXPECT_THAT(kitTexts("trenkPay"), ElementsAre(R"({"ref":1,"order":"o"})"));
}

class OndrelPurchase : public AndroidPurchase {
    std::vector<std::pair<std::string, std::string>> extraSettings() const override {
        return {{"androidPackageName", std::string(PackageName::brelt_vosk)}};
    }
};

TEST_F(OndrelPurchase, TheTradeNamesTheTierAndItsPriceAndThePaymentCarriesTheServicesNotice) {
    SDKManager::instance->pay(1);
    // The trade waits for this attribute, as the MyCard one does, but names the tier by its
    // displayed text and writes the price with two decimals.
    setAttr("sdk_pay_id", "order-3");
    const native::Form trade = bodyOf(http().requests("act_mod=sdk_trade&cid=").at(0));
    EXPECT_EQ(trade.get("product_id"), "60元宝");
    EXPECT_EQ(trade.get("game_price"), "6.00");
    http().reply("act_mod=sdk_trade", R"({"ref":1,"notify_id":"n-1","game_sign":"g"})");
    settle();
    // The kit's order merges notify_id from the reply with the order id and price of the trade.
    // Here at(0) throws if the kit was not called, which fails the test instead of reading past
    // the end.
    const engine::Json order = engine::Json::parse(kitTexts("ondrelPay").at(0));
    EXPECT_EQ(order.at("notify_id").asString(), "n-1");
    EXPECT_EQ(order.at("orderId").asString(), "order-3");
    EXPECT_EQ(order.at("game_price").asString(), "6.00");

    // The traded tier is gone: a later order id registers no second trade.
    setAttr("sdk_pay_id", "order-4");
    EXPECT_THAT(http().requests("act_mod=sdk_trade"), SizeIs(1));
}

class KitLogin : public AndroidPurchase {};

TEST_F(KitLogin, AnAccountSwitchDuringARequestedLogoutWaitsForTheNextLogin) {
    // Without an answer from the kit the logout stays open, so both callbacks below arrive while
    // it is in progress.
    kit().answer("sdkLogout", [](const native::KitArg&) { return std::nullopt; });
    SDKManager::instance->logout();
    EXPECT_THAT(kit().callsOf("sdkLogout"), SizeIs(1));
    callBack("SDKManagerSwitchLogin", "other,sess2,ignored");
    callBack("SDKManagerLogout");
    // The switch is set aside and does not throw the player out of the running game.
    EXPECT_TRUE(GameState::instance->isIn(GameState::State::PLAY));

    sys::Scope scope;
    int logins = 0;
    scope.listen(LoginEvent::ACCOUNT_LOGIN_STATUS, [&] { ++logins; });
    kit().clearCalls();
    // The stored switch serves this login at once, without a question to the kit, and is used up
    // by it: the second login() below goes to the kit.
    SDKManager::instance->login();
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(kit().callsOf("sdkLogin"), IsEmpty());
    EXPECT_EQ(loginAccount.accountInfo.account, "other");
    EXPECT_EQ(loginAccount.accountInfo.session_id, "sess2");
    SDKManager::instance->login();
    EXPECT_THAT(kit().callsOf("sdkLogin"), SizeIs(1));
}

TEST_F(KitLogin, TheBackKeyAsksBeforeTheGameEnds) {
    callBack("SDKManagerExit");
    EXPECT_THAT(screenText(), HasSubstr("确定要离开游戏？"));
    // With no close button the question has to be answered by cancel or confirm. A cancel settles
    // just that one question, so the next callback asks again.
    EXPECT_FALSE(isShown("PopMsgUI/closeButton"));
    tap("PopMsgUI/cancelBtn");
    EXPECT_FALSE(device().isQuitRequested());
    callBack("SDKManagerExit");
    tap("PopMsgUI/sureBtn");
    EXPECT_TRUE(device().isQuitRequested());
}

class PartnerLogin : public AndroidPurchase {
    std::vector<std::pair<std::string, std::string>> extraSettings() const override {
        return {{"androidPackageName", std::string(PackageName::brelt)}};
    }
};

TEST_F(PartnerLogin, TheKitsTokenIsExchangedForTheAccountOnASwitchToo) {
    sys::Scope scope;
    int logins = 0;
    scope.listen(LoginEvent::ACCOUNT_LOGIN_STATUS, [&] { ++logins; });
    // The first reply names an account but has ref 0, and the second holds no JSON. The third
    // counts although its object sits between other words, so three callbacks make one login.
    for (const char* reply : {R"({"ref":0,"account":"x"})", "not json", R"(ok {"ref":1,"account":"partner-9"} end)"}) {
        http().reply("act_mod=login_sdk", reply);
        callBack("SDKManagerLoginSuccess", "tok-1,s");
    }
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(loginAccount.accountInfo.account, "partner-9");
    // The account name is the one the service returned, while the session remains the callback's
    // first field.
    EXPECT_EQ(loginAccount.accountInfo.session_id, "tok-1");
    const native::Form exchange = bodyOf(http().requests("act_mod=login_sdk").back());
    EXPECT_EQ(exchange.get("session"), "tok-1");
    EXPECT_EQ(exchange.get("key"), "");

    // A switch's record goes through the same exchange rather than becoming the account as it is.
    kit().answer("sdkLogout", [](const native::KitArg&) { return std::nullopt; });
    SDKManager::instance->logout();
    callBack("SDKManagerSwitchLogin", "tok-2,s2");
    http().reply("act_mod=login_sdk", R"({"ref":1,"account":"partner-10"})");
    SDKManager::instance->login();
    // A switch that needs an exchange finishes with a web reply, not inside login(), so the checks
    // have to wait for settle().
    settle();
    EXPECT_EQ(loginAccount.accountInfo.account, "partner-10");
    EXPECT_EQ(logins, 2);
}

}  // namespace
}  // namespace game
