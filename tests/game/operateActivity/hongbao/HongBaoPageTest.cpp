/*
 * Checks the red packet event page and the request that grabs a packet from a chat line. The
 * fixture plays the server: runRedPackets starts the event with its amounts, and packets sends the
 * list the grid is drawn from. The page test follows one packet from its button, through the
 * request, to the server's new state, which is what moves the cell. The last test needs no page
 * and checks which ids are let through.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_154.h"
#include "game/chat/ChatEvent.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/operateActivity/OperateHongBaoTexts.h"
#include "game/operateActivity/PageScenario.h"

namespace game {
namespace {

constexpr uint32_t kEvent = 101900;
constexpr int kGroup = 3;
constexpr uint32_t kRuleText = 3652;

class HongBaoPage : public PageScenario {
protected:
    // Starts the event by hand because it has a red packet description in place of reward rows.
    // Unlike runEvent it does not clear what was sent, so a test can still see the page's own
    // request for the packets. `goldType` picks the wording of the amount: spent for 1, recharged
    // for 2.
    void runRedPackets(uint8_t goldType = 1) {
        const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
        OperateActivityCtrl::instance->onLoadAddActivityIsOpen(
            {.type = proto::P30801::kOperated,
             .list = {{.id = kEvent, .start_time = now - 3600, .end_time = now + 2 * 86400}}});
        receive(proto::U30891{
            .act_id = kEvent, .group = kGroup, .name = "宗门红包", .res_id = "hongbao", .lang = kRuleText});
        receive(proto::U30860{.act_id = kEvent, .gold_base = 300, .gold_type = goldType, .red_max = 10});
        data({.id = kEvent, .now = 1, .list = {{.value = 900}}});
    }
    /// The event's packets as the server lists them: `handedOut` of them first, then those still to hand out.
    void packets(int count, int handedOut = 0, uint32_t kind = kEvent) {
        // Ids run from 1, and the first `handedOut` get status 1. packets(4, 1) makes packet 1
        // handed out and leaves 2, 3 and 4.
        proto::U15447 list{.type = kind};
        for (int i = 1; i <= count; ++i)
            list.list.push_back({.id = proto::fit(i), .status = proto::fit(i <= handedOut ? 1 : 0)});
        receive(list);
    }
    // Rows count from 0 and the cells in a row from 1. Without `part` the path is that of the cell
    // itself.
    std::string cell(int row, int cell, std::string_view part = "") {
        return fmt::format("listView/{}/FileNode_{}{}{}", row, cell, part.empty() ? "" : "/", part);
    }
    int rows() {
        int count = 0;
        while (findNode(fmt::format("listView/{}", count))) ++count;
        return count;
    }
};

TEST_F(HongBaoPage, AsksForTheEventsPacketsAndListsThemThreeToARowTheUnsentFirst) {
    runRedPackets();
    EXPECT_EQ(sent<proto::P15446>().type, kEvent);
    packets(4, 1);
    openHall(kGroup);

    EXPECT_EQ(textOf("Text_1"), config::lang.format(kRuleText, 300));
    EXPECT_EQ(textOf("Text_4"), config::lang.format(OperateHongBaoTexts::kGoldSpent, 900));
    EXPECT_EQ(textOf("Text_3"), config::lang.format(OperateHongBaoTexts::kPacketCount, 4, 10));
    EXPECT_FALSE(isShown("Image_19"));
    // Four packets at three to a row need two rows. Packets 2, 3 and 4 fill the first, and packet
    // 1, already handed out, starts the second; its two spare cells are hidden.
    ASSERT_EQ(rows(), 2);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(isShown(cell(0, i, "Image_1/Button_1"))) << i;
    EXPECT_TRUE(isShown(cell(1, 1, "Image_2")));
    EXPECT_FALSE(isShown(cell(1, 1, "Image_1")));
    EXPECT_FALSE(isShown(cell(1, 2)));
    EXPECT_FALSE(isShown(cell(1, 3)));
    shot("packets");

    std::vector<ChatShow> shown;
    sys::Scope scope;
    scope.listen(ChatEvent::SHOW_OR_HEAD_CHAT, [&](const ChatShow& show) { shown.push_back(show); });
    tap(cell(0, 2, "Image_1/Button_1"));
    EXPECT_EQ(countSent<proto::P15452>(), 1);
    // The second cell holds packet 3, since the packet handed out is not counted among the first
    // ones.
    EXPECT_EQ(sent<proto::P15452>().id, 3u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().channel, NoticeChannel::GUILD_CHAT);
    EXPECT_TRUE(isShown(cell(0, 2, "Image_1"))) << "the cell waits for the packet's new state";

    // The general packets redraw the grid, which still shows only the event's.
    receive(proto::U15447{.list = {{.id = 99}}, .type = 0});
    EXPECT_EQ(rows(), 2);
    // A list with one entry updates that packet and keeps the others. Packets 2 and 4 are still to
    // hand out, so the third cell now shows one that is handed out.
    receive(proto::U15447{.list = {{.id = 3, .status = 1}}, .type = kEvent});
    EXPECT_TRUE(isShown(cell(0, 3, "Image_2"))) << "the packet handed out moves behind those still to hand out";
    EXPECT_TRUE(isShown(cell(0, 2, "Image_1")));
    packets(7);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(textOf("Text_3"), config::lang.format(OperateHongBaoTexts::kPacketCount, 7, 10));
}

TEST_F(HongBaoPage, WithoutPacketsItShowsTheEmptyPictureAndTheAmountByItsKind) {
    runRedPackets(2);
    packets(0);
    openHall(kGroup);
    EXPECT_TRUE(isShown("Image_19"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(textOf("Text_3"), config::lang.format(OperateHongBaoTexts::kPacketCount, 0, 10));
    EXPECT_EQ(textOf("Text_4"), config::lang.format(OperateHongBaoTexts::kGoldRecharged, 900));
}

// Another player's chat line names the packet to grab.
TEST_F(HongBaoPage, AGrabSendsOnlyWhollyNumericIdsInRange) {
    struct Case {
        std::string_view rid, id;
        bool sent;
    };
    for (const Case& c : {Case{"4294967298", "7", true}, Case{"12a", "7", false}, Case{"5", "-1", false},
                          Case{"5", "4294967296", false}, Case{"", "7", false}, Case{"5", " 7", false}}) {
        // Cleared for each case, so a request from an earlier one cannot pass for this one's.
        peer().clearSent();
        HongBaoCtrl::instance->getHongBao(c.rid, c.id);
        EXPECT_EQ(hasSent<proto::P15450>(), c.sent) << c.rid << "," << c.id;
    }
    const proto::P15450 grab = [&] {
        HongBaoCtrl::instance->getHongBao("4294967298", "7");
        return sent<proto::P15450>();
    }();
    // 4294967298 is 2^32 + 2, hence a high half of 1 and a low half of 2. The packet's id has just
    // 32 bits, which is why 4294967296 is refused for it above.
    EXPECT_EQ(grab.rid, (Int64{.high = 1, .low = 2}));
    EXPECT_EQ(grab.id, 7u);
}

}  // namespace
}  // namespace game
