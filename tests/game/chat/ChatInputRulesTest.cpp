/*
 * Checks the rules that a typed chat line passes through: whether the channel may be used now, how
 * face codes become tokens, how a picked item's name fits the input and which braces are removed.
 * The talk check takes the player's state as an argument but its limits from a config table, so
 * the fixture overwrites the rows that the cases rely on.
 */
#include <gtest/gtest.h>

#include "data/cfg/ChatData.h"
#include "game/chat/ChatInputRules.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

using Channel = NoticeChannel;

class ChatInputRules : public testing::Test {
protected:
    void SetUp() override {
        support::loadShippedTables();
        auto& rules = config::edit(config::ChatData).DATA2;
        rules[static_cast<int>(Channel::WORLD_CHAT)] = {.lev = 0, .cd = 5};
        rules[static_cast<int>(Channel::GUILD_CHAT)] = {.lev = 0, .cd = 3};
        rules[static_cast<int>(Channel::MAP_CHAT)] = {.lev = 3, .cd = 0};
        // A channel without a row has neither a level nor a cooldown to meet, which one of the
        // cases needs.
        rules.erase(static_cast<int>(Channel::TEAM_CHAT));
    }
};

TEST_F(ChatInputRules, TheTalkCheckRefusesInItsOrderAndSharesOneStamp) {
    struct Case {
        const char* what;
        TalkState state;
        int refusal;  // 0 lets the line go
    };
    // With a cd of 5 and a send at 100, 104 is refused and 105 goes through. The stamp names no
    // channel: guild chat measures its own 3 seconds from the same 100. Membership is asked before
    // the cooldown, so a player without a guild gets 14 and not 18 at 101.
    const Case cases[] = {
        {"first send", {.channel = Channel::WORLD_CHAT, .now = 100}, 0},
        {"4 s after", {.channel = Channel::WORLD_CHAT, .now = 104, .lastSend = 100}, 18},
        {"5 s after", {.channel = Channel::WORLD_CHAT, .now = 105, .lastSend = 100}, 0},
        {"guild's own cd", {.channel = Channel::GUILD_CHAT, .inGuild = true, .now = 103, .lastSend = 100}, 0},
        {"no guild comes first", {.channel = Channel::GUILD_CHAT, .now = 101, .lastSend = 100}, 14},
        {"no team, no row", {.channel = Channel::TEAM_CHAT, .now = 101, .lastSend = 100}, 15},
        {"team without a row", {.channel = Channel::TEAM_CHAT, .inTeam = true, .now = 101, .lastSend = 100}, 0},
        {"vip before cooldown", {.channel = Channel::MAP_CHAT, .vipLev = 2, .now = 100, .lastSend = 100}, 13},
        {"private has no guild rule", {.channel = Channel::PRI_CHAT, .now = 100}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<TalkRefusal> refusal = checkTalk(c.state);
        EXPECT_EQ(refusal ? refusal->text : 0, c.refusal) << c.what;
    }
    // The refusal also carries the level from the row, for the text shown to the player.
    EXPECT_EQ(checkTalk({.channel = Channel::MAP_CHAT, .vipLev = 2})->vipNeeded, 3);
}

TEST_F(ChatInputRules, FaceCodesBecomeTokensUnlessLockedOrMalformed) {
    const auto lockedAbove9 = [](int id) { return id > 9; };
    // The b of [b5] is dropped, but 07 keeps its zero. In [[4]] both opening brackets go into the
    // token and the last closing one stays as text. An id too long for an integer is left as
    // typed.
    const std::pair<const char*, const char*> cases[] = {
        {"[3]", "{fi,3}"},           {"[b5]", "{fi,5}"},
        {"[1.5]", "[1.5]"},          {"[x][3]", "[x]{fi,3}"},
        {"[3][3]", "{fi,3}{fi,3}"},  {"[12]", "[12]"},
        {"a[]b[2", "a[]b[2"},        {"[[4]]", "{fi,4}]"},
        {"看[07]好", "看{fi,07}好"}, {"[99999999999999]", "[99999999999999]"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(convertFaceCodes(typed, lockedAbove9), sent) << typed;
}

TEST_F(ChatInputRules, APickedItemStaysLinkedOnlyWhenItsWholeNameFits) {
    // The name has six characters, so 25 + 6 = 31 loses the last one, while 24 + 6 = 30 just fits.
    // The limit counts characters, not UTF-8 bytes.
    const std::string typed25(25, 'a');
    const PickedItem cut = appendPickedItem(typed25, "青锋长剑之刃", 30);
    EXPECT_FALSE(cut.linked);
    EXPECT_EQ(cut.input, typed25 + "青锋长剑之");

    const PickedItem exact = appendPickedItem(std::string(24, 'a'), "青锋长剑之刃", 30);
    EXPECT_TRUE(exact.linked) << "a name that ends exactly at the limit was not cut";
    EXPECT_EQ(appendPickedItem("看我的", "剑", 30).input, "看我的剑");
}

TEST(ChatInputBraces, TypedBracesAreRemoved) {
    // Square brackets survive for the face conversion. Stripping has to come before it, or the
    // braces of the {fi,3} tokens would go too.
    EXPECT_EQ(stripTokenBraces("{handle_friends,1}看[3]"), "handle_friends,1看[3]");
}

}  // namespace
}  // namespace game
