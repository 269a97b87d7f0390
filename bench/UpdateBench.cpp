// What a start spends on checking an installed update's files against their digests, for an update of 16 MB and for
// one that replaces as much as the whole shipped content (230 MB), in files of 1 MB.

#include <benchmark/benchmark.h>

#include "content/Manifests.h"
#include "engine/io/Files.h"
#include "native/update/UpdateStore.h"
#include "support/TempDir.h"

namespace {

constexpr size_t kFileBytes = 1 << 20;

void startWithAnInstalledUpdate(benchmark::State& state) {
    const support::TempDir shipped;
    const support::TempDir data;
    content::writeManifests(shipped.path(), {});
    const auto store = data.path() / "store";

    native::Manifest update{2};
    {
        native::UpdateStore installing(shipped.path(), store);
        for (int64_t i = 0; i < state.range(0); ++i) {
            const std::string path = fmt::format("res/update/{}.bin", i);
            const std::string bytes(kFileBytes, static_cast<char>(i));
            const native::Asset asset = native::Asset::of(bytes);
            installing.stage(native::kMainPackage, path, asset, bytes);
            update.files.emplace(path, asset);
        }
        installing.install(native::kMainPackage, update);
    }
    for ([[maybe_unused]] auto run : state) {
        const native::UpdateStore started(shipped.path(), store);
        if (started.localManifest(native::kMainPackage).version != 2) state.SkipWithError("the update was dropped");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * kFileBytes);
}
BENCHMARK(startWithAnInstalledUpdate)->Arg(16)->Arg(230)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
