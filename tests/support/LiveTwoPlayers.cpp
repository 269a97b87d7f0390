/*
 * Brings a second player into the game world beside the client, without a second client. The
 * client is played in first, since the other login needs the server it chose, the keys of its
 * bridge and its role's sex. The second player then gets a ticket from the account service over
 * HTTP and spends it on a game socket of its own. Waiting on either runs the client's frames, so
 * both players advance on one thread.
 */
#include "support/LiveTwoPlayers.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/proto/proto_100.h"
#include "engine/io/Encoding.h"
#include "engine/io/Json.h"
#include "game/login/LoginCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "native/Bridge.h"
#include "native/Form.h"
#include "sys/Globals.h"
#include "sys/HttpService.h"
#include "util/DeviceEx.h"

namespace support {
namespace {

/// The fields that the account service asks of every signed request, after `leading`.
native::Form signedForm(native::Form leading, std::initializer_list<native::Form::Field> trailing = {}) {
    leading.add("cid", std::to_string(game::globals.CID))
        .add("device", util::DeviceEx::getSystemModel())
        .add("os", util::DeviceEx::getSystemVersion());
    // The trailing fields go in before "time", which is added last.
    for (const auto& field : trailing) leading.add(field.name, field.value);
    return leading.add("time", std::to_string(sys::webServerTime()));
}

native::Form sign(native::Form form, std::initializer_list<std::string_view> names) {
    // The signature is worked out before "sign" is added, and covers just the fields in `names`. A
    // field outside that list, such as "re_password", is posted unsigned.
    return form.add("sign", form.select(names).signature(native::Bridge::instance->getWebKey()));
}

}  // namespace

OtherConnection::OtherConnection(const std::string& host, uint16_t port) {
    addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        engine::fail("no address for {}:{}", host, port);
    }
    _socket = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    // The address list is needed until `connect` returns, and is freed before a failure can leave
    // the constructor.
    const bool connected = _socket >= 0 && connect(_socket, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!connected) engine::fail("cannot reach the game server at {}:{}", host, port);
}

OtherConnection::~OtherConnection() {
    if (_socket >= 0) close(_socket);
}

void OtherConnection::send(proto::MessageRef message) {
    const std::string frame = proto::encode(message);
    // With MSG_NOSIGNAL a closed connection gives -1 here instead of a SIGPIPE that would end the
    // test process.
    if (::send(_socket, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size())) {
        engine::fail("the game server took only part of a message");
    }
}

void OtherConnection::pump() {
    char buffer[4096];
    // A read may stop in the middle of a frame, so bytes pass through `_frames`, which hands out
    // whole ones. The loop ends alike when nothing is waiting and when the server has closed.
    for (ssize_t got; (got = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) {
        _frames.feed(std::string_view(buffer, static_cast<size_t>(got)));
    }
    while (const auto frame = _frames.next()) {
        if (auto message = proto::decode(*frame, proto::Direction::ToClient)) _inbox.push_back(std::move(*message));
    }
}

void LiveTwoPlayers::SetUp() {
    playAsNewcomer();
    finishLoading();
    clearTheScreen();
    me = game::MainRoleVo::instance->id;
    const game::ServerEntryPtr& server = game::LoginCtrl::instance->getData().getLastServerInfo();
    // A failed assertion returns from here, so the null entry is never read.
    ASSERT_TRUE(server);
    srvId = server->srvId;
    logInOther(server->host, server->port);
}

void LiveTwoPlayers::logInOther(const std::string& host, uint16_t port) {
    // Posts to the account service and waits for its answer, which must be a success.
    const auto ask = [this](std::string_view action, const native::Form& form) {
        std::optional<std::string> answer;
        const std::string url = fmt::format("{}?act_mod={}", native::Bridge::instance->getAdminUrl(), action);
        sys::HttpService::instance->sendPostRequest(url, form.encode(),
                                                    [&](int, const std::string& text) { answer = text; });
        // The callback writes to the local `answer`, so this wait must finish before the lambda
        // returns.
        runUntil([&] { return answer.has_value(); });
        engine::Json reply = engine::Json::parse(*answer);
        if (reply.get("ref").asInt() != 1) engine::fail("{} was refused: {}", action, *answer);
        return reply;
    };

    const std::initializer_list<std::string_view> signIn = {"cid", "account", "password", "os", "device", "time"};
    const native::Form account{{"account", kOtherAccount}, {"password", kPassword}};
    // A copy, as the login below posts `account` without the repeated password.
    native::Form newAccount = account;
    ask("register", sign(signedForm(newAccount.add("re_password", kPassword)), signIn));
    const engine::Json login = ask("login", sign(signedForm(account), signIn));
    const std::string proof = login.get("openkey", "").asString();

    native::Form role =
        sign(signedForm({{"account", kOtherAccount}}, {{"srv_id", std::to_string(srvId)}, {"rid", "0"}}),
             {"cid", "account", "os", "device", "srv_id", "rid", "time"});
    // Added after signing, so neither field is under the signature; "openkey" carries the proof
    // from the login.
    role.add("appid", "1").add("openkey", proof);
    const std::string ticket = ask("login_role", role).get("ticket", "").asString();

    other.emplace(host, port);
    // One reading of the clock serves both the signed text and the message's timestamp, which must
    // agree.
    const auto now = static_cast<uint32_t>(sys::webServerTime());
    const std::string signText =
        fmt::format("{}{}{}{}", now, kOtherAccount, native::Bridge::instance->getLoginKey(), ticket);
    other->send(proto::P10011{.timestamp = now, .user_name = kOtherAccount, .sign = engine::md5(signText)});
    waitForOther<proto::U10012>();
    // A client role of sex 0 gives 1 here, and any other gives 0.
    const auto sex = static_cast<uint8_t>(game::MainRoleVo::instance->role_sex == 0 ? 1 : 0);
    other->send(proto::P10017{.role_name = kOtherName, .sex = sex, .srv_id = static_cast<uint32_t>(srvId)});
    other->send(proto::P10013{.srv_id = static_cast<uint32_t>(srvId)});
    // The account is new, so its first listed role is the one just created; `at` throws if the
    // list is empty.
    otherId = waitForOther<proto::U10014>().back().role_list.at(0).id;
    other->send(proto::P10019{.role_id = otherId});
    waitForOther<proto::U10020>();
}

}  // namespace support
