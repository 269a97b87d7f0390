// The relations. Asking how the player stands with a role must take at most 1 µs among 500 relations.
#include <benchmark/benchmark.h>

#include "data/proto/proto_151.h"
#include "game/friend/FriendCtrl.h"
#include "support/TestClient.h"

namespace {

using game::FriendCtrl;
using support::TestClient;

constexpr uint32_t kPerList = 125;

Int64 roleOf(uint32_t serial) {
    return {TestClient::kServerId << 6, serial};
}

void fillRelations(TestClient& client) {
    client.boot();
    client.enterWorld();
    proto::U15101 lists;
    uint32_t serial = 100;
    for (auto* list : {&lists.friend_, &lists.enemy, &lists.black, &lists.apply}) {
        for (uint32_t n = 0; n < kPerList; ++n) {
            list->push_back({.rid = roleOf(++serial), .name = "角色", .logout = n % 2, .intimacy = n});
        }
    }
    client.receive(lists);
}

/// The last applicant: every list but the blacklist is walked first.
void Relations_GetRelationAmong500(benchmark::State& state) {
    TestClient client;
    fillRelations(client);
    const Int64 applicant = roleOf(100 + 4 * kPerList);
    for (auto _ : state) benchmark::DoNotOptimize(FriendCtrl::instance->getRelation(applicant));
}
BENCHMARK(Relations_GetRelationAmong500);

}  // namespace
