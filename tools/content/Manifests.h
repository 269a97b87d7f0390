// Describes a content folder for the updater, so that it can be shipped or published as a version.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct ManifestOptions {
    int64_t version = 1;
    std::vector<std::string> silentPrefixes;  ///< Files whose paths begin so are fetched while the game runs.
    /// Keeps the digest of a file of res/ that is older than the last manifest and as large as that says. Sound where
    /// only the content build writes to res/; a folder to be published is read whole.
    bool trustsFileTimes = false;
};

/// Writes the version files and manifests of everything updatable in `folder` into its "res/manifests/".
void writeManifests(const std::filesystem::path& folder, const ManifestOptions& options = {});

}  // namespace content
