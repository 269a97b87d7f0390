// Two players on one development server, each over the network as a client reaches it: the client, played through
// its screens, and a second player who signs in at the account service and speaks the game protocol over a socket of
// its own. Each sees what the other does.
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/proto/proto_100.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_113.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_153.h"
#include "data/wire/Codec.h"
#include "data/wire/Frames.h"
#include "engine/io/Encoding.h"
#include "engine/io/Json.h"
#include "engine/ui/CheckBox.h"
#include "game/login/LoginCtrl.h"
#include "game/notice/NoticeChannel.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "native/Bridge.h"
#include "native/Form.h"
#include "support/Finger.h"
#include "support/LiveScenario.h"
#include "sys/Globals.h"
#include "sys/HttpService.h"
#include "util/DeviceEx.h"

namespace game {
namespace {

constexpr const char* kOtherAccount = "bailu";
constexpr const char* kOtherName = "白露";
constexpr int kCategoryBase = 100;
/// Where the pop-ups' panels never reach.
constexpr float kCornerTouch = 8;

/// The second player's end of the game connection: a plain socket, written to at once and read without waiting.
class OtherConnection {
public:
    OtherConnection(const std::string& host, uint16_t port) {
        addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
            engine::fail("no address for {}:{}", host, port);
        }
        _socket = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
        const bool connected = _socket >= 0 && connect(_socket, found->ai_addr, found->ai_addrlen) == 0;
        freeaddrinfo(found);
        if (!connected) engine::fail("cannot reach the game server at {}:{}", host, port);
    }
    ~OtherConnection() {
        if (_socket >= 0) close(_socket);
    }

    void send(proto::MessageRef message) {
        const std::string frame = proto::encode(message);
        if (::send(_socket, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size())) {
            engine::fail("the game server took only part of a message");
        }
    }

    /// Removes and returns every such message that has arrived.
    template <proto::ServerMessage U>
    std::vector<U> takeAll() {
        pump();
        std::vector<U> taken;
        std::erase_if(_inbox, [&](const proto::AnyMessage& message) {
            if (message.id() != U::kName.id) return false;
            taken.push_back(message.ref().as<U>());
            return true;
        });
        return taken;
    }

private:
    void pump() {
        char buffer[4096];
        for (ssize_t got; (got = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) {
            _frames.feed(std::string_view(buffer, static_cast<size_t>(got)));
        }
        while (const auto frame = _frames.next()) {
            if (auto message = proto::decode(*frame, proto::Direction::ToClient)) _inbox.push_back(std::move(*message));
        }
    }

    int _socket = -1;
    proto::FrameReader _frames;
    std::vector<proto::AnyMessage> _inbox;
};

/// Far in, so that the market is open and the buyer has yuanbao.
class ProcessTwoPlayers : public support::LiveScenario {
protected:
    ProcessTwoPlayers() : LiveScenario({"--veteran"}) {}

    void SetUp() override {
        playAsNewcomer();
        finishLoading();
        clearTheScreen();
        me = MainRoleVo::instance->id;
        const ServerEntryPtr& server = LoginCtrl::instance->getData().getLastServerInfo();
        ASSERT_TRUE(server);
        srvId = server->srvId;
        logInOther(server->host, server->port);
    }

    /// The fields that the account service asks of every signed request, after `leading`.
    static native::Form signedForm(native::Form leading, std::initializer_list<native::Form::Field> trailing = {}) {
        leading.add("cid", std::to_string(globals.CID))
            .add("device", util::DeviceEx::getSystemModel())
            .add("os", util::DeviceEx::getSystemVersion());
        for (const auto& field : trailing) leading.add(field.name, field.value);
        return leading.add("time", std::to_string(sys::webServerTime()));
    }
    static native::Form sign(native::Form form, std::initializer_list<std::string_view> names) {
        return form.add("sign", form.select(names).signature(native::Bridge::instance->getWebKey()));
    }

    /// Posts to the account service and waits for its answer, which must be a success.
    engine::Json ask(std::string_view action, const native::Form& form) {
        std::optional<std::string> answer;
        const std::string url = fmt::format("{}?act_mod={}", native::Bridge::instance->getAdminUrl(), action);
        sys::HttpService::instance->sendPostRequest(url, form.encode(),
                                                    [&](int, const std::string& text) { answer = text; });
        runUntil([&] { return answer.has_value(); });
        engine::Json reply = engine::Json::parse(*answer);
        if (reply.get("ref").asInt() != 1) engine::fail("{} was refused: {}", action, *answer);
        return reply;
    }

    /// As a client signs in: a new account, the proof of its login, a ticket for the role's server, and the game
    /// login signed with that ticket; then a new role enters the world.
    void logInOther(const std::string& host, uint16_t port) {
        const std::initializer_list<std::string_view> signIn = {"cid", "account", "password", "os", "device", "time"};
        const native::Form account{{"account", kOtherAccount}, {"password", kPassword}};
        native::Form newAccount = account;
        ask("register", sign(signedForm(newAccount.add("re_password", kPassword)), signIn));
        const engine::Json login = ask("login", sign(signedForm(account), signIn));
        const std::string proof = login.get("openkey", "").asString();

        native::Form role =
            sign(signedForm({{"account", kOtherAccount}}, {{"srv_id", std::to_string(srvId)}, {"rid", "0"}}),
                 {"cid", "account", "os", "device", "srv_id", "rid", "time"});
        role.add("appid", "1").add("openkey", proof);
        const std::string ticket = ask("login_role", role).get("ticket", "").asString();

        other.emplace(host, port);
        const auto now = static_cast<uint32_t>(sys::webServerTime());
        const std::string signText =
            fmt::format("{}{}{}{}", now, kOtherAccount, native::Bridge::instance->getLoginKey(), ticket);
        other->send(proto::P10011{.timestamp = now, .user_name = kOtherAccount, .sign = engine::md5(signText)});
        waitForOther<proto::U10012>();
        other->send(proto::P10017{.role_name = kOtherName, .srv_id = static_cast<uint32_t>(srvId)});
        other->send(proto::P10013{.srv_id = static_cast<uint32_t>(srvId)});
        otherId = waitForOther<proto::U10014>().back().role_list.at(0).id;
        other->send(proto::P10019{.role_id = otherId});
        waitForOther<proto::U10020>();
    }

    /// Runs the client's frames until the other player has such a message, and returns all that came.
    template <proto::ServerMessage U>
    std::vector<U> waitForOther() {
        std::vector<U> arrived;
        runUntil([&] {
            std::ranges::move(other->takeAll<U>(), std::back_inserter(arrived));
            return !arrived.empty();
        });
        return arrived;
    }

    std::optional<OtherConnection> other;
    Int64 me;
    Int64 otherId;
    int srvId = 0;
};

TEST_F(ProcessTwoPlayers, SeeEachOthersFriendRequestsTeamInvitationsListingsAndMail) {
    // A friend request, and its answer.
    other->send(proto::P15102{.rid = me, .type = 1});
    waitFor("friendApply");
    tap("friendApply");
    waitFor("applyListView/0/btn_1");
    EXPECT_THAT(textOf("FriendBgUI"), testing::HasSubstr(kOtherName));
    tap("applyListView/0/btn_1");
    const auto answers = waitForOther<proto::U15111>();
    EXPECT_EQ(answers.back().type, 1) << "the applicant hears that it is a friend now";
    tap("FriendBgUI/btnClose");

    // A team invitation, once automatic teaming, which is on at first, no longer takes it at once.
    SysSetCtrl::instance->openView();
    waitFor("autoTeamSwitch");
    if (find<engine::CheckBox>("autoTeamSwitch").isSelected()) tap("autoTeamSwitch");
    tap("SysSetView/Button_1");
    runUntil([] { return TeamCtrl::instance->getModule().getAutoSelect().second == 0; });
    other->send(proto::P15308{});
    waitForOther<proto::U15303>();  // its team of one, which a slow server may tell after the invitation went out
    other->send(proto::P15314{.rid = me});
    waitFor("MainUI/inviteBtn");
    tap("MainUI/inviteBtn");
    waitFor("TaPlistViewUI/title");
    EXPECT_THAT(textOf("TaPlistViewUI"), testing::HasSubstr(kOtherName));
    tap("TaPlistViewUI/listView/0/btn_1");
    const auto teams = waitForOther<proto::U15303>();
    EXPECT_EQ(teams.back().members.size(), 2u) << "the inviter's team takes the player in";

    // A listing in the market, which the other player finds and buys; the sale comes to the seller as mail.
    SellMarketCtrl::instance->openView(SellMarketCtrl::kSellTab);
    waitFor("SellMarketBgUI/btnClose");
    support::tapAt({kCornerTouch, kCornerTouch});  // closes the chosen item's tip
    settle();
    ASSERT_TRUE(isShown("detailBg")) << "the bag holds an unbound item";
    type("sellPrice", "10");
    tap("btnSell");
    waitFor("confirmButton");
    tap("confirmButton");
    settle();
    tap("SellMarketBgUI/btnClose");

    std::optional<proto::MarketListing> mine;
    for (const auto& [big, category] : SellMarketCtrl::instance->getTempBtnList()) {
        for (const auto& [small, title] : category.treeList) {
            other->send(proto::P11300{.type = static_cast<uint16_t>(big * kCategoryBase + small)});
            const std::vector<proto::U11301> replies = waitForOther<proto::U11301>();
            for (const proto::MarketListing& listing : replies.back().items) {
                if (listing.rid == me) mine = listing;
            }
        }
    }
    ASSERT_TRUE(mine) << "the other player finds the listing";
    other->send(proto::P11308{.rid = me, .index = mine->index});
    waitFor("fun_open_mail");
    tap("fun_open_mail");
    waitFor("MailUI");
    EXPECT_THAT(textOf("MailUI"), testing::HasSubstr("物品售出"));
}

TEST_F(ProcessTwoPlayers, TalkToEachOtherOnTheWorldChannel) {
    const auto world = static_cast<uint8_t>(NoticeChannel::WORLD_CHAT);
    other->send(proto::P10201{.channel = world, .msg = "有人一起去打首领吗"});
    runUntil([&] { return textOf("MainMsgList").find("有人一起去打首领吗") != std::string::npos; });
    tap("MainMsgList");
    waitFor("SendMsgBtn");
    EXPECT_THAT(textOf("shijieList"), testing::HasSubstr("有人一起去打首领吗"));

    type("InputText", "算我一个");
    tap("SendMsgBtn");
    std::vector<proto::U10202> heard;
    runUntil([&] {
        std::ranges::move(other->takeAll<proto::U10202>(), std::back_inserter(heard));
        return std::ranges::any_of(heard, [](const proto::U10202& line) { return line.msg == "算我一个"; });
    });
    const auto mine = std::ranges::find(heard, std::string("算我一个"), &proto::U10202::msg);
    EXPECT_EQ(mine->rid, me);
}

}  // namespace
}  // namespace game
