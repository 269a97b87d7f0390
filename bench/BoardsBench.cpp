// The long boards: a rank board and a market category of 1,000 entries each. A step of their scroll, a row's height
// followed by a frame, must take at most 0.5 ms, also while the rank board pages in as the player scrolls.
#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "ScrollSteps.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_113.h"
#include "data/proto/proto_167.h"
#include "engine/ui/ScrollView.h"
#include "game/common/CommonCtrl.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "support/TestClient.h"

namespace {

using bench::scrollSteps;
using bench::step;
using bench::StepTimes;
using bench::threadMs;
using support::TestClient;

constexpr int kBoardsEntries = 1000;
constexpr int kPageSize = 20;

/// Scrolls down a row at a time until the content's end is in view and `answer`, run after each step, has nothing
/// more to deliver; what it delivers arrives in the next step's frame.
StepTimes walkDown(TestClient& client, engine::ScrollView& view, const std::function<bool()>& answer) {
    StepTimes times;
    for (int guard = 0; guard < 100 * kBoardsEntries; ++guard) {
        const double cpuStart = threadMs();
        const auto start = std::chrono::steady_clock::now();
        step(client, view, bench::kRowStep);
        times.wallMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        times.cpuMs.push_back(threadMs() - cpuStart);
        const bool delivered = answer();
        if (!delivered && view.getInnerContainerPosition().y >= 0) break;
    }
    return times;
}

// The rank board

proto::U16701 rankPage(int type, int page) {
    proto::U16701 message{
        .type = static_cast<uint8_t>(type), .page = static_cast<uint8_t>(page), .tot_page = kBoardsEntries / kPageSize};
    for (int rank = (page - 1) * kPageSize + 1; rank <= std::min(page * kPageSize, kBoardsEntries); ++rank) {
        message.rank_list.push_back({.rid = {1, static_cast<uint32_t>(100 + rank)},
                                     .name = "青丘弟子",
                                     .g_name = "天机阁",
                                     .rank = static_cast<uint16_t>(rank),
                                     .val1 = static_cast<uint32_t>(200'000 - rank),
                                     .val2 = 5000});
    }
    return message;
}

/// The level board, open in the rank window, with its first page shown.
engine::ScrollView& openRankBoard(TestClient& client) {
    client.boot();
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["Rank"]) = {config::UnlockType::Level, 1};
    client.enterWorld();
    game::CommonCtrl::instance->openContainer("Rank", 1);
    client.settle();
    client.receive(rankPage(1, 1));
    return client.find<engine::ScrollView>("rankList/list");
}

/// Answers the pages that the window has asked for since the last call, as a server would.
std::function<bool()> rankServer(TestClient& client) {
    return [&client, answered = 1]() mutable {
        const int asked = client.countSent<proto::P16700>();
        if (asked == answered) return false;
        answered = asked;
        const proto::P16700 last = client.sent<proto::P16700>();
        if (last.page <= kBoardsEntries / kPageSize) client.peer().receive(rankPage(last.type, last.page));
        return true;
    };
}

void Rank_ScrollPagingIn(benchmark::State& state) {
    TestClient client;
    engine::ScrollView& view = openRankBoard(client);
    for (auto _ : state) {
        StepTimes times = walkDown(client, view, rankServer(client));
        times.report(state);
        state.counters["pages"] = client.countSent<proto::P16700>();
    }
}
BENCHMARK(Rank_ScrollPagingIn)->Iterations(1)->Unit(benchmark::kMillisecond);

void Rank_ScrollStep(benchmark::State& state) {
    TestClient client;
    engine::ScrollView& view = openRankBoard(client);
    walkDown(client, view, rankServer(client));
    if (client.countSent<proto::P16700>() < kBoardsEntries / kPageSize)
        return state.SkipWithError("the board did not fill");
    scrollSteps(state, client, view);
}
BENCHMARK(Rank_ScrollStep)->Unit(benchmark::kMicrosecond);

// The market

void Market_ScrollStep(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    std::vector<uint32_t> kinds;
    for (const auto& [baseId, row] : config::ItemData.DATA1) kinds.push_back(static_cast<uint32_t>(baseId));
    game::SellMarketCtrl::instance->openView(game::SellMarketCtrl::kBuyTab);
    client.settle();
    proto::U11301 category{.type = 101};
    for (uint32_t n = 1; n <= kBoardsEntries; ++n) {
        category.items.push_back({.rid = {1, 100 + n},
                                  .index = n,
                                  .end_ts = TestClient::kServerOpenTime + 86'400,
                                  .price = 10 + n,
                                  .base_id = kinds[n % kinds.size()],
                                  .quantity = static_cast<uint16_t>(n % 20 + 1)});
    }
    client.receive(category);
    scrollSteps(state, client, client.find<engine::ScrollView>("ItemlistView"));
}
BENCHMARK(Market_ScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
