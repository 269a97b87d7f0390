/*
 * Drives the chat window inside a running game: server messages come in through receive(), taps
 * and typing go through the real widgets, and the checks read the bubbles, the collected notices
 * and the messages sent to the server. A received line needs drained frames before a test looks
 * for its bubble, so tests usually receive, drain, open the window and then look. Sending is
 * checked from the input field to the outgoing message, including refusals, face codes, item links
 * and private talks. Later tests cover the keyboard, scrolling, closing taps and input focus,
 * where the state between two frames matters.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/ChatData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_154.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/GameEvent.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatBubble.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatFaceIconView.h"
#include "game/chat/ChatSiliaoHead.h"
#include "game/chat/ChatView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/common/CommonTexts.h"
#include "game/conceal/ConcealFlags.h"
#include "game/funcOpen/FuncOpenView.h"
#include "game/guide/GuideConst.h"
#include "game/notice/NoticeTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/SpeechTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace proto;
using Channel = NoticeChannel;
namespace Texts = ChatWindowTexts;

// The high half of a player id is the server id shifted left by six bits. The low halves 21 and 22
// keep the two players apart on the same server.
constexpr Int64 kOther{support::TestClient::kServerId << 6, 21};
constexpr Int64 kChatWindowStranger{support::TestClient::kServerId << 6, 22};
constexpr int kDrainFrames = ChatCtrl::kDrainFrames;

// One byte serves both as the channel field of a message and as the key of a channel's rules in
// ChatData.DATA2.
uint8_t wire(Channel channel) {
    return static_cast<uint8_t>(channel);
}
// Looks the number up by its label, so that a test names an extra attribute the way the attribute
// table does and carries no number of its own.
uint8_t extType(std::string_view label) {
    return static_cast<uint8_t>(config::AttrData.mapping.at(std::string(label)).number);
}

// Fixture with known channel rules, whatever the tables hold: a cooldown of 5 seconds on world
// chat and a required level of 3 on the map channel. The pacing test depends on both numbers.
class ChatWindow : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& rules = config::edit(config::ChatData).DATA2;
        rules[wire(Channel::WORLD_CHAT)].cd = 5;
        rules[wire(Channel::MAP_CHAT)].lev = 3;
        // Keeps the text of each notice in the order of arrival, so notices.back() is the newest
        // one.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        ASSERT_TRUE(window().isInit()) << "the main screen builds the window";
    }
    static ChatView& window() { return ChatCtrl::instance->view<ChatView>(); }
    // Lets 0.3 seconds pass, so that the window has come in before a test taps on it or measures
    // it.
    void open() {
        ChatCtrl::instance->viewManager();
        advance(0.3);
    }
    // Delivers a line of a public or guild channel. Private lines do not pass here: they arrive as
    // U10204, which the tests build themselves.
    void line(Channel channel, Int64 rid, std::string name, std::string msg, std::vector<U10202::Ext> ext = {}) {
        receive(U10202{.channel = wire(channel),
                       .msg = std::move(msg),
                       .rid = rid,
                       .name = std::move(name),
                       .ext = std::move(ext)});
    }
    // Allows kDrainFrames frames for each received line. A test that sends 32 lines to one list
    // therefore passes 32, or it would count bubbles too early.
    void drain(int lines = 1) { tick(kDrainFrames * lines); }
    size_t bubbles(std::string_view list) { return find<engine::ScrollView>(list).getContainer().getChildrenCount(); }
    // Index 0 is the oldest bubble still in the list, and at() makes an index past the end fail
    // instead of reading beyond the children.
    ChatBubbleItem& bubble(std::string_view list, size_t index) {
        return getClass<ChatBubbleItem>(*find<engine::ScrollView>(list).getContainer().getChildren().at(index));
    }
    // Takes the player's way through the field and the button, so cooldown, level and token rules
    // all apply. type() sets the whole text and does not append, which is why the item test passes
    // typed() with its addition.
    void typeAndSend(std::string_view text) {
        type("InputText", text);
        tap("SendMsgBtn");
    }
    std::string typed() { return find<engine::TextField>("InputText").getString(); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// Sends one line more than the list keeps, so 32 lines leave 31 bubbles. The visible height stops
// at 615 while the inner container grows past it, and that difference is what makes the list
// scroll.
TEST_F(ChatWindow, AListKeeps31BubblesAndGrowsUntilItScrolls) {
    for (int i = 1; i <= 32; ++i) line(Channel::WORLD_CHAT, kOther, "阿青", fmt::format("第{}句", i));
    drain(32);
    EXPECT_EQ(bubbles("shijieList"), 31u);
    const auto& list = find<engine::ScrollView>("shijieList");
    EXPECT_EQ(list.getContentSize().height, 615);
    EXPECT_GT(list.getInnerContainerSize().height, 615);
    open();
    EXPECT_TRUE(isShown("shijieList"));
    shot("world");
}

// Follows one text through the cooldown of 5 seconds: a line goes out at second t, the next is
// refused at t + 4 and accepted at t + 5. The loops watch the server time itself because the limit
// is counted in its whole seconds.
TEST_F(ChatWindow, TheTalkCheckPacesSendsAndKeepsARefusedText) {
    open();
    typeAndSend("你好");
    const int64_t sentAt = sys::Time::instance->getServerTime();
    EXPECT_EQ(sent<P10201>().msg, "你好");
    EXPECT_EQ(typed(), "");
    while (sys::Time::instance->getServerTime() < sentAt + 4) tick();
    // Forgets the first message, so that hasSent() speaks of the second press alone.
    peer().clearSent();
    typeAndSend("再来");
    EXPECT_FALSE(hasSent<P10201>());
    EXPECT_EQ(typed(), "再来") << "a refusal keeps the text";
    EXPECT_EQ(notices.back(), config::lang[NoticeTexts::kTooSoon]);
    while (sys::Time::instance->getServerTime() < sentAt + 5) tick();
    // Nothing is typed again here: the text kept by the refusal is what goes out.
    tap("SendMsgBtn");
    EXPECT_EQ(sent<P10201>().msg, "再来");

    // The nearby tab meets the other rule from SetUp. Its level 3 appears in the refusal as VIP3,
    // together with the name of the channel.
    tap("fujingTag_n");
    typeAndSend("附近");
    EXPECT_EQ(notices.back(), config::lang.format(Texts::kVipTooLow, "VIP3", config::lang[Texts::kNearbyChannel]));
}

TEST_F(ChatWindow, FacesGoAsTokensBracesAreDroppedAndShowGmAsksTheServer) {
    open();
    // Typed braces are dropped before face codes are converted. [3] thus becomes {fi,3} with its
    // own braces intact, while {open_escort} is left as bare words. In the other order the face
    // token would lose its braces too.
    typeAndSend("[3]{open_escort}");
    EXPECT_EQ(sent<P10201>().msg, "{fi,3}open_escort");
    peer().clearSent();
    typeAndSend("show-gm");
    EXPECT_TRUE(hasSent<P10100>());
    EXPECT_FALSE(hasSent<P10201>());
    EXPECT_EQ(typed(), "");
    // Six seconds outlast the cooldown of 5 that the first line started, so a refusal cannot hide
    // the result of the next check.
    advance(6);
    // The command must match the whole text: one leading space turns it into an ordinary line, and
    // the space is sent along.
    typeAndSend(" show-gm");
    EXPECT_EQ(sent<P10201>().msg, " show-gm");

    advance(6);
    peer().clearSent();
    typeAndSend("{}");
    EXPECT_FALSE(hasSent<P10201>()) << "a line of braces alone is empty";
    // One second is deliberately shorter than the cooldown. Had the empty line started one, the
    // next line would be refused.
    advance(1);
    typeAndSend("又来");
    EXPECT_EQ(sent<P10201>().msg, "又来") << "and starts no cooldown";
}

// Puts an item at bag position 4, picks it from the bag while a text is half typed, and sends the
// result with more text behind the item's name.
TEST_F(ChatWindow, APickedItemGoesAsALinkWithTheTextAfterIt) {
    receive(support::bagOf({support::itemEntry(4, support::kSwordItem)}));
    open();
    type("InputText", "看我的");
    tap("ShowMenuBtn");
    tap("PropBtn");
    EXPECT_FALSE(window().getRoot()->isVisible()) << "the window makes way for the bag";
    support::tapOn(*find<engine::ScrollView>("BagUI/ScrollView").getContainer().findChildByTag(4));
    settle();
    EXPECT_TRUE(window().getRoot()->isVisible());
    // Cuts by bytes, not characters: what follows the bytes of the typed words is the name that
    // the pick added.
    const std::string name = typed().substr(std::string("看我的").size());
    type("InputText", typed() + "好");
    tap("SendMsgBtn");
    // The line is split around the item. The words before it travel as msg, the item as its bag
    // position 4, and the words after it as the suffix; the item's name is in neither text.
    const P10205 shown = sent<P10205>();
    EXPECT_EQ(shown.msg, "看我的");
    ASSERT_EQ(shown.pos_list.size(), 1u);
    EXPECT_EQ(shown.pos_list[0].pos, 4);
    EXPECT_EQ(shown.pos_list[0].suffix, "好");
    EXPECT_FALSE(name.empty());
}

TEST_F(ChatWindow, AFlaggedLineIsCoveredUntilLookedAtAndOwnLinesNeverAre) {
    line(Channel::WORLD_CHAT, kOther, "阿青", "来", {{extType("ban_invite"), 1}});
    // Bears the same mark as the line before and differs in its sender, the player's own role. The
    // missing cover on it therefore comes from ownership, not from the mark.
    line(Channel::WORLD_CHAT, support::TestClient::kRoleId, "我", "好", {{extType("ban_invite"), 1}});
    drain(2);
    open();
    ChatBubbleItem& covered = bubble("shijieList", 0);
    EXPECT_TRUE(covered.isCovered());
    // The line is a single character, yet its cover needs a frame of at least 420 by 60.
    const engine::Size frame = covered.getNodeByName("MsgBg")->getContentSize();
    EXPECT_GE(frame.width, 420);
    EXPECT_GE(frame.height, 60);
    EXPECT_FALSE(bubble("shijieList", 1).isCovered());
    EXPECT_FALSE(covered.getNodeByName("reportText")->isVisible());
    shot("covered");
    // Looking at the line lifts the cover and brings out the report link, which stays hidden while
    // the words are covered.
    tap(*covered.getNodeByName("lookText"));
    EXPECT_FALSE(covered.isCovered());
    EXPECT_TRUE(covered.getNodeByName("reportText")->isVisible());
}

// Follows the value 1234 from the chat_time attribute of the received line, through the
// confirmation, to stime in the report. Without the confirmation no report is sent.
TEST_F(ChatWindow, ALabelledPlayerConfirmsAReportWhichCarriesTheLineTime) {
    setAttr("role_label", 1);
    line(Channel::WORLD_CHAT, kOther, "阿青", "来", {{extType("chat_time"), 1234}});
    drain();
    open();
    std::vector<PopMsgParam> asked;
    scope.listen(NoticeEvent::SHOW_POP_PANEL_MSG, [&](const PopMsgParam& pop) { asked.push_back(pop); });
    tap(*bubble("shijieList", 0).getNodeByName("reportText"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].contens, config::lang[Texts::kReported] + "?");
    EXPECT_FALSE(hasSent<P10213>());
    // Runs the second button's callback directly, which stands for the player's consent. The check
    // just before shows that opening the question alone sends nothing.
    asked[0].btn_callback[1]();
    EXPECT_EQ(sent<P10213>().stime, 1234u);
}

// The role has no guild_id here, so the tab swaps both the list and the input controls for the
// button to the guild list. The red packet test sets a guild_id before it opens the same tab.
TEST_F(ChatWindow, WithoutAGuildTheGuildTabOffersToJoinOne) {
    open();
    tap("bangpaiTag_n");
    EXPECT_TRUE(isShown("guildListBtn"));
    EXPECT_FALSE(isShown("bangpaiList"));
    EXPECT_FALSE(isShown("chatBtnNode"));
    shot("noGuild");
}

// Shows the same partner twice. The first call adds a head, selects it and asks for history by
// channel and partner id; the second finds the head in place and must neither add another nor ask
// again.
TEST_F(ChatWindow, APrivateShowRequestAddsAndSelectsTheHeadAndAsksItsHistoryOnce) {
    const ChatPartner partner{.rid = kOther, .name = "阿青", .lev = 30, .icon = 1001, .sex = 1};
    ChatCtrl::instance->showOrHeightChat(ChatShow::privateWith(partner));
    advance(0.3);
    EXPECT_EQ(window().getTag(), ChatTab::siliao);
    ASSERT_EQ(window().getSiliaoHeads().size(), 1u);
    EXPECT_TRUE(isShown("siliao_mc"));
    EXPECT_EQ(sent<P10210>().channel, wire(Channel::PRI_CHAT));
    EXPECT_EQ(sent<P10210>().id, kOther);
    peer().clearSent();
    ChatCtrl::instance->showOrHeightChat(ChatShow::privateWith(partner));
    EXPECT_FALSE(hasSent<P10210>());
    EXPECT_EQ(window().getSiliaoHeads().size(), 1u);

    // With a partner selected, the input goes out as P10203 addressed to that partner, not as the
    // channel message P10201.
    typeAndSend("在吗");
    EXPECT_EQ(sent<P10203>().id, kOther);
    shot("talk");
}

// The stranger writes before any talk is open, so the head arises from the received line and is
// marked as unread.
TEST_F(ChatWindow, AStrangersFirstLineAddsAMarkedHeadWhoseTalkNeedsNoHistory) {
    receive(U10204{.to_rid = support::TestClient::kRoleId, .msg = "你好", .rid = kChatWindowStranger, .name = "远客"});
    drain();
    open();
    tap("siliaoTag_n");
    ASSERT_EQ(window().getSiliaoHeads().size(), 1u);
    EXPECT_TRUE(isShown("slWarIcon"));
    EXPECT_TRUE(isShown("siliaoList_2/0/red_point"));
    shot("partners");
    peer().clearSent();
    // Opening the talk clears the mark and shows the one line already received. No history request
    // may follow, hence the cleared messages just before.
    tap("siliaoList_2/0/bg");
    EXPECT_FALSE(hasSent<P10210>());
    EXPECT_FALSE(isShown("slWarIcon"));
    EXPECT_EQ(find<engine::ScrollView>("siliaoList_1").getContainer().getChildrenCount(), 1u);
    // Back on the list of partners nobody is selected, so a text would have no receiver and the
    // field is disabled.
    tap("back_siliao_btn");
    EXPECT_TRUE(isShown("add_siliao_mc"));
    EXPECT_FALSE(find<engine::TextField>("InputText").isEnabled());
}

// Opens the picker twice, first with no friends, where the empty picture shows, then with five.
// Adding a friend there must create a head without opening the talk.
TEST_F(ChatWindow, TheFriendPickerListsFriendsFromTheTopAndAddsOneQuietlyWhoseCrossTakesItOff) {
    open();
    tap("siliaoTag_n");
    tap("add_friend_btn");
    EXPECT_TRUE(isShown("zanwu_img"));
    EXPECT_FALSE(isShown("Text_9_0"));
    tap("btnClose");

    std::vector<RelationRecord> friends;
    // The low halves run from 31 to 35, clear of the 21 and 22 used by the other players. Friend 1
    // alone has no guild, which gives one row for the fallback text.
    for (uint32_t i = 1; i <= 5; ++i) {
        friends.push_back({.rid = {support::TestClient::kServerId << 6, 30 + i},
                           .name = fmt::format("友{}", i),
                           .lev = 40,
                           .guild_name = i == 1 ? "" : "青云"});
    }
    receive(U15101{.friend_ = friends});
    tap("add_friend_btn");
    EXPECT_FALSE(isShown("zanwu_img"));
    const auto& rows = find<engine::ScrollView>("list").getContainer().getChildren();
    ASSERT_EQ(rows.size(), 5u);
    // Positions count upwards from the bottom of the container. Each row lies one row height below
    // the one before, and the first row's position plus its height equals the inner height, so the
    // list begins at the very top.
    EXPECT_EQ(rows[0]->getPosition().y - rows[1]->getPosition().y, ChatSiliaoFriendAddView::kRowHeight);
    EXPECT_EQ(rows[0]->getPosition().y + ChatSiliaoFriendAddView::kRowHeight,
              find<engine::ScrollView>("list").getInnerContainerSize().height);
    shot("picker");
    // Finds the row without a guild by its data, so the check does not depend on how the picker
    // orders friends.
    for (const auto& row : rows) {
        const auto& item = getClass<ChatSiliaoFriendItemView>(*row);
        if (item.getData().guild_name.empty()) {
            EXPECT_EQ(item.text("guild_txt").getString(), config::lang[CommonTexts::kNone]);
        }
    }
    tap(getClass<ChatSiliaoFriendItemView>(*rows[0]).node("button_1_0_0"));
    ASSERT_EQ(window().getSiliaoHeads().size(), 1u);
    EXPECT_FALSE(window().getSiliaoHeads()[0].unread) << "a friend added from the picker is not marked";
    EXPECT_FALSE(window().getCurSiliaoData()) << "nor does its talk open";

    // The picker has to close first, because the cross that removes the head belongs to the list
    // of partners beneath it.
    tap("btnClose");
    tap("Button_3");
    EXPECT_TRUE(window().getSiliaoHeads().empty());
}

TEST_F(ChatWindow, AVoiceLineIsAPlayButtonThatSaysTheDeviceHasNoVoice) {
    line(Channel::WORLD_CHAT, kOther, "阿青", "{record,abc-123_X}");
    drain();
    open();
    ChatBubbleItem& voice = bubble("shijieList", 0);
    const config::ChatFrameRow& head = config::ChatData.DATA3.at(config::kDefaultHeadFrame);
    // A voice line has a fixed height that no text affects: 55 for the button and 10 more, plus
    // the top margin and gap of the default head frame.
    EXPECT_EQ(voice.getHeight(), 55 + head.marginTop + 10 + head.gap);
    EXPECT_FALSE(voice.getNodeByName("MsgBg")->isVisible());
    tap(*voice.getNodeByName("recordBtn"));
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr(config::lang[SpeechTexts::kNoVoice]));
}

TEST_F(ChatWindow, AVoiceLineWhoseSpeechIdIsNotPlainGetsNoPlayButton) {
    // The four ids contain path characters, a space, a percent sign, or simply too many letters at
    // 65. The id abc-123_X from the test before, with letters, digits, a hyphen and an underscore,
    // does get its button.
    const std::string tooLong(65, 'a');
    for (const std::string& id : {std::string("../../x"), std::string("a b"), std::string("a%2F"), tooLong}) {
        line(Channel::WORLD_CHAT, kOther, "阿青", "{record," + id + "}");
    }
    drain(4);
    open();
    ASSERT_EQ(bubbles("shijieList"), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ChatBubbleItem& item = bubble("shijieList", i);
        EXPECT_FALSE(item.getNodeByName("recordNode")->isVisible()) << "no play button for line " << i;
        EXPECT_TRUE(item.getNodeByName("MsgBg")->isVisible()) << "line " << i << " shows as words";
    }
}

// Sends the same token to a guild channel and to a private talk. The guild line also carries
// ban_invite, to show that a card is exempt from the cover which that mark gives a plain line.
TEST_F(ChatWindow, ARedPacketIsACardOnAChannelAndTextInAPrivateTalk) {
    line(Channel::GUILD_CHAT, kOther, "阿青", "{guild_red,12,34}", {{extType("ban_invite"), 1}});
    receive(U10204{.to_rid = support::TestClient::kRoleId,
                   .msg = "{guild_red,12,34}",
                   .rid = kChatWindowStranger,
                   .name = "远客"});
    drain();
    const config::ChatFrameRow& head = config::ChatData.DATA3.at(config::kDefaultHeadFrame);
    ChatBubbleItem& card = bubble("bangpaiList", 0);
    EXPECT_TRUE(card.getNodeByName("hongbaoImg")->isVisible());
    EXPECT_FALSE(card.getNodeByName("MsgBg")->isVisible());
    EXPECT_FALSE(card.isCovered()) << "a red packet is never covered";
    EXPECT_EQ(card.getHeight(), 106 + head.marginTop + head.gap);
    // The list of the guild tab shows only to a member, so the role needs a guild before the card
    // can be tapped.
    setAttr("guild_id", Int64{1, 5});
    open();
    tap("bangpaiTag_n");
    tap(*card.getNodeByName("Button_1"));
    // In {guild_red,12,34} the first number becomes the rid of the request and the second its id.
    EXPECT_EQ(sent<P15450>().rid, Int64::of(12)) << "the card grabs the packet that the line names";
    EXPECT_EQ(sent<P15450>().id, 34u);

    ChatCtrl::instance->showOrHeightChat(ChatShow::privateWith({.rid = kChatWindowStranger, .name = "远客"}));
    advance(0.3);
    auto& talk = find<engine::ScrollView>("siliaoList_1").getContainer();
    ASSERT_EQ(talk.getChildrenCount(), 1u);
    const auto& text = getClass<ChatBubbleItem>(*talk.getChildren().front());
    EXPECT_TRUE(text.getNodeByName("MsgBg")->isVisible()) << "a private talk shows the packet as words";
}

TEST_F(ChatWindow, APickedFaceJoinsTheInputAndALockedOneSaysWhy) {
    auto& faces = config::edit(config::ChatData).DATA1;
    // Gives three faces three behaviours: 1 is taken to be free and joins the text, 2 sends at
    // once, and 3 needs VIP 5, which this role lacks.
    faces[2].c_send = 1;
    faces[3].limit = config::FaceLimitRow{.type = static_cast<int>(config::FACE_LIMIT_TYPE::VIP), .value = 5};
    faces[3].limit_desc = "VIP5可用";
    open();
    type("InputText", "看");
    tap("FaceIconBtn");
    ASSERT_TRUE(isOpen("ChatFaceIconUI"));
    ChatFaceIconView& picker = ChatCtrl::instance->view<ChatFaceIconView>();
    // Calls the picker's callback with an id, so the test does not depend on where a face is
    // drawn.
    const auto pick = [&](int id) { picker.getParam().callback(id); };
    pick(1);
    EXPECT_EQ(typed(), "看[1]");
    pick(3);
    EXPECT_EQ(typed(), "看[1]") << "a locked face is not put in";
    EXPECT_EQ(notices.back(), "VIP5可用");
    // The text 看[1] is waiting in the field, yet the message is {fi,2} alone: such a face goes out
    // by itself and closes the picker.
    pick(2);
    settle();
    EXPECT_EQ(sent<P10201>().msg, "{fi,2}") << "a face that sends at once replaces the input";
    EXPECT_FALSE(isOpen("ChatFaceIconUI"));
}

// The picker must not swallow touches meant for the input bar. Otherwise the first tap on a button
// would merely close the picker, and sending would take a second one.
TEST_F(ChatWindow, TheInputBarStaysLiveUnderTheFacePicker) {
    open();
    tap("FaceIconBtn");
    ASSERT_TRUE(isOpen("ChatFaceIconUI"));
    tap("FaceIconBtn");
    EXPECT_FALSE(isOpen("ChatFaceIconUI")) << "its button closes it again";

    tap("FaceIconBtn");
    ChatCtrl::instance->view<ChatFaceIconView>().getParam().callback(1);
    tap("SendMsgBtn");
    settle();
    EXPECT_EQ(sent<P10201>().msg, "{fi,1}") << "one tap sends";
    EXPECT_FALSE(isOpen("ChatFaceIconUI"));
}

TEST_F(ChatWindow, TheKeyboardLiftsTheWindowOnlyWhileItShows) {
    // The event also reaches a window that is closed. Its root must stay at 0, or the next opening
    // would start from a shifted place.
    sys::fire(GameEvent::IOS_KEYBOARD_SHOW, 300.f);
    advance(0.3);
    EXPECT_EQ(window().getRoot()->getPosition().y, 0) << "a hidden window stays";
    open();
    const float fieldBottom = find<engine::TextField>("InputText").convertToWorldSpace({0, 0}).y;
    // The value is the height of the keyboard. The window rises until the bottom of the field
    // stands at 300, with a tolerance of 1.
    sys::fire(GameEvent::IOS_KEYBOARD_SHOW, 300.f);
    advance(0.3);
    EXPECT_NEAR(find<engine::TextField>("InputText").convertToWorldSpace({0, 0}).y, 300, 1);
    EXPECT_GT(fieldBottom, -1);
    // Height 0 means that the keyboard is gone, and the root returns exactly to its origin,
    // leaving no remainder of the lift.
    sys::fire(GameEvent::IOS_KEYBOARD_SHOW, 0.f);
    advance(0.3);
    EXPECT_EQ(window().getRoot()->getPosition(), (engine::Vec2{0, 0}));
}

// Covers three states of the list when a line arrives: held by a finger, scrolled up by the
// reader, and resting at its newest line. Only the last may move at once.
TEST_F(ChatWindow, ANewLineLeavesAHeldOrScrolledListStillAndAFreeOneAtItsNewest) {
    for (int i = 1; i <= 12; ++i) line(Channel::WORLD_CHAT, kOther, "阿青", fmt::format("第{}句", i));
    drain(12);
    open();
    auto& list = find<engine::ScrollView>("shijieList");
    ASSERT_GT(list.getInnerContainerSize().height, list.getContentSize().height) << "the list scrolls";
    const auto screenY = [&](size_t index) { return bubble("shijieList", index).root().convertToWorldSpace({}).y; };
    // The inner container's y is about 0 at the bottom and negative when scrolled up; the 1 allows
    // for rounding.
    const auto atNewest = [&] { return list.getInnerContainerPosition().y >= -1; };

    const engine::Vec2 finger = list.getNodeToScreen() * engine::Vec2{100, 100};
    support::touches().press(finger);
    // Notes the height on screen of the eleventh bubble. The new line adds height below it, so the
    // container has to shift by as much to keep it under the finger, which also means that the
    // newest line is out of view.
    const float held = screenY(10);
    line(Channel::WORLD_CHAT, kOther, "阿青", "第13句");
    drain();
    EXPECT_FLOAT_EQ(screenY(10), held) << "the line under the finger stays there";
    EXPECT_FALSE(atNewest());
    support::touches().release(finger);
    advance(0.3);
    EXPECT_TRUE(atNewest()) << "let go, the list shows its newest line";

    // No finger is down this time. The position alone shows that the player is reading, so the
    // list stays put even after 0.3 seconds, unlike after the release above.
    list.jumpToTop();
    const float read = screenY(0);
    line(Channel::WORLD_CHAT, kOther, "阿青", "第14句");
    drain();
    EXPECT_FLOAT_EQ(screenY(0), read) << "a player reading further up is not moved";
    advance(0.3);
    EXPECT_FALSE(atNewest());

    list.jumpToBottom();
    line(Channel::WORLD_CHAT, kOther, "阿青", "第15句");
    drain();
    EXPECT_TRUE(atNewest());
}

TEST_F(ChatWindow, TapsOnTheCloseButtonOfTheLeavingWindowNeverReachTheWorld) {
    open();
    // The point is worked out once, before the window moves, since a player's second tap lands on
    // the same place of the screen and not on the sliding button.
    const engine::Node& close = find("HideChatBtn");
    const engine::Vec2 point = close.getNodeToScreen() * close.getContentSize().center();
    // The ground is no touch target: it hears a tap that nothing in front of it swallows.
    const auto swallower = [&]() -> std::string {
        // The last target found under the point decides. If it does not swallow touches, or there
        // is none, the tap goes through to the ground.
        const auto targets = support::touches().findTargetsAt(point);
        return targets.empty() || !targets.back()->isSwallowTouches() ? "the ground" : targets.back()->getName();
    };
    support::tapAt(point);
    // Looks at each of the six frames singly, because one frame without a swallower would be
    // enough to let a tap through.
    for (int frame = 0; frame < 6; ++frame) {
        tick();
        EXPECT_NE(swallower(), "the ground") << "frame " << frame << " of the slide";
    }
    support::tapAt(point);  // the second of a double tap, while the window slides away
    advance(0.5);
    EXPECT_FALSE(isShown("LeftMainPanel")) << "a tap on the way out does not bring the window back";
    EXPECT_EQ(swallower(), "the ground") << "once the window is out, the ground takes taps again";
}

// The text arrives in four pieces: before the map change, right after its message, during loading
// and after it. The complete sentence proves that the field kept its focus throughout, as no
// second tap is made.
TEST_F(ChatWindow, TypingCarriesOnAcrossAMapChange) {
    open();
    tap("InputText");
    engine::TextInput::instance->type("有");
    const engine::Vec2 landing = config::MapData.scene.at(1002).revive;
    receive(U13001{1002, static_cast<uint32_t>(landing.x), static_cast<uint32_t>(landing.y)});
    engine::TextInput::instance->type("人");
    tick(5);
    engine::TextInput::instance->type("组");
    finishLoading();
    engine::TextInput::instance->type("队吗");
    EXPECT_EQ(typed(), "有人组队吗");
}

TEST_F(ChatWindow, TypingCarriesOnWhileANewFunctionIsAnnounced) {
    // In the tutorial period the pop-up also holds the tasks.
    for (const auto& [level, atom] : {std::pair(21, "fun_open_rank"), std::pair(52, "fun_open_monopoly")}) {
        SCOPED_TRACE(level);
        // Starts one level below the unlock, so that raising role_lev further down is what
        // triggers the announcement.
        setAttr("role_lev", level - 1);
        config::edit(config::FunOpenData).DATA1[atom] = {config::UnlockType::Level, level};
        // The key joins 1 and the level, for example 1_21 in the first round.
        config::edit(config::FunOpenData).DATA2[fmt::format("1_{}", level)][900] = {
            .atom = atom, .model = FuncOpenRecord::Model::kButton};
        open();
        tap("InputText");
        // The field keeps its text from one round to the next, so it is emptied before the second
        // sentence begins.
        find<engine::TextField>("InputText").setString("");
        engine::TextInput::instance->type("有");
        setAttr("role_lev", level);
        // Waits for the pop-up itself rather than a fixed time, so the next piece is surely typed
        // while it shows.
        runUntil([&] { return isShown("FuncOpenUI/funcOpenNode"); });
        EXPECT_EQ(concealFlags.FullViewOpen, level <= GuideLev);
        engine::TextInput::instance->type("人组");
        advance(5);
        engine::TextInput::instance->type("队");
        advance(1.5);
        EXPECT_FALSE(isShown("FuncOpenUI/block"));
        engine::TextInput::instance->type("吗");
        EXPECT_EQ(typed(), "有人组队吗");
        EXPECT_TRUE(isShown("InputText"));
        // Closes the window, so that the second round opens it afresh.
        tap("HideChatBtn");
        advance(0.5);
    }
}

}  // namespace
}  // namespace game
