// The treasure hunt. Its window, with the pools of its three groups told and its sheets held, must open within 5 ms;
// a ten-draw's result must reach its screen within the frame limit of 22 ms; and the winners' list, a recycling list
// of at most 21 live rows, must take a long list within a frame.
#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Openings.h"
#include "data/proto/proto_311.h"
#include "game/common/SettlementCtrl.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoView.h"
#include "support/TestClient.h"

namespace {

using bench::worstFrameUntil;
using game::XunBaoCtrl;
using support::TestClient;

constexpr std::array<uint32_t, 10> kXunBaoPrizes{4110101, 3010003, 4000011, 4000008, 26,
                                                 4000101, 3010001, 4020201, 9000012, 4000002};
constexpr std::string_view kWindow = "XunBaoViewUI";
constexpr std::string_view kResult = "SettlementXunBaoView";
constexpr int kWinners = 30;

std::vector<proto::ItemEntry> xunBaoPrizes(size_t count) {
    std::vector<proto::ItemEntry> list;
    for (size_t i = 0; i < count; ++i)
        list.push_back(
            {.base_id = kXunBaoPrizes[i % kXunBaoPrizes.size()], .bind = 1, .quantity = static_cast<int64_t>(i + 1)});
    return list;
}

/// A role past every group's level in the world, told the three groups with their pools of seventeen; with `open`,
/// the window shows too.
void start(TestClient& client, bool open) {
    client.boot();
    client.enterWorld();
    client.setAttr("role_lev", 200);
    client.receive(proto::U31101{.list = {{1, 1}, {2, 1}, {3, 1}}});
    for (uint8_t group = 1; group <= 3; ++group) {
        proto::U31109 pool{.group = group};
        for (uint8_t cell = 1; cell <= 17; ++cell)
            pool.list.push_back({.id = cell, .type = 1, .list = xunBaoPrizes(1)});
        client.receive(pool);
    }
    if (open) XunBaoCtrl::instance->openView();
    client.settle();
}

void XunBao_OpenWindow(benchmark::State& state) {
    TestClient client;
    start(client, false);
    const bench::HeldSheets sheets("src/data/ui/xunBao/XunBaoViewUI");
    bench::runOpenings(
        state, client, kWindow, [] { XunBaoCtrl::instance->openView(); },
        [] { XunBaoCtrl::instance->view<game::XunBaoView>().close(); });
}
BENCHMARK(XunBao_OpenWindow)->Unit(benchmark::kMillisecond);

void XunBao_TenDrawResultFrame(benchmark::State& state) {
    TestClient client;
    start(client, true);
    if (!TestClient::isOpen(kWindow)) return state.SkipWithError("the window did not open");
    for (auto _ : state) {
        client.peer().receive(proto::U31103{.list = xunBaoPrizes(10), .jifen = 30});
        const double worst = worstFrameUntil(client, [] { return TestClient::isOpen(kResult); });
        if (!TestClient::isOpen(kResult)) return state.SkipWithError("the result did not show");
        state.SetIterationTime(worst);
        state.counters["worstMs"] = std::max(state.counters["worstMs"].value, worst * 1e3);
        game::SettlementCtrl::instance->closeView();
        worstFrameUntil(client, [] { return !TestClient::isOpen(kResult); });
    }
}
BENCHMARK(XunBao_TenDrawResultFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

/// Thirty winners of the group shown into its list, up to the next frame drawn.
void XunBao_WinnersList(benchmark::State& state) {
    TestClient client;
    start(client, true);
    proto::U31105 winners{.group = static_cast<uint8_t>(XunBaoCtrl::instance->getCurTag().value_or(1))};
    for (uint32_t i = 0; i < kWinners; ++i)
        winners.role.push_back({.name = "青丘", .list = xunBaoPrizes(3), .time = 1000 + i});
    for (auto _ : state) {
        client.receive(winners);
        client.tick();
    }
}
BENCHMARK(XunBao_WinnersList)->Unit(benchmark::kMillisecond);

}  // namespace
