// Two players on one development server, the client played through its screens and the other over a socket of its
// own. Each sees what the other does.
#include "data/cfg/Lang.h"
#include "data/cfg/MarketData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_113.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_309.h"
#include "engine/ui/CheckBox.h"
#include "game/base/NoticeChannel.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "support/Finger.h"
#include "support/LiveTwoPlayers.h"

namespace game {
namespace {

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
            other->send(proto::P11300{.type = static_cast<uint16_t>(config::marketCategoryKey(big, small))});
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

TEST_F(ProcessTwoPlayers, PlayTheCoupleDungeonTogetherAndAnswerItsQuizAsAPair) {
    // Friends, lovers and a married couple: the other player asks, the client answers yes each time.
    other->send(proto::P15102{.rid = me, .type = 1});
    waitFor("friendApply");
    tap("friendApply");
    waitFor("applyListView/0/btn_1");
    tap("applyListView/0/btn_1");
    waitForOther<proto::U15111>();
    tap("FriendBgUI/btnClose");
    other->send(proto::P30906{.tar_id = me, .words = "心悦君兮"});
    runUntil([] { return MarryCtrl::instance->getModel().getExpressReceiveInfo() != nullptr; });
    MarryCtrl::instance->answerExpress(otherId, proto::P30908::kAccept);
    waitForOther<proto::U30916>();
    other->send(proto::P30910{.tar_id = me, .type = 1, .cost_type = 1});
    runUntil([] { return MarryCtrl::instance->getModel().getMarryReceiveInfo().has_value(); });
    MarryCtrl::instance->toAnswerMarry(otherId, 1);
    waitForOther<proto::U30917>();
    runUntil([] { return MainRoleVo::instance->marry_type == 2; });
    waitFor("MarryPromiseUI/sure_btn");
    tap("MarryPromiseUI/sure_btn");
    clearTheScreen();

    // The other player leads a team that holds the client, whose automatic teaming takes the invitation.
    other->send(proto::P15308{});
    waitForOther<proto::U15303>();
    other->send(proto::P15314{.rid = me});
    const auto teams = waitForOther<proto::U15303>([](const proto::U15303& team) { return team.members.size() == 2; });
    ASSERT_EQ(teams.members.size(), 2u);

    // The leader enters; the server moves the client in too, which takes the entry that it did not ask for.
    const int field = MapCtl::instance->curId();
    constexpr uint32_t kCoupleDungeon = 400;
    other->send(proto::P13501{.id = kCoupleDungeon});
    EXPECT_EQ(waitForOther<proto::U13518>().back().res, 1);
    runUntil([&] { return MapCtl::instance->curId() != field && isOpen("FubenSceneView"); });
    EXPECT_EQ(FuBenMainCtrl::instance->getCurFbData()->id, static_cast<int>(kCoupleDungeon));
    finishLoading();

    // The client's automatic battle wins the fight; then both are asked the one question, with its time to answer on
    // the dungeon's bar, and each picks the first choice, so the pair answers alike.
    const proto::U13523 question = waitForOther<proto::U13523>().back();
    waitFor("MarryFubenSelectUI/selectBtn_1");
    runUntil([] {
        const proto::U13503* countdown = FuBenMainCtrl::instance->getCountDownData();
        return countdown && countdown->type == proto::U13503::kQuiz;
    });
    shot("coupleQuiz");
    tap("MarryFubenSelectUI/selectBtn_1");
    other->send(proto::P13524{.id = question.list.at(0).id});
    const proto::U13530 theirs = waitForOther<proto::U13530>().back();
    EXPECT_EQ(theirs.res, 1);
    EXPECT_EQ(theirs.ques_res, 1);
    waitFor("SettlementMarryView/Button_1");
    EXPECT_EQ(textOf("SettlementMarryView/crossTypeText"), config::lang[3521]) << "the right answer's rewards";
    shot("coupleResult");
    tap("SettlementMarryView/Button_1");
    runUntil([&] { return MapCtl::instance->curId() == field; });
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
