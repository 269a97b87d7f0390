/*
 * Exercises the dog-food packets of the marriage hall from both ends: the panel and dialogs that
 * send them, and the popup that lists who grabbed a share. Each test feeds server packets in with
 * receive, taps what the panels show, and then compares label texts, colours and the requests that
 * went out. Tests that change a config table do so before the tab opens or the packet arrives,
 * because the views read the tables while they draw. The chat test joins both ends, from a system
 * notice through its link to the popup.
 */
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_100.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/chat/ChatCtrl.h"
#include "game/marry/MarryHallScenario.h"
#include "game/marry/dogFood/DogFoodRewardView.h"
#include "game/marry/dogFood/DogFoodTexts.h"
#include "game/marry/dogFood/DogFoodUseView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Finger.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class ShowLove : public MarryHallScenario {
protected:
    void SetUp() override {
        MarryHallScenario::SetUp();
        // Swaps the whole table for a single row, so opening the tab by the key "gouliang" does
        // not depend on the shipped rows.
        auto& rows = config::edit(config::MarryData).DATA13;
        rows = {};
        rows[1] = {.key = "gouliang", .level = 1};
    }
    engine::Color colourOf(std::string_view path) { return find<engine::Text>(path).getTextColor(); }
    // The sender's fields are fixed, so tests vary the packet type and the grabs alone. The kind
    // stays 1, which ties the popup's share total to row 1 of DATA11, unless a test overwrites it.
    static proto::U30933 packet(uint8_t packetType, std::vector<proto::U30933::Grab> grabs) {
        return {.id = Int64{1, 7},
                .name = "阿青",
                .packet_type = packetType,
                .type = 1,
                .sex = 1,
                .icon = 1,
                .his = std::move(grabs)};
    }
};

TEST_F(ShowLove, TheCountsComeFromTheServerAndASpentKindStillSends) {
    openTab(MarryTab::kActivity, "gouliang");
    EXPECT_TRUE(hasSent<proto::P30934>());
    // The num field counts packets already used and the label shows max less num: kind 1 with 3 of
    // 3 reads 0 and 3 in red, kind 2 with 0 of 2 reads 2 and 2.
    receive(proto::U30937{.list = {{.type = 1, .num = 3, .max = 3}, {.type = 2, .num = 0, .max = 2}}});
    EXPECT_EQ(textOf("normalText"), config::lang.format(DogFoodTexts::kLeftToday, 0, 3));
    EXPECT_EQ(colourOf("normalText"), util::ColorTools::getC4bColor(util::ColorData::RED_COLOR));
    EXPECT_EQ(textOf("plushText"), config::lang.format(DogFoodTexts::kLeftToday, 2, 2));
    EXPECT_EQ(colourOf("plushText"), util::ColorTools::getC4bColor("#3C2000"));

    // Kind 1 has nothing left, yet the dialog must open and send: the remaining count colours the
    // label but does not gate the button.
    tap("normalBtn");
    settle();
    ASSERT_TRUE(isOpen("PlushDogFoodUseUI"));
    EXPECT_EQ(textOf("PlushDogFoodUseUI/Text_1"), config::lang[DogFoodTexts::kNormal]);
    EXPECT_THAT(textOf("PlushDogFoodUseUI"), HasSubstr("消耗520绑定元宝发送一个普通红包")) << "the charge is shown";
    // The reply fills the dialog that is already open. Its id, not its type, picks the row: type 1
    // with id 2 shows the name of DATA12 row 2.
    receive(proto::U30935{.list = {{.type = 1, .id = 2}}});
    EXPECT_EQ(textOf("PlushDogFoodUseUI/typeText"), config::MarryData.DATA12.at(2).name);
    tap("PlushDogFoodUseUI/sendBtn");
    EXPECT_EQ(sent<proto::P30931>().type, 1);
    EXPECT_FALSE(isOpen("PlushDogFoodUseUI"));

    tap("plushBtn");
    settle();
    EXPECT_EQ(textOf("PlushDogFoodUseUI/Text_1"), config::lang[DogFoodTexts::kLuxury]);
    EXPECT_THAT(textOf("PlushDogFoodUseUI"), HasSubstr("消耗1314元宝发送一个豪华红包"));
    EXPECT_THAT(textOf("PlushDogFoodUseUI"), Not(HasSubstr("普通红包"))) << "the last dialog's line is gone";
    // Forgets the send of the first half, so the last check speaks of the cancel alone.
    peer().clearSent();
    tap("PlushDogFoodUseUI/cancelBtn");
    EXPECT_FALSE(isOpen("PlushDogFoodUseUI"));
    EXPECT_FALSE(hasSent<proto::P30931>());
}

TEST_F(ShowLove, APriceInBaseIdTwentyFiveIsNamedAsItemTwo) {
    // Id 25 is redirected to item 2, id 1 reads its own row, and an id without a row gives an
    // empty name instead of failing.
    EXPECT_EQ(dogFoodCostName(25), config::ItemData.DATA1.at(2).name);
    EXPECT_EQ(dogFoodCostName(1), config::ItemData.DATA1.at(1).name);
    EXPECT_EQ(dogFoodCostName(777), "");
}

TEST_F(ShowLove, AShortRewardListStandsCentredAndALongOneKeepsItsPlace) {
    // The x depends on the number of entries: four move the list from 421 to 520, while eight
    // leave the x that was passed in.
    EXPECT_EQ(DogFoodRewardView::listX(4, 421), 520);
    EXPECT_EQ(DogFoodRewardView::listX(8, 421), 421);
    auto& packets = config::edit(config::MarryData).DATA11;
    packets[1].send_gain = {{3, 1, 1}, {2, 1, 1}, {4000302, 1, 1}, {4000301, 1, 1}};
    packets[2].send_gain = std::vector<config::ItemAmount>(8, {3, 1, 1});
    openTab(MarryTab::kActivity, "gouliang");
    tap("rewardBtn");
    settle();
    ASSERT_TRUE(isOpen("DogFoodRewardUI"));
    EXPECT_EQ(find("DogFoodRewardUI/normalList").getPosition().x, 520);
    // Row 2 with its eight gains feeds plushList, which stays at its own layout place of 422; row
    // 1 with four gains moved normalList to 520.
    EXPECT_EQ(find("DogFoodRewardUI/plushList").getPosition().x, 422);
}

/// The first text under `node` that holds a link to `url`.
const engine::RichText* linkIn(const engine::Node& node, std::string_view url) {
    // Searches depth first, a node before its children. The cast gives null for a node that is no
    // RichText, and the search then goes on below it; null comes back when the whole subtree has
    // no such link.
    const auto* text = dynamic_cast<const engine::RichText*>(&node);
    if (text && text->findLink(url)) return text;
    for (const auto& child : node.getChildren()) {
        if (const engine::RichText* found = linkIn(*child, url)) return found;
    }
    return nullptr;
}

// The server tells of a sent packet in the system chat; the line's link grabs a share, and the answer shows the grabs.
TEST_F(ShowLove, TheAnnouncementsLinkInTheChatGrabsThePacketAndItsAnswerOpensTheList) {
    // The link carries the id as one number, while the request must hold the same two-part value
    // again, so the check on P30932 covers the way from Int64 to text and back.
    constexpr Int64 kPacket{7, 1};
    const std::string url = fmt::format("handle,handle_marry_dog,{}", kPacket.number());
    auto& row = config::edit(config::NoticeData).DATA1[370];
    row = {
        .id = 370, .type = "notice_marry_dog_food", .contens = "~s向全服发出了~s，快来沾沾喜气！", .show_style = {1}};
    const std::string link = fmt::format("<font underline=true color='#ffffff' url={}>送上祝福</font>", url);
    // The role and str parts fill the two ~s marks in order. The name contains tags of its own,
    // which must come out as plain characters while the link beside them still works.
    receive(proto::U10005{.notice_id = 370,
                          .msg = fmt::format("{{role,{},1,阿<b>青</b>}}{{str,普通红包}}{}", kPartner.number(), link)});
    // Lets twice kDrainFrames pass before the chat opens, so that the line is no longer waiting in
    // the queue.
    tick(ChatCtrl::kDrainFrames * 2);
    ChatCtrl::instance->viewManager();
    advance(0.3);
    if (isShown("xitongTag_n")) tap("xitongTag_n");
    settle();
    const engine::RichText* line = linkIn(find("xitongList"), url);
    ASSERT_NE(line, nullptr) << "the system chat shows the line with its link";
    EXPECT_THAT(line->getPlainText(), testing::HasSubstr("阿<b>青</b>向全服发出了普通红包")) << "the name as written";

    // The link's place is relative to the line, so it is converted to world space before the tap.
    // It can be dereferenced because linkIn returns only a text in which findLink succeeded.
    support::tapAt(line->convertToWorldSpace(*line->findLink(url)));
    EXPECT_EQ(sent<proto::P30932>().id, kPacket);
    EXPECT_EQ(sent<proto::P30932>().packet_type, 2);
    receive(packet(2, {{.rid = roleVo().id, .his_name = "我", .gain = 1}}));
    EXPECT_TRUE(isOpen("DogFoodRedBagUI"));
}

TEST_F(ShowLove, OnlyAGrabRecordOpensTheListWhichMarksTheOwnRowAndTheBestShare) {
    receive(packet(1, {}));
    EXPECT_FALSE(isOpen("DogFoodRedBagUI"));
    const Int64 own = roleVo().id;
    receive(
        packet(2, {{.rid = Int64{1, 3}, .his_name = "小白", .gain = 2}, {.rid = own, .his_name = "我", .gain = 1}}));
    ASSERT_TRUE(isOpen("DogFoodRedBagUI"));
    // The total is the row's normal count plus one, so two grabs read as 2 over normal + 1.
    const int shares = config::MarryData.DATA11.at(1).normal + 1;
    EXPECT_EQ(textOf("DogFoodRedBagUI/getNum"), fmt::format("2/{}", shares));
    // Rows keep the record's order. Row 0 has the gain of 2, and with it the best mark and the
    // luxury label; row 1 is the own role, told apart by the colour of its name.
    EXPECT_EQ(find<engine::Text>("hisList/0/nameText").getTextColor(),
              util::ColorTools::getC4bColor(util::ColorData::CHAT_COLOR));
    EXPECT_TRUE(isShown("hisList/0/bestImg"));
    EXPECT_EQ(textOf("hisList/0/statusText"), config::lang[DogFoodTexts::kLuxury]);
    EXPECT_EQ(find<engine::Text>("hisList/1/nameText").getTextColor(),
              util::ColorTools::getC4bColor(util::ColorData::NPC_NAME_COLOR));
    EXPECT_FALSE(isShown("hisList/1/bestImg"));

    shot("DogFoodRedBagUI--grabs");
    // A second record redraws the open list whole.
    receive(packet(2, {}));
    EXPECT_EQ(textOf("DogFoodRedBagUI/getNum"), fmt::format("0/{}", shares));
    EXPECT_EQ(findNode("hisList/0"), nullptr);
    // A long history is shown by at most nine row templates.
    std::vector<proto::U30933::Grab> many;
    for (uint32_t i = 0; i < 30; ++i) many.push_back({.rid = Int64{1, 100 + i}, .his_name = fmt::format("客{}", i)});
    receive(packet(2, many));
    EXPECT_NE(findNode("hisList/0"), nullptr);
    // Rows are numbered from 0, so nine templates end at hisList/8 and thirty grabs must not
    // produce a tenth row.
    EXPECT_EQ(findNode("hisList/9"), nullptr);

    // A kind without a row counts the grabs alone.
    proto::U30933 unknown = packet(2, {{.rid = own, .his_name = "我", .gain = 1}});
    unknown.type = 9;
    receive(unknown);
    EXPECT_EQ(textOf("DogFoodRedBagUI/getNum"), "1");

    // Off the list, on the packet, the tap falls through to the panel under it.
    support::tapAt({640, 640});
    settle();
    EXPECT_FALSE(isOpen("DogFoodRedBagUI"));
}

}  // namespace
}  // namespace game
