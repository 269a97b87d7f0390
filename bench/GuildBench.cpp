// The guild's members. The member page must show a guild of 100 members within 1 ms of their list's arrival and move
// a step of its scroll within 0.5 ms; the controller takes ten changed records of such a list in far less.
#include <benchmark/benchmark.h>

#include "data/proto/proto_154.h"
#include "engine/ui/ListView.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildModel.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

using support::TestClient;

constexpr uint32_t kMembers = 100;
constexpr Int64 kGuild{0x47, 1};

proto::U15416 memberList() {
    proto::U15416 list;
    for (uint32_t n = 0; n < kMembers; ++n) {
        list.list.push_back({.rid = {TestClient::kServerId << 6, 100 + n},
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

/// The guild window on its member page, for a plain member, with the guild's 100 members.
void openMemberPage(TestClient& client) {
    client.boot();
    support::unlockEveryFunction();
    client.enterWorld({{"role_lev", 120}});
    client.setAttr("guild_id", kGuild);
    client.receive(proto::U15403{.gid = kGuild, .name = "青丘宗", .lev = 10});
    client.receive(memberList());
    game::GuildCtrl::instance->openView();
    client.settle();
    client.receive(proto::U15419{.job = 5});
    game::GuildCtrl::instance->changeTab(2);
    client.receive(memberList());
}

/// The work from the list's arrival to the page drawn anew with it, over however many frames that takes.
void Guild_ShowMemberPageOf100(benchmark::State& state) {
    TestClient client;
    openMemberPage(client);
    if (!TestClient::isOpen("GuildMemberListUI")) return state.SkipWithError("the member page did not open");
    const proto::U15416 list = memberList();
    int frames = 0;
    for (auto _ : state) {
        client.peer().receive(list);
        client.tick();
        ++frames;
        // The page is made anew: the old one closes in the first frame and the new one shows once its layout stands.
        for (int more = 0; more < 10 && !TestClient::isOpen("GuildMemberListUI"); ++more, ++frames) client.tick();
        if (!TestClient::isOpen("GuildMemberListUI")) return state.SkipWithError("the page was not shown again");
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Guild_ShowMemberPageOf100)->Unit(benchmark::kMillisecond);

/// Back and forth over the whole list, about a row a step, each followed by a frame.
void Guild_MemberPageScrollStep(benchmark::State& state) {
    TestClient client;
    openMemberPage(client);
    auto& rows = client.find<engine::ListView>("GuildMemberListUI/ListView");
    const float range = rows.getInnerContainerSize().height - rows.getContentSize().height;
    if (range <= 0) return state.SkipWithError("the list does not scroll");
    float by = 60;
    for (auto _ : state) {
        const float y = rows.getInnerContainerPosition().y;
        if (y + by > 0 || y + by < -range) by = -by;
        rows.scrollTo(rows.getInnerContainerPosition() + engine::Vec2{0, by}, 0);
        client.tick();
    }
}
BENCHMARK(Guild_MemberPageScrollStep)->Unit(benchmark::kMillisecond);

void Guild_UpdateTenOf100Members(benchmark::State& state) {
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
