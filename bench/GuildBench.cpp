// The guild's members. Taking in a member list of 100 and sorting it in place, as the member page does, must take at
// most 1 ms; a change of ten records in that list far less.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "game/guild/GuildModel.h"
#include "support/ShippedTables.h"

namespace {

using game::GuildMember;

constexpr uint32_t kMembers = 100;

proto::U15416 memberList() {
    proto::U15416 list;
    for (uint32_t n = 0; n < kMembers; ++n) {
        list.list.push_back({.rid = {10001 << 6, 100 + n},
                             .name = "宗门成员" + std::to_string(n),
                             .lev = static_cast<uint16_t>(100 + n * 7 % 300),
                             .fc = 10'000 + n * 7919 % 50'000,
                             .total_fund = n * 6151 % 9000,
                             .job = static_cast<uint8_t>(n == 0 ? 1 : 2 + n % 4),
                             .is_online = static_cast<uint8_t>(n % 3 == 0),
                             .logout_ts = n * 3600});
    }
    return list;
}

/// Online first, then by post, then by contribution.
bool listedBefore(const GuildMember& a, const GuildMember& b) {
    return std::tuple(-a.is_online, a.job, -int64_t{a.total_fund}) <
           std::tuple(-b.is_online, b.job, -int64_t{b.total_fund});
}

void Guild_ListAndSort100Members(benchmark::State& state) {
    support::loadShippedTables();
    game::GuildModel model;
    const proto::U15416 list = memberList();
    for (auto _ : state) {
        model.setMemberList(list);
        std::ranges::sort(*model.memberList(), listedBefore);
        benchmark::DoNotOptimize(model.getGuildJobNum(3));
    }
}
BENCHMARK(Guild_ListAndSort100Members);

void Guild_UpdateTenOf100Members(benchmark::State& state) {
    support::loadShippedTables();
    game::GuildModel model;
    model.setMemberList(memberList());
    proto::U15417 changes;
    for (uint32_t n = 0; n < 10; ++n) changes.list.push_back(memberList().list[n * 9]);
    for (auto _ : state) {
        model.updateMembers(changes);
        benchmark::DoNotOptimize(model.getMemberList().size());
    }
}
BENCHMARK(Guild_UpdateTenOf100Members);

}  // namespace
