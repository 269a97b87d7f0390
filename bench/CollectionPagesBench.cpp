// The collection window's group pages and transformation page. With a full collection, each must open within 5 ms
// once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_164.h"
#include "game/common/CommonCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

constexpr int8_t kStar = 17;

/// In play with every shown appearance activated at star 3, a cost of each in the bag and every tab of the window
/// unlocked; the tab has been shown once, so that its sheets are held.
void collectAllAndWarmUp(support::TestClient& client, std::string_view tab, const Value& param) {
    client.boot();
    support::unlockEveryTabOf("fun_open_huanxing");
    client.enterWorld();
    proto::U16401 collection;
    std::vector<proto::ItemEntry> bag;
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (row.show != 1) continue;
        collection.list.push_back(
            {.id = proto::fit(id), .extra = {{.type = 1, .value = 0}, {.type = kStar, .value = 3}}});
        if (!row.loss.empty())
            bag.push_back(support::itemEntry(static_cast<int>(bag.size()) + 1, row.loss[0].base_id, 5));
    }
    client.receive(collection);
    client.receive(support::bagOf(std::move(bag)));
    game::CommonCtrl::instance->openContainer(tab, param);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

/// Opening the container on the tab until its page shows, drawn with its tree and its first selection, and closing it
/// again. The held sheets reach the page a frame later, so the time includes the frames that this takes: it is an
/// upper bound of the opening alone.
void Collection_OpenPage(benchmark::State& state, std::string_view tab, std::string_view layout, int id) {
    support::TestClient client;
    const Value param = id != 0 ? Value(id) : Value();
    collectAllAndWarmUp(client, tab, param);
    bench::runTabOpenings(state, client, tab, layout, param);
}
BENCHMARK_CAPTURE(Collection_OpenPage, FashionOverview, "Fashion", "FashionUI", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Collection_OpenPage, FashionStars, "Fashion", "FashionUI", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Collection_OpenPage, Title, "Title", "FashionUI", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Collection_OpenPage, Transformation, "HuanHua", "HuanHuaUI", 0)->Unit(benchmark::kMillisecond);

}  // namespace
