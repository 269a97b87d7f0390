// The ladder's rank window with last season's 1,000 places: a step of its scroll, a row's height followed by a frame,
// must take at most 0.5 ms however long the ranking is.
#include <benchmark/benchmark.h>

#include "ScrollSteps.h"
#include "data/proto/proto_325.h"
#include "engine/ui/ListView.h"
#include "game/crossSrv/ladder/LadderWindows.h"
#include "support/TestClient.h"

namespace {

constexpr int kLadderRankEntries = 1000;

proto::U32510 lastSeason() {
    proto::U32510 ranking{.type = 1, .oldjifen = 2300};
    for (int rank = 1; rank <= kLadderRankEntries; ++rank) {
        ranking.rank_list.push_back({.rid = {1, static_cast<uint32_t>(100 + rank)},
                                     .name = "青丘弟子",
                                     .rank = static_cast<uint16_t>(rank),
                                     .val1 = static_cast<uint32_t>(4600 - rank * 4)});
    }
    return ranking;
}

void LadderRank_ScrollStep(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 900}});
    client.receive(proto::U32501{.jifen = 2300, .zone = 1});
    game::ladder_windows::openRank(1);
    client.settle();
    client.receive(lastSeason());
    client.settle();
    auto& list = client.find<engine::ListView>("ListView_5");
    if (list.getItemCount() != kLadderRankEntries) return state.SkipWithError("the ranking did not fill");
    bench::scrollSteps(state, client, list);
}
BENCHMARK(LadderRank_ScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
