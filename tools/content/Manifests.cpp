/*
 * Lists the updatable files of a content folder, takes the digest of each and writes two
 * manifests, each with its version file. The digests are worked out in parallel, and entries of
 * the last main manifest can stand in for reading files that have not changed. Each path then goes
 * to the silent or the main package by its prefix. The old manifest has to be read before the new
 * ones replace it.
 */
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

/// The entries of the last main manifest whose built files have not been written since.
native::Manifest stillTrue(const fs::path& folder) {
    const fs::path file = folder / native::kManifestFolder / native::kMainPackage.manifestFile;
    const auto text = engine::readFile(file);
    if (!text) return {};
    native::Manifest last = native::Manifest::parse(*text);
    const auto written = fs::last_write_time(file);
    // A missing file gives an error size that differs from the recorded one, so the test ends
    // before last_write_time, which would throw. Equal times count as changed, since a file may be
    // written in the same clock tick as the manifest.
    std::erase_if(last.files, [&](const auto& entry) {
        const auto& [path, asset] = entry;
        std::error_code absent;
        return !path.starts_with("res/") || fs::file_size(folder / path, absent) != asset.size ||
               fs::last_write_time(folder / path) >= written;
    });
    return last;
}

void writeIfChanged(const fs::path& file, const std::string& text) {
    // Equal text leaves the file alone, and with it the write time that stillTrue compares
    // against.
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
    // Sized in advance so that each parallel call writes its own element and needs no lock; the
    // known entries are only read.
    std::vector<native::Asset> assets(paths.size());
    const native::Manifest known = options.trustsFileTimes ? stillTrue(folder) : native::Manifest{};
    parallelFor(paths.size(), [&](size_t i) {
        const auto entry = known.files.find(paths[i]);
        assets[i] = entry != known.files.end() ? entry->second : describe(folder / paths[i]);
    });

    native::Manifest main{options.version};
    native::Manifest silent{options.version};
    for (size_t i = 0; i < paths.size(); ++i) {
        // The prefix is compared as plain text, not by folder: "res/snd" also takes "res/snd2/a".
        // One match is enough, and a path goes into exactly one package.
        const auto begins = [&](const std::string& prefix) { return paths[i].starts_with(prefix); };
        (std::ranges::any_of(options.silentPrefixes, begins) ? silent : main).files.emplace(paths[i], assets[i]);
    }
    writePackage(folder, native::kMainPackage, main);
    writePackage(folder, native::kSilentPackage, silent);
}

}  // namespace content
