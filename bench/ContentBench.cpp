// The whole content build, in a scratch checkout: at most 60 s from nothing and 1 s with nothing changed.

#include <benchmark/benchmark.h>

#include "content/Manifests.h"
#include "content/build/Build.h"
#include "data/table/Table.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace {

// Made on the first call and shared by both benchmarks, since it is static and lives until the
// program ends. The links let a build read the real art and sources from under this root. The test
// for an existing link matters on the second call, where creating it again would throw.
const std::filesystem::path& scratchCheckout() {
    static const support::TempDir folder;
    for (const char* sources : {"art", "src"}) {
        const auto link = folder.path() / sources;
        if (!exists(link)) create_directory_symlink(engine::findShippedRoot() / sources, link);
    }
    return folder.path();
}

/// What `quillet-content build` does: recipes read the tables.
void build(benchmark::State& state, const std::filesystem::path& root) {
    config::loadAll(engine::Files(root, {}));
    const auto result = content::buildContent(root, content::registeredRecipeKinds());
    if (!result.errors.empty()) state.SkipWithError(result.errors.front().c_str());
    content::writeManifests(root, {.trustsFileTimes = true});
    state.counters["built"] = static_cast<double>(result.built);
}

void contentBuildCold(benchmark::State& state) {
    const auto& root = scratchCheckout();
    // Clears what an earlier build left in the shared folder. It runs once, before the loop, so
    // only the first iteration is cold.
    remove_all(root / "res");
    for ([[maybe_unused]] auto run : state) build(state, root);
}
BENCHMARK(contentBuildCold)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void contentBuildUnchanged(benchmark::State& state) {
    const auto& root = scratchCheckout();
    // Untimed, so that the timed builds find their results in place whichever benchmark ran first.
    build(state, root);
    for ([[maybe_unused]] auto run : state) build(state, root);
}
BENCHMARK(contentBuildUnchanged)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
