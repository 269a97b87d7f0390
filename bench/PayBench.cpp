// The payment-status polling that the main loop runs every frame: between two polls it must cost next to nothing.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "support/TestClient.h"
#include "sys/Globals.h"
#include "sys/LoopManager.h"
#include "sys/Time.h"

namespace {

void pollFor(benchmark::State& state, bool isPolling) {
    support::TestClient client;
    client.boot();
    int requests = 0;
    sys::LoopManager::instance->setPayStatusRequest([&] { ++requests; });
    if (isPolling) {
        game::globals.checkPayTime = game::globals.lastCheckPayTime = sys::Time::instance->getNowTime();
    }
    bench::runCountingAllocations(state, [] { sys::LoopManager::instance->pollPayStatus(); });
    if (requests != 0) state.SkipWithError("a poll went out while the clock stood still");
}

void PollThePaymentStatusWhileNoPurchaseWaits(benchmark::State& state) {
    pollFor(state, false);
}
BENCHMARK(PollThePaymentStatusWhileNoPurchaseWaits);

void PollThePaymentStatusBetweenTwoPolls(benchmark::State& state) {
    pollFor(state, true);
}
BENCHMARK(PollThePaymentStatusBetweenTwoPolls);

}  // namespace
