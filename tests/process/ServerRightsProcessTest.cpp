// The development server's rights against a peer that speaks its web forms and its wire by itself, as any program on
// the machine may: the server runs as its own process, and the peer holds only what every client holds, the web and
// login keys.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_121.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_309.h"
#include "data/proto/proto_314.h"
#include "data/proto/proto_318.h"
#include "devserver/store/Accounts.h"
#include "devserver/store/RoleIds.h"
#include "devserver/store/Store.h"
#include "engine/base/Strings.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "native/Form.h"
#include "native/Settings.h"
#include "support/ChildProcess.h"
#include "support/LiveTwoPlayers.h"
#include "support/RawConnection.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using native::Form;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
constexpr const char* kPassword = "peer-password";
/// A sword, which takes a cell of the bag each.
constexpr int kSword = 1001001;

std::string now() {
    return std::to_string(std::time(nullptr));
}

/// A development server of its own, and one player who signs in and plays through the server's own forms and wire.
class ProcessServerRights : public testing::Test {
protected:
    void start(std::vector<std::string> options) {
        options.insert(options.begin(), {"--data-dir", data.path().string()});
        server.emplace("quillet-devserver", options);
        const std::string root = server->readLine().value();
        base = root.substr(0, root.find("/root"));
    }

    static constexpr size_t kSmallDiskBytes = 1 << 20;

    /// Starts the server on a data folder that is a file system of its own, of `kSmallDiskBytes`, which `disk` leads
    /// to; false where the system lets no test mount one.
    bool startOnASmallDisk() {
        const std::string mount = fmt::format("mount -t tmpfs -o size={} none \"$0\"", kSmallDiskBytes);
        const std::string probe =
            fmt::format("unshare --map-root-user --mount sh -c '{}' '{}' 2>/dev/null", mount, data.path().string());
        if (std::system(probe.c_str()) != 0) return false;
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("quillet-devserver");
        server.emplace("/usr/bin/unshare",
                       std::vector<std::string>{"--map-root-user", "--mount", "sh", "-c", mount + " && exec \"$@\"",
                                                data.path(), program, "--data-dir", data.path()});
        const std::string root = server->readLine().value();
        base = root.substr(0, root.find("/root"));
        disk = fs::path(fmt::format("/proc/{}/root", server->pid())) / data.path().relative_path();
        return true;
    }

    std::optional<engine::HttpResponse> send(const std::string& pathAndQuery, const Form& form) {
        std::optional<engine::HttpResponse> result;
        http.send({.url = base + pathAndQuery, .body = form.encode()},
                  [&](const engine::HttpResponse& response) { result = response; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            http.poll();
            std::this_thread::sleep_for(1ms);
        }
        if (!result) ADD_FAILURE() << pathAndQuery << " was not answered";
        return result;
    }
    Json post(const std::string& pathAndQuery, const Form& form) {
        const auto result = send(pathAndQuery, form);
        return result ? Json::parse(result->body) : Json();
    }
    static Form signedForm(Form form, std::initializer_list<std::string_view> names) {
        return form.add("sign", form.select(names).signature(native::kDevelopmentWebKey));
    }
    static int refOf(const Json& reply) { return reply.isObject() ? reply.get("ref", 0).asInt() : -1; }

    static inline const std::initializer_list<std::string_view> kSignedIn = {"cid", "account", "password",
                                                                             "os",  "device",  "time"};
    Form identity() const {
        return {{"cid", "0"}, {"account", account}, {"password", kPassword}, {"os", "peer"}, {"device", "peer"}};
    }

    Form registration() const {
        Form form = identity();
        form.add("time", now()).add("re_password", kPassword);
        return signedForm(form, kSignedIn);
    }

    /// Registers, signs in, passes the role check and enters the game with a new role, on the first server listed
    /// unless another is named.
    void enter(const std::string& name, uint32_t onServer = 0) {
        ASSERT_EQ(refOf(post("/admin?act_mod=register", registration())), 1);
        ASSERT_NO_FATAL_FAILURE(logIn());
        if (onServer != 0) srvId = onServer;
        wire->send(proto::P10017{.role_name = name, .srv_id = srvId});
        role = roles().at(0).id;
        wire->send(proto::P10019{.role_id = role});
        ASSERT_FALSE(waitFor<proto::U10020>().empty());
    }

    /// Signs the account in, passes the role check and logs in on the wire.
    void logIn() {
        Form login = identity();
        proof =
            post("/admin?act_mod=login", signedForm(login.add("time", now()), kSignedIn)).get("openkey", "").asString();
        ASSERT_FALSE(proof.empty());

        Form list{{"cid", "0"}, {"account", account}, {"os", "peer"}, {"device", "peer"}, {"time", now()}};
        list = signedForm(list, {"cid", "account", "os", "device", "time"});
        const Json servers = post("/admin?act_mod=srv_list", list.add("openkey", proof));
        const Json& first = servers.at("all").asArray().at(0);
        srvId = static_cast<uint32_t>(first.at("srv_id").asInt64());
        Form check{
            {"cid", "0"}, {"account", account}, {"os", "peer"}, {"device", "peer"}, {"srv_id", std::to_string(srvId)},
            {"rid", "0"}, {"time", now()}};
        check = signedForm(check, {"cid", "account", "os", "device", "srv_id", "rid", "time"});
        const std::string ticket =
            post("/admin?act_mod=login_role", check.add("openkey", proof)).get("ticket", "").asString();

        wire.emplace(first.at("host").asString(), static_cast<uint16_t>(first.at("port").asInt64()));
        const auto stamp = static_cast<uint32_t>(std::time(nullptr));
        const std::string sign =
            engine::md5(fmt::format("{}{}{}{}", stamp, account, native::kDevelopmentLoginKey, ticket));
        wire->send(proto::P10011{.timestamp = stamp, .user_name = account, .sign = sign});
        ASSERT_FALSE(waitFor<proto::U10012>().empty());
    }

    /// The account's roles on the server, as the wire lists them.
    std::vector<proto::U10014::Role> roles() {
        wire->send(proto::P10013{.srv_id = srvId});
        const std::vector<proto::U10014> lists = waitFor<proto::U10014>();
        return lists.empty() ? std::vector<proto::U10014::Role>{} : lists.back().role_list;
    }

    /// Every such message that arrives until the first does; none when none comes in time.
    template <class U>
    std::vector<U> waitFor(std::chrono::steady_clock::duration patience = kPatience) {
        std::vector<U> arrived;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (arrived.empty() && std::chrono::steady_clock::now() < deadline) {
            std::ranges::move(wire->takeAll<U>(), std::back_inserter(arrived));
            std::this_thread::sleep_for(5ms);
        }
        return arrived;
    }
    /// What has arrived by now, after the server has answered a heartbeat sent after everything before it.
    template <class U>
    std::vector<U> settled() {
        wire->send(proto::P10000{});
        std::vector<U> arrived;
        for (bool beat = false; !beat;) {
            beat = !waitFor<proto::U10001>().empty();
            std::ranges::move(wire->takeAll<U>(), std::back_inserter(arrived));
        }
        return arrived;
    }

    /// The desktop kit's notice that a purchase for the role was paid, naming no trade; the account and its proof
    /// follow the sign.
    Json kitPay(Int64 forRole, const std::string& order, const std::string& time, const std::string& from,
                const std::string& openkey, const std::string& product = "tavotw001") {
        Form form = signedForm({{"srv_id", std::to_string(srvId)},
                                {"role", fmt::format("{}{}", forRole.high, forRole.low)},
                                {"product_id", product},
                                {"order_id", order},
                                {"time", time}},
                               {"srv_id", "role", "product_id", "order_id", "time"});
        return post("/api/index.php?act_mod=kit_pay", form.add("account", from).addUnlessEmpty("openkey", openkey));
    }
    /// The status script's answer for the order, for the fixture's account unless another is named.
    Json status(const std::string& order, const std::string& openkey, std::string of = {},
                const std::string& amount = "600") {
        Form form{{"account", of.empty() ? account : of},
                  {"srv_id", std::to_string(srvId)},
                  {"time", now()},
                  {"orderId", ""},
                  {"amount", amount},
                  {"coOrderId", order}};
        form = signedForm(form, {"orderId", "account", "amount", "coOrderId"});
        return post("/pay_status.php?", form.addUnlessEmpty("openkey", openkey));
    }

    std::vector<proto::MailRecord> mailbox() {
        settled<proto::U15201>();
        wire->send(proto::P15200{});
        const std::vector<proto::U15201> lists = waitFor<proto::U15201>();
        return lists.empty() ? std::vector<proto::MailRecord>{} : lists.back().mails;
    }

    support::TempDir data;
    fs::path disk;  ///< The data folder as the server sees it, when it has a file system of its own.
    std::optional<support::ChildProcess> server;
    std::string base;
    engine::CurlHttpClient http;
    std::optional<support::OtherConnection> wire;
    std::string account = "peer1";
    std::string proof;
    uint32_t srvId = 0;
    Int64 role;
};

TEST_F(ProcessServerRights, NoRechargeIsCreditedWithoutGmNorWithoutTheAccountsProofOrAPaymentThatThePaymentStepMarked) {
    start({});
    ASSERT_NO_FATAL_FAILURE(enter("付款人"));
    const auto trade = [&](const std::string& order, const std::string& product, const std::string& openkey) {
        Form form{{"cid", "0"},         {"srv_id", std::to_string(srvId)},
                  {"account", account}, {"product_id", product},
                  {"order_id", order},  {"time", now()}};
        form = signedForm(form, {"cid", "srv_id", "account", "product_id", "order_id", "time"});
        return post("/api/index.php?act_mod=sdk_trade",
                    form.add("token", "any-token").addUnlessEmpty("openkey", openkey));
    };
    const auto storeTrade = [&](const std::string& order) { return trade(order, "tavotw001", ""); };

    // The desktop kit's payments, as a program that holds its own account's proof sends them: a sandbox that pays at
    // once, which a server started without --gm does not run.
    EXPECT_EQ(refOf(kitPay(role, "kit-1", "1000", account, proof)), 0) << "a time far from the server's clock";
    for (int tier = 1; tier <= 5; ++tier) {
        const std::string order = fmt::format("kit-{}", tier + 1);
        EXPECT_EQ(refOf(kitPay(role, order, now(), account, proof, fmt::format("tavotw00{}", tier))), 0);
        EXPECT_EQ(refOf(status(order, proof)), 0);
    }
    EXPECT_EQ(refOf(status("kit-2", "")), 0) << "the status script, knowing only the account's name";
    EXPECT_EQ(refOf(status("kit-2", "made-up")), 0);
    EXPECT_EQ(refOf(storeTrade("any-order")), 0);
    EXPECT_EQ(refOf(storeTrade("any-order")), 0);
    // Nor through a trade that it opens itself: the trade's key comes back to it.
    for (int tier = 1; tier <= 5; ++tier) {
        const Json opened = trade(std::to_string(1000 + tier), fmt::format("tavotw00{}", tier), proof);
        ASSERT_EQ(refOf(opened), 1);
        const std::string key = opened.get("notify_id", "").asString();
        EXPECT_EQ(refOf(kitPay(role, key, now(), account, proof)), 0) << key;
    }
    EXPECT_THAT(settled<proto::U12041>(), testing::IsEmpty()) << "nothing was bought";
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, AKitPaymentCountsOnceAndOnlyForARoleOfTheAccountWhoseProofItCarries) {
    start({"--gm"});
    ASSERT_NO_FATAL_FAILURE(enter("付款人"));
    const Int64 payer = role;
    const std::string payers = proof;
    account = "peer2";
    ASSERT_NO_FATAL_FAILURE(enter("旁人"));

    // Another account's program, which knows the payer's role id, can neither fill its pending payments nor add to
    // its balance.
    for (int order = 0; order < 70; ++order) kitPay(payer, fmt::format("fill-{}", order), now(), account, proof);
    for (const std::string& forged : {std::string(), std::string("made-up"), proof}) {
        kitPay(payer, "fill-" + forged, now(), "peer1", forged);
    }
    EXPECT_EQ(status("", payers, "peer1", "0").get("amount", -1).asInt(), 0);
    EXPECT_EQ(refOf(status("any", payers, "peer1")), 0) << "the balance pays for nothing";

    EXPECT_EQ(refOf(kitPay(payer, "kit-own", now(), "peer1", payers)), 1);
    EXPECT_EQ(refOf(status("kit-own", payers, "peer1")), 1);
    EXPECT_EQ(refOf(status("kit-own", payers, "peer1")), 1);
    EXPECT_EQ(status("", payers, "peer1", "0").get("amount", -1).asInt(), 0) << "the payment was used once";
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, AnEarlierVersionsKitRolesWithoutACredentialAreNoFirstComersToClaim) {
    {
        devserver::Store earlier(data.path(), [] { return static_cast<double>(std::time(nullptr)); });
        earlier.roles.create({.account = "desktop", .srvId = 10001, .name = "旧日"});
    }
    start({});
    const auto kitLogin = [&](const std::string& name, const std::string& secret) {
        Form form{{"account", name}, {"secret", secret}};
        return post("/admin?act_mod=kit_login", form.add("sign", form.signature(native::kDevelopmentWebKey)));
    };
    const Json taken = kitLogin("desktop", std::string(32, 's'));
    EXPECT_EQ(refOf(taken), 0);
    EXPECT_EQ(taken.get("error", 0).asInt(), 9012);
    EXPECT_EQ(refOf(kitLogin("desktop_new", std::string(32, 's'))), 1) << "a new kit account is the first comer's";
    Form registration{{"cid", "0"},   {"account", "desktop"}, {"password", kPassword},
                      {"os", "peer"}, {"device", "peer"},     {"time", now()}};
    registration = signedForm(registration, {"cid", "account", "password", "os", "device", "time"});
    const Json registered = post("/admin?act_mod=register", registration.add("re_password", kPassword));
    EXPECT_EQ(registered.get("error", 0).asInt(), 9012) << "nor by registering its name";
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, AnAccountsWrongPasswordsAndProofsSlowItsChecksDownWithoutLockingItsOwnerOut) {
    start({});
    ASSERT_NO_FATAL_FAILURE(enter("试者"));
    const Form identity{{"cid", "0"}, {"account", account}, {"os", "peer"}, {"device", "peer"}};
    const auto list = [&](const std::string& openkey) {
        Form form = identity;
        form = signedForm(form.add("time", now()), {"cid", "account", "os", "device", "time"});
        return post("/admin?act_mod=srv_list", form.add("openkey", openkey));
    };
    const auto check = [&](const std::string& openkey) {
        Form form = identity;
        form.add("srv_id", std::to_string(srvId)).add("rid", "0").add("time", now());
        form = signedForm(form, {"cid", "account", "os", "device", "srv_id", "rid", "time"});
        return post("/admin?act_mod=login_role", form.add("openkey", openkey));
    };
    const auto login = [&](const std::string& password) {
        Form form = identity;
        form.add("password", password).add("time", now());
        return post("/admin?act_mod=login", signedForm(form, {"cid", "account", "password", "os", "device", "time"}));
    };

    for (int guess = 0; guess < 4; ++guess)
        EXPECT_EQ(list(fmt::format("guess-{}", guess)).get("error", 0).asInt(), 9009);
    for (int guess = 0; guess < 3; ++guess)
        EXPECT_EQ(check(fmt::format("guess-{}", guess)).get("error", 0).asInt(), 9009);
    for (int guess = 0; guess < 3; ++guess)
        EXPECT_EQ(login(fmt::format("guess-{}", guess)).get("error", 0).asInt(), 9014);
    // A stranger's wrong ones slow the account's checks down, and refuse none of the owner's right ones.
    EXPECT_EQ(refOf(list(proof)), 1);
    EXPECT_EQ(refOf(check(proof)), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(refOf(login(kPassword)), 1);
    EXPECT_EQ(refOf(login(kPassword)), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s) << "each in its turn";

    account = "peer2";
    ASSERT_NO_FATAL_FAILURE(enter("旁人")) << "another account signs in as ever";
    EXPECT_EQ(server->terminate(), 0);
}

/// The server's resident memory, in KiB.
int64_t residentKiB(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtoll(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    return -1;
}

TEST_F(ProcessServerRights, HugeBodiesAndNamesAreRefusedWithoutTheServerGrowingAndSlowSendersHoldUpNoOne) {
    start({});
    const auto port = static_cast<uint16_t>(std::stoi(base.substr(base.rfind(':') + 1)));
    const auto root = [&] {
        std::optional<engine::HttpResponse> result;
        http.send({.url = base + "/root"}, [&](const engine::HttpResponse& response) { result = response; });
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            http.poll();
            std::this_thread::sleep_for(1ms);
        }
        return result && result->ok();
    };
    ASSERT_TRUE(root());
    const int64_t before = residentKiB(server->pid());
    ASSERT_GT(before, 0);

    // 64 MiB in chunks to the admin endpoint: the server stops taking them at its limit.
    constexpr size_t kChunk = 64 << 10;
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kChunk, std::string(kChunk, 'a'));
    support::RawConnection chunked(port);
    chunked.send("POST /admin?act_mod=register HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n");
    size_t sent = 0;
    while (sent < (64u << 20) && chunked.send(chunk)) sent += kChunk;
    EXPECT_LT(sent, 64u << 20) << "the rest was never read";
    const int64_t after = residentKiB(server->pid());
    EXPECT_LT(after - before, 8 << 10) << before << " KiB before, " << after << " after";

    // A name of 1 MiB is refused with its body, and one just past the longest with its name.
    const auto registration = [&](const std::string& name) {
        Form form{{"cid", "0"},   {"account", name},  {"password", kPassword},
                  {"os", "peer"}, {"device", "peer"}, {"time", now()}};
        form = signedForm(form, {"cid", "account", "password", "os", "device", "time"});
        std::optional<engine::HttpResponse> result;
        http.send({.url = base + "/admin?act_mod=register", .body = form.add("re_password", kPassword).encode()},
                  [&](const engine::HttpResponse& response) { result = response; });
        while (!result) {
            http.poll();
            std::this_thread::sleep_for(1ms);
        }
        return *result;
    };
    EXPECT_EQ(registration(std::string(1 << 20, 'n')).status, 413);
    EXPECT_EQ(Json::parse(registration(std::string(36, 'n')).body).get("error", 0).asInt(), 9060);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "accounts.json")) << "nothing was registered";

    // Four senders, each a byte at a time within the timeout of every read, leave the root answering.
    std::vector<std::unique_ptr<support::RawConnection>> slow;
    for (int sender = 0; sender < 4; ++sender) {
        slow.push_back(std::make_unique<support::RawConnection>(port));
        slow.back()->send("POST /admin?act_mod=login HTTP/1.1\r\nHost: h\r\nContent-Length: 1000\r\n\r\n");
    }
    for (int second = 0; second < 8; ++second) {
        for (const auto& sender : slow) sender->send("a");
        EXPECT_TRUE(root()) << "within 2 s, after " << second << " s";
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, TwoReadersAt150KBPerSecondGetTheShippedFontWholePastTheWebSidesDeadline) {
    start({});
    const auto port = static_cast<uint16_t>(std::stoi(base.substr(base.rfind(':') + 1)));
    const std::string font = engine::readFile(engine::findShippedRoot() / "res/fonts/msyh.ttf").value();
    // As much of it as such a link takes in 26 s, which is past the 20 s that a request has.
    constexpr size_t kBytesPerSecond = 150'000;
    constexpr size_t kPrefixBytes = 26 * kBytesPerSecond;
    ASSERT_GT(font.size(), kPrefixBytes);
    const auto fetch = [&] {
        return std::async(std::launch::async, [&] {
            support::RawConnection connection(port);
            connection.send(fmt::format(
                "GET /package/res/fonts/msyh.ttf HTTP/1.1\r\nHost: h\r\nRange: bytes=0-{}\r\n\r\n", kPrefixBytes - 1));
            return connection.readSlowly(kBytesPerSecond, 40s);
        });
    };
    auto first = fetch();
    auto second = fetch();
    for (const support::RawConnection::Reading& reading : {first.get(), second.get()}) {
        EXPECT_TRUE(reading.ended) << "the server closes after the reply";
        const size_t head = reading.bytes.find("\r\n\r\n");
        ASSERT_NE(head, std::string::npos);
        EXPECT_THAT(reading.bytes.substr(0, head), testing::StartsWith("HTTP/1.1 206"));
        const std::string_view body = std::string_view(reading.bytes).substr(head + 4);
        EXPECT_EQ(body.size(), kPrefixBytes);
        EXPECT_TRUE(body == std::string_view(font).substr(0, kPrefixBytes));
    }
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, PasswordsOfChineseThatAnEarlierVersionKeptSignIn) {
    // The earlier version took any new password, and kept it as it keeps every other.
    const auto chinese = [](int characters) {
        std::string text;
        while (characters-- > 0) text += "密";
        return text;
    };
    const std::string twelve = chinese(12);
    const std::string longest = chinese(35);
    {
        devserver::Accounts accounts(data.path() / "accounts.json");
        accounts.setPassword("peer36", twelve);
        accounts.setPassword("peer105", longest);
    }
    start({});
    for (const auto& [name, password] : {std::pair("peer36", twelve), std::pair("peer105", longest)}) {
        Form login{{"cid", "0"},   {"account", name},  {"password", password},
                   {"os", "peer"}, {"device", "peer"}, {"time", now()}};
        const Json reply = post("/admin?act_mod=login", signedForm(login, kSignedIn));
        EXPECT_EQ(refOf(reply), 1) << password.size() << " bytes";
        EXPECT_FALSE(reply.get("openkey", "").asString().empty());
    }
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, AQuickPurchaseKeepsToTheGoldShopsLimit) {
    start({"--veteran"});
    ASSERT_NO_FATAL_FAILURE(enter("买家"));
    std::optional<proto::ShopGoodsEntry> limited;
    for (const proto::U12101& list : waitFor<proto::U12101>()) {
        for (const proto::ShopGoodsEntry& entry : list.list) {
            if (list.type == 1 && entry.limit != 0 && !limited) limited = entry;
        }
    }
    for (const proto::U12101& list : settled<proto::U12101>()) {
        for (const proto::ShopGoodsEntry& entry : list.list) {
            if (list.type == 1 && entry.limit != 0 && !limited) limited = entry;
        }
    }
    ASSERT_TRUE(limited);
    for (int tries = 0; tries < 40; ++tries) wire->send(proto::P12105{.base_id = limited->base_id, .num = 1});
    const std::vector<proto::U12102> left = settled<proto::U12102>();
    ASSERT_EQ(left.size(), limited->left_num) << "one for each that the limit allowed";
    EXPECT_EQ(left.back().left_num, 0);
    wire->send(proto::P12103{.type = 1, .base_id = limited->base_id, .num = 1});
    EXPECT_EQ(waitFor<proto::U12104>().at(0).res, 0) << "and the gold shop knows it";
    EXPECT_EQ(server->terminate(), 0);
}

TEST_F(ProcessServerRights, AFullMailboxKeepsEveryMailThatStillCarriesSomething) {
    start({"--gm"});
    ASSERT_NO_FATAL_FAILURE(enter("收件人"));
    // A full bag sends what does not fit by mail: one mail for each sword past the bag's 200 cells.
    constexpr int kSwords = 330;
    for (int sword = 0; sword < kSwords; ++sword) wire->send(proto::P10102{.cmd = fmt::format("item {} 1", kSword)});
    const std::vector<proto::MailRecord> box = mailbox();
    ASSERT_GT(box.size(), 100u) << "past the box's size";
    EXPECT_TRUE(std::ranges::all_of(box, [](const proto::MailRecord& mail) { return !mail.items.empty(); }));
    EXPECT_THAT(settled<proto::U15204>(), testing::IsEmpty()) << "no mail was let go";
    EXPECT_EQ(server->terminate(), 0);
}

// A text that was saved as it came, bytes that are not UTF-8 and all, once made the next start refuse every role.
TEST_F(ProcessServerRights, TextsThatAreNotUtf8NeitherStopTheNextStartNorCostTheRole) {
    start({});
    enter("青丘");
    for (const std::string bad : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xE9\x9D", "\x80"}) {
        wire->send(proto::P30903{.words = "宣言" + bad});
        wire->send(proto::P12043{.msg = "反馈" + bad});
        wire->send(proto::P31409{.name = "团" + bad});
        wire->send(proto::P31809{.name = "灵" + bad});
    }
    settled<proto::U10001>();
    EXPECT_EQ(server->terminate(), 0);

    start({});
    ASSERT_NO_FATAL_FAILURE(logIn());
    const std::vector<proto::U10014::Role> kept = roles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, role);
    EXPECT_EQ(kept[0].name, "青丘");
    EXPECT_EQ(server->terminate(), 0);
}

// Role files are named by their whole id, whose high half holds the server: of two set aside on two servers, the one
// of the higher server once gave its serial to a newcomer, who was then handed the other's id and all kept under it.
TEST_F(ProcessServerRights, RolesSetAsideOnTwoServersKeepTheirIdsFromANewcomerAndComeBackAsTheyWere) {
    start({});
    ASSERT_NO_FATAL_FAILURE(enter("甲", 10002));
    const Int64 first = role;
    account = "peer2";
    ASSERT_NO_FATAL_FAILURE(enter("乙", 10001));
    const Int64 second = role;
    EXPECT_EQ(server->terminate(), 0);
    std::map<fs::path, std::string> whole;
    for (const Int64 id : {first, second}) {
        const fs::path file = data.path() / "roles" / fmt::format("{}.json", id);
        const std::string& text = whole[file] = engine::readFile(file).value();
        engine::writeFileAtomically(file, text.substr(0, text.size() / 2));
    }

    start({});
    account = "peer3";
    ASSERT_NO_FATAL_FAILURE(enter("丙", 10001));
    const Int64 newcomer = role;
    EXPECT_NE(newcomer.low, first.low);
    EXPECT_NE(newcomer.low, second.low);
    EXPECT_EQ(server->terminate(), 0);

    // Mended and brought back as the README says, each is its owner's again and the newcomer keeps its own.
    for (const auto& [file, text] : whole) {
        engine::writeFileAtomically(file.string() + ".unreadable-1", text);
        EXPECT_EQ(std::system(fmt::format("mv -n '{0}.unreadable-1' '{0}'", file.string()).c_str()), 0);
        EXPECT_TRUE(engine::readFile(file) == text) << file << " is its own role's";
    }
    start({});
    for (const auto& [who, id] : {std::pair{"peer1", first}, {"peer2", second}, {"peer3", newcomer}}) {
        account = who;
        ASSERT_NO_FATAL_FAILURE(logIn());
        srvId = devserver::serverOf(id);
        const std::vector<proto::U10014::Role> held = roles();
        ASSERT_EQ(held.size(), 1u) << who;
        EXPECT_EQ(held[0].id, id) << who;
    }
    EXPECT_EQ(server->terminate(), 0);
}

/// Writes into the file until the disk takes no more.
void fill(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string block(64 << 10, 'x');
    for (int blocks = 0; blocks < 1024 && out.write(block.data(), block.size()).flush(); ++blocks) {
    }
}

// A registration once held in memory when it could not be saved, and was gone at the restart, its role with it.
TEST_F(ProcessServerRights, ARegistrationOrPasswordThatCannotBeSavedLeavesNothingAndSucceedsOnceThereIsRoom) {
    if (!startOnASmallDisk()) GTEST_SKIP() << "this system lets no test mount a small file system, which it fills";
    fill(disk / "filler");
    const auto refused = send("/admin?act_mod=register", registration());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 500);
    Form login = identity();
    EXPECT_EQ(refOf(post("/admin?act_mod=login", signedForm(login.add("time", now()), kSignedIn))), 0);
    EXPECT_FALSE(fs::exists(disk / "accounts.json"));

    fs::remove(disk / "filler");
    EXPECT_EQ(refOf(post("/admin?act_mod=register", registration())), 1) << "the same registration";
    ASSERT_NO_FATAL_FAILURE(logIn());

    // A new password that cannot be saved leaves the old one.
    fill(disk / "filler");
    Form change{{"cid", "0"}, {"account", account}, {"time", now()}};
    change = signedForm(change, {"cid", "account", "time"});
    change.add("old_password", kPassword).add("password", "new-password").add("re_password", "new-password");
    const auto unchanged = send("/admin?act_mod=password", change);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 500);
    fs::remove(disk / "filler");
    ASSERT_NO_FATAL_FAILURE(logIn()) << "with the old password";
    EXPECT_EQ(server->terminate(), 0);
}

// One bad value once cost the whole state that it was in at the next save, and nothing of it was kept.
TEST_F(ProcessServerRights, ARoleFileWithABadValueIsCopiedAsideBeforeAnythingOfItIsDropped) {
    start({});
    ASSERT_NO_FATAL_FAILURE(enter("甲"));
    EXPECT_EQ(server->terminate(), 0);
    const fs::path file = data.path() / "roles" / fmt::format("{}.json", role);
    const std::string saved = engine::readFile(file).value();
    const std::string edited = engine::replaceAll(saved, "\"welcomed\":true", "\"welcomed\":\"yes\"");
    ASSERT_NE(edited, saved);
    engine::writeFileAtomically(file, edited);

    start({});
    ASSERT_NO_FATAL_FAILURE(logIn());
    wire->send(proto::P10019{.role_id = role});
    ASSERT_FALSE(waitFor<proto::U10020>().empty());
    settled<proto::U10001>();
    EXPECT_EQ(server->terminate(), 0);
    EXPECT_TRUE(engine::readFile(file.string() + ".unreadable-1") == edited) << "kept as it was";
    EXPECT_THAT(engine::readFile(file).value(), testing::HasSubstr("\"welcomed\":true")) << "saved afresh";
}

// A sparse file costs no disk; read whole, it once stopped the server from starting.
TEST_F(ProcessServerRights, AnOversizedRoleFileIsSetAsideAndTheServerStarts) {
    start({});
    ASSERT_NO_FATAL_FAILURE(enter("甲"));
    EXPECT_EQ(server->terminate(), 0);
    const fs::path huge = data.path() / "roles" / "42949672961.json";
    { std::ofstream{huge}; }
    fs::resize_file(huge, uintmax_t{64} << 30);

    start({});
    ASSERT_NO_FATAL_FAILURE(logIn());
    const std::vector<proto::U10014::Role> held = roles();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].id, role);
    EXPECT_TRUE(fs::exists(huge.string() + ".unreadable-1"));
    EXPECT_FALSE(fs::exists(huge));
    EXPECT_EQ(server->terminate(), 0);
}

}  // namespace
