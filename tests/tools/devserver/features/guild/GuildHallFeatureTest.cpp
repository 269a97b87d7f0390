/*
 * Plays donations, practices and holy tries, by which a guild member spends gold, items or
 * contribution, and checks what each takes and brings. The fixture sets up a guild of a chief and
 * one member. Prices and gains come mostly from GuildData, so the checks follow the configured
 * numbers. Donations and holy tries share one purse: the contribution that a donation adds to
 * assets_guild is what a try costs. Refusals show in a missing answer and in amounts that stay the
 * same.
 */
#include "data/cfg/GuildData.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_160.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

// The item that a donation of type 2 spends, one for each piece.
constexpr int kToken = 4000201;

class GuildHall : public GameTest {
protected:
    GuildHall() : chief(play("宗主甲")), member(play("成员乙")) {
        set(chief, "assets_gold", 10'000);
        chief.send(P15404{.type = 1, .name = "青丘宗", .desc = "公告"});
        guild = store().guilds.ofMember(id(chief));
        member.send(P15405{.gid = guild->gid});
        chief.send(P15408{.list = {{.rid = id(member), .res = 1}}});
        // Admission has already sent guild information and member lists; they are dropped so that
        // a test reads only what its own requests cause.
        for (GameClient* player : {&chief, &member}) {
            player->takeAll<U15403>();
            player->takeAll<U15417>();
        }
    }

    static Int64 id(const GameClient& player) { return player.session().role().id; }
    int64_t attr(GameClient& player, std::string_view label) {
        return server().feature<RoleFeature>().get(player.session(), label);
    }
    void set(GameClient& player, std::string_view label, int64_t value) {
        server().feature<RoleFeature>().set(player.session(), label, value);
    }
    int64_t count(GameClient& player, int baseId) {
        return server().feature<BagFeature>().count(player.session(), baseId);
    }
    void give(GameClient& player, int baseId, int64_t num) {
        server().feature<BagFeature>().give(player.session(), {{.base_id = baseId, .num = num}});
    }
    // A reference into the guild itself, so a test can also set a member's state through it. The
    // player must be in the guild, as a null entry is not caught.
    GuildMemberEntry& entry(const GameClient& player) { return *guild->member(id(player)); }

    GameClient chief, member;
    Guild* guild = nullptr;
};

TEST_F(GuildHall, ADonationPaysItsPriceAndBringsContributionToTheDonorAndExperienceToTheGuild) {
    // gain[0] is the contribution for the donor and gain[1] the experience for the guild, both for
    // one piece; three pieces bring three times as much.
    const config::GuildDonationRow& tokens = config::GuildData.DATA3.at(2);
    const uint32_t exp = guild->exp;
    give(member, kToken, 3);
    member.send(P15412{.type = 2, .value = 3});
    EXPECT_EQ(count(member, kToken), 0);
    EXPECT_EQ(attr(member, "assets_guild"), tokens.gain[0].num * 3);
    EXPECT_EQ(entry(member).total_fund, tokens.gain[0].num * 3);
    EXPECT_EQ(guild->exp, exp + tokens.gain[1].num * 3);
    // Every member hears of the guild's new experience.
    EXPECT_EQ(chief.take<U15403>().exp, guild->exp);
    EXPECT_EQ(member.take<U15417>().list.at(0).total_fund, entry(member).total_fund);
    // Cleared because the refusals below are recognised by no guild information arriving, which a
    // granted donation would send.
    member.takeAll<U15403>();

    set(member, "assets_gold", 4);
    const struct {
        P15412 request;
        const char* why;
    } refusals[] = {
        {{.type = 2, .value = 1}, "no token left"},
        {{.type = 1, .value = 5}, "gold for four pieces only"},
        {{.type = 1, .value = 0}, "less than a piece"},
        {{.type = 9, .value = 1}, "no such kind"},
    };
    for (const auto& refusal : refusals) {
        member.send(refusal.request);
        EXPECT_TRUE(member.takeAll<U15403>().empty()) << refusal.why;
    }
    EXPECT_EQ(attr(member, "assets_gold"), 4);
    EXPECT_EQ(guild->exp, exp + tokens.gain[1].num * 3);

    // The outsider could pay for the ten pieces, so only the missing guild can refuse him.
    GameClient outsider = play("外人");
    set(outsider, "assets_gold", 100);
    outsider.send(P15412{.type = 1, .value = 10});
    EXPECT_EQ(attr(outsider, "assets_gold"), 100);
    EXPECT_EQ(attr(outsider, "assets_guild"), 0);
}

TEST_F(GuildHall, APracticeSpendsOneItemAndCarriesTheRestOfItsExperienceOverALevel) {
    const int item = config::GuildData.DATA5.item.value;
    const int64_t add = config::GuildData.DATA5.add.value;
    member.send(P15428{});
    const U15429 start = member.take<U15429>();
    EXPECT_EQ(start.p_step, 1);
    EXPECT_EQ(start.p_lev, 0);

    member.send(P15425{});
    EXPECT_TRUE(member.takeAll<U15429>().empty()) << "no practice item";

    give(member, item, 1);
    // The row of a level holds the experience needed to reach it, so level 0 looks at row 1, and
    // further down p_lev looks at row p_lev + 1.
    const int64_t needed = config::GuildData.DATA6.at(1).at(1).exp;
    // One short of the level, so even the smallest gain carries the member over it.
    entry(member).p_exp = static_cast<uint32_t>(needed - 1);
    member.send(P15425{});
    EXPECT_EQ(count(member, item), 0);
    const U15429 after = member.take<U15429>();
    EXPECT_EQ(after.p_step, 1);
    EXPECT_GE(after.p_lev, 1);
    // Whatever multiple came, the experience left is below what the next level needs.
    EXPECT_LT(after.p_exp, config::GuildData.DATA6.at(1).at(after.p_lev + 1).exp);
    // After one level the gain is the rest plus 1. With 100 needed, a start at 99 and a gain of
    // 20, the rest is 119 - 100 = 19, and 19 + 100 - 99 = 20 is a whole multiple of 20.
    EXPECT_EQ((after.p_exp + needed - (needed - 1)) % add, 0) << "a practice brings whole multiples";
}

// The member's file holds what it pays before the guild's file holds what it paid for: a member's file that cannot be
// written refuses a donation and a practice, and the bag is as it was.
TEST_F(GuildHall, WhatTheMembersFileCannotKeepIsNeitherPaidNorCounted) {
    const int pill = config::GuildData.DATA5.item.value;
    give(member, kToken, 3);
    give(member, pill, 1);
    advance(3);
    const uint32_t exp = guild->exp;
    // A copy of the whole entry, since a reference would change along with the guild and the
    // comparison would prove nothing.
    const GuildMemberEntry was = entry(member);
    const std::filesystem::path file = fileOf(member.session().role());
    blockWritesTo(file);
    member.takeAll<U10005>();
    member.send(P15412{.type = 2, .value = 3});
    member.send(P15425{});
    const std::vector<U10005> notices = member.takeAll<U10005>();
    // One notice for the donation and one for the practice.
    ASSERT_EQ(notices.size(), 2u);
    for (const U10005& notice : notices) {
        EXPECT_THAT(notice.msg, testing::HasSubstr(Session::kNotSaved));
    }
    EXPECT_EQ(count(member, kToken), 3);
    EXPECT_EQ(count(member, pill), 1);
    EXPECT_EQ(guild->exp, exp);
    EXPECT_EQ(entry(member).total_fund, was.total_fund);
    EXPECT_EQ(entry(member).p_exp, was.p_exp);
    EXPECT_EQ(member.takeAll<U16001>().size(), 2u) << "the client is sent the bag as it is again";

    // The tokens kept by the refusal pay for the same donation once the file can be written.
    unblockWritesTo(file);
    member.send(P15412{.type = 2, .value = 3});
    EXPECT_EQ(count(member, kToken), 0);
    EXPECT_GT(guild->exp, exp);
}

TEST_F(GuildHall, AHolyTryCostsContributionAndNeverPassesTheMaximum) {
    const int64_t cost = config::GuildData.DATA5.holy_one.value;
    member.send(P15423{});
    const U15424 holy = member.take<U15424>();
    ASSERT_EQ(holy.list.size(), 3u);
    // A fresh member starts at 0, and the maximum depends on the guild's level as well as on the
    // type.
    const HolyEntry first = holy.list.at(0);
    EXPECT_EQ(first.value, 0u);
    EXPECT_EQ(first.max, config::GuildData.DATA7.at(guild->lev).at(1).max);

    set(member, "assets_guild", cost - 1);
    member.send(P15426{.type = 1, .act = 1});
    EXPECT_TRUE(member.takeAll<U15427>().empty()) << "contribution short of a try";

    set(member, "assets_guild", cost * 2);
    member.send(P15426{.type = 1, .act = 1});
    const U15427 result = member.take<U15427>();
    EXPECT_GT(result.value, 0);
    // The member had the price of two tries: this one leaves one price, and the next leaves 0.
    EXPECT_EQ(attr(member, "assets_guild"), cost);

    // One short of the maximum, a try brings only what is left.
    HolyValue& held = *std::ranges::find(entry(member).holy, 1, &HolyValue::type);
    held.value = first.max - 1;
    member.send(P15426{.type = 1, .act = 1});
    // The answer carries what the try added and not the new total: from max - 1 only 1 is left to
    // add.
    EXPECT_EQ(member.take<U15427>().value, 1);
    EXPECT_EQ(held.value, first.max);
    member.send(P15426{.type = 1, .act = 1});
    EXPECT_TRUE(member.takeAll<U15427>().empty()) << "the attribute is full";
    EXPECT_EQ(attr(member, "assets_guild"), 0);
}

}  // namespace
}  // namespace devserver
