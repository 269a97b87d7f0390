#include "content/Manifests.h"

#include <algorithm>

#include "content/build/Parallel.h"
#include "content/build/Workspace.h"
#include "engine/io/Files.h"
#include "native/update/Manifest.h"

namespace content {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> listUpdatable(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const std::string_view part : native::kUpdatableFolders) {
        std::ranges::copy_if(Workspace(folder).list(part, ""), std::back_inserter(paths), native::isUpdatablePath);
    }
    return paths;
}

native::Asset describe(const fs::path& file) {
    const auto bytes = engine::readFile(file);
    if (!bytes) engine::fail("cannot read {}", file.string());
    if (bytes->size() > native::Manifest::kMaxAssetBytes) engine::fail("{} is too big for an update", file.string());
    return native::Asset::of(*bytes);
}

void writeIfChanged(const fs::path& file, const std::string& text) {
    if (engine::readFile(file) != text) engine::writeFileAtomically(file, text);
}

void writePackage(const fs::path& folder, const native::Package& package, const native::Manifest& manifest) {
    // The version file last: it is what tells clients that there is something new.
    writeIfChanged(folder / native::kManifestFolder / package.manifestFile, manifest.dump());
    writeIfChanged(folder / native::kManifestFolder / package.versionFile, manifest.dumpVersionFile());
}

}  // namespace

void writeManifests(const fs::path& folder, const ManifestOptions& options) {
    const std::vector<std::string> paths = listUpdatable(folder);
    std::vector<native::Asset> assets(paths.size());
    parallelFor(paths.size(), [&](size_t i) { assets[i] = describe(folder / paths[i]); });

    native::Manifest main{options.version};
    native::Manifest silent{options.version};
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto begins = [&](const std::string& prefix) { return paths[i].starts_with(prefix); };
        (std::ranges::any_of(options.silentPrefixes, begins) ? silent : main).files.emplace(paths[i], assets[i]);
    }
    writePackage(folder, native::kMainPackage, main);
    writePackage(folder, native::kSilentPackage, silent);
}

}  // namespace content
