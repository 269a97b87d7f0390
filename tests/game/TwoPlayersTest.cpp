// Two players on one development server: the client, played through its screens, and a second player who speaks the
// same protocol through the server's own codec. Each sees what the other does: friend requests and their answers,
// team invitations, market listings, and the mail that a sale brings the seller.
#include "data/cfg/MarketData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_113.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_153.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Error.h"
#include "engine/io/Encoding.h"
#include "engine/ui/CheckBox.h"
#include "game/HostedNewcomer.h"
#include "game/chat/ChatCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/mail/MailCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/SpeechManager.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "native/Bridge.h"
#include "native/Form.h"
#include "support/FakeHttpClient.h"
#include "support/Items.h"
#include "tools/devserver/GameTest.h"

namespace game {
namespace {

constexpr const char* kOtherName = "白露";

class TwoPlayers : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        me = MainRoleVo::instance->id;
        srvId = static_cast<uint32_t>(MainRoleVo::instance->srv_id);
        other.emplace(server.game());
        logInOther();
    }

    /// As the client logs in, with the ticket that the account check gives.
    void logInOther() {
        const auto now = static_cast<uint32_t>(server.store().now());
        const std::string ticket = server.store().accounts.issueTicket(kOtherName, now);
        const std::string sign =
            engine::md5(fmt::format("{}{}{}{}", now, kOtherName, settings.get("LoginKey"), ticket));
        other->send(proto::P10011{.timestamp = now, .user_name = kOtherName, .sign = sign});
        other->take<proto::U10012>();
        other->send(proto::P10017{.role_name = kOtherName, .srv_id = srvId});
        other->send(proto::P10013{.srv_id = srvId});
        otherId = other->take<proto::U10014>().role_list.at(0).id;
        other->send(proto::P10019{.role_id = otherId});
        other->take<proto::U10020>();
        settle();
    }

    std::optional<devserver::GameClient> other;
    Int64 me;
    Int64 otherId;
    uint32_t srvId = 0;  ///< The one that the client chose, where the other player plays too.
};

TEST_F(TwoPlayers, SeeEachOthersFriendRequestsAndAnswers) {
    other->send(proto::P15102{.rid = me, .type = 1});
    settle();
    EXPECT_EQ(textOf("friendApply"), "1");
    tap("friendApply");
    settle();
    ASSERT_THAT(textOf("FriendBgUI"), testing::HasSubstr(kOtherName));
    tap("applyListView/0/btn_1");
    settle();
    const auto answers = other->takeAll<proto::U15111>();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().type, 1) << "the applicant hears that it is a friend now";
}

TEST_F(TwoPlayers, AnInvitationIsTakenAtOnceWhileAutoTeamIsOn) {
    other->send(proto::P15308{});
    other->send(proto::P15314{.rid = me});
    settle();
    EXPECT_NE(TeamCtrl::instance->getTeamData().team_id, 0u);
    EXPECT_FALSE(isShown("MainUI/inviteBtn"));
}

TEST_F(TwoPlayers, SeeEachOthersTeamInvitationsOnceAutoTeamIsOff) {
    SysSetCtrl::instance->openView();
    settle();
    // The box shows what the server last reported, which may be before the arrival's own report.
    tap("autoTeamSwitch");
    if (find<engine::CheckBox>("autoTeamSwitch").isSelected()) tap("autoTeamSwitch");
    tap("SysSetView/Button_1");
    other->send(proto::P15308{});
    other->send(proto::P15314{.rid = me});
    settle();
    EXPECT_TRUE(isShown("MainUI/inviteBtn"));
    tap("MainUI/inviteBtn");
    EXPECT_THAT(textOf("TaPlistViewUI"), testing::HasSubstr(kOtherName));
}

TEST_F(TwoPlayers, SeeEachOthersListingsAndTheSaleArrivesAsMail) {
    server.game().feature<devserver::BagFeature>().give(*server.session(), {{support::kMaterialItem, 0, 5}});
    settle();
    SellMarketCtrl::instance->openView(SellMarketCtrl::kSellTab);
    settle();
    type("sellPrice", "10");
    tap("btnSell");
    settle();
    tap("confirmButton");
    settle();

    // The other player looks through every category of the market.
    std::vector<proto::MarketListing> listings;
    for (const auto& [big, category] : SellMarketCtrl::instance->getTempBtnList()) {
        for (const auto& [small, title] : category.treeList) {
            other->send(proto::P11300{.type = static_cast<uint16_t>(config::marketCategoryKey(big, small))});
            std::ranges::copy(other->take<proto::U11301>().items, std::back_inserter(listings));
        }
    }
    const auto mine = std::ranges::find(listings, me, &proto::MarketListing::rid);
    ASSERT_NE(mine, listings.end()) << "the other player sees the listing";
    other->send(proto::P11308{.rid = me, .index = mine->index});
    settle();
    EXPECT_TRUE(isShown("fun_open_mail"));
    MailCtrl::instance->openView();
    settle();
    EXPECT_THAT(textOf("MailUI"), testing::HasSubstr("物品售出"));
}

TEST_F(TwoPlayers, TalkToEachOtherOnTheWorldChannel) {
    const auto world = static_cast<uint8_t>(NoticeChannel::WORLD_CHAT);
    other->send(proto::P10201{.channel = world, .msg = "有人一起去打首领吗"});
    runUntil([&] { return textOf("MainMsgList").find("有人一起去打首领吗") != std::string::npos; });
    tap("MainMsgList");
    advance(0.3);
    EXPECT_THAT(textOf("shijieList"), testing::HasSubstr("有人一起去打首领吗"));
    EXPECT_THAT(textOf("shijieList"), testing::HasSubstr(kOtherName));

    type("InputText", "算我一个");
    tap("SendMsgBtn");
    settle();
    const auto heard = other->takeAll<proto::U10202>();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().msg, "算我一个");
    EXPECT_EQ(heard.back().rid, me);
}

/// With the desktop's voice kit, on the development server's voice host.
class TwoPlayersTalking : public TwoPlayers {
protected:
    void SetUp() override {
        settings.set("Kit", "desktop");
        settings.set("HasSpeech", "true");
        settings.set("VoiceHost", "http://voice.test");
        TwoPlayers::SetUp();
    }
};

TEST_F(TwoPlayersTalking, HearEachOthersVoiceMessages) {
    // The other player's message: its clip went up to the voice host, its line into world chat.
    native::Form upload{
        {"cid", "0"}, {"rid", "0"}, {"file_name", "bailu_1"}, {"time", std::to_string(server.store().now())}};
    upload.add("sign", upload.signature(native::Bridge::instance->getWebKey()))
        .add("data", engine::encodeBase64("白露的声音"));
    ASSERT_TRUE(server.voice().upload(upload));
    ASSERT_TRUE(SpeechManager::instance->hasSpeech());
    other->send(proto::P10201{.channel = static_cast<uint8_t>(NoticeChannel::WORLD_CHAT), .msg = "{record,bailu_1}"});
    runUntil([&] { return isShown("MainMsgList"); });
    tap("MainMsgList");
    advance(0.3);
    runUntil([&] { return isShown("shijieList/recordBtn"); });
    tap("shijieList/recordBtn");
    runUntil([] { return !SpeechManager::instance->getPlayingId(); });
    EXPECT_TRUE(SysSetCtrl::instance->getMusicStatus()) << "the sound is back once it has played";
    EXPECT_THAT(http().requests("/load/bailu_1"), testing::SizeIs(1));

    // The player's own: recorded, said in chat on the open channel, and kept on the host for the other to fetch.
    SpeechManager::instance->startSpeech("qingqiu_1");
    SpeechManager::instance->endSpeech("qingqiu_1");
    runUntil([&] { return server.voice().fetch("qingqiu_1").has_value(); });
    const auto heard = other->takeAll<proto::U10202>();
    EXPECT_TRUE(std::ranges::any_of(heard, [](const proto::U10202& line) { return line.msg == "{record,qingqiu_1}"; }));
}

}  // namespace
}  // namespace game
