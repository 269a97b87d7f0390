// Two players on one development server, the client played through its screens and the other over a socket of its
// own. Each sees what the other does.
#include "data/proto/proto_102.h"
#include "data/proto/proto_113.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_153.h"
#include "engine/ui/CheckBox.h"
#include "game/notice/NoticeChannel.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "support/Finger.h"
#include "support/LiveTwoPlayers.h"

namespace game {
namespace {

constexpr int kCategoryBase = 100;
/// Where the pop-ups' panels never reach.
constexpr float kCornerTouch = 8;

/// Far in, so that the market is open and the buyer has yuanbao.
class ProcessTwoPlayers : public support::LiveTwoPlayers {
protected:
    ProcessTwoPlayers() : LiveTwoPlayers({"--veteran"}) {}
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
