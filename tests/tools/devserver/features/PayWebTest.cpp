// The payment endpoints of the development server, over real HTTP.
#include <chrono>
#include <thread>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devserver/Server.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/features/Game.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Json.h"
#include "native/Form.h"
#include "native/Settings.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using engine::Json;
using native::Form;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Test;

// The role made by the fixture lives on this server, and the request forms below carry the same
// number as srv_id.
constexpr uint32_t kSrvId = 10001;

/// The form with one field's value changed; with an empty value, the field dropped.
Form changed(const Form& form, std::string_view name, std::string_view value) {
    // The copy leaves the named field out and then adds it again, so a changed field ends up last.
    // A name that the form lacks is simply added, unless the value is empty.
    Form result;
    for (const auto& [field, held] : form.fields()) {
        if (field != name) result.add(field, held);
    }
    return value.empty() ? result : result.add(std::string(name), std::string(value));
}

class PayWeb : public Test {
protected:
    // The server already runs when this body starts, because live is built by its member
    // initializer. The role and the password belong to the same account, and the proof issued here
    // is what the forms send as openkey.
    PayWeb() {
        support::loadShippedTables();
        Store& store = game().gameServer().store();
        Role& created = store.roles.create({.account = "ann", .srvId = kSrvId});
        role = &created;
        store.accounts.setPassword("ann", "a-password");
        proof = store.accounts.issueProof("ann", store.now());
    }

    Server& server() { return *live; }
    /// Stops the server and starts another on the same data, to which the account logs in again.
    void restart() {
        // The id is copied first because role points into the store of the server that is about to
        // be destroyed. The old server is gone before the new one opens the same data directory,
        // and both the pointer and the proof are then fetched anew.
        const Int64 id = role->id;
        live.reset();
        live.emplace(options);
        Store& store = game().gameServer().store();
        role = store.roles.find(id);
        ASSERT_NE(role, nullptr);
        proof = store.accounts.issueProof("ann", store.now());
    }
    Game& game() { return server().feature<Game>(); }
    // This is the live state that the server works on, not a copy: the tests read results from it
    // and also plant values such as payId. A reference taken from it does not outlast a restart.
    ChargeFeature::Record& record() { return role->state<ChargeFeature::Record>(); }
    std::string key() { return server().options().settings.get("WebKey"); }
    std::string now() { return std::to_string(game().gameServer().store().now()); }

    // Sends a form and waits for the parsed reply. With signedFields the signature is computed
    // here, over the form as it stands, so a field altered beforehand is still correctly signed.
    // With an empty list the form goes out untouched, for callers that place a signature
    // themselves or send a wrong one.
    Json post(std::string_view pathAndQuery, Form form, std::initializer_list<std::string_view> signedFields) {
        if (signedFields.size() > 0) form.add("sign", form.select(signedFields).signature(key()));
        std::optional<engine::HttpResponse> result;
        // The callback writes to a local variable, which holds because the loop below does not end
        // before the callback has run. The loop drives the client alone; the server answers
        // without being polled from here.
        client.send({.url = server().web().url(pathAndQuery), .body = form.encode()},
                    [&](const engine::HttpResponse& response) { result = response; });
        while (!result) {
            client.poll();
            std::this_thread::yield();
        }
        return Json::parse(result->body);
    }
    // A reply without a ref reads as 0, the same as a refusal.
    static int refOf(const Json& reply) { return static_cast<int>(reply.get("ref", 0).asInt64()); }

    // The order goes into coOrderId while orderId stays blank. The default amount of 600 is the
    // price of tavotw001, the default product of the other helpers.
    Form statusForm(std::string order, std::string amount = "600") {
        return {{"account", "ann"}, {"srv_id", std::to_string(kSrvId)}, {"time", now()},
                {"orderId", ""},    {"amount", std::move(amount)},      {"coOrderId", std::move(order)},
                {"openkey", proof}};
    }
    // The time and the openkey are not among the signed fields, so a valid signature says nothing
    // about either; the server has to check them separately.
    Json status(std::string order, std::string amount = "600") {
        return post("/pay_status.php?", statusForm(std::move(order), std::move(amount)),
                    {"orderId", "account", "amount", "coOrderId"});
    }
    // The role is written as the high and low halves of its id run together without a separator:
    // high 7 and low 12 would give "712".
    Form kitForm(std::string order, std::string product = "tavotw001") {
        return {{"srv_id", std::to_string(kSrvId)},
                {"role", fmt::format("{}{}", role->id.high, role->id.low)},
                {"product_id", std::move(product)},
                {"order_id", std::move(order)},
                {"time", now()}};
    }
    /// As the desktop kit sends it, with the session of its login as the account's proof after the signed fields;
    /// the kit of a player who signed in by password has none.
    Json kitPaid(std::string order, std::string product = "tavotw001", bool proven = true) {
        // The signature is made here rather than in post because account and openkey have to
        // follow it, outside the signed fields. The empty list at the end keeps post from adding a
        // second one.
        Form form = kitForm(std::move(order), std::move(product));
        form.add("sign", form.select(kKitFields).signature(key())).add("account", "ann");
        if (proven) form.add("openkey", proof);
        return post("/api/index.php?act_mod=kit_pay", form, {});
    }
    Form tradeForm(std::string product, std::string order) {
        return {{"cid", "0"},        {"srv_id", std::to_string(kSrvId)},
                {"account", "ann"},  {"product_id", std::move(product)},
                {"order_id", order}, {"time", now()},
                {"openkey", proof}};
    }
    // Signing happens last, after a test has altered the form, so a refused trade is not refused
    // for its signature. The openkey and a token lie outside kTradeFields.
    Json trade(Form form) { return post("/api/index.php?act_mod=sdk_trade", std::move(form), kTradeFields); }
    // This report names a product and gives no amount, and its query carries cid. The MyCard
    // report in the trade test goes to the same act_mod without cid and gives an amount instead.
    Json storeReport(std::string order, std::string product = "tavotw001") {
        return post("/api/index.php?act_mod=sdk_pay&cid=0",
                    {{"account", "ann"},
                     {"srv_id", std::to_string(kSrvId)},
                     {"time", now()},
                     {"orderId", std::move(order)},
                     {"productId", std::move(product)},
                     {"openkey", proof}},
                    {"orderId", "account", "productId"});
    }

    // The lists are static so that the arrays behind them last as long as the lists themselves; an
    // initializer_list does not own its elements.
    static inline const std::initializer_list<std::string_view> kKitFields = {"srv_id", "role", "product_id",
                                                                              "order_id", "time"};
    static inline const std::initializer_list<std::string_view> kTradeFields = {"cid",        "srv_id",   "account",
                                                                                "product_id", "order_id", "time"};

    // The order of these members matters. The directories come before the options that take their
    // paths, and the options before the server that is built from them. Destruction runs in
    // reverse, so the client goes first, then the server, and the directories last.
    support::TempDir data;
    support::TempDir package;
    /// As `./play` starts it: the desktop kit's sandbox payments count.
    const Options options{.gm = true, .dataDir = data.path(), .packageDir = package.path()};
    // An optional, so that restart can destroy the server and build another in its place while the
    // directories, the options and the client stay.
    std::optional<Server> live{std::in_place, options};
    engine::CurlHttpClient client;
    // Points into the store of the running server, so restart has to look it up again.
    Role* role = nullptr;
    std::string proof;
};

TEST_F(PayWeb, APaidPurchaseIsCreditedOnceAtTheServersPriceWhateverTheQueriesSay) {
    // Nothing has been paid under this order yet.
    EXPECT_EQ(refOf(status("kit-1")), 0);
    EXPECT_EQ(refOf(kitPaid("kit-1")), 1);
    // The repeated notice is acknowledged like the first but adds nothing: the balance is 600, not
    // 1200.
    EXPECT_EQ(refOf(kitPaid("kit-1")), 1);
    EXPECT_EQ(record().balance, 600);

    // The query says nothing of the price that counts.
    for (int query = 0; query < 3; ++query) EXPECT_EQ(refOf(status("kit-1", "999999")), 1);
    // The first of the three queries recorded the order and took its 600 from the balance,
    // although it claimed 999999. The other two found the order recorded and were answered 1
    // without a second entry.
    EXPECT_THAT(record().orders, ElementsAre("kit-1"));
    EXPECT_EQ(record().balance, 0);
    EXPECT_THAT(record().bought, IsEmpty());  // the role is not online: its tier waits for its login

    // The form carries its own bad signature, and the empty list passed to post keeps a valid one
    // from being added.
    Form forged = statusForm("kit-2", "0");
    forged.add("sign", "0123");
    EXPECT_EQ(refOf(post("/pay_status.php?", forged, {})), 0);
    EXPECT_EQ(refOf(kitPaid("kit-3", "no-such-product")), 0);
}

// The balance is not tied to the order id it was paid under: kit-1 brings in 3000, order-a spends
// it, and order-b finds 0 left and is refused without being recorded.
TEST_F(PayWeb, ABalanceSettlesATierOfItsPriceOnlyWhileItCoversIt) {
    kitPaid("kit-1", "tavotw002");
    // With no order and an amount of 0 the query just tells the balance. It spends nothing, since
    // order-a can still use the whole 3000 afterwards.
    EXPECT_EQ(status("", "0").at("amount").asInt64(), 3000);
    EXPECT_EQ(refOf(status("order-a", "3000")), 1);
    EXPECT_EQ(record().balance, 0);
    EXPECT_EQ(refOf(status("order-b", "3000")), 0);
    EXPECT_THAT(record().orders, ElementsAre("order-a"));
}

TEST_F(PayWeb, AMyCardTradeNeedsTheIssuedOrderIdAndCountsOnceItsTradeIsPaidAtTheTradesPrice) {
    record().payId = "77-1";  // as the game server issued it last
    // The account, proof, time and signature are all good here; the order id alone differs from
    // the issued one.
    EXPECT_EQ(refOf(trade(tradeForm("tavotw001", "77-0"))), 0);
    const Json opened = trade(tradeForm("tavotw001", "77-1"));
    ASSERT_EQ(refOf(opened), 1);
    const std::string auth = opened.at("AuthCode").asString();

    // The trade is named by its AuthCode, not by the issued id 77-1. This kind of report signs the
    // amount and the time as well.
    const auto report = [&](std::string amount) {
        return post("/api/index.php?act_mod=sdk_pay",
                    {{"orderId", auth},
                     {"amount", std::move(amount)},
                     {"account", "ann"},
                     {"srv_id", std::to_string(kSrvId)},
                     {"time", now()}},
                    {"orderId", "account", "amount", "time"});
    };
    EXPECT_EQ(refOf(report("600")), 0) << "the channel has not said that the trade was paid";
    EXPECT_THAT(record().orders, IsEmpty());
    // The channel's notice uses the AuthCode as its order id, which marks the trade as paid. It
    // records no order by itself; the report does that.
    EXPECT_EQ(refOf(kitPaid(auth)), 1);
    // The trade was opened for a product priced 600, so 64800 is refused. The refusal does not use
    // the trade up: the right amount still counts on the next line.
    EXPECT_EQ(refOf(report("64800")), 0);
    EXPECT_EQ(refOf(report("600")), 1);
    // A repeated report is answered 1 again, yet the list below holds the trade once.
    EXPECT_EQ(refOf(report("600")), 1);
    EXPECT_THAT(record().orders, ElementsAre(auth));
}

TEST_F(PayWeb, ATradeIsOpenedOnlyForTheProvenAccountUnderTheIssuedIdAndAStoreTokenCreditsNothing) {
    record().payId = "77-1";
    Form withToken = tradeForm("tavotw001", "store-order-1");
    withToken.add("token", "any");
    EXPECT_EQ(refOf(trade(withToken)), 0) << "a token does not stand for the issued order id";
    // The same token with the issued id does open a trade, which shows that the id made the
    // difference above.
    withToken = tradeForm("tavotw001", "77-1");
    withToken.add("token", "any");
    ASSERT_EQ(refOf(trade(withToken)), 1);
    EXPECT_THAT(record().orders, IsEmpty()) << "a store's token is not the channel's word that it was paid";

    Form unproven = tradeForm("tavotw001", "77-1");
    // The openkey is not signed, so the signature still matches and the refusal comes from the
    // proof alone.
    unproven = changed(unproven, "openkey", "made-up");
    EXPECT_EQ(refOf(trade(unproven)), 0);
    Form stale = tradeForm("tavotw001", "77-1");
    // The time is a signed field, but trade signs after this change. The signature therefore fits
    // the old time, and it is the distance from the server's clock that is refused.
    stale = changed(stale, "time", "1000");
    EXPECT_EQ(refOf(trade(stale)), 0);

    // Trades are named by keys that cannot be guessed: a notice naming one of the old sequence credits nothing.
    const std::string first = trade(tradeForm("tavotw001", "77-1")).at("AuthCode").asString();
    // Opening a trade does not use up the issued id: a second one under 77-1 succeeds and gets a
    // code of its own.
    const std::string second = trade(tradeForm("tavotw001", "77-1")).at("AuthCode").asString();
    EXPECT_NE(first, second);
    EXPECT_GE(first.size(), 32u);
    // The answer 1 merely acknowledges the notice. What matters is that the list of orders stays
    // empty, so none of the trades opened above was taken as paid.
    for (const char* guess : {"trade-1", "trade-2", "trade-3"}) EXPECT_EQ(refOf(kitPaid(guess)), 1);
    EXPECT_THAT(record().orders, IsEmpty());
}

TEST_F(PayWeb, ACreditNeedsTheAccountsProofAndATimeNearTheServersClock) {
    // Puts 600 on the balance, so that the queries below would succeed if their proof and time
    // were accepted.
    ASSERT_EQ(refOf(kitPaid("kit-1")), 1);
    // From another client that knows the web key and the account's name, and nothing else.
    for (const auto& [member, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"openkey", ""}, {"openkey", "made-up"}, {"time", "1000"}, {"time", ""}}) {
        // Neither openkey nor time is signed by this query, so the signature is valid in all four
        // cases. An empty value removes the field altogether.
        Form form = statusForm("kit-1");
        form = changed(form, member, value);
        EXPECT_EQ(refOf(post("/pay_status.php?", form, {"orderId", "account", "amount", "coOrderId"})), 0)
            << member << "=" << value;
    }
    // Payment notices that name no trade, from other clients that know the role's id: one far from the clock counts
    // for nothing, and one without the proof of the role's account adds nothing to its balance.
    game().gameServer().store().accounts.setPassword("bob", "b-password");
    const std::string bobs = game().gameServer().store().accounts.issueProof("bob", std::stoll(now()));
    // A null time keeps the current one, and an empty time drops the field. The last column is the
    // answer: a bad time gets 0, while a missing or foreign proof still gets 1 though nothing
    // reaches the balance.
    for (const auto& [time, account, openkey, ref] :
         std::initializer_list<std::tuple<const char*, const char*, std::string, int>>{{"1000", "ann", proof, 0},
                                                                                       {"", "ann", proof, 0},
                                                                                       {nullptr, "ann", "", 1},
                                                                                       {nullptr, "ann", "made-up", 1},
                                                                                       {nullptr, "bob", bobs, 1},
                                                                                       {nullptr, "", "", 1}}) {
        // The order id is built from the account and the length of the proof, for example
        // "kit-ann0" without one and "kit-ann7" for "made-up". The acknowledged cases thus differ
        // in their ids and are not taken for repeats.
        Form form = kitForm(fmt::format("kit-{}{}", account, openkey.size()));
        if (time) form = changed(form, "time", time);
        form.add("sign", form.select(kKitFields).signature(key())).add("account", account).add("openkey", openkey);
        EXPECT_EQ(refOf(post("/api/index.php?act_mod=kit_pay", form, {})), ref) << time << account << openkey;
    }
    EXPECT_EQ(record().balance, 600) << "only the first payment counted";
    EXPECT_THAT(record().orders, IsEmpty());

    // The refused queries did not use up the payment: a proper one still settles kit-1 with the
    // 600.
    EXPECT_EQ(refOf(status("kit-1")), 1);
    EXPECT_THAT(record().orders, ElementsAre("kit-1"));
}

TEST_F(PayWeb, AStoreReportCountsOnlyForAPurchaseThatTheChannelPaid) {
    const auto report = [&](std::string order) { return storeReport(std::move(order)); };
    EXPECT_EQ(refOf(report("GPA-1")), 0);
    kitPaid("GPA-1");
    EXPECT_EQ(refOf(report("GPA-1")), 1);
    EXPECT_EQ(refOf(report("GPA-1")), 1);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1"));
    EXPECT_EQ(record().balance, 0) << "the payment was used by its report";
    // The kit of a player who signed in by password has no proof to send: its payment waits for the report.
    kitPaid("GPA-2", "tavotw001", false);
    EXPECT_EQ(record().balance, 0);
    EXPECT_EQ(refOf(report("GPA-2")), 1);
    EXPECT_EQ(record().balance, 0);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1", "GPA-2"));

    // The iOS store names the role in place of the order: each paid order counts once, and no more than were paid.
    const std::string rid = fmt::to_string(role->id);
    const auto iosReport = [&] {
        Form form{{"account", "ann"}, {"srv_id", std::to_string(kSrvId)}, {"time", now()},   {"rid", rid},
                  {"orderId", rid},   {"productId", "tavoios001"},        {"openkey", proof}};
        return post("/api/index.php?act_mod=sdk_pay&cid=0", form, {"orderId", "account", "productId"});
    };
    EXPECT_EQ(refOf(iosReport()), 0);
    kitPaid("kit-1", "tavoios001");
    kitPaid("kit-2", "tavoios001");
    // Two payments were made for this product, so two reports succeed and the third gets 0. The
    // recorded ids are those of the payments, in the order in which they were paid.
    EXPECT_EQ(refOf(iosReport()), 1);
    EXPECT_EQ(refOf(iosReport()), 1);
    EXPECT_EQ(refOf(iosReport()), 0);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1", "GPA-2", "kit-1", "kit-2"));
}

TEST_F(PayWeb, TheFirstStorePurchaseOfTheDesktopKitsNextRunIsCreditedToo) {
    native::Callbacks callbacks;
    std::vector<std::string> paid;
    const auto registration =
        callbacks.add("SDKManagerPaySucc", [&](const std::string& text) { paid.push_back(text); });
    // A copy, so the kit gets its own address and login settings while it keeps the WebKey that
    // the server checks signatures with.
    native::Settings settings = server().options().settings;
    const std::string web = server().web().url("");
    // The kit takes the address without its scheme, so everything up to and including the double
    // slash is cut off.
    settings.set("RootIp", web.substr(web.find("//") + 2));
    settings.set("ShowSDKLoginView", "2");
    // A new kit is built in each run, as when the game is started again, while the server and its
    // recorded orders stay. An order id repeated by the second kit would be taken for the first
    // purchase.
    for (size_t run = 1; run <= 2; ++run) {
        native::DesktopKit kit(settings);
        kit.call("MainActivity", "sdkPay",
                 fmt::format("{},{}{},600,{},tavotw001,order-text,60元宝", kSrvId, role->id.high, role->id.low, now()));
        // The wait is bounded, so an unanswered payment fails the assertion below instead of
        // hanging the test. The callback that fills paid runs from deliver.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (paid.size() < run && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            callbacks.deliver();
            std::this_thread::yield();
        }
        // Has to be an assertion that ends the test, because the next line reads the last element
        // of paid.
        ASSERT_EQ(paid.size(), run) << "the kit's payment was answered";
        // The order id is the part of the callback's text before the first comma; a text without a
        // comma would be used whole.
        EXPECT_EQ(refOf(storeReport(paid.back().substr(0, paid.back().find(',')))), 1);
    }
    EXPECT_EQ(record().orders.size(), 2u) << "one for each run's purchase";
}

// A payment that waits for its report is kept with the role: a restart between the two loses nothing, credits nothing
// twice, and keeps the oldest of the unproven payments making way for newer ones.
TEST_F(PayWeb, PaymentsThatWaitForTheirReportOutlastARestart) {
    ASSERT_EQ(refOf(kitPaid("GPA-1", "tavotw001", false)), 1);
    ASSERT_EQ(refOf(kitPaid("GPA-2", "tavotw002")), 1);
    // The unproven 600 of GPA-1 is kept apart, so the balance shows 3000 and not 3600.
    EXPECT_EQ(record().balance, 3000);
    restart();
    EXPECT_EQ(refOf(kitPaid("GPA-2", "tavotw002")), 1) << "told again, it is paid once";
    EXPECT_EQ(record().balance, 3000);
    EXPECT_EQ(refOf(storeReport("GPA-1")), 1);
    EXPECT_EQ(refOf(storeReport("GPA-2", "tavotw002")), 1);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1", "GPA-2"));
    // GPA-1 was settled from its held payment and GPA-2 from the 3000, which leaves nothing.
    EXPECT_EQ(record().balance, 0);
    restart();
    // Both the notice and the report for a credited order are still answered 1, so a sender that
    // repeats itself is not told of a failure.
    EXPECT_EQ(refOf(kitPaid("GPA-1", "tavotw001", false)), 1);
    EXPECT_EQ(refOf(storeReport("GPA-1")), 1);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1", "GPA-2")) << "credited before the restart, not again";

    // One more than the 16 unproven payments that are kept, so the arrival of kit-17 pushes out
    // kit-1.
    for (int order = 1; order <= 17; ++order) kitPaid(fmt::format("kit-{}", order), "tavotw001", false);
    restart();
    EXPECT_EQ(refOf(storeReport("kit-1")), 0) << "the oldest unproven payment made way";
    for (int order = 2; order <= 17; ++order) EXPECT_EQ(refOf(storeReport(fmt::format("kit-{}", order))), 1);
    // GPA-1 and GPA-2 from before, and the 16 orders from kit-2 to kit-17.
    EXPECT_EQ(record().orders.size(), 18u);
}

TEST_F(PayWeb, TheLoginExchangeTakesOnlyASignedPlainToken) {
    const auto exchange = [&](std::string token, bool signs) {
        // The time of 1 is far from the server's clock and is accepted all the same, unlike in the
        // payment requests.
        Form form{{"cid", "0"}, {"session", std::move(token)}, {"time", "1"}};
        if (!signs) form.add("sign", "x");
        // Both arms spell out the type because a bare braced list cannot be an operand of the
        // conditional operator.
        return post("/admin?act_mod=login_sdk", form,
                    signs ? std::initializer_list<std::string_view>{"cid", "session", "time"}
                          : std::initializer_list<std::string_view>{});
    };
    const Json accepted = exchange("walker-1", true);
    EXPECT_EQ(refOf(accepted), 1);
    EXPECT_EQ(accepted.at("account").asString(), "walker-1");
    EXPECT_EQ(refOf(exchange("walker-1", false)), 0);
    // This token is correctly signed, so it is refused for its characters: & and = are the ones
    // that separate fields and values in an encoded form.
    EXPECT_EQ(refOf(exchange("a&b=c", true)), 0);
}

}  // namespace
}  // namespace devserver
