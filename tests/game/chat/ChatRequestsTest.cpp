/*
 * Checks the requests that ChatCtrl builds from chat data: lines with shown items, reports of a
 * line, and the lock on faces. Item names are cut out of the typed text and travel as positions
 * with the words behind them, so the receiver can put the line together again. The sent helper
 * gives the latest message of its type, which lets one test send several in a row.
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_102.h"
#include "game/chat/ChatCtrl.h"
#include "support/InGame.h"

namespace game {
namespace {

using enum NoticeChannel;

using ChatRequests = support::InGame;

// The typed text and the picked items go in; msg is what stands before the first item found, and
// shown pairs an item's pos with the words up to the next one.
struct ItemCase {
    std::string text;
    std::vector<ChatItemLink> items;
    std::string msg;
    std::vector<std::pair<int, std::string>> shown;
};

TEST_F(ChatRequests, ShownItemsAreCutOutOfTheTextWithTheWordsThatFollowThem) {
    // Order in the text decides, not order of picking: in the third case item 2 stands first and
    // takes the word between, and item 1 takes the last. Equal names use up one occurrence each,
    // in the order picked. If no name is found, the whole text is sent as msg.
    for (const auto& [text, items, msg, shown] : std::vector<ItemCase>{
             {"看我的剑好", {{5, "剑"}}, "看我的", {{5, "好"}}},
             {"剑", {{5, "剑"}}, "", {{5, ""}}},
             // The player typed the second item before the first.
             {"盾和剑啊", {{1, "剑"}, {2, "盾"}}, "", {{2, "和"}, {1, "啊"}}},
             {"剑剑", {{1, "剑"}, {2, "剑"}}, "", {{1, ""}, {2, ""}}},
             // A name that was deleted from the input sends no item, and moves no words onto another.
             {"只有盾了", {{1, "剑"}, {2, "盾"}}, "只有", {{2, "了"}}},
             {"什么也没有", {{1, "剑"}}, "什么也没有", {}},
         }) {
        ChatCtrl::instance->sendChatShowItem(WORLD_CHAT, text, items);
        const auto sent = this->sent<proto::P10205>();
        EXPECT_EQ(sent.channel, static_cast<uint8_t>(WORLD_CHAT));
        EXPECT_EQ(sent.msg, msg) << text;
        std::vector<std::pair<int, std::string>> got;
        for (const auto& item : sent.pos_list) got.emplace_back(item.pos, item.suffix);
        EXPECT_EQ(got, shown) << text;
    }
    // Private lines are cut the same way but use their own message, which names the receiver.
    ChatCtrl::instance->sendPrivateItemMsg({.rid = kRoleId, .name = "友"}, "给你剑", {{3, "剑"}});
    EXPECT_EQ(sent<proto::P10206>().msg, "给你");
    EXPECT_EQ(sent<proto::P10206>().name, "友");
}

TEST_F(ChatRequests, AReportCarriesTheLastSendTimeOfTheLine) {
    const auto chatTime = static_cast<uint32_t>(config::AttrData.mapping.at("chat_time").number);
    ChatMsgRecord record;
    record.channel = WORLD_CHAT;
    record.rid = Int64{1, 2};
    record.name = "甲";
    record.msg = "{fi,3}原样";
    // The time stands in the list twice; the later entry wins, so 200 is reported and not 100.
    record.ext = {{chatTime, 100}, {7, 5}, {chatTime, 200}};
    ChatCtrl::instance->reportChatByData(&record);
    const auto report = sent<proto::P10213>();
    EXPECT_EQ(report.rid, (Int64{1, 2}));
    EXPECT_EQ(report.msg, "{fi,3}原样");
    EXPECT_EQ(report.stime, 200u);

    // Without a time the report says 0, and a record without a channel counts as private.
    record.ext.clear();
    record.channel.reset();
    ChatCtrl::instance->reportChatByData(&record);
    EXPECT_EQ(sent<proto::P10213>().stime, 0u);
    EXPECT_EQ(sent<proto::P10213>().channel, static_cast<uint8_t>(PRI_CHAT));

    // A system notice and a null record send nothing, so the count stays at the two reports above.
    ChatCtrl::instance->reportChatByData(ChatMsgRecord::notice(SYS_CHAT, "系统").get());
    ChatCtrl::instance->reportChatByData(nullptr);
    EXPECT_EQ(countSent<proto::P10213>(), 2);
}

TEST_F(ChatRequests, FacesWithoutARowOrAboveThePlayersVipAreLocked) {
    EXPECT_FALSE(ChatCtrl::instance->faceIsLimit(3).locked);
    EXPECT_FALSE(ChatCtrl::instance->faceIsLimit("3").locked);
    EXPECT_TRUE(ChatCtrl::instance->faceIsLimit(999).locked);
    // Text that is no number is locked, like an id without a row.
    EXPECT_TRUE(ChatCtrl::instance->faceIsLimit("abc").locked);
    // Being unlocked is not enough here: face 3 passed the lock check above and still gives false.
    EXPECT_FALSE(ChatCtrl::instance->isClickSendFace(3));
    EXPECT_FALSE(ChatCtrl::instance->isClickSendFace(999));
}

}  // namespace
}  // namespace game
