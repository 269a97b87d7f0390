#include "native/kit/DesktopPay.h"

#include <memory>

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"
#include "native/Form.h"
#include "native/Secrets.h"
#include "native/Settings.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"

namespace native {
namespace {

constexpr size_t kKitOrderBytes = 8;

struct Shop {
    std::shared_ptr<const KitSignIn> signIn;
    std::string paidUrl;
    std::string webKey;
    bool isStoreEdition = false;
};

/// What a purchase call says of itself.
struct Purchase {
    std::string srvId;
    std::string role;
    std::string money;
    std::string product;
    std::string order;  ///< The game's order text, where the edition passes one.
    std::string time;   ///< The game server's clock when the player bought, which the service checks.
};

std::string textOf(const KitArg& arg) {
    const auto* text = std::get_if<std::string>(&arg);
    return text ? *text : "";
}

/// Android's "srvId,role,money,time,units,product,name", or the store's "srvId,role,money,time,product,order,name";
/// iOS's dictionary.
std::optional<Purchase> readPurchase(const KitArg& arg, bool isStoreEdition) {
    if (std::get_if<KitDict>(&arg)) {
        return Purchase{.srvId = findInDict(arg, "serRid").value_or(""),
                        .role = findInDict(arg, "roleId").value_or(""),
                        .money = findInDict(arg, "money").value_or(""),
                        .product = findInDict(arg, "productId").value_or(""),
                        .order = findInDict(arg, "coOrderId").value_or(""),
                        .time = findInDict(arg, "sysTime").value_or("")};
    }
    const std::string text = textOf(arg);
    const std::vector<std::string_view> fields = engine::split(text, ",");
    constexpr size_t kFields = 7;
    if (fields.size() != kFields) return std::nullopt;
    Purchase purchase{.srvId = std::string(fields[0]),
                      .role = std::string(fields[1]),
                      .money = std::string(fields[2]),
                      .time = std::string(fields[3])};
    purchase.product = std::string(isStoreEdition ? fields[4] : fields[5]);
    if (isStoreEdition) purchase.order = std::string(fields[5]);
    return purchase;
}

/// A trade's notice names the trade's secret key, and its time counts for nothing. `unsignedFields` come after the
/// sign.
void tellService(const Shop& shop, Form fields, std::string_view time, const Form& unsignedFields,
                 std::function<void()> then) {
    if (shop.paidUrl.empty()) return;
    fields.add("time", time.empty() ? "0" : std::string(time));
    fields.add("sign", fields.signature(shop.webKey));
    for (const auto& [name, value] : unsignedFields.fields()) fields.add(name, value);
    engine::HttpClient::instance->send({.url = shop.paidUrl, .body = fields.encode()},
                                       [then = std::move(then)](const engine::HttpResponse& reply) {
                                           const auto body = engine::Json::tryParse(reply.body);
                                           if (reply.ok() && body && body->get("ref", 0) == engine::Json(1)) then();
                                       });
}

void pay(const std::shared_ptr<Shop>& shop, const KitArg& arg) {
    const std::optional<Purchase> purchase = readPurchase(arg, shop->isStoreEdition);
    if (!purchase) return;
    // Random, so that no run names an order of an earlier run, which the service has credited already and would take
    // as paid again without crediting it, and no other client can name it first.
    const std::string kitOrder = "kit-" + engine::sha256(randomBytes(kKitOrderBytes)).substr(0, 2 * kKitOrderBytes);
    const std::string order = purchase->order.empty() || shop->isStoreEdition ? kitOrder : purchase->order;
    Form fields{
        {"srv_id", purchase->srvId}, {"role", purchase->role}, {"product_id", purchase->product}, {"order_id", order}};
    // A notice that names no trade is honoured only for the account that proves its login.
    Form proof{{"account", shop->signIn->account}};
    proof.addUnlessEmpty("openkey", shop->signIn->session);
    const bool isStore = shop->isStoreEdition;
    tellService(*shop, std::move(fields), purchase->time, std::move(proof),
                [isStore, order, money = purchase->money, product = purchase->product] {
                    Callbacks::instance->post("SDKManagerPaySucc", isStore ? order + "," + product + ",token-" + order
                                                                           : "1," + money + "," + order);
                });
}

/// A partner's kit pays the trade that the service named in its answer.
void payTrade(const std::shared_ptr<Shop>& shop, const std::string& tradeText) {
    const auto trade = engine::Json::tryParse(tradeText);
    if (!trade) return;
    const auto notify = trade->get("notify_id", "").toText().value_or("");
    if (!notify.empty())
        tellService(*shop, Form{{"srv_id", ""}, {"role", ""}, {"product_id", ""}, {"order_id", notify}}, {}, {}, [] {});
}

/// MyCard's "SandBoxMode,AuthCode,units": the authorisation is the trade's key, which the channel pays, and the game
/// then reports the payment itself.
void payMyCard(const std::shared_ptr<Shop>& shop, const std::string& text) {
    const std::vector<std::string_view> fields = engine::split(text, ",");
    if (fields.size() != 3) return;
    const std::string order(fields[1]);
    const std::string success = order + "," + std::string(fields[2]);
    tellService(*shop, Form{{"srv_id", ""}, {"role", ""}, {"product_id", ""}, {"order_id", order}}, {}, {},
                [success] { Callbacks::instance->post("MyCardPayManagerPaySucc", success); });
}

}  // namespace

void addDesktopPay(DesktopKit& kit, const Settings& settings, std::shared_ptr<const KitSignIn> signIn) {
    auto shop = std::make_shared<Shop>();
    shop->signIn = std::move(signIn);
    const std::string host = settings.get("RootIp");
    if (!host.empty()) shop->paidUrl = "http://" + host + "/api/index.php?act_mod=kit_pay";
    shop->webKey = settings.get("WebKey");
    shop->isStoreEdition = settings.get("ShowSDKLoginView") == "2";

    kit.answer("sdkPay", [shop](const KitArg& arg) -> std::optional<std::string> {
        pay(shop, arg);
        return std::nullopt;
    });
    kit.answer("myCardPay", [shop](const KitArg& arg) -> std::optional<std::string> {
        payMyCard(shop, textOf(arg));
        return std::nullopt;
    });
    for (const char* method : {"trenkPay", "ondrelPay"}) {
        kit.answer(method, [shop](const KitArg& arg) -> std::optional<std::string> {
            payTrade(shop, textOf(arg));
            return std::nullopt;
        });
    }
}

}  // namespace native
