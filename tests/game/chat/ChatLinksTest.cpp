/*
 * Hands link urls straight to decodeChatUrl and checks which request goes to the server, whether a
 * notice appears and whether the chat is told to hide. The first comma field of a url chooses the
 * kind of link and the rest are its arguments, which may be malformed. Notices and hides add up
 * over a test, so each expected count includes the links tapped before it.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_210.h"
#include "data/proto/proto_308.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatTexts.h"
#include "game/operate/OperateCtl.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr int kWorldBossMap = 1105;
constexpr int kDungeonMap = 1103;
constexpr int kOtherFieldMap = 1002;

class ChatLinks : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Listening starts once the base set-up is done, so notices raised while entering the
        // world are not counted.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(ChatEvent::SHOW_OR_HEAD_CHAT, [this](const ChatShow& arg) { hides += arg.show ? 0 : 1; });
    }
    static void tapLink(std::string_view url) { ChatCtrl::instance->decodeChatUrl(url); }

    sys::Scope scope;
    std::vector<std::string> notices;
    int hides = 0;
};

TEST_F(ChatLinks, ABossMapPlaceIsOnlyReportedWithTheCentreOfItsCell) {
    // 4294967297 is 2^32 + 1, which splits into the halves 1 and 1. The cells fit a grid of 40
    // counted from 1: 3 gives 2 * 40 + 20 = 100 and 5 gives 4 * 40 + 20 = 180.
    tapLink(fmt::format("map,4294967297,{},3,5,0", kWorldBossMap));
    const auto sent = this->sent<proto::P12044>();
    EXPECT_EQ(sent.map_id, (Int64{1, 1}));
    EXPECT_EQ(sent.x, 100u);
    EXPECT_EQ(sent.y, 180u);
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
    EXPECT_EQ(hides, 0);
}

TEST_F(ChatLinks, AFieldPlaceIsWalkedToFromAFieldMapOnly) {
    tapLink(fmt::format("map,1,{},10,10,0", kOtherFieldMap));
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
    EXPECT_TRUE(notices.empty());

    // The same url that started a walk now gives a notice, and the earlier walk has ended too.
    changeScene(kDungeonMap);
    tapLink(fmt::format("map,1,{},10,10,0", kOtherFieldMap));
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
    EXPECT_EQ(notices, std::vector{config::lang[ChatTexts::kPlaceOutOfReach]});

    // An unknown map id is dropped silently, so the count stays at the one notice from before.
    tapLink("map,1,999999,10,10,0");
    EXPECT_EQ(notices.size(), 1u);
}

// The event of a limited-time map's place comes from another player: only a beast valley that runs takes the role in.
TEST_F(ChatLinks, ALimitedTimeMapPlaceTakesTheRoleOnlyIntoARunningBeastValley) {
    constexpr int kValleyMap = 1400;
    constexpr uint32_t kValley = 100000;
    constexpr uint32_t kTreasure = 100300;
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    // Both activities have an hour left, so what sets them apart below is their kind and not their
    // time.
    receive(
        proto::U30802{.type = proto::P30801::kOperated,
                      .list = {{.id = kValley, .end_time = now + 3600}, {.id = kTreasure, .end_time = now + 3600}}});
    peer().clearSent();
    // The treasure runs but is no valley, kValley + 1 is not in the list, and 0 names no activity.
    // With the abc link after the loop that makes four refusals and four notices.
    for (const uint32_t actId : {kTreasure, kValley + 1, 0u}) {
        tapLink(fmt::format("map,1,{},10,10,{}", kValleyMap, actId));
        EXPECT_FALSE(hasSent<proto::P30815>()) << actId;
    }
    tapLink(fmt::format("map,1,{},10,10,abc", kValleyMap));
    EXPECT_FALSE(hasSent<proto::P30815>());
    EXPECT_EQ(notices.size(), 4u);
    tapLink(fmt::format("map,1,{},10,10,{}", kValleyMap, kValley));
    EXPECT_EQ(sent<proto::P30815>().act_id, kValley);
}

TEST_F(ChatLinks, HandlersCloseTheChatButTheEscortsBlessing) {
    // The url holds the id as one decimal number, which the handler has to split into its two
    // halves again.
    constexpr Int64 kNeighbour{support::TestClient::kServerId << 6, 2};
    tapLink(fmt::format("handle,handle_friends,{}", kNeighbour.number()));
    EXPECT_EQ(sent<proto::P15102>().rid, kNeighbour);
    EXPECT_EQ(sent<proto::P15102>().type, 1);
    EXPECT_EQ(hides, 1);

    // Neither escort link hides the chat, so the count stays at 1. The unknown handler and the
    // unknown window still hide it, which makes 3.
    tapLink("handle,handle_escort,4294967298");
    tapLink("open,open_escort,3,1");
    EXPECT_EQ(hides, 1);
    tapLink("handle,handle_unknown");
    tapLink("open,1,1,1");
    EXPECT_EQ(hides, 3);
    // 12884901965 is 3 * 2^32 + 77, an id that does not fit in 32 bits.
    tapLink("handle,handle_market,12884901965,7,203");
    EXPECT_EQ(hides, 4);
}

// Another player wrote the place; outside the guild's map any good one asks to enter it.
TEST_F(ChatLinks, AGuildBoxLinkWithoutTwoWholeNumbersIsIgnored) {
    // In turn: no number, an exponent instead of plain digits, a value beyond 32 bits, and a
    // missing second number.
    for (const char* url : {"handle,handle_guild_box,abc,5", "handle,handle_guild_box,1e9,5",
                            "handle,handle_guild_box,99999999999,5", "handle,handle_guild_box,7"}) {
        tapLink(url);
        EXPECT_FALSE(hasSent<proto::P15443>()) << url;
    }
    // A good link of the same kind does send, so the silence above came from the arguments.
    tapLink("handle,handle_guild_box,900,700");
    EXPECT_TRUE(hasSent<proto::P15443>());
}

TEST_F(ChatLinks, ATeamDungeonCallJoinsItsTeamByAWholeTeamNumberOnly) {
    // A sign, an overflow and a missing field are refused just like letters; none may turn into
    // some other team's number.
    for (const char* url : {"handle,handle_dun_hall,abc", "handle,handle_dun_hall,-1",
                            "handle,handle_dun_hall,99999999999", "handle,handle_dun_hall"}) {
        tapLink(url);
        EXPECT_FALSE(hasSent<proto::P21005>()) << url;
    }
    tapLink("handle,handle_dun_hall,17");
    EXPECT_EQ(sent<proto::P21005>().id, 17u);
    EXPECT_EQ(sent<proto::P21005>().ready, 1);
}

TEST_F(ChatLinks, ItemLinksAskForAShownItemOrShowABaseItemAtOnce) {
    tapLink("item_show,77");
    EXPECT_EQ(sent<proto::P16016>().sn, 77u);
    // The count remains 1 because an id that is not a number asks for nothing.
    tapLink("item_show,abc");
    EXPECT_EQ(countSent<proto::P16016>(), 1);

    receive(proto::U16017{.sn = 77, .id = 9, .base_id = 10001, .quantity = 1});
    EXPECT_TRUE(isOpen("MaterialTipUI"));
    // No expectation follows: the reply only has to be handled without an exception.
    receive(proto::U16017{.sn = 78, .base_id = 4242424});
}

}  // namespace
}  // namespace game
