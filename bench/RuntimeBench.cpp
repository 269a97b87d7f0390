// What every frame and every window pays for: events, timers and the building of a layout.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/app/Scheduler.h"
#include "support/TestClient.h"
#include "sys/EventManager.h"
#include "sys/Scope.h"
#include "sys/TimerManager.h"
#include "util/layout/Layout.h"

namespace {

constexpr sys::Event<int> SCORED;

// The scope is declared after the manager and so is destroyed before it, which lets the listeners
// go while the manager still exists. A measured pass fires one event under the key that all ten
// listen to, so `total` grows by ten a pass.
void FireAnEventAtTenListeners(benchmark::State& state) {
    sys::EventManager events;
    sys::Scope scope;
    int64_t total = 0;
    for (int i = 0; i < 10; ++i) scope.listen(SCORED["role_lev"], [&](int points) { total += points; });
    bench::runCountingAllocations(state, [] { sys::fire(SCORED["role_lev"], 1); });
    benchmark::DoNotOptimize(total);
}
BENCHMARK(FireAnEventAtTenListeners);

void TickAHundredTimers(benchmark::State& state) {
    sys::TimerManager timers;
    int64_t fired = 0;
    // The first argument runs from 0 to 990 in steps of 10, and `kRepeat` keeps the timers
    // registered, so later passes still have a hundred to go through.
    for (int i = 0; i < 100; ++i)
        timers.addTimer(
            i * 10, [&] { ++fired; }, sys::kRepeat);
    bench::runCountingAllocations(state, [&] { timers.loop(engine::kFrameSeconds); });
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(TickAHundredTimers);

void BuildALayoutOf200Widgets(benchmark::State& state) {
    support::TestClient client;
    // A row is a card with four children, so five widgets, and 40 rows make the 200; the screen
    // around them is not counted.
    client.addContent("bench/Rows.json", R"({"style": "screen", "flow": 4, "children": [
        {"name": "row${i}", "count": 40, "style": "card", "size": [300, 64], "children": [
          {"name": "name${i}", "style": "label", "text": "青锋剑 ${i}", "at": ["left", 12, 10]},
          {"name": "hint${i}", "style": "hint", "text": "攻击 +120", "at": ["left", 12, -14]},
          {"name": "lock${i}", "style": "checkbox", "at": "center", "event": "onLock"},
          {"name": "use${i}", "style": "primary", "title": "使用", "size": [90, 44], "at": "right", "click": "onUse"}]}]})");
    client.boot();
    const util::Layout& layout = util::Layouts::instance->get("bench/Rows");
    // The layout is looked up once before the measuring, so a pass pays for creating the widgets
    // and not for the lookup.
    bench::runCountingAllocations(state, [&] {
        util::Roots roots;
        layout.create([](std::string_view, const util::LayoutEvent&) {}, roots);
        engine::destroyRetired();
    });
}
BENCHMARK(BuildALayoutOf200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
