// The road to the wedding. Its screens (the confession, the proposal and the wedding's announcement) must each show
// within 5 ms once their sheets are held, frames included (`Openings.h`). The announcement's fireworks, four rising
// lights and a burst of five to ten rockets every 45 frames, must keep a frame, logic and draw list, within the crowd's
// limit for fighting: 3 ms at the median and 6 ms at the 99th percentile.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Openings.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_309.h"
#include "game/marry/ExpressPromiseView.h"
#include "game/marry/ExpressSendView.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarrySuccessView.h"
#include "support/TestClient.h"

namespace {

using game::MarryCtrl;
using support::TestClient;

constexpr Int64 kWeddingPartner{TestClient::kServerId << 6, 21};

void enter(TestClient& client) {
    config::edit(config::MarryData).keyvalue.guide_type.value = 0;
    client.boot();
    client.enterWorld({{"role_sex", 1}, {"marry_type", 1}});
    client.receive(proto::U15101{.friend_ = {{.rid = kWeddingPartner, .name = "红袖", .sex = 0}}});
    client.receive(proto::U30911{.from_id = kWeddingPartner, .name = "红袖", .type = 2, .cost_type = 2});
    client.receive(proto::U30917{.rid = kWeddingPartner, .name = "红袖"});
    client.settle();
    MarryCtrl::instance->view<game::MarrySuccessView>().close();
    client.settle();
}

template <class View>
void openScreen(benchmark::State& state, std::string_view layout) {
    TestClient client;
    enter(client);
    View& view = MarryCtrl::instance->view<View>();
    const bench::HeldSheets held(layout);
    view.open();
    client.settle();
    view.close();
    client.settle();
    bench::runOpenings(
        state, client, layout.substr(layout.rfind('/') + 1), [&] { view.open(); }, [&] { view.close(); });
}

void Wedding_OpenConfession(benchmark::State& state) {
    openScreen<game::ExpressSendView>(state, "src/data/ui/marry/ExpressSendUI");
}
BENCHMARK(Wedding_OpenConfession)->Unit(benchmark::kMillisecond);

void Wedding_OpenProposal(benchmark::State& state) {
    openScreen<game::ExpressPromiseView>(state, "src/data/ui/marry/ExpressPromiseUI");
}
BENCHMARK(Wedding_OpenProposal)->Unit(benchmark::kMillisecond);

void Wedding_OpenAnnouncement(benchmark::State& state) {
    openScreen<game::MarrySuccessView>(state, "src/data/ui/marry/MarryPromiseUI");
}
BENCHMARK(Wedding_OpenAnnouncement)->Unit(benchmark::kMillisecond);

void Wedding_FireworksLogicAndDrawList(benchmark::State& state) {
    TestClient client;
    enter(client);
    game::MarrySuccessView* view = &MarryCtrl::instance->view<game::MarrySuccessView>();
    view->open();
    client.settle();
    bench::FrameTimes frames(state);
    for (auto _ : state) {
        frames.start();
        client.tick();
        frames.stop();
    }
    if (!view->isOpen() || !client.takeErrors().empty()) state.SkipWithError("the announcement broke down");
    frames.report();
}
BENCHMARK(Wedding_FireworksLogicAndDrawList)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
