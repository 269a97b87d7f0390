/*
 * Checks two guild event pages, the guild's targets and the palace, by the lines they list and the
 * state of each line's button. A test first puts the player in a guild with joinGuild, then runs
 * one event, which sends its description, rows and record and opens the hall. A line's state comes
 * from the server's record together with the player's standing in the guild, so the tests vary the
 * two separately. Lines are read back in the order shown, which changes with their state.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_154.h"
#include "engine/ui/Button.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/guild/GuildTargetTexts.h"
#include "game/operateActivity/xianGong/XianGongTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr uint32_t kTargets = 100500;
constexpr uint32_t kGuildEventPagesPalace = 100700;
constexpr int kGuildEventPagesGroup = 3;
// Guild and role ids are 64-bit values given as a high and a low half.
const Int64 kGuild{1, 5};
const Int64 kOtherGuild{1, 6};
const Int64 kSomeoneElse{1, 77};

// Keeps the row ids of the two events apart: event 100500 and row 4 give 1005000004.
uint32_t guildEventPagesLib(uint32_t event, uint32_t n) {
    return event * 10000 + n;
}

// One configured row with `rewards` equal rewards. The quantity of each is the row's number;
// `value` is the requirement as list text, such as "{5}" for five members.
proto::ActRow line(uint32_t event, uint32_t n, std::string type, std::string value, int rewards = 1) {
    proto::ActRow row{.lib_id = guildEventPagesLib(event, n), .type = std::move(type), .value = std::move(value)};
    for (int i = 0; i < rewards; ++i) row.gain.push_back({.base_id = 3010003, .bind = 1, .quantity = n});
    return row;
}

class GuildEventPages : public PageScenario {
protected:
    /// The player in guild `gid` (none for zeros) with `members` members, the first `elders` of them elders, as its
    /// chief and founder or not.
    void joinGuild(Int64 gid, bool chief, bool founder, int members = 3, int elders = 0) {
        // The role's guild is set before the guild's own data arrives. For zeros this is the whole
        // call, which leaves the player without a guild.
        setAttr("guild_id", gid);
        if (gid == Int64{}) return;
        const Int64 self = MainRoleVo::instance->id;
        receive(proto::U15403{.gid = gid,
                              .name = "青丘宗",
                              .chief_id = chief ? self : kSomeoneElse,
                              .lev = 3,
                              .num = static_cast<uint16_t>(members),
                              .create_id = founder ? self : kSomeoneElse});
        proto::U15416 list;
        // The list is as long as the count sent above. With six members and two elders, roles 100
        // and 101 get job 3 and roles 102 to 105 get job 5.
        for (int i = 0; i < members; ++i) {
            list.list.push_back(
                {.rid = Int64{1, static_cast<uint32_t>(100 + i)}, .job = static_cast<uint8_t>(i < elders ? 3 : 5)});
        }
        receive(list);
    }

    // The rows are founding, five members, level 3 and two elders, in that order. Their types are
    // 1, 3, 4 and 2, so a type must not be taken for a position.
    void runTargets(proto::U30822 targets) {
        runEvent({.act_id = kTargets,
                  .group = kGuildEventPagesGroup,
                  .name = "宗门目标",
                  .res_id = "4",
                  .lang = kPeriodText},
                 {.act_id = kTargets,
                  .libs = {line(kTargets, 1, "1", "{0}"), line(kTargets, 2, "3", "{5}", 4),
                           line(kTargets, 3, "4", "{3}"), line(kTargets, 4, "2", "{2}")}});
        // Stamped here, so a test may leave the event id out of its record. The record is sent
        // before the hall opens, so the page is first drawn with it.
        targets.act_id = kTargets;
        receive(targets);
        openHall(kGuildEventPagesGroup);
    }

    // Works as runTargets does, for the palace's three lines: the chief's with five rewards, then
    // the members' and the participants' with one each.
    void runPalace(proto::U30823 palace) {
        runEvent({.act_id = kGuildEventPagesPalace,
                  .group = kGuildEventPagesGroup,
                  .name = "仙宫之主",
                  .res_id = "6",
                  .lang = kPeriodText},
                 {.act_id = kGuildEventPagesPalace,
                  .libs = {line(kGuildEventPagesPalace, 1, "1", "0", 5), line(kGuildEventPagesPalace, 2, "2", "0"),
                           line(kGuildEventPagesPalace, 3, "3", "0")}});
        palace.id = kGuildEventPagesPalace;
        receive(palace);
        openHall(kGuildEventPagesGroup);
    }

    // Walks the list until an index has no node, so its length is the number of lines shown.
    std::vector<std::string> listed(std::string_view widget) {
        std::vector<std::string> shown;
        for (int i = 0; findNode(fmt::format("listView/{}", i)); ++i)
            shown.push_back(textOf(fmt::format("listView/{}/{}", i, widget)));
        return shown;
    }
    /// Each line's state as it shows: "claim", "closed" or "stamp".
    std::vector<std::string> states() {
        std::vector<std::string> shown;
        for (int i = 0; findNode(fmt::format("listView/{}", i)); ++i) {
            const std::string button = fmt::format("listView/{}/getBtn", i);
            if (isShown(fmt::format("listView/{}/gotImg", i))) {
                // "both" appears in no expected list, so a claimed line that kept its button fails
                // the comparison.
                shown.push_back(isShown(button) ? "both" : "stamp");
            } else {
                shown.push_back(find<engine::Button>(button).isEnabled() ? "claim" : "closed");
            }
        }
        return shown;
    }
    // The server's side of the targets: the founding, six members, level 3 and `officers` elders,
    // all flagged 1. `his` holds the rows already claimed.
    static proto::U30822 standing(std::vector<proto::ActLib> his = {}, uint32_t officers = 0) {
        return {.list = {{.id = guildEventPagesLib(kTargets, 1), .type = 1, .num = 1, .is_alredy = 1},
                         {.id = guildEventPagesLib(kTargets, 2), .type = 3, .num = 6, .is_alredy = 1},
                         {.id = guildEventPagesLib(kTargets, 3), .type = 4, .num = 3, .is_alredy = 1},
                         {.id = guildEventPagesLib(kTargets, 4), .type = 2, .num = officers, .is_alredy = 1}},
                .his = std::move(his)};
    }
};

TEST_F(GuildEventPages, TheFoundingChiefClaimsTheGuildsTargetsAndAClaimMovesItsLineBehind) {
    joinGuild(kGuild, true, true, 6);
    runTargets(standing());
    const int64_t start = OperateActivityCtrl::instance->model().getActStartTime(kTargets);
    const int64_t end = OperateActivityCtrl::instance->model().getActEndTime(kTargets);
    EXPECT_EQ(textOf("ruleText"), util::Tools::formatPeriod(kPeriodText, start, end));
    EXPECT_THAT(listed("targetText"), ElementsAre(config::lang[GuildTargetTexts::kFounded],
                                                  config::lang.format(GuildTargetTexts::kMembers, 5),
                                                  config::lang.format(GuildTargetTexts::kLevel, 3),
                                                  config::lang.format(GuildTargetTexts::kElders, 2)));
    // Nothing is claimed yet, so the numbers stand in the order of the configuration.
    EXPECT_THAT(listed("numText"), ElementsAre("1", "6", "3", "0"));
    // No elder yet: the elders' line stays closed.
    EXPECT_THAT(states(), ElementsAre("claim", "claim", "claim", "closed"));
    EXPECT_TRUE(isShown("listView/1/item_3"));

    tap("listView/0/getBtn");
    EXPECT_EQ(sent<proto::P30805>().lib, guildEventPagesLib(kTargets, 1));
    // A tap sends the request and changes nothing on the page; the line waits for the result.
    EXPECT_THAT(states(), ElementsAre("claim", "claim", "claim", "closed"));
    claimed(kTargets, guildEventPagesLib(kTargets, 1));
    // The founding line, whose number is 1, goes from first to last and the others move up in
    // their old order.
    EXPECT_THAT(listed("numText"), ElementsAre("6", "3", "0", "1"));
    EXPECT_THAT(states(), ElementsAre("claim", "claim", "closed", "stamp"));
}

TEST_F(GuildEventPages, TheFoundingLineIsTheFoundingChiefsAloneAndOtherMembersSeeOnlyStamps) {
    joinGuild(kGuild, true, false, 6);
    // Rows 1 and 3 are both in the claimed list, yet row 3 alone gets a stamp for this chief.
    runTargets(standing({{.lib = guildEventPagesLib(kTargets, 1)}, {.lib = guildEventPagesLib(kTargets, 3)}}));
    // The founding line, claimed by its founder, shows closed to the chief who followed him.
    EXPECT_THAT(listed("numText"), ElementsAre("6", "1", "0", "3"));
    EXPECT_THAT(states(), ElementsAre("claim", "closed", "closed", "stamp"));

    // The same guild without the chief's rank. The targets' record is not sent again, so the
    // change has to come from the guild's data.
    joinGuild(kGuild, false, false, 6);
    runUntil([&] { return states() == std::vector<std::string>{"closed", "closed", "closed", "stamp"}; }, 2);
    // Without a guild even the stamp of the level line goes, though the record still lists its
    // claim.
    joinGuild({}, false, false);
    runUntil([&] { return states() == std::vector<std::string>{"closed", "closed", "closed", "closed"}; }, 2);
}

TEST_F(GuildEventPages, AMemberTargetOpensForTheChiefWithinASecondOfTheGuildReachingIt) {
    joinGuild(kGuild, true, true, 4);
    runTargets(standing({{.lib = guildEventPagesLib(kTargets, 1)}}));
    // The record counts six members, and the line shows that 6, but the guild has four. The line
    // is therefore closed and stands behind the level line.
    EXPECT_THAT(listed("numText"), ElementsAre("3", "6", "0", "1"));
    EXPECT_THAT(states(), ElementsAre("claim", "closed", "closed", "stamp"));
    // Role 200 is not among 100 to 103, so this is a fifth member, which is what the row asks for.
    receive(proto::U15417{.list = {{.rid = Int64{1, 200}, .job = 5}}});
    runUntil([&] { return states() == std::vector<std::string>{"claim", "claim", "closed", "stamp"}; }, 2);
}

// One case of the elders' line, whose target is two elders. The guild's member list, the server's
// count and the server's flag each have a say in it.
struct ElderLine {
    std::string_view name;
    // Elders in the guild's member list, as against `num`, the count in the server's record.
    int elders;
    uint32_t num;
    uint8_t flag;  ///< The server's `is_alredy`.
    std::string_view state;
};

class ElderTarget : public GuildEventPages, public testing::WithParamInterface<ElderLine> {};

TEST_P(ElderTarget, OpensForTheChiefWithTheEldersTheServersCountAndItsFlag) {
    const ElderLine& c = GetParam();
    joinGuild(kGuild, true, true, 6, c.elders);
    // Just the elders' line gets an entry here, so the other lines cannot be relied on for a
    // state.
    runTargets({.list = {{.id = guildEventPagesLib(kTargets, 4), .type = 2, .num = c.num, .is_alredy = c.flag}}});
    const std::vector<std::string> targets = listed("targetText");
    // The line is found by its text because its place depends on its state. Both lists walk the
    // same rows, so the index found in one serves the other.
    const auto elders = std::ranges::find(targets, config::lang.format(GuildTargetTexts::kElders, 2));
    ASSERT_NE(elders, targets.end());
    EXPECT_EQ(states().at(static_cast<size_t>(elders - targets.begin())), c.state);
}

// The first case meets every condition. The others fail by one elder too few, by a server count of
// 0 despite two elders, and by a flag of 0. The names become test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Lines, ElderTarget,
                         testing::Values(ElderLine{"TwoEldersReachIt", 2, 2, 1, "claim"},
                                         ElderLine{"OneElderDoesNot", 1, 1, 1, "closed"},
                                         ElderLine{"NotWhileTheServerCountsNothing", 2, 0, 1, "closed"},
                                         ElderLine{"NotWhileTheServerHoldsItBack", 2, 2, 0, "closed"}),
                         [](const auto& test) { return std::string(test.param.name); });

// One player before the palace: his guild, his rank, what the server says of him, and the lines he
// should find open.
struct Palace {
    std::string_view name;
    Int64 own;
    bool chief = false;
    uint8_t chiefClosed = 0;  ///< The chief line's `is_already`.
    // Sent with all three lines alike.
    uint8_t attended = 1;
    // The guild that holds the palace; zeros mean that none does.
    Int64 first = kGuild;
    std::vector<std::string> states;  ///< Of the chief's, the members' and the participants' lines, in that order.
};

class PalaceLines : public GuildEventPages, public testing::WithParamInterface<Palace> {};

TEST_P(PalaceLines, OpenToWhoMayClaimThem) {
    const Palace& c = GetParam();
    // The player is never the founder here, so a chief's line opens by his rank alone.
    joinGuild(c.own, c.chief, false);
    runPalace({.guild_id = c.first,
               .list = {{.lib = guildEventPagesLib(kGuildEventPagesPalace, 1),
                         .type = 1,
                         .is_already = c.chiefClosed,
                         .is_attend = c.attended},
                        {.lib = guildEventPagesLib(kGuildEventPagesPalace, 2), .type = 2, .is_attend = c.attended},
                        {.lib = guildEventPagesLib(kGuildEventPagesPalace, 3), .type = 3, .is_attend = c.attended}}});
    // Read in the order of the configuration, whatever the order of the states.
    std::map<std::string, std::string> byWho;
    const std::vector<std::string> who = listed("whoText");
    const std::vector<std::string> shown = states();
    // A line missing from the page leaves its entry default-made, which equals no expected state,
    // so the comparison below fails for it.
    for (size_t i = 0; i < who.size(); ++i) byWho[who[i]] = shown[i];
    EXPECT_EQ((std::vector<std::string>{byWho[config::lang[XianGongTexts::kChief]],
                                        byWho[config::lang[XianGongTexts::kMembers]],
                                        byWho[config::lang[XianGongTexts::kOthers]]}),
              c.states);
}

// At most one line is open to a player. The holder's chief gets the chief's line, and the members'
// once his own is taken; other guilds get the participants' line if they attended. In the last
// case the player's guild and the holder are both zeros, and that must not count as belonging to
// the holder.
INSTANTIATE_TEST_SUITE_P(
    Players, PalaceLines,
    testing::Values(Palace{"TheFirstGuildsChief", kGuild, true, 0, 1, kGuild, {"claim", "closed", "closed"}},
                    Palace{"ItsChiefWhoseLineIsTaken", kGuild, true, 1, 1, kGuild, {"closed", "claim", "closed"}},
                    Palace{"ItsMember", kGuild, false, 0, 1, kGuild, {"closed", "claim", "closed"}},
                    Palace{"AnotherGuildWhoTookPart", kOtherGuild, false, 0, 1, kGuild, {"closed", "closed", "claim"}},
                    Palace{"AnotherGuildWhoDidNot", kOtherGuild, true, 0, 0, kGuild, {"closed", "closed", "closed"}},
                    Palace{"AChiefWhenNoGuildHoldsIt", kGuild, true, 0, 1, Int64{}, {"closed", "closed", "claim"}},
                    Palace{"NoGuildWhenNoneHoldsIt", Int64{}, false, 0, 1, Int64{}, {"closed", "closed", "closed"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GuildEventPages, OnePalaceClaimClosesTheOtherLinesAndPutsItsOwnLast) {
    joinGuild(kGuild, true, false);
    runPalace({.guild_id = kGuild,
               .list = {{.lib = guildEventPagesLib(kGuildEventPagesPalace, 1), .type = 1, .is_attend = 1},
                        {.lib = guildEventPagesLib(kGuildEventPagesPalace, 2), .type = 2, .is_attend = 1},
                        {.lib = guildEventPagesLib(kGuildEventPagesPalace, 3), .type = 3, .is_attend = 1}}});
    EXPECT_EQ(listed("whoText").front(), config::lang[XianGongTexts::kChief]);
    // Five rewards: four show.
    EXPECT_TRUE(isShown("listView/0/item_4"));
    tap("listView/0/getBtn");
    EXPECT_EQ(sent<proto::P30805>().lib, guildEventPagesLib(kGuildEventPagesPalace, 1));
    claimed(kGuildEventPagesPalace, guildEventPagesLib(kGuildEventPagesPalace, 1));
    EXPECT_EQ(listed("whoText").back(), config::lang[XianGongTexts::kChief]);
    // Compare the chief whose line is already taken, in the cases above: he may still claim as a
    // member. After the player's own claim the members' line stays closed as well.
    EXPECT_THAT(states(), ElementsAre("closed", "closed", "stamp"));
}

TEST_F(GuildEventPages, AGuildChangeAsksAgainForTheTargetsRowsAndRedrawsThePalacesDot) {
    joinGuild(kGuild, true, false);
    // An empty record is enough, as the event has to be running but none of its lines is looked
    // at.
    runTargets({});
    runPalace({.guild_id = kGuild,
               .list = {{.lib = guildEventPagesLib(kGuildEventPagesPalace, 1), .type = 1, .is_attend = 1}}});
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    EXPECT_TRUE(model.getRedPointData(kGuildEventPagesPalace));
    // Drops what was sent while the events started, so the request found below must come from the
    // change of guild.
    peer().clearSent();
    joinGuild(kOtherGuild, true, false);
    EXPECT_EQ(sent<proto::P30850>().act_id, kTargets);
    // No new palace record has come. The dot goes out because the record still names the first
    // guild while the player is in another.
    EXPECT_FALSE(model.getRedPointData(kGuildEventPagesPalace)) << "the palace is another guild's now";
}

}  // namespace
}  // namespace game
