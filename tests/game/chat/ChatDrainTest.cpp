/*
 * Follows chat lines from the server's messages to the tabs and private talks. Lines wait in
 * queues and are moved by the frame tick, one of each queue at a time, and only once the chat
 * window is built; the tests therefore build the window and then tick long enough. ChatDrain
 * declares the window built by hand in a running game, while ChatStart begins before the world is
 * entered and lets the game build it. What comes out is read from the fired events and from the
 * model's lists.
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_151.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sysSet/SysSetCtrl.h"
#include "support/InGame.h"

namespace game {
namespace {

using enum NoticeChannel;
using testing::ElementsAre;
using testing::IsEmpty;

// The ids differ only in their second part; what makes them friend, stranger or foe is the list
// sent in SetUp, where the stranger appears in neither half.
constexpr Int64 kFriend{support::TestClient::kServerId << 6, 21};
constexpr Int64 kStranger{support::TestClient::kServerId << 6, 22};
constexpr Int64 kFoe{support::TestClient::kServerId << 6, 23};

// Chat lines carry attributes by number; a label missing from the table throws here instead of
// sending a wrong number.
uint32_t attrNumber(std::string_view label) {
    return static_cast<uint32_t>(config::AttrData.mapping.at(std::string(label)).number);
}

// Comes from the stranger unless another sender is given.
proto::U10202 line(NoticeChannel channel, std::string msg, Int64 rid = kStranger) {
    return {.channel = static_cast<uint8_t>(channel), .msg = std::move(msg), .rid = rid, .name = "路人"};
}

proto::U10204 privateLine(Int64 from, Int64 to, std::string msg) {
    return {.to_rid = to, .msg = std::move(msg), .rid = from, .name = "密友"};
}

class ChatDrain : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(ChatEvent::CHANNEL_MSG_ADDED,
                     [this](const ChatMsgPtr& record) { channel.push_back(record->msg); });
        scope.listen(ChatEvent::PRIVATE_MSG_ADDED,
                     [this](Int64 partner, const ChatMsgPtr& record) { talks.emplace_back(partner, record->msg); });
        scope.listen(ChatEvent::CREATE_SILIAO_HEAD,
                     [this](const ChatPartner& partner) { heads.push_back(partner.name); });
        // Sent before any chat, because the friend and black lists decide which lines are let
        // through.
        receive(proto::U15101{.friend_ = {{.rid = kFriend, .name = "密友"}}, .black = {{.rid = kFoe, .name = "仇人"}}});
        settle();
    }

    static ChatCtrl& chat() { return *ChatCtrl::instance; }
    /// What the window does once its layout is built.
    void buildWindow(int level = 30) {
        // The default level is below the one at which history is asked for, so building the window
        // brings no such requests.
        setAttr("role_lev", level);
        peer().clearSent();
        chat().setWindowBuilt();
    }

    sys::Scope scope;
    std::vector<std::string> channel;
    std::vector<std::pair<Int64, std::string>> talks;
    std::vector<std::string> heads;
};

// With the setting off, only what a stranger says is dropped: a friend's line and the player's own
// line to a stranger both pass. The own line is filed under the one it was sent to.
TEST_F(ChatDrain, StrangersAreDroppedOnlyWhileTheSettingIsOff) {
    buildWindow();
    game::SysSetCtrl::instance->model().setStrangerChatStatus(false);
    receive(privateLine(kStranger, roleVo().id, "陌生人"));
    receive(privateLine(kFriend, roleVo().id, "朋友"));
    receive(privateLine(roleVo().id, kStranger, "我说的"));
    // Three private lines share one queue at thirty frames each.
    tick(90);
    EXPECT_THAT(talks,
                ElementsAre(std::pair{kFriend, std::string("朋友")}, std::pair{kStranger, std::string("我说的")}));

    game::SysSetCtrl::instance->model().setStrangerChatStatus(true);
    receive(privateLine(kStranger, roleVo().id, "又来了"));
    tick(30);
    EXPECT_EQ(talks.back(), (std::pair{kStranger, std::string("又来了")}));
    // The player's own line and the latest one; the dropped line was not kept for later.
    EXPECT_EQ(chat().model().privateList(kStranger)->size(), 2u);
}

TEST_F(ChatDrain, ListsKeepThirtyOneLinesAndNoneFromTheBlacklist) {
    buildWindow();
    // Moves a line every frame instead of every thirty, so 40 ticks are enough for the 34 lines of
    // each round.
    chat().startEnterFrame(1);
    receive(line(GUILD_CHAT, "仇人的话", kFoe));
    for (int i = 0; i < 32; ++i) receive(line(GUILD_CHAT, std::to_string(i)));
    receive(line(BARRAGE_NOTICE, "弹幕"));
    tick(40);
    const ChatLines& guild = chat().model().channelList(ChatTab::bangpai);
    ASSERT_EQ(guild.size(), ChatModel::kListCap);
    EXPECT_EQ(guild.front()->msg, "1");
    EXPECT_EQ(guild.back()->msg, "31");
    EXPECT_THAT(chat().model().channelList(ChatTab::shijie), IsEmpty());

    for (int i = 0; i < 33; ++i) receive(privateLine(kFriend, roleVo().id, std::to_string(i)));
    receive(privateLine(kFoe, roleVo().id, "仇人私聊"));
    tick(40);
    EXPECT_EQ(chat().model().privateList(kFriend)->size(), ChatModel::kListCap);
    // A blacklisted sender does not even get an empty talk.
    EXPECT_EQ(chat().model().privateList(kFoe), nullptr);
}

TEST_F(ChatDrain, NoticeLinesGoToTheSystemTabUnmarked) {
    buildWindow();
    sys::fire(NoticeEvent::ADD_MSG_TO_CHAT, SYS_PROMPT, std::string("系统提示"));
    tick(30);
    const ChatLines& system = chat().model().channelList(ChatTab::xitong);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_FALSE(system.front()->hasSender());
    EXPECT_FALSE(system.front()->isWarningMsg);
}

TEST_F(ChatDrain, LinesThatInviteAreMarkedUnlessThePlayerSaidThem) {
    buildWindow();
    // The value 1 marks the line as an invitation; the same attribute with 0, sent further down,
    // does not.
    const proto::U10202::Ext invites{static_cast<uint8_t>(attrNumber("ban_invite")), 1};
    auto foreign = line(WORLD_CHAT, "来我们宗门");
    foreign.ext = {invites};
    auto own = line(WORLD_CHAT, "我也来", roleVo().id);
    own.ext = {invites};
    auto plain = line(WORLD_CHAT, "你好");
    plain.ext = {{static_cast<uint8_t>(attrNumber("ban_invite")), 0}};
    for (const auto& said : {foreign, own, plain}) receive(said);
    tick(90);
    const ChatLines& world = chat().model().channelList(ChatTab::shijie);
    ASSERT_EQ(world.size(), 3u);
    EXPECT_TRUE(world[0]->isWarningMsg);
    EXPECT_FALSE(world[1]->isWarningMsg);
    EXPECT_FALSE(world[2]->isWarningMsg);
}

TEST_F(ChatDrain, TheBarrageLogKeepsTheLastTen) {
    // No window is built and no frame ticks here: the log is filled on receipt, outside the
    // queues.
    for (int i = 1; i <= 11; ++i) receive(line(BARRAGE_NOTICE, std::to_string(i)));
    const ChatLines& log = chat().getPaotaoCache();
    ASSERT_EQ(log.size(), ChatModel::kBarrageLogCap);
    EXPECT_EQ(log.front()->msg, "2");
    EXPECT_EQ(log.back()->msg, "11");
}

TEST_F(ChatDrain, EveryFriendOfThePushedPartnersGetsAHead) {
    constexpr Int64 kSecondFriend{support::TestClient::kServerId << 6, 24};
    receive(proto::U15111{.type = 1, .list = {{.rid = kSecondFriend, .name = "老友"}}});
    // The stranger gets no head, and the friends get theirs in the order of the pushed list. The
    // second friend was added by the message before.
    receive(proto::U10211{.list = {{kStranger, "路人"}, {kFriend, "密友"}, {kSecondFriend, "老友"}}});
    EXPECT_THAT(heads, ElementsAre("密友", "老友"));
}

/// From before the role enters the world, so that the window is built in the test.
class ChatStart : public support::LoggedIn {
protected:
    // Returns only when the game has built the window itself, so the waiting lines may already
    // have begun to move.
    void enterAt(int level) {
        enterWorld({{"role_lev", level}});
        runUntil([] { return ChatCtrl::instance->isWindowBuilt(); });
    }
    std::vector<int> historyAsked() {
        std::vector<int> channels;
        for (const auto& request : peer().allSent<proto::P10210>()) {
            channels.push_back(request.channel);
            EXPECT_TRUE(request.id.isZero());
        }
        return channels;
    }
};

TEST_F(ChatStart, AtLevelFiftyWorldGuildAndTeamHistoryIsAskedForOnce) {
    enterAt(ChatCtrl::kHistoryLevel);
    // Entering has already asked, so this second call must add nothing to the three channels.
    ChatCtrl::instance->requestChatServerHis();
    EXPECT_THAT(historyAsked(), ElementsAre(int(WORLD_CHAT), int(GUILD_CHAT), int(TEAM_CHAT)));
}

TEST_F(ChatStart, BelowLevelFiftyNoHistoryIsAskedFor) {
    enterAt(ChatCtrl::kHistoryLevel - 1);
    EXPECT_THAT(historyAsked(), IsEmpty());
}

TEST_F(ChatStart, ShowAndHideWaitForTheWindow) {
    std::vector<bool> shown;
    sys::Scope scope;
    scope.listen(ChatEvent::SHOW_CHAT_PANEL, [&](const ChatShow&) { shown.push_back(true); });
    scope.listen(ChatEvent::HIDE_CHAT_PANEL, [&] { shown.push_back(false); });
    // Without a window the request fires no event, and it is not made up for later: the final list
    // holds only the three changes made after entering.
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{.show = true});
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(ChatCtrl::instance->viewOpenType(), 1);

    enterAt(30);
    ChatCtrl& chat = *ChatCtrl::instance;
    chat.showOrHeightChat(ChatShow::privateWith({.rid = kFriend, .name = "密友"}));
    EXPECT_EQ(chat.viewOpenType(), 2);
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{});
    EXPECT_EQ(chat.viewOpenType(), 1);
    // Switches the hidden panel back on, so the type returns from 1 to 2.
    chat.viewManager();
    EXPECT_THAT(shown, ElementsAre(true, false, true));
    EXPECT_EQ(chat.viewOpenType(), 2);
}

// Lines that come before the window is built wait for it.
TEST_F(ChatStart, ABurstMovesOneLineOfEachQueueATickAndFasterAfterAMinute) {
    std::vector<std::string> channel;
    std::vector<std::pair<Int64, std::string>> talks;
    sys::Scope scope;
    scope.listen(ChatEvent::CHANNEL_MSG_ADDED, [&](const ChatMsgPtr& record) { channel.push_back(record->msg); });
    scope.listen(ChatEvent::PRIVATE_MSG_ADDED,
                 [&](Int64 partner, const ChatMsgPtr& record) { talks.emplace_back(partner, record->msg); });
    receive(proto::U15101{.friend_ = {{.rid = kFriend, .name = "密友"}}});
    for (const char* text : {"一", "二"}) receive(line(WORLD_CHAT, text));
    // Enough lines that the queue still has some left after the minute; an empty one would make
    // the last count stand still.
    for (int i = 0; i < 200; ++i) receive(line(WORLD_CHAT, std::to_string(i)));
    receive(privateLine(kFriend, kRoleId, "悄悄话"));
    tick(100);
    EXPECT_THAT(channel, IsEmpty()) << "nothing moves before the window is built";
    enterAt(30);
    ASSERT_FALSE(channel.empty());
    EXPECT_EQ(channel.front(), "一");
    // The private line came after 202 world lines but has a queue of its own, so it is out as soon
    // as they start to move.
    EXPECT_THAT(talks, ElementsAre(std::pair{kFriend, std::string("悄悄话")}));
    // Thirty frames a line, counted from the last tick.
    const size_t first = channel.size();
    while (channel.size() == first) tick();
    // The loop above stops on the very frame that moved a line. From there 29 frames move nothing
    // and the thirtieth moves the next.
    tick(29);
    EXPECT_EQ(channel.size(), first + 1);
    tick();
    EXPECT_EQ(channel.size(), first + 2);

    // Past the minute the pace changes: ten frames now move one line.
    advance(61);
    const size_t before = channel.size();
    tick(10);
    EXPECT_EQ(channel.size(), before + 1);
}

}  // namespace
}  // namespace game
