// Times the opening of a window until its layout shows, with its closing. The held sheets reach the page a frame or two
// later, so the time includes the frames that this takes, which the counter "frames" gives: it is an upper bound of the
// opening alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/sheet/SheetLoader.h"
#include "game/common/CommonCtrl.h"
#include "support/TestClient.h"
#include "util/layout/Layout.h"

namespace bench {

/// Holds a layout's sheets while it lives, for a window that gives its sheets back at each closing: the openings then
/// take what they take once the sheets are loaded.
class HeldSheets {
public:
    explicit HeldSheets(std::string_view layout) {
        for (const std::string& sheet : util::Layouts::instance->get(layout).getTextures()) {
            _requests.push_back(engine::SheetLoader::instance->asyncLoad(sheet, [](engine::Sheet*) {}));
        }
    }
    ~HeldSheets() {
        for (const engine::SheetLoader::RequestId request : _requests) engine::SheetLoader::instance->unLoad(request);
    }
    HeldSheets(const HeldSheets&) = delete;
    HeldSheets& operator=(const HeldSheets&) = delete;

private:
    std::vector<engine::SheetLoader::RequestId> _requests;
};

template <class Open, class Close>
void runOpenings(benchmark::State& state, support::TestClient& client, std::string_view layout, Open open,
                 Close close) {
    int64_t frames = 0;
    for (auto _ : state) {
        open();
        client.runUntil([&] { return ++frames, support::TestClient::isOpen(layout); }, 1);
        close();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

/// The container opened on the tab, with the parameter of its page.
inline void runTabOpenings(benchmark::State& state, support::TestClient& client, std::string_view tab,
                           std::string_view layout, const Value& param = {}) {
    runOpenings(
        state, client, layout, [&] { game::CommonCtrl::instance->openContainer(tab, param); },
        [] { game::CommonCtrl::instance->cleanView(); });
}

}  // namespace bench
