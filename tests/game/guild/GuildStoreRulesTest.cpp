/*
 * Checks the rules behind the guild treasury page: grid height, pacing of log rows, hand-out order
 * and the filing of records by day. The first three tests call plain functions with literal
 * numbers. Day filing depends on the local calendar, so its fixture supplies an engine clock whose
 * offset is set before recordsByDay runs.
 */
#include <gtest/gtest.h>

#include "game/guild/store/GuildStoreRules.h"
#include "support/EngineTest.h"

namespace game {
namespace {

TEST(GuildTreasuryGrid, HasAtLeastFiveRowsOfEight) {
    EXPECT_EQ(treasuryRows(0), 5);
    EXPECT_EQ(treasuryRows(3), 5);
    EXPECT_EQ(treasuryRows(40), 5);
    // Forty items exactly fill five rows of eight, so the forty-first opens a sixth.
    EXPECT_EQ(treasuryRows(41), 6);
}

TEST(GuildTreasuryLog, BuildsTenRowsAtOnceThenTwoAFrame) {
    EXPECT_EQ(logRowFrame(1), 0);
    EXPECT_EQ(logRowFrame(10), 0);
    EXPECT_EQ(logRowFrame(11), 1);
    EXPECT_EQ(logRowFrame(12), 1);
    EXPECT_EQ(logRowFrame(13), 2);
    // Rows count from 1, frames from 0: row 25 is the 15th past the first ten, and 15 at two a
    // frame rounds up to frame 8.
    EXPECT_EQ(logRowFrame(25), 8);
}

TEST(GuildTreasuryHandOut, OrdersACopyByPostThenContribution) {
    const std::vector<proto::GuildMember> held{{.name = "c", .total_fund = 50, .job = 5},
                                               {.name = "a", .total_fund = 10, .job = 1},
                                               {.name = "d", .total_fund = 90, .job = 5},
                                               {.name = "b", .total_fund = 70, .job = 3}};
    std::vector<std::string> names;
    for (const auto& member : handOutOrder(held)) names.push_back(member.name);
    // The lower job leads, so a (1) and b (3) come first; within job 5 the larger total_fund wins,
    // d with 90 before c with 50.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "d", "c"}));
    EXPECT_EQ(held.front().name, "c") << "the held list keeps its order";
}

class GuildTreasuryDays : public support::EngineTest {};

TEST_F(GuildTreasuryDays, FileRecordsUnderTheLocalDatesThatThePageNames) {
    clock().setUtcOffset(8 * 3600);
    // 2023-11-14 10:00 at UTC+8, which is 02:00 UTC.
    constexpr int64_t now = 1'699'927'200;
    constexpr int64_t hour = 3600;
    auto record = [](int64_t ts, std::string name) {
        return proto::U15439::Entry{.ts = static_cast<uint32_t>(ts), .name = name};
    };
    const auto days = recordsByDay({record(now - 9 * hour, "凌晨"),   // 01:00 today, still yesterday by UTC
                                    record(now - 11 * hour, "昨天"),  // 23:00 yesterday
                                    record(now - 35 * hour, "前天"),  // 23:00 two days back
                                    record(now - 59 * hour, "更早"),  // the day before that: never shown
                                    record(now, "刚才")},
                                   now);
    auto names = [](const std::vector<proto::U15439::Entry>& day) {
        std::vector<std::string> shown;
        for (const auto& entry : day) shown.push_back(entry.name);
        return shown;
    };
    // Index 0 is today, 1 yesterday, 2 the day before; the record 59 hours old falls at 23:00
    // three days back and lands in none of them.
    EXPECT_EQ(names(days[0]), (std::vector<std::string>{"凌晨", "刚才"}));
    EXPECT_EQ(names(days[1]), (std::vector<std::string>{"昨天"}));
    EXPECT_EQ(names(days[2]), (std::vector<std::string>{"前天"}));
}

}  // namespace
}  // namespace game
