// What one version of the content consists of. A package is published as two JSON files, a small version file that
// every start fetches, {"version": 7}, and the manifest, {"version": 7, "files": {path: {"size", "sha256"}}}.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace native {

/// A set of files that is updated as a whole.
struct Package {
    std::string_view versionFile;
    std::string_view manifestFile;
};

/// Brought up to date before the game starts.
inline constexpr Package kMainPackage{"version.data", "files.data"};
/// Fetched while the game runs.
inline constexpr Package kSilentPackage{"versionJM.data", "filesJM.data"};
inline constexpr std::array kPackages{kMainPackage, kSilentPackage};

/// Where a content folder holds the four files that describe it.
inline constexpr std::string_view kManifestFolder = "res/manifests/";
/// The folders that hold everything an update may replace.
inline constexpr std::array<std::string_view, 2> kUpdatableFolders{"res", "src/data"};

bool isManifestName(std::string_view name);
/// Whether an update may install `path`: a resource, or a JSON table, text or layout. Never code, and never a path
/// that leaves those folders.
bool isUpdatablePath(std::string_view path);

/// The version in a version file; none when the file is malformed or the version out of range.
std::optional<int64_t> parseVersionFile(std::string_view text);

struct Asset {
    size_t size = 0;
    std::string sha256;

    static Asset of(std::string_view bytes);
    bool operator==(const Asset&) const = default;
};

struct Manifest {
    // Well above what the game's content needs (some 2,500 files and 230 MB), and below what would fill a disk.
    static constexpr size_t kMaxAssetBytes = 256 << 20;
    static constexpr size_t kMaxFiles = 20'000;
    static constexpr size_t kMaxTotalBytes = size_t{2} << 30;
    /// Room for a date and a count, as 2026122901.
    static constexpr int64_t kMaxVersion = 9'999'999'999;

    std::optional<int64_t> version;  ///< None for a manifest that could not be read.
    std::map<std::string, Asset, std::less<>> files;

    /// One bad entry refuses the whole manifest, and the log says why.
    static Manifest parse(std::string_view text);
    std::string dump() const;
    std::string dumpVersionFile() const;

    bool isLoaded() const { return version.has_value(); }
    bool lists(std::string_view path, const Asset& asset) const;
};

}  // namespace native
