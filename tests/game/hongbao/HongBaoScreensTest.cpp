/*
 * Covers the red packets from the login request to the main button, the window's two pages and the
 * result of a grab. U15447 lists are merged into the model by packet id, and the page draws what
 * the model holds, sorting it when the answer to its own request comes. That is why the tests
 * often call list with packets, open the window and call list again with none: the empty list
 * stands for that answer. Times are relative to the server clock, which advance moves past the
 * expiries.
 */
#include <fmt/chrono.h>

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_154.h"
#include "engine/base/Clock.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatEvent.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoMainView.h"
#include "game/hongbao/HongBaoTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace proto;
namespace Texts = HongBaoTexts;

// Another player, whose grabs must not be taken for the own role's.
constexpr Int64 kOther{support::TestClient::kServerId << 6, 21};
constexpr Int64 kGuild{1, 5};

class RedPackets : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Both kinds of notice end in one list, in the order heard, so notices.back() is the
        // latest of either.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE,
                     [this](const AtomNotice& notice) { notices.push_back(notice.atom); });
        scope.listen(MainEvent::SHOW_MAIN_BUTTON, [this](const std::string& atom, bool shown) {
            if (atom == "fun_open_hongbao") button = shown;
        });
    }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // Leaves the status at 0, not yet handed out. A negative expiresIn makes a packet that has
    // already expired.
    static RedPacketRecord unsent(uint32_t id, int expiresIn, uint32_t value = 100) {
        return {.id = id, .red_id = 1, .expire_ts = now() + expiresIn, .type = 2, .total_val = value, .total_num = 5};
    }
    // Adds up what was taken from the history, so that the totals fit it: grabs of 30 and 12 give
    // val 42 and num 2. The first grab counts as the best one. Grabbing stays possible for 3600
    // seconds.
    static RedPacketRecord sentOut(uint32_t id, std::vector<RedPacketGrab> history = {}, uint32_t type = 2) {
        RedPacketRecord packet{.id = id,
                               .status = 1,
                               .expire_ts = now() + 600,
                               .valid_ts = now() + 3600,
                               .type = type,
                               .total_val = 100,
                               .total_num = 5};
        for (const RedPacketGrab& grab : history) {
            packet.val += grab.val;
            ++packet.num;
        }
        // Has to come before the history is moved into the packet, which leaves the parameter
        // without its entries.
        if (!history.empty()) packet.best_rid = history.front().rid;
        packet.history = std::move(history);
        return packet;
    }
    // Kind 0 is the general list, and other kinds belong to events. Packets already held stay when
    // a list leaves them out.
    void list(std::vector<RedPacketRecord> packets, uint32_t kind = 0) {
        receive(U15447{.list = std::move(packets), .type = kind});
    }
    // A failed ASSERT ends only this helper, and the calling test goes on.
    void openWindow() {
        HongBaoCtrl::instance->openView();
        advance(0.3);
        ASSERT_TRUE(isOpen("HongBaoMainUI"));
    }
    // Keeps the model's own order, so it shows whether and when the packets were sorted.
    static std::vector<uint32_t> heldIds() {
        std::vector<uint32_t> ids;
        for (const RedPacketRecord& packet : *HongBaoCtrl::instance->dataModel().getMyList(0)) ids.push_back(packet.id);
        return ids;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    // Empty until an event decides. EXPECT_FALSE(button) therefore means nothing was decided, and
    // a comparison with false means the button was told to hide.
    std::optional<bool> button;
};

TEST_F(RedPackets, TheButtonShowsWhileAGeneralPacketWaitsAndIsDecidedOnlyByAListOrTheMainScreen) {
    list({unsent(1, 60)}, 101900);
    EXPECT_FALSE(button) << "nothing before the first general list";
    list({});
    EXPECT_EQ(button, false);
    list({unsent(2, 60)}, 101900);
    EXPECT_EQ(button, false) << "an event's packets never count";
    list({unsent(3, 60), sentOut(4)});
    EXPECT_EQ(button, true);

    // Emptied so that an event fired when the packet expires would be noticed.
    button.reset();
    advance(61);
    EXPECT_FALSE(button) << "no timer decides again at the expiry";
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    // Packet 3 expired after 60 of the 61 seconds and packet 4 is handed out, so nothing waits any
    // more. Both are still held, as the ids below show.
    EXPECT_EQ(button, false);
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{3, 4}));
    list({sentOut(3)});
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{3, 4})) << "a packet that comes again keeps its place";
}

TEST_F(RedPackets, TheOwnPacketsPageShowsThoseToHandOutFirstSoonestExpiryFirst) {
    // One packet of each kind in mixed order: 1, 2 and 3 expire after 100, 200 and 300 seconds, 5
    // has expired and 9 is handed out. Each value differs, so the amount on the card tells which
    // packet is shown.
    list({sentOut(9), unsent(3, 300, 300), unsent(1, 100, 100), unsent(5, -10, 50), unsent(2, 200, 200)});
    openWindow();
    EXPECT_EQ(sent<P15446>().type, 0u);
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{9, 3, 1, 5, 2})) << "sorted when the answer comes";
    list({});
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{1, 2, 3, 5, 9}));

    EXPECT_TRUE(isShown("hongbaoPanel"));
    EXPECT_FALSE(isShown("prevBtn"));
    EXPECT_TRUE(isShown("nextBtn"));
    EXPECT_EQ(textOf("totalMoney"), "100");
    EXPECT_EQ(textOf("maxNum"), config::lang.format(Texts::kMostGrabbers, 5));
    EXPECT_EQ(textOf("limitName"), config::GuildData.DATA9.at(1).desc);
    // Read from the packet held, since the server time has moved on after the list was made.
    const uint32_t soonest = HongBaoCtrl::instance->dataModel().getMyList(0)->front().expire_ts;
    EXPECT_EQ(textOf("limitTime"), util::Tools::formatDate(config::lang[Texts::kExpiry], soonest));
    EXPECT_FALSE(isShown("outTimeImg"));
    EXPECT_TRUE(isShown("hongbaoPanel/gold_img"));
    shot("unsent");

    // From packet 1 past 2 and 3 to the expired 5, whose value is 50.
    for (int i = 0; i < 3; ++i) tap("nextBtn");
    EXPECT_EQ(textOf("totalMoney"), "50");
    EXPECT_TRUE(isShown("outTimeImg")) << "an expired packet keeps its place after those still to hand out";
    EXPECT_EQ(textOf("limitTime"), "");
    tap("nextBtn");
    EXPECT_TRUE(isShown("chakanPanel"));
    EXPECT_FALSE(isShown("hongbaoPanel"));
    EXPECT_FALSE(isShown("nextBtn"));

    // The page stands at the fifth place, on packet 9. Packet 7 expires soonest and goes to the
    // front, giving 7, 1, 2, 3, 5, 9, so the fifth place now holds 5. One step back is packet 3,
    // worth 300.
    list({unsent(7, 50, 70)});
    EXPECT_EQ(textOf("totalMoney"), "50") << "a refresh keeps the position, not the packet";
    tap("prevBtn");
    EXPECT_EQ(textOf("totalMoney"), "300");
}

TEST_F(RedPackets, NoPacketsShowOnlyTheEmptyPicture) {
    openWindow();
    list({});
    EXPECT_TRUE(isShown("wuImg_1"));
    for (const char* hidden : {"prevBtn", "nextBtn", "hongbaoPanel", "chakanPanel"}) EXPECT_FALSE(isShown(hidden));
}

TEST_F(RedPackets, HandingOutAsksForAGuildThenAnUnexpiredPacket) {
    // The second packet expired 5 seconds ago and sorts behind the first, so the page opens on one
    // that can be handed out.
    list({unsent(1, 100), unsent(2, -5)});
    openWindow();
    list({});
    // Without a guild there is only a notice, and no request leaves.
    tap("faBtn");
    EXPECT_EQ(notices, std::vector<std::string>{config::lang[Texts::kNoGuild]});
    EXPECT_FALSE(hasSent<P15452>());

    setAttr("guild_id", kGuild);
    std::vector<ChatShow> chats;
    scope.listen(ChatEvent::SHOW_OR_HEAD_CHAT, [&](const ChatShow& show) { chats.push_back(show); });
    tap("faBtn");
    EXPECT_EQ(sent<P15452>().id, 1u);
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats.front().channel, NoticeChannel::GUILD_CHAT);
    // Sending changes nothing in the model, so packet 1 stays in front and the next button below
    // leads to the expired packet 2.
    EXPECT_TRUE(isShown("hongbaoPanel")) << "the card waits for the packet's new state";

    peer().clearSent();
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{});
    advance(0.5);
    tap("nextBtn");
    tap("faBtn");
    EXPECT_EQ(notices.back(), "notice_guild_red_expire");
    EXPECT_FALSE(hasSent<P15452>());
}

TEST_F(RedPackets, TheCardOfAPacketHandedOutShowsWhoGrabbedAndWhatThePlayerTook) {
    // The names in shown and hidden are looked up under chakanPanel, and the case's name is
    // printed with a failure.
    struct Case {
        std::string name;
        RedPacketRecord packet;
        std::vector<std::string_view> shown, hidden;
    };
    // One packet, drawn anew in each case: a packet that comes again takes the place of the one held.
    RedPacketRecord full = sentOut(1, {{kOther, "阿青", now() - 60, 20}});
    // Marks all five shares as taken although the history names one grabber, and the player is not
    // that one.
    full.num = full.total_num;
    const std::vector<Case> cases{
        {"nobody", sentOut(1), {"wuImg"}, {"selfGetImg", "notGetImg", "outTimeImg2"}},
        {"own copper take",
         sentOut(1, {{kOther, "阿青", now() - 60, 30}, {support::TestClient::kRoleId, "我", now() - 30, 12}}, 1),
         {"selfGetImg", "copper_img"},
         {"gold_img", "notGetImg", "outTimeImg2", "wuImg"}},
        {"all taken", full, {"notGetImg"}, {"selfGetImg", "outTimeImg2", "wuImg"}},
    };
    for (const Case& c : cases) {
        list({c.packet});
        openWindow();
        // Counts as the answer to the opened page's request and makes it draw the packet listed
        // before.
        list({});
        ASSERT_TRUE(isShown("chakanPanel")) << c.name;
        for (const std::string_view name : c.shown)
            EXPECT_TRUE(isShown(fmt::format("chakanPanel/{}", name))) << c.name << name;
        for (const std::string_view name : c.hidden)
            EXPECT_FALSE(isShown(fmt::format("chakanPanel/{}", name))) << c.name << name;
        EXPECT_EQ(textOf("roleNum"), fmt::format("{}/{}", c.packet.num, c.packet.total_num)) << c.name;
        EXPECT_EQ(textOf("getNum"), fmt::format("{}/{}", c.packet.val, c.packet.total_val)) << c.name;
        if (c.name == "own copper take") {
            EXPECT_EQ(textOf("selfGetMoney"), "12");
            EXPECT_TRUE(isShown("roleList/0/bestImg")) << "the best grabber";
            EXPECT_FALSE(isShown("roleList/1/bestImg"));
            EXPECT_EQ(find<engine::Text>("roleList/1/name").getTextColor(),
                      util::ColorTools::ConvertHexToRGB(util::ColorData::PLAYER_NAME_COLOR));
            EXPECT_EQ(textOf("roleList/0/time"),
                      fmt::format("{:%H:%M:%S}", engine::Clock::instance->localDate(c.packet.history[0].ts)));
            shot("grabbed");
        }
        // Closed so that the next case opens the window afresh.
        HongBaoCtrl::instance->view<HongBaoMainView>().close();
        advance(0.1);
    }

    list({sentOut(1)});
    // One second past the 3600 in which the packet can be grabbed.
    advance(3601);
    openWindow();
    list({});
    EXPECT_TRUE(isShown("chakanPanel/outTimeImg2")) << "the grab time has ended for a player who took nothing";
}

TEST_F(RedPackets, ThePageFollowsTheListAgainAfterTheRecordsTab) {
    list({unsent(1, 100)});
    openWindow();
    list({});
    tap("Button_2");
    EXPECT_TRUE(hasSent<P15448>());
    peer().clearSent();
    // Arrives while the records tab is in front, turning packet 1 from unsent to handed out. The
    // page has to pick this up from the model on return, as it asks for no new list.
    list({sentOut(1)});
    tap("Button_1");
    EXPECT_FALSE(hasSent<P15446>()) << "a page made once sends no new request";
    EXPECT_TRUE(isShown("chakanPanel")) << "it draws what the model holds now";
    EXPECT_FALSE(isShown("hongbaoPanel"));
    list({sentOut(1, {{kOther, "阿青", now(), 10}})});
    EXPECT_EQ(textOf("roleNum"), "1/5") << "and follows it again";
}

TEST_F(RedPackets, TheRecordsPageListsTheGrabsWithTheirDateAndBestLuck) {
    openWindow();
    tap("Button_2");
    // Without records the empty picture is shown and the column heads are hidden as well.
    receive(U15449{});
    EXPECT_TRUE(isShown("wuImg"));
    for (const char* head : {"Text_1", "Text_1_0", "Text_1_1"}) EXPECT_FALSE(isShown(head));

    // The first record is a day old, of type 2 and best, the second is of type 1 and not best, so
    // the two rows differ in currency picture and best mark.
    receive(U15449{.list = {{kOther, "阿青", now() - 86400, 2, 35, 1}, {kOther, "阿青", now(), 1, 800, 0}}});
    EXPECT_FALSE(isShown("wuImg"));
    EXPECT_TRUE(isShown("Text_1_1"));
    // Records show the date, unlike the rows on a packet's card, which show the time of day.
    EXPECT_EQ(textOf("ListView_2/0/time"),
              fmt::format("{:%Y/%m/%d}", engine::Clock::instance->localDate(now() - 86400)));
    EXPECT_TRUE(isShown("ListView_2/0/bestImg"));
    EXPECT_TRUE(isShown("ListView_2/0/gold_img"));
    EXPECT_FALSE(isShown("ListView_2/1/bestImg"));
    EXPECT_TRUE(isShown("ListView_2/1/copper_img"));
    EXPECT_EQ(textOf("ListView_2/1/money"), "800");
    shot("records");
}

TEST_F(RedPackets, AGrabOpensItsResultOverTheChatUntilATouchBesideTheCard) {
    // The ids come in as text, the player's as one decimal number, and must arrive in the request
    // as the same two-part id.
    HongBaoCtrl::instance->getHongBao(std::to_string(kOther.number()), "7");
    EXPECT_EQ(sent<P15450>().rid, kOther);
    receive(U15451{.status = 1,
                   .valid_ts = now() + 600,
                   .type = 2,
                   .total_val = 100,
                   .total_num = 5,
                   .val = 60,
                   .num = 3,
                   .history = {{support::TestClient::kRoleId, "我", now(), 25}}});
    advance(0.3);
    ASSERT_TRUE(isOpen("HongBaoOpenStatusUI"));
    EXPECT_EQ(textOf("cardNode/roleNum"), "3/5");
    EXPECT_EQ(textOf("cardNode/getNum"), "60/100");
    EXPECT_EQ(textOf("cardNode/selfGetMoney"), "25");
    shot("result");

    // If this were drawn, the card would read 0/9, so the unchanged text proves that the open
    // result ignores it.
    receive(U15451{.total_val = 9, .total_num = 9});
    advance(0.1);
    EXPECT_EQ(textOf("cardNode/getNum"), "60/100") << "an open result is not drawn again";
    tap("cardNode");
    EXPECT_TRUE(isOpen("HongBaoOpenStatusUI")) << "the card takes its own touches";
    // A point beside the card, where a touch closes the result.
    support::tapAt({100, 100});
    settle();
    EXPECT_FALSE(isOpen("HongBaoOpenStatusUI"));
}

// Starts from the bare scenario, so that the test boots and enters by itself and the requests sent
// on the way in are still there to count.
class RedPacketsAtLogin : public support::Scenario {};

TEST_F(RedPacketsAtLogin, TheRoleInformationAsksForTheGeneralPackets) {
    boot();
    enterWorld();
    // Exactly one request, so the login does not ask twice.
    EXPECT_EQ(countSent<P15446>(), 1);
    EXPECT_EQ(sent<P15446>().type, 0u);
}

}  // namespace
}  // namespace game
