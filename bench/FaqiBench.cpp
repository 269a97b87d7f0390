// The magic artefact that floats beside the player as the player walks to and
// fro. What it adds to a frame's logic and draw list, `added_ms`, must stay
// below 0.05. The artefact screen and its claim popup must open within 5 ms
// once their sheets are loaded.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_213.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/scene/livething/MainRole.h"
#include "support/Items.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

using engine::Vec2;

constexpr int kFaqiFrames = 2000;
constexpr int kGourd = 1;
constexpr int kFaqiEssence = 4110801;

/// The player walks 300 px and back, again and again.
void faqiKeepWalking() {
    game::MainRole& role = *game::MainRole::instance;
    if (role.isMove()) return;
    const bool isLeft = role.getPixelPos().x < support::TestClient::kStartPos.x + 150;
    role.doMove({.target = support::TestClient::kStartPos + Vec2{isLeft ? 300.0f : 0.0f, 0}});
}

double faqiMedianMs(support::TestClient& client) {
    std::vector<double> times;
    for (int i = 0; i < kFaqiFrames; ++i) {
        faqiKeepWalking();
        const auto start = std::chrono::steady_clock::now();
        client.tick();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Faqi_FollowingTheRole(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    for (auto _ : state) {
        client.setAttr("faqi_id", 0);
        client.advance(1);
        const double without = faqiMedianMs(client);
        client.setAttr("faqi_id", kGourd);
        client.advance(1);
        const double with = faqiMedianMs(client);
        state.counters["frame_ms"] = with;
        state.counters["added_ms"] = with - without;
    }
    const game::MainRole& role = *game::MainRole::instance;
    if (!client.takeErrors().empty() || !role.faqi || !role.faqi->getLayer().isVisible()) {
        state.SkipWithError("the artefact does not follow");
    }
}
BENCHMARK(Faqi_FollowingTheRole)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The container opened on the artefact tab with the first artefact fed and the
/// essence held, until the page shows with its list, model, stars and cost, and
/// closed.
void Faqi_OpenScreen(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    support::unlockEveryFunction();
    client.enterWorld({{"role_lev", 510}});
    client.receive(proto::U21302{{{kGourd, 3, 4, 5}, {2, 1, 0, 0}}});
    client.receive(support::bagOf({support::itemEntry(1, kFaqiEssence, 20)}));
    game::CommonCtrl::instance->openContainer("Fabao2");
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();

    bench::runTabOpenings(state, client, "Fabao2", "FabaoUI");
}
BENCHMARK(Faqi_OpenScreen)->Unit(benchmark::kMillisecond);

/// The claim popup, with its model and attributes.
void Faqi_OpenClaimPopup(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    game::FabaoCtrl& fabao = *game::FabaoCtrl::instance;
    const proto::FaqiRecord claimed{kGourd, 1, 0, 0};
    fabao.openActView(true, claimed);
    client.settle();
    fabao.openActView(false);
    client.settle();

    bench::runOpenings(
        state, client, "FabaoActUI", [&] { fabao.openActView(true, claimed); }, [&] { fabao.openActView(false); });
}
BENCHMARK(Faqi_OpenClaimPopup)->Unit(benchmark::kMillisecond);

}  // namespace
