#include <benchmark/benchmark.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/table/Table.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kItemFile = "src/data/cfg/ItemData.json";

/// The shipped item table, filled up with copies of a piece of equipment.
std::string growItems(const engine::Files& files, size_t rows) {
    const std::string modelId = "1001001";
    std::string text = files.read(kItemFile).value();
    const size_t start = text.find('"' + modelId + '"');
    const std::string model = text.substr(start, text.find('\n', start) + 1 - start);

    config::loadAll(files);
    std::string added;
    for (size_t row = config::ItemData.DATA1.size(); row < rows; ++row) {
        added += engine::replaceAll(model, modelId, std::to_string(90'000'000 + row));
    }
    return text.insert(start, added);
}

void LoadAllTablesWith20000Items(benchmark::State& state) {
    const support::TempDir store;
    engine::Files files(engine::findShippedRoot(), store.path());
    engine::writeFileAtomically(store.path() / kItemFile, growItems(files, 20'000));
    files.addOverlay(store.path());
    for (auto _ : state) {
        for (config::Table* table : config::Table::all()) table->edit();
        config::Lang texts;  // the shared texts skip files they have read, and the game reads them all at its start
        texts.loadAll(files);
        config::loadAll(files);
    }
    state.counters["items"] = static_cast<double>(config::ItemData.DATA1.size());
}
BENCHMARK(LoadAllTablesWith20000Items)->Unit(benchmark::kMillisecond);

}  // namespace
