// The declaration wall, tab 1 of the marriage hall, must show within 5 ms once its sheets are held: the hall opened
// on the wall, the first page of ten rows answered, and the player's own declaration above them.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_309.h"
#include "game/marry/MarryCtrl.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

using game::MarryCtrl;

// Builds the rows from the rank alone, so each run shows the same page. Rank 3, for example, gets
// the second id part 103, sex 1, is_marry 0 and a time three hours (10,800 s) before the base.
proto::U30902 firstPage() {
    proto::U30902 page{.page = 1, .tot_page = 3};
    for (uint16_t rank = 1; rank <= 10; ++rank) {
        page.list.push_back({.rid = {support::TestClient::kServerId << 6, 100u + rank},
                             .name = "青丘弟子" + std::to_string(rank),
                             .sex = static_cast<uint8_t>(rank % 2),
                             .icon = 1001,
                             .words = "愿得一心人，白首不相离。寻一位温柔的仙子，共看三界花开。",
                             .time = 1'699'000'000u - rank * 3600u,
                             .rank = rank,
                             .is_marry = static_cast<uint8_t>(rank % 3)});
    }
    return page;
}

void Marry_OpenTheWallWithAPage(benchmark::State& state) {
    support::unlockEveryFunction();
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 200}});
    // The task's id comes from the marriage table, so the message follows the data if the gate is
    // moved to another task.
    const auto gate = static_cast<uint32_t>(config::MarryData.keyvalue.guide_value.value);
    client.receive(proto::U15004{.task = {{.id = gate}}});
    client.settle();
    MarryCtrl& ctrl = *MarryCtrl::instance;
    const bench::HeldSheets hall("src/data/ui/marry/MarryHallUI");
    const bench::HeldSheets wall("src/data/ui/marry/MarryDeclarationUI");
    // A trial opening before the timing: if the wall cannot show, the run ends with an error
    // instead of timing waits for nothing. Closing and settling afterwards lets the first measured
    // opening start from a closed hall.
    ctrl.openView(game::MarryTab::kDeclaration);
    client.settle();
    if (!support::TestClient::isOpen("MarryDeclarationUI")) return state.SkipWithError("the wall did not open");
    ctrl.closeView();
    client.settle();

    // Both messages are built once here, which keeps the making of their strings out of the
    // openings.
    const proto::U30902 page = firstPage();
    const proto::U30956 own{.words = "今生只想与你仗剑天涯", .time = 1'699'000'000};
    bench::runOpenings(
        state, client, "MarryDeclarationUI",
        [&] {
            // The answers are delivered after the wait for the wall, so the rows and the player's
            // own declaration fill a page that is already open.
            ctrl.openView(game::MarryTab::kDeclaration);
            client.runUntil([] { return support::TestClient::isOpen("MarryDeclarationUI"); }, 1);
            client.receive(page);
            client.receive(own);
        },
        [&] { ctrl.closeView(); });
}
BENCHMARK(Marry_OpenTheWallWithAPage)->Unit(benchmark::kMillisecond);

}  // namespace
