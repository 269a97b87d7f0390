// The red-packet windows. Each must open within 5 ms once its sheets are loaded: the window on the own-packets page
// with eleven packets, the first handed out with ten grabbers, and the grab result over the chat with ten grabbers.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_154.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoMainView.h"
#include "game/hongbao/HongBaoOpenStatusView.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

constexpr int kPackets = 11;
// This count sets both the length of the history and the packet's `total_num` and `num`. Ten grabs
// of 10 make the 100 written as `total_val` and `val`, so a change here needs those sums changed
// too.
constexpr int kGrabbers = 10;

// The grabs run from newest to oldest: the first lies 60 s before `now`, the tenth 600 s. Serials
// 101 to 110 under the test server's id keep the role ids distinct.
std::vector<proto::RedPacketGrab> grabbers(uint32_t now) {
    std::vector<proto::RedPacketGrab> grabs;
    for (int i = 1; i <= kGrabbers; ++i)
        grabs.push_back({.rid = {support::TestClient::kServerId << 6, static_cast<uint32_t>(100 + i)},
                         .name = "宗门弟子" + std::to_string(i),
                         .ts = now - 60 * static_cast<uint32_t>(i),
                         .val = 10});
    return grabs;
}

// The expiry times are counted from the server clock, so this is called once the client has
// booted. They are spread from 1 to 11 hours ahead, all inside the 24 hours of `valid_ts`.
proto::U15447 packets() {
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    proto::U15447 list;
    for (int i = 1; i <= kPackets; ++i) {
        // Both arms of each conditional carry the narrow type; plain literals would make the
        // result an `int`, which braced initialisation refuses to narrow.
        list.list.push_back({.id = static_cast<uint32_t>(i),
                             .red_id = 1,
                             .status = i == 1 ? uint8_t{1} : uint8_t{0},
                             .expire_ts = now + 3600 * static_cast<uint32_t>(i),
                             .valid_ts = now + 86400,
                             .type = 2,
                             .total_val = 100,
                             .total_num = kGrabbers,
                             .val = i == 1 ? 100u : 0u,
                             .num = i == 1 ? uint16_t{kGrabbers} : uint16_t{0},
                             .history = i == 1 ? grabbers(now) : std::vector<proto::RedPacketGrab>{}});
    }
    return list;
}

void redPacketPrepare(support::TestClient& client) {
    client.boot();
    client.enterWorld();
    client.receive(packets());
}

/// Opening the window until its own-packets page shows its first packet, with the answer to its request, and closing
/// it again.
void RedPackets_OpenTheWindow(benchmark::State& state) {
    support::TestClient client;
    redPacketPrepare(client);
    // Declared after the client, so the requests are given back while the client still lives.
    const bench::HeldSheets sheets("src/data/ui/hongbao/HongBaoMainUI");
    game::HongBaoCtrl& ctrl = *game::HongBaoCtrl::instance;
    // One untimed opening and closing, each settled, keeps the costs of the first showing out of
    // the loop.
    ctrl.openView();
    client.settle();
    ctrl.view<game::HongBaoMainView>().close();
    client.settle();
    // Built once, so that the loop times the handling of the answer but not its making.
    const proto::U15447 answer = packets();
    // The opening step waits for the layout itself, because the answer is to reach a window
    // already open. Those frames are in the time, but the "frames" counter sees only the checks of
    // the shared loop's own wait afterwards.
    bench::runOpenings(
        state, client, "HongBaoMainUI",
        [&] {
            ctrl.openView();
            client.runUntil([] { return support::TestClient::isOpen("HongBaoMainUI"); }, 1);
            client.receive(answer);
        },
        [&] { ctrl.view<game::HongBaoMainView>().close(); });
}
BENCHMARK(RedPackets_OpenTheWindow)->Unit(benchmark::kMillisecond);

/// The grab result with ten grabbers.
void RedPackets_OpenTheGrabResult(benchmark::State& state) {
    support::TestClient client;
    redPacketPrepare(client);
    const bench::HeldSheets sheets("src/data/ui/hongbao/HongBaoOpenStatusUI");
    game::HongBaoCtrl& ctrl = *game::HongBaoCtrl::instance;
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    const proto::U15451 result{.status = 1,
                               .valid_ts = now + 600,
                               .type = 2,
                               .total_val = 100,
                               .total_num = kGrabbers,
                               .val = 100,
                               .num = kGrabbers,
                               .history = grabbers(now)};
    // The result is handed straight to the controller, with no answer to wait for, so here the
    // "frames" counter covers the whole wait.
    bench::runOpenings(
        state, client, "HongBaoOpenStatusUI", [&] { ctrl.showOpenStatus(result); },
        [&] { ctrl.view<game::HongBaoOpenStatusView>().close(); });
}
BENCHMARK(RedPackets_OpenTheGrabResult)->Unit(benchmark::kMillisecond);

}  // namespace
