// The draws of the egg smash and the turntable. A frame must stay within 22 ms while a ten-draw's result arrives and
// its result view opens, and while the turntable's pointer spins and names its prize: each iteration times the worst
// frame of one result, from the message's arrival to the view shown or the pointer stopped on its prize, with the
// window under it open.
#include <benchmark/benchmark.h>

#include "Frames.h"
#include "data/proto/proto_308.h"
#include "game/common/SettlementCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/play/OperateActivityTurnTableView.h"
#include "game/operateActivity/play/OperateTurnTableCtrl.h"
#include "game/turnEgg/TurnEggCtrl.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using bench::worstFrameUntil;
using game::OperateActivityCtrl;
using game::TurnEggCtrl;
using support::TestClient;

constexpr uint32_t kEgg = 101700;
constexpr uint32_t kTurntable = 102400;
// The groups are what openView takes to choose the window, while the messages carry the ids above.
constexpr int kEggGroup = 8;
constexpr int kTurntableGroup = 7;
constexpr std::array<uint32_t, 10> kDrawEventsPrizes{4110101, 3010003, 4000011, 4000008, 26,
                                                     4000101, 3010001, 4020201, 9000012, 4000002};

// Takes the ids in order and starts over after the tenth, while the last field keeps counting from
// 1. A count of 3 gives 4110101, 3010003 and 4000011 with 1, 2 and 3; an eleventh entry would be
// 4110101 again, with 11.
std::vector<proto::ActItem> drawEventsPrizes(size_t count) {
    std::vector<proto::ActItem> gains;
    for (size_t i = 0; i < count; ++i)
        gains.push_back({kDrawEventsPrizes[i % kDrawEventsPrizes.size()], 0, static_cast<uint32_t>(i + 1)});
    return gains;
}

// The server's time cut to whole seconds, the form the messages' time fields take.
uint32_t now() {
    return static_cast<uint32_t>(sys::Time::instance->getServerTime());
}

// The event began a minute ago and ends in a day by the server's clock, so it stays under way for
// the whole run. Settling lets the client take it in before the event's own data follows.
void runEvent(TestClient& client, uint32_t actId) {
    client.receive(proto::U30807{.type = proto::P30801::kOperated,
                                 .list = {{.id = actId, .start_time = now() - 60, .end_time = now() + 86400}}});
    client.settle();
}

/// The longest frame of the whole run, in milliseconds, besides each iteration's.
void reportWorst(benchmark::State& state, double seconds) {
    state.SetIterationTime(seconds);
    // A counter that was never set reads as zero, so the first iteration sets it and later ones
    // can only raise it: 0.012 s and then 0.009 s leave 12.
    state.counters["worstMs"] = std::max(state.counters["worstMs"].value, seconds * 1e3);
}

void DrawEvents_EggTenResultFrame(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    runEvent(client, kEgg);
    // The prizes and costs arrive before the window is opened, so the timed frames don't include
    // its first filling.
    client.receive(proto::U30858{
        .act_id = kEgg,
        .gain = {{.id = 1, .num = 10, .gain = drawEventsPrizes(3)}, {.id = 2, .num = 30, .gain = drawEventsPrizes(4)}},
        .show_gain = drawEventsPrizes(10),
        .one_loss = {{1, 0, 20}},
        .ten_loss = {{1, 0, 180}}});
    client.receive(proto::U30804{.id = kEgg, .end_time = now() + 3600, .list = {{.type = 1, .value = 12}}});
    client.settle();
    OperateActivityCtrl::instance->openView(kEggGroup);
    client.settle();
    if (!TestClient::isOpen("TurnEggUI")) return state.SkipWithError("the egg's window did not open");
    for (auto _ : state) {
        // Handed over right before the measured wait, with no settling between, so that the frames
        // which handle the result are the ones timed.
        client.peer().receive(proto::U30819{.act_id = kEgg, .gain = drawEventsPrizes(10)});
        reportWorst(state, worstFrameUntil(client, [] { return TestClient::isOpen("SettlementXunBaoView"); }));
        if (!TestClient::isOpen("SettlementXunBaoView")) return state.SkipWithError("the result did not show");
        TurnEggCtrl::instance->openSuccessView(false, {});
        // The closing frames are waited for but their time is dropped. Were the old view still
        // open, the next iteration's condition would hold before its own result had shown.
        worstFrameUntil(client, [] { return !TestClient::isOpen("SettlementXunBaoView"); });
    }
}
BENCHMARK(DrawEvents_EggTenResultFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void DrawEvents_TurntableFrames(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    runEvent(client, kTurntable);
    client.receive(proto::U30861{
        .act_id = kTurntable, .show_gain = drawEventsPrizes(10), .one_loss = {{1, 0, 30}}, .ten_loss = {{1, 0, 270}}});
    client.receive(proto::U30804{.id = kTurntable, .list = {{.type = 1, .value = 8888}}});
    client.settle();
    OperateActivityCtrl::instance->openView(kTurntableGroup);
    client.settle();
    // The pointer's state is asked of the view itself, so the reference is taken once, after the
    // window has opened, and the conditions below use it.
    auto& window = game::OperateTurnTableCtrl::instance->view<game::OperateActivityTurnTableView>();
    if (!window.isOpen()) return state.SkipWithError("the turntable did not open");
    // Argument 1 runs ten-draws, which end in the result view, and argument 0 single draws, which
    // end with the pointer at rest.
    const bool ten = state.range(0) == 1;
    uint32_t slot = 1;
    for (auto _ : state) {
        if (ten) {
            client.peer().receive(proto::U30819{.act_id = kTurntable, .gain = drawEventsPrizes(10), .jifen = slot});
            reportWorst(state, worstFrameUntil(client, [] { return TestClient::isOpen("SettlementXunBaoView"); }));
            if (!TestClient::isOpen("SettlementXunBaoView")) return state.SkipWithError("the result did not show");
            // Closes the result so that the next ten-draw has to open it again; these frames
            // aren't reported either.
            game::SettlementCtrl::instance->closeView();
            worstFrameUntil(client, [] { return !TestClient::isOpen("SettlementXunBaoView"); });
        } else {
            client.peer().receive(proto::U30819{.act_id = kTurntable, .gain = drawEventsPrizes(1), .jifen = slot});
            // From the result's frame to the one that names the prize.
            reportWorst(state, std::max(worstFrameUntil(client, [&window] { return window.isSpinning(); }),
                                        worstFrameUntil(client, [&window] { return !window.isSpinning(); })));
        }
        // Steps through 1 to 10 and back to 1 (9 gives 10, and 10 gives 1), so that successive
        // results carry different values and never 0.
        slot = slot % 10 + 1;
    }
}
// With 50 iterations for each argument, each of the ten slots comes up five times.
BENCHMARK(DrawEvents_TurntableFrames)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
