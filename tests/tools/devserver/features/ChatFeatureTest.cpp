/*
 * Checks chat between clients: who receives a line, what it carries, and when it is refused. Since
 * a receiver's queue keeps messages until they are taken, tests drain it before counting and move
 * the clock past a channel's cool-down before speaking again. Starting the server with eight
 * made-up players adds lines nobody typed, on the world channel and in answer to private messages.
 * The last test covers the game master's commands, which depend on how the server was started.
 */
#include "data/cfg/AttrData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_160.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kWorld = 4;
constexpr uint8_t kGuild = 6;
constexpr uint8_t kTeam = 7;
constexpr uint8_t kPrivate = 8;
constexpr uint8_t kBarrage = 16;
constexpr int kHorn = 10001;

using ServerChat = GameTest;

TEST_F(ServerChat, ALineReachesEveryPlayerWithItsSpeakerAndItsTime) {
    GameClient speaker = play("阿青");
    GameClient listener = play("阿丘");
    speaker.send(P10201{kBarrage, "好桃"});
    EXPECT_EQ(speaker.take<U10202>().msg, "好桃");
    const auto line = listener.take<U10202>();
    EXPECT_EQ(line.name, "阿青");
    EXPECT_EQ(line.channel, kBarrage);
    ASSERT_EQ(line.ext.size(), 1u);
    EXPECT_EQ(line.ext[0].type, config::AttrData.mapping.at("chat_time").number);
    EXPECT_EQ(line.ext[0].value, server().now());
}

TEST_F(ServerChat, PlayersMaySendOnlyFacesPlacesAndVoiceAsTokens) {
    GameClient speaker = play("阿青");
    // The unknown tokens go out whole, and so do the stray braces at the end, while the permitted
    // tokens and the plain text stay in order.
    speaker.send(
        P10201{kWorld, "{fi,3}看{mappos,1001,1001,80,80,0}{record,ab_9}{open,1}{handle,9}{item_show,1,10001}}{"});
    EXPECT_EQ(speaker.take<U10202>().msg, "{fi,3}看{mappos,1001,1001,80,80,0}{record,ab_9}");
    advance(10);
    // The last field of a place may be empty or numbers joined by an underscore, but not a letter:
    // the third token is dropped.
    speaker.send(P10201{kWorld, "{mappos,1001,1001,80,80,}{mappos,1001,1015,8,8,3_2}{mappos,1,1,1,1,a}"});
    EXPECT_EQ(speaker.take<U10202>().msg, "{mappos,1001,1001,80,80,}{mappos,1001,1015,8,8,3_2}")
        << "a place on most maps has no last field";
    advance(10);
    // A face needs a number and a voice name may not hold a slash. With both dropped the line is
    // empty, and an empty line isn't sent.
    speaker.send(P10201{kWorld, "{fi,x}{record,a/b}"});
    EXPECT_TRUE(speaker.takeAll<U10202>().empty()) << "nothing is left to say";
}

TEST_F(ServerChat, ChannelsAreRefusedWithoutAGroupAndTooSoon) {
    GameClient speaker = play("阿青");
    speaker.send(P10201{kGuild, "宗门"});
    speaker.send(P10201{kTeam, "队伍"});
    speaker.send(P10201{kPrivate, "私聊频道"});
    EXPECT_TRUE(speaker.takeAll<U10202>().empty());
    // Three lines were refused, but only two of the refusals are told to the speaker.
    EXPECT_EQ(speaker.takeAll<U10005>().size(), 2u);

    speaker.send(P10201{kWorld, "一"});
    // Sent with the clock standing still, so the cool-down swallows it. Five seconds later the
    // channel is free again.
    speaker.send(P10201{kWorld, "二"});
    EXPECT_EQ(speaker.takeAll<U10202>().size(), 1u);
    advance(5);
    speaker.send(P10201{kWorld, "三"});
    EXPECT_EQ(speaker.takeAll<U10202>().size(), 1u);

    speaker.send(P15308{});
    // The same team line that was refused above now passes, since P15308 has given the speaker a
    // team.
    speaker.send(P10201{kTeam, "队伍"});
    EXPECT_EQ(speaker.takeAll<U10202>().at(0).msg, "队伍");
}

TEST_F(ServerChat, ALineNamesTheSpeakersGuildAndPostForThePlayerActionsOnIt) {
    GameClient chief = play("阿青");
    GameClient listener = play("阿丘");
    // Gives the chief enough gold for the founding that follows.
    server().feature<RoleFeature>().set(chief.session(), "assets_gold", 10'000);
    chief.send(P15404{.type = 1, .name = "青丘宗", .desc = "公告"});
    listener.takeAll<U10202>();  // the founding is announced
    chief.send(P10201{kWorld, "来入宗"});
    const auto line = listener.take<U10202>();
    EXPECT_EQ(line.g_name, "青丘宗");
    EXPECT_EQ(line.g_job, 1) << "the chief's post";
    advance(1);
    chief.send(P10203{.id = listener.session().role().id, .name = "阿丘", .msg = "悄悄话"});
    EXPECT_EQ(listener.take<U10204>().g_name, "青丘宗");
    // The chief also hears the announcement and his own line; without this the next take could
    // return one of those.
    chief.takeAll<U10202>();
    listener.send(P10201{kWorld, "我无宗门"});
    EXPECT_EQ(chief.take<U10202>().g_name, "");
}

TEST_F(ServerChat, APrivateLineGoesToThePartnerAndBackAndIsKeptForTheHistory) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    const Int64 annId = ann.session().role().id, boId = bo.session().role().id;
    ann.send(P10203{.id = boId, .name = "阿丘", .msg = "悄悄话"});
    const auto echo = ann.take<U10204>();
    // The speaker gets the line back with both ids, so the client can tell whose conversation it
    // belongs to.
    EXPECT_EQ(echo.rid, annId);
    EXPECT_EQ(echo.to_rid, boId);
    EXPECT_EQ(bo.take<U10204>().msg, "悄悄话");

    bo.send(P10210{.channel = kPrivate, .id = annId});
    EXPECT_EQ(bo.take<U10204>().msg, "悄悄话");
    // The private line must not show up in the world channel's history.
    ann.send(P10210{.channel = kWorld});
    EXPECT_TRUE(ann.takeAll<U10202>().empty());

    // No role has this id: the speaker gets a refusal and no echo.
    ann.send(P10203{.id = Int64{1, 1}, .name = "无人", .msg = "在吗"});
    EXPECT_TRUE(ann.takeAll<U10204>().empty());
    EXPECT_EQ(ann.takeAll<U10005>().size(), 1u);

    // logIn stops before the role enters play, unlike play.
    GameClient again = logIn("阿丘");
    EXPECT_TRUE(again.takeAll<U10211>().empty()) << "only a role in play hears its partners";
}

TEST_F(ServerChat, APrivateLineKeepsTheChannelsCoolDownAndNeverReachesAPartnerWhoBlacklistedTheSpeaker) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    const Int64 annId = ann.session().role().id, boId = bo.session().role().id;
    // The clock doesn't move during the loop, so 19 of the 20 lines fall within the cool-down.
    for (int line = 0; line < 20; ++line) ann.send(P10203{.id = boId, .msg = "刷屏"});
    EXPECT_EQ(bo.takeAll<U10204>().size(), 1u) << "one line a second";
    advance(1);
    // Another request that delivers a private line; it goes through once the second has passed.
    ann.send(P10206{.id = boId, .msg = "再来"});
    EXPECT_EQ(bo.takeAll<U10204>().size(), 1u);

    bo.send(P15102{.rid = annId, .type = 3});
    // Waits out the cool-down, so that the refusal can only come from the blacklist. The queues
    // are drained next for the same reason: the two U10005 counted below must belong to the two
    // requests that follow.
    advance(1);
    ann.takeAll<U10204>();
    ann.takeAll<U10005>();
    ann.send(P10203{.id = boId, .msg = "还在吗"});
    advance(1);
    ann.send(P10208{.id = boId, .type = 1});
    EXPECT_TRUE(bo.takeAll<U10204>().empty());
    EXPECT_TRUE(ann.takeAll<U10204>().empty());
    EXPECT_EQ(ann.takeAll<U10005>().size(), 2u);
    // A refused line must not reach the partner by way of the history either.
    bo.send(P10210{.channel = kPrivate, .id = annId});
    for (const U10204& kept : bo.takeAll<U10204>()) EXPECT_NE(kept.msg, "还在吗");
}

TEST_F(ServerChat, ShownItemsComeBackAsTokensWithSerialsThatAnyoneMayAskAbout) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    server().feature<BagFeature>().give(ann.session(), {{kHorn, 0, 3}});
    const auto& bag = ann.session().state<Belongings>().bag;
    const auto horn = std::ranges::find(bag, static_cast<uint32_t>(kHorn), &ItemEntry::base_id);
    ASSERT_NE(horn, bag.end());

    // Each entry pairs a bag position with the text to put in its place. The horn's gives a token
    // followed by its text; position 999 holds nothing and leaves its text alone.
    ann.send(P10205{.channel = kWorld, .msg = "看", .pos_list = {{horn->pos, "好"}, {999, "无"}}});
    const std::string msg = bo.take<U10202>().msg;
    EXPECT_THAT(msg, testing::MatchesRegex(R"(看\{item_show,[0-9]+,10001\}好无)"));
    // The serial starts after the first comma, and stoul stops at the next one, before the base
    // id.
    const uint32_t serial = std::stoul(msg.substr(msg.find(',') + 1));
    // The listener asks, not the owner: the serial alone is enough to see the item with its
    // quantity.
    bo.send(P16016{.sn = serial});
    const auto shown = bo.take<U16017>();
    EXPECT_EQ(shown.base_id, static_cast<uint32_t>(kHorn));
    EXPECT_EQ(shown.quantity, 3);
    bo.send(P16016{.sn = serial + 100});
    EXPECT_TRUE(bo.takeAll<U16017>().empty());
}

TEST_F(ServerChat, HistoryHoldsTheLastLinesOfAChannel) {
    GameClient ann = play("阿青");
    for (int i = 0; i < 25; ++i) {
        ann.send(P10201{kWorld, std::to_string(i)});
        // Five seconds lets the next line through the world channel's cool-down.
        advance(5);
    }
    GameClient bo = play("阿丘");
    bo.send(P10210{.channel = kWorld});
    const auto lines = bo.takeAll<U10202>();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front().msg, "5");
    EXPECT_EQ(lines.back().msg, "24");
}

TEST_F(ServerChat, AMadeUpPlayerCallsToTheWorldBossWithAPlaceInItsMap) {
    // One line comes every 90 seconds and the round has ten, so 901 seconds hear the whole round
    // once.
    constexpr double kEveryLineOnce = 10 * 90 + 1;
    restart(8);
    GameClient ann = play("阿青");
    advance(kEveryLineOnce);
    const auto lines = ann.takeAll<U10202>();
    const auto call =
        std::ranges::find_if(lines, [](const U10202& line) { return line.msg.find("{mappos,") != std::string::npos; });
    ASSERT_NE(call, lines.end());
    // The doubled brace is fmt's escape for a single one; the scene's id comes before the map's.
    EXPECT_THAT(call->msg, testing::HasSubstr(fmt::format("{{mappos,{},1105,", WorldFeature::sceneIdOf(1105))));
    EXPECT_EQ(std::ranges::count(lines, "{record,madeup_voice_1}", &U10202::msg), 1) << "one says a voice message";
}

// Neither a made-up player nor a wandering one has a client to answer with: the server answers for them.
TEST_F(ServerChat, MadeUpAndWanderingPlayersAnswerAPrivateLine) {
    restart(8);
    GameClient ann = play("阿青");
    advance(0.1);
    ann.send(P15100{});
    // The made-up player is found through the friend request waiting for a newcomer.
    const RelationRecord madeUp = ann.take<U15101>().apply.at(0);
    ASSERT_FALSE(wanderers().empty());
    const Role& wanderer = wanderers()[0]->role();
    for (const auto& [bot, name] : {std::pair{madeUp.rid, madeUp.name}, std::pair{wanderer.id, wanderer.name}}) {
        SCOPED_TRACE(name);
        ann.send(P10203{.id = bot, .msg = "你好"});
        const auto lines = ann.takeAll<U10204>();
        // The first is the speaker's own echo, the second the answer.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].rid, bot);
        EXPECT_EQ(lines[1].name, name);
        EXPECT_EQ(lines[1].to_rid, ann.session().role().id);
        EXPECT_THAT(lines[1].msg, testing::HasSubstr("收到"));
        advance(1);
        // Answers take turns: text to the first line, a voice message to the second, text again to
        // the third. The second between the lines keeps the cool-down from refusing one.
        ann.send(P10203{.id = bot, .msg = "说给我听听"});
        EXPECT_EQ(ann.takeAll<U10204>().at(1).msg, "{record,madeup_voice_1}") << "then with a voice message";
        advance(1);
        ann.send(P10203{.id = bot, .msg = "好"});
        EXPECT_THAT(ann.takeAll<U10204>().at(1).msg, testing::HasSubstr("收到"));
        advance(1);
        // This request rolls a die, and the first line back is the roll, from 1 to 6.
        ann.send(P10208{.id = bot, .type = 1});
        EXPECT_THAT(ann.takeAll<U10204>().at(0).msg, testing::MatchesRegex("掷出了 [1-6] 点"));
        advance(1);
    }
}

TEST_F(ServerChat, MadeUpPlayersTalkOnTheWorldChannelAndOnceARoundOneOfThemInvites) {
    restart(8);
    GameClient ann = play("阿青");
    const auto banInvite = static_cast<uint8_t>(config::AttrData.mapping.at("ban_invite").number);
    std::vector<bool> invites;
    for (int i = 0; i < 20; ++i) {
        // Slightly longer than the 90 seconds between lines, so each turn hears one: 20 turns last
        // 1820 seconds, time for 20 lines.
        advance(91);
        for (const U10202& line : ann.takeAll<U10202>()) {
            // A line counts as an invitation when its ext holds ban_invite with the value 1.
            invites.push_back(std::ranges::any_of(
                line.ext, [&](const auto& entry) { return entry.type == banInvite && entry.value == 1; }));
        }
    }
    ASSERT_EQ(invites.size(), 20u);
    EXPECT_EQ(std::ranges::count(invites, true), 2) << "one line in ten";
    // Index 9 is the tenth line, about 15 minutes after the start; the other invitation falls in
    // the second round.
    EXPECT_EQ(std::ranges::find(invites, true) - invites.begin(), 9) << "and not in a newcomer's first minutes";
}

TEST_F(ServerChat, TheGameMastersCommandsAreForTrustedAccountsOnly) {
    GameClient plain = play("阿青");
    plain.send(P10100{});
    plain.send(P10102{.cmd = "lev 60"});
    // An ordinary account gets no answer at all, not even a refusal, and its level stays as it
    // was.
    EXPECT_TRUE(plain.takeAll<U10101>().empty());
    EXPECT_TRUE(plain.takeAll<U10103>().empty());
    EXPECT_NE(plain.session().role().level, 60u);

    // The third argument is what lets the accounts of this server use the commands.
    restart(0, false, true);
    GameClient master = play("阿丘");
    master.send(P10100{});
    std::vector<std::string> listed;
    for (const U10101::Command& command : master.take<U10101>().cmds) listed.push_back(command.cmd);
    EXPECT_THAT(listed, testing::IsSupersetOf({"lev", "exp", "item"}));
    EXPECT_THAT(listed, testing::Not(testing::Contains("充值"))) << "the charge screen's own command is not listed";
    master.send(P10102{.cmd = "lev 60"});
    EXPECT_EQ(master.take<U10103>().result, "等级已设置");
    EXPECT_EQ(master.session().role().level, 60u);
    master.send(P10102{.cmd = "item 10001 2"});
    EXPECT_EQ(master.take<U10103>().result, "物品已发放");
    EXPECT_EQ(server().feature<BagFeature>().count(master.session(), kHorn), 2);
    // A trusted account, by contrast, is told when a command doesn't exist.
    master.send(P10102{.cmd = "rm -rf"});
    EXPECT_EQ(master.take<U10103>().result, "未知命令");
}

}  // namespace
}  // namespace devserver
