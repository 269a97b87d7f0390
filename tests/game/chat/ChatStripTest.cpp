/*
 * Plays chat lines into a client that has entered the world and reads back the strip on the main
 * screen: which lines stay, how they are covered and filtered, and how a tap trades the strip for
 * the chat window. Lines arrive as server messages or as ADD_MSG_TO_CHAT events, and some frames
 * must pass before the strip is read. The filter switches live in UserDefault, so they outlast a
 * restart, while the model keeps lines that the strip leaves out.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_151.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "game/TaskEvent.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatMainUIView.h"
#include "game/chat/ChatRichTextItemView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

using enum NoticeChannel;
using testing::ElementsAre;

constexpr Int64 kSpeaker{support::TestClient::kServerId << 6, 31};
constexpr Int64 kChatStripFoe{support::TestClient::kServerId << 6, 32};

proto::U10202 chatStripLine(NoticeChannel channel, std::string msg, Int64 rid = kSpeaker, std::string name = "甲") {
    return {.channel = static_cast<uint8_t>(channel), .msg = std::move(msg), .rid = rid, .name = std::move(name)};
}

class ChatStrip : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The foe goes on the black list before any line arrives, so that what he says can be
        // filtered.
        receive(proto::U15101{.black = {{.rid = kChatStripFoe, .name = "仇人"}}});
        // Both calls are needed again after a restart, as the test of the saved switch does.
        ChatCtrl::instance->setWindowBuilt();
        ChatCtrl::instance->startEnterFrame(1);
        settle();
    }
    /// The strip's lines, oldest first, as they read.
    std::vector<std::string> lines() {
        std::vector<std::pair<float, std::string>> placed;
        for (const auto& child : find("MainMsgList").getChildren()) {
            const auto& item = engine::checkedCast<ChatRichTextItemView>(*child);
            // Y grows upwards, so the oldest line, at the top, has the largest y. Negated, it
            // sorts first: heights 60, 30 and 5 become -60, -30 and -5. The order of the children
            // therefore does not matter.
            placed.emplace_back(-item.getPosition().y, item.richText().getPlainText());
        }
        std::ranges::sort(placed);
        std::vector<std::string> texts;
        for (auto& [y, text] : placed) texts.push_back(std::move(text));
        return texts;
    }
    void say(const proto::U10202& said) {
        receive(said);
        // Lets the strip take the line in before the caller reads it.
        tick(3);
    }
};

TEST_F(ChatStrip, ShowsTheLastThreeLinesNewestAtTheBottom) {
    for (const char* text : {"一", "二", "三", "四"}) say(chatStripLine(WORLD_CHAT, text));
    EXPECT_THAT(lines(), ElementsAre("[甲]:二", "[甲]:三", "[甲]:四"));
    // Had the foe's line counted, the notice would have left just one of the older lines beside
    // it.
    say(chatStripLine(WORLD_CHAT, "仇人说话", kChatStripFoe));
    sys::fire(NoticeEvent::ADD_MSG_TO_CHAT, SYS_NOTICE, std::string("公告"));
    tick(3);
    EXPECT_THAT(lines(), ElementsAre("[甲]:三", "[甲]:四", "公告"));
}

TEST_F(ChatStrip, ALineThatWrapsPushesOutOlderLinesThatWouldNoLongerShowWhole) {
    for (const char* text : {"一", "二"}) say(chatStripLine(WORLD_CHAT, text));
    say(chatStripLine(WORLD_CHAT, "这一行字长得在窄窄的聊天条上要折成两行才放得下"));
    const auto& list = find("MainMsgList");
    // The wrapped line takes the room of two, so only one short line fits above it and the oldest
    // is gone.
    ASSERT_EQ(list.getChildrenCount(), 2u);
    EXPECT_EQ(lines().front(), "[甲]:二");
    for (const auto& child : list.getChildren()) {
        const auto& item = engine::checkedCast<ChatRichTextItemView>(*child);
        // An item's y is its lower edge, so y plus height is its top. That may pass the list's own
        // height by no more than kTopLeading.
        EXPECT_LE(item.getPosition().y + item.getHeight(), list.getContentSize().height + ChatMainUIView::kTopLeading);
    }
}

TEST_F(ChatStrip, PlayersTextShowsAsWrittenAndOnlyTheirFacesPlacesAndItemsAreDecoded) {
    // Markup and a token that a player typed by hand; both must come out as plain letters and give
    // no link.
    constexpr std::string_view kPlanted = "<font color='#ff0000' url=handle,handle_friends,1>点我</font>{handle,3}";
    ChatMsgRecord record;
    record.channel = WORLD_CHAT;
    record.rid = kSpeaker;
    record.name = "<b>甲</b>";
    // An item token is the exception: it turns into the item's name and a link that carries just
    // the 5.
    record.msg = std::string(kPlanted) + "{item_show,5,10001}";
    const ChatRichTextItemView bubble(record, false, 445);
    EXPECT_EQ(bubble.richText().getPlainText(), std::string(kPlanted) + "[传音号角]");
    EXPECT_FALSE(bubble.richText().findLink("handle,handle_friends,1"));
    EXPECT_TRUE(bubble.richText().findLink("item_show,5"));

    // The face adds no letters to the plain text, just a space, and the tags in the name show as
    // typed.
    record.msg = "{fi,1}";
    const ChatRichTextItemView inStrip(record, true, ChatMainUIView::kLineWidth, true);
    EXPECT_EQ(inStrip.richText().getPlainText(), "[<b>甲</b>]: ");

    // Without a rid the line counts as the system's, so now the font tag is obeyed and disappears
    // from the text.
    record.rid.reset();
    record.msg = "<font color='#00ff00'>系统</font>";
    EXPECT_EQ(ChatRichTextItemView(record, false).richText().getPlainText(), "系统");
}

TEST_F(ChatStrip, TheStripsLinesCannotBeTapped) {
    say(chatStripLine(WORLD_CHAT, "{item_show,5,10001}"));
    const auto& item = engine::checkedCast<ChatRichTextItemView>(*find("MainMsgList").getChildren().back());
    EXPECT_EQ(item.richText().getPlainText(), "[甲]:[传音号角]");
    // The name is shown but holds no link, so a tap there can go to the strip itself.
    EXPECT_FALSE(item.richText().findLink("item_show,5"));
}

TEST_F(ChatStrip, ALineThatInvitesShowsTheWarningInsteadOfItsWordsOnOneRow) {
    // The long name puts the one-row rule to the test, as name and warning have to share the row.
    const std::string name = "欧阳云中鹤影";  // longer than most
    auto invite = chatStripLine(GUILD_CHAT, "来我们宗门", kSpeaker, name);
    // The mark comes with the message in ext. The next line has none and keeps its words.
    invite.ext = {{static_cast<uint8_t>(config::AttrData.mapping.at("ban_invite").number), 1}};
    say(invite);
    say(chatStripLine(GUILD_CHAT, "好", kSpeaker, name));
    EXPECT_EQ(lines().front(), "[" + name + "]:" + config::lang[ChatWindowTexts::kCovered]);
    const auto& shown = find("MainMsgList").getChildren();
    EXPECT_EQ(engine::checkedCast<ChatRichTextItemView>(*shown.front()).getHeight(),
              engine::checkedCast<ChatRichTextItemView>(*shown.back()).getHeight())
        << "the warning takes no more room than a short line";
}

TEST_F(ChatStrip, TheSwitchesFilterOnlyTheirOwnChannels) {
    ChatCtrl::instance->showSetView();
    settle();
    // All eight boxes start selected without the test setting them.
    for (const char* box : {"showSystem", "showWorld", "showGuild", "showScene", "showTeam", "showPrivate",
                            "warningGuild", "warningTeam"})
        EXPECT_TRUE(find<engine::CheckBox>(box).isSelected()) << box;
    // Said while the switch is still on. It must stay afterwards, because a switch stops new lines
    // and does not remove those already shown.
    say(chatStripLine(WORLD_CHAT, "保留"));
    tap("showWorld");
    tap("showSystem");
    // Read before the settings are closed, so the tap itself must have saved the value. The
    // default of true makes a missing key fail as well.
    EXPECT_FALSE(engine::UserDefault::instance->getBoolForKey("showWorld", true));
    tap("Button_7");

    // Of these three lines only the prompt gets through: the world and system switches are off,
    // and SYS_PROMPT does not belong to the system switch.
    say(chatStripLine(WORLD_CHAT, "世界"));
    sys::fire(NoticeEvent::ADD_MSG_TO_CHAT, SYS_PROMPT, std::string("提示"));
    sys::fire(NoticeEvent::ADD_MSG_TO_CHAT, SYS_CHAT, std::string("系统"));
    tick(6);
    EXPECT_THAT(lines(), ElementsAre("[甲]:保留", "提示"));
    // The filter holds for the strip alone; the world tab's list still receives the line.
    EXPECT_EQ(ChatCtrl::instance->model().channelList(ChatTab::shijie).back()->msg, "世界");
}

TEST_F(ChatStrip, ASwitchTurnedOffStaysOffAfterARestart) {
    // Written behind the running client's back, so the value has to be picked up from storage
    // after the restart.
    engine::UserDefault::instance->setBoolForKey("showWorld", false);
    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    enterWorld();
    ChatCtrl::instance->setWindowBuilt();
    ChatCtrl::instance->startEnterFrame(1);
    say(chatStripLine(WORLD_CHAT, "世界"));
    say(chatStripLine(TEAM_CHAT, "队伍"));
    EXPECT_THAT(lines(), ElementsAre("[甲]:队伍"));
}

TEST_F(ChatStrip, PrivateLinesCarryThePrivateChannelFromTheStripOn) {
    // The message has no channel of its own, so the client has to fill in PRI_CHAT. The list is
    // kept under the other player's id, here the sender's.
    receive(proto::U10204{.to_rid = roleVo().id, .msg = "悄悄话", .rid = kSpeaker, .name = "乙"});
    tick(3);
    ASSERT_EQ(ChatCtrl::instance->model().privateList(kSpeaker)->size(), 1u);
    EXPECT_EQ(ChatCtrl::instance->model().privateList(kSpeaker)->front()->channel, PRI_CHAT);
    EXPECT_EQ(lines().back(), "[乙]:悄悄话");
}

TEST_F(ChatStrip, ATapOpensTheWindowOnceAndTheStripSlidesAway) {
    int panelHides = 0, shows = 0;
    sys::Scope scope;
    scope.listen(TaskEvent::TASK_MAIN_PANEL_HIDE, [&] { ++panelHides; });
    scope.listen(ChatEvent::SHOW_CHAT_PANEL, [&](const ChatShow&) { ++shows; });
    // Opens the channel box first, so that the end of the test can show that it does not come back
    // with the strip.
    tap("Button_2");
    tap("MainMsgList");
    // The second tap has to fail in the helper, which leaves both counters at 1.
    EXPECT_ANY_THROW(tap("MainMsgList")) << "the open window covers the strip";
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(panelHides, 1);
    // The strip is still sliding right after the tap; 0.3 seconds bring it to its end.
    advance(0.3);
    EXPECT_FALSE(isShown("MainChatFrame"));

    // False closes the chat window, and the strip returns after the same time.
    ChatCtrl::instance->showOrHeightChat(false);
    advance(0.3);
    EXPECT_TRUE(isShown("MainChatFrame"));
    EXPECT_FALSE(isShown("macChannelBox")) << "the box went with the strip";
}

TEST_F(ChatStrip, TheChannelBoxChangesOnlyTheIcon) {
    const auto icon = [this] { return find<engine::ImageView>("macChannelIcon").getPicture().getFrameName(); };
    // Choosing closes the box, so each round opens it again with Button_2. World comes last, so
    // that its icon is a real change from the team's.
    for (const auto& [choice, frame] : {std::pair{"macBangpai", "chat_12.png"}, std::pair{"macDuiwu", "chat_1.png"},
                                        std::pair{"macShijie", "chat_11.png"}}) {
        tap("Button_2");
        EXPECT_TRUE(isShown("macChannelBox"));
        tap(choice);
        EXPECT_FALSE(isShown("macChannelBox"));
        EXPECT_EQ(icon(), frame) << choice;
    }
}

}  // namespace
}  // namespace game
