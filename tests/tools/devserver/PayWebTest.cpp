// The payment endpoints of the development server, over real HTTP.
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devserver/Server.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/features/Game.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Json.h"
#include "native/Form.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using engine::Json;
using native::Form;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Test;

constexpr uint32_t kSrvId = 10001;

// Runs the whole server and posts forms to its web side. The role of `ann` is created in the store
// and never logs in, so what a payment does is read from its charge record. A paid notice, as
// `kitPaid` sends it, adds to `balance`; a status query or a store report then settles an order
// against that balance and enters it in `orders`.
class PayWeb : public Test {
protected:
    // The server member is already built when this body runs. The tables are loaded before the
    // role is created and before the first request.
    PayWeb() {
        support::loadShippedTables();
        Role& created = game().gameServer().store().roles.create({.account = "ann", .srvId = kSrvId});
        role = &created;
    }

    Game& game() { return server.feature<Game>(); }
    ChargeFeature::Record& record() { return role->state<ChargeFeature::Record>(); }
    std::string key() const { return server.options().settings.get("WebKey"); }

    // Signs the named fields, in the order they are named, with the server's own web key, and adds
    // the result as `sign`. With an empty list nothing is added, so a test can send a signature of
    // its own. The request moves on only while the client is polled, and the callback writes to a
    // local, so the loop must not be left before the reply is there.
    Json post(std::string_view pathAndQuery, Form form, std::initializer_list<std::string_view> signedFields) {
        if (signedFields.size() > 0) form.add("sign", form.select(signedFields).signature(key()));
        std::optional<engine::HttpResponse> result;
        client.send({.url = server.web().url(pathAndQuery), .body = form.encode()},
                    [&](const engine::HttpResponse& response) { result = response; });
        while (!result) {
            client.poll();
            std::this_thread::yield();
        }
        return Json::parse(result->body);
    }
    // A reply without `ref` reads as 0, the same as a refusal; 1 means accepted.
    static int refOf(const Json& reply) { return static_cast<int>(reply.get("ref", 0).asInt64()); }

    // The signature takes its fields in another order than the form lists them. An empty `order`
    // asks for the balance alone.
    Json status(std::string order, std::string amount = "600") {
        return post("/pay_status.php?",
                    {{"account", "ann"},
                     {"srv_id", std::to_string(kSrvId)},
                     {"orderId", ""},
                     {"amount", amount},
                     {"coOrderId", std::move(order)}},
                    {"orderId", "account", "amount", "coOrderId"});
    }
    // The notice names no price: the server takes it from the product, 600 for the default one.
    // The role is written as the two halves of its id joined together, so that 1 and 23 would give
    // 123.
    Json kitPaid(std::string order, std::string product = "tavotw001") {
        return post("/api/index.php?act_mod=kit_pay",
                    {{"srv_id", std::to_string(kSrvId)},
                     {"role", fmt::format("{}{}", role->id.high, role->id.low)},
                     {"product_id", std::move(product)},
                     {"order_id", std::move(order)},
                     {"time", "1"}},
                    {"srv_id", "role", "product_id", "order_id", "time"});
    }
    Form tradeFields(std::string product, std::string order) {
        return {{"cid", "0"},        {"srv_id", std::to_string(kSrvId)},
                {"account", "ann"},  {"product_id", product},
                {"order_id", order}, {"time", "1"}};
    }

    // Both folders stand before the server, which takes their paths when it is built and is
    // destroyed before they are.
    support::TempDir data;
    support::TempDir package;
    Server server{{.dataDir = data.path(), .packageDir = package.path()}};
    engine::CurlHttpClient client;
    Role* role = nullptr;
};

TEST_F(PayWeb, APaidPurchaseIsCreditedOnceAtTheServersPriceWhateverTheQueriesSay) {
    EXPECT_EQ(refOf(status("kit-1")), 0);
    EXPECT_EQ(refOf(kitPaid("kit-1")), 1);
    EXPECT_EQ(refOf(kitPaid("kit-1")), 1);
    // The repeated notice is answered with 1 again but credited once: 600, not 1200.
    EXPECT_EQ(record().balance, 600);

    // The query says nothing of the price that counts.
    for (int query = 0; query < 3; ++query) EXPECT_EQ(refOf(status("kit-1", "999999")), 1);
    // The first of the three queries settles the order and takes the 600. The other two find it
    // settled and answer 1 without a second entry or charge.
    EXPECT_THAT(record().orders, ElementsAre("kit-1"));
    EXPECT_EQ(record().balance, 0);
    EXPECT_THAT(record().bought, IsEmpty());  // the role is not online: its tier waits for its login

    // Brings its own `sign`, which is why `post` gets no fields to sign.
    Form forged{{"account", "ann"},     {"srv_id", std::to_string(kSrvId)},
                {"orderId", ""},        {"amount", "0"},
                {"coOrderId", "kit-2"}, {"sign", "0123"}};
    EXPECT_EQ(refOf(post("/pay_status.php?", forged, {})), 0);
    EXPECT_EQ(refOf(kitPaid("kit-3", "no-such-product")), 0);
}

TEST_F(PayWeb, ABalanceSettlesATierOfItsPriceOnlyWhileItCoversIt) {
    kitPaid("kit-1", "tavotw002");
    // Asking for the balance settles nothing: the full 3000 is still there for the next query.
    EXPECT_EQ(status("", "0").at("amount").asInt64(), 3000);
    EXPECT_EQ(refOf(status("order-a", "3000")), 1);
    EXPECT_EQ(record().balance, 0);
    // `order-a` has used up the 3000, so the same amount under another order is refused and not
    // recorded.
    EXPECT_EQ(refOf(status("order-b", "3000")), 0);
    EXPECT_THAT(record().orders, ElementsAre("order-a"));
}

TEST_F(PayWeb, AMyCardTradeNeedsTheIssuedOrderIdAndItsReportTheTradesPrice) {
    record().payId = "77-1";  // as the game server issued it last
    // Correctly signed, but 77-0 is not the order id in the record, and that alone refuses it.
    EXPECT_EQ(refOf(post("/api/index.php?act_mod=sdk_trade", tradeFields("tavotw001", "77-0"),
                         {"cid", "srv_id", "account", "product_id", "order_id", "time"})),
              0);
    const Json trade = post("/api/index.php?act_mod=sdk_trade", tradeFields("tavotw001", "77-1"),
                            {"cid", "srv_id", "account", "product_id", "order_id", "time"});
    ASSERT_EQ(refOf(trade), 1);
    const std::string auth = trade.at("AuthCode").asString();

    const auto report = [&](std::string amount) {
        return post("/api/index.php?act_mod=sdk_pay",
                    {{"orderId", auth},
                     {"amount", std::move(amount)},
                     {"account", "ann"},
                     {"srv_id", std::to_string(kSrvId)},
                     {"time", "1"}},
                    {"orderId", "account", "amount", "time"});
    };
    // A report with the wrong amount does not use up the trade: the right one after it is
    // accepted, and its repeat adds no second order.
    EXPECT_EQ(refOf(report("64800")), 0);
    EXPECT_EQ(refOf(report("600")), 1);
    EXPECT_EQ(refOf(report("600")), 1);
    EXPECT_THAT(record().orders, ElementsAre(auth));
}

TEST_F(PayWeb, AStoreReportCountsOnlyForAPurchaseThatTheChannelPaid) {
    const auto report = [&](std::string order) {
        return post("/api/index.php?act_mod=sdk_pay&cid=0",
                    {{"account", "ann"},
                     {"srv_id", std::to_string(kSrvId)},
                     {"orderId", std::move(order)},
                     {"productId", "tavotw001"}},
                    {"orderId", "account", "productId"});
    };
    EXPECT_EQ(refOf(report("GPA-1")), 0);
    kitPaid("GPA-1");
    EXPECT_EQ(refOf(report("GPA-1")), 1);
    EXPECT_EQ(refOf(report("GPA-1")), 1);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1"));

    // The iOS store names the role in place of the order: each paid order counts once, and no more than were paid.
    const std::string rid = fmt::to_string(role->id);
    const auto iosReport = [&] {
        return post("/api/index.php?act_mod=sdk_pay&cid=0",
                    {{"account", "ann"},
                     {"srv_id", std::to_string(kSrvId)},
                     {"rid", rid},
                     {"orderId", rid},
                     {"productId", "tavoios001"}},
                    {"orderId", "account", "productId"});
    };
    // The one order paid so far has been counted, and it was for another product.
    EXPECT_EQ(refOf(iosReport()), 0);
    kitPaid("kit-1", "tavoios001");
    kitPaid("kit-2", "tavoios001");
    // These reports are all alike, so a repeat cannot be told from a new purchase, and the number
    // of paid orders sets the limit. Two were paid, so the third report gets 0. Each one settles
    // the next order under the id it was paid with.
    EXPECT_EQ(refOf(iosReport()), 1);
    EXPECT_EQ(refOf(iosReport()), 1);
    EXPECT_EQ(refOf(iosReport()), 0);
    EXPECT_THAT(record().orders, ElementsAre("GPA-1", "kit-1", "kit-2"));
}

TEST_F(PayWeb, TheLoginExchangeTakesOnlyASignedPlainToken) {
    // Without `signs` the form carries a fixed wrong signature, and `post` adds none.
    const auto exchange = [&](std::string token, bool signs) {
        Form form{{"cid", "0"}, {"session", std::move(token)}, {"time", "1"}};
        if (!signs) form.add("sign", "x");
        return post("/admin?act_mod=login_sdk", form,
                    signs ? std::initializer_list<std::string_view>{"cid", "session", "time"}
                          : std::initializer_list<std::string_view>{});
    };
    const Json accepted = exchange("walker-1", true);
    EXPECT_EQ(refOf(accepted), 1);
    EXPECT_EQ(accepted.at("account").asString(), "walker-1");
    EXPECT_EQ(refOf(exchange("walker-1", false)), 0);
    // The signature is right here, so the refusal comes from the token, whose `&` and `=` have a
    // meaning of their own in a form.
    EXPECT_EQ(refOf(exchange("a&b=c", true)), 0);
}

}  // namespace
}  // namespace devserver
