/*
 * Reads and writes the two JSON files that describe a package, and decides which paths an update
 * may install. `Manifest::parse` checks each entry and the totals before it returns, so a loaded
 * result holds only permitted paths and sizes within the limits. A refusal is thrown inside it and
 * comes out as an empty manifest without a version.
 */
#include "native/update/Manifest.h"

#include <algorithm>
#include <climits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace native {

using engine::Json;

namespace {

/// A version out of range would end every later update, since only a higher one is fetched.
std::optional<int64_t> readVersion(const Json& document) {
    const auto version = engine::parseNumber<int64_t>(document.get("version").toText().value_or(""));
    if (version && (*version < 0 || *version > Manifest::kMaxVersion)) {
        engine::logWarning("the version {} is refused", *version);
        return std::nullopt;
    }
    return version;
}

Asset readAsset(const std::string& path, const Json& entry) {
    if (!isUpdatablePath(path)) engine::fail("an update may not install \"{}\"", path);
    // A negative size becomes a huge one in this cast, so the check below refuses it as well.
    const auto size = static_cast<size_t>(entry.at("size").asInt64());
    if (size > Manifest::kMaxAssetBytes) engine::fail("the size of \"{}\" is out of range", path);
    return {size, entry.at("sha256").asString()};
}

void checkNoFileIsAFolder(const Manifest& manifest) {
    for (const auto& [path, asset] : manifest.files) {
        const std::string asFolder = path + "/";
        // In the sorted map, whatever lies inside a folder starts at this position. Looking at the
        // next entry would not do: with "res/a", "res/a.png" and "res/a/b", the neighbour of
        // "res/a" is "res/a.png", since '.' sorts before '/'. Searching for "res/a/" finds
        // "res/a/b".
        const auto next = manifest.files.lower_bound(asFolder);
        if (next != manifest.files.end() && next->first.starts_with(asFolder)) {
            engine::fail("\"{}\" is both a file and a folder", path);
        }
    }
}

}  // namespace

bool isManifestName(std::string_view name) {
    return std::ranges::any_of(kPackages, [name](const Package& package) {
        return name == package.versionFile || name == package.manifestFile;
    });
}

bool isUpdatablePath(std::string_view path) {
    // Refusing hidden names also leaves every file exactly one spelling.
    const auto isPlainName = [](std::string_view name) {
        return !name.empty() && !name.starts_with('.') && name.size() <= NAME_MAX;
    };
    if (!engine::isContainedPath(path) || !std::ranges::all_of(engine::split(path, "/"), isPlainName)) return false;
    // The manifests lie under "res/" too, so their folder is excluded: a listed file cannot take
    // the place of one.
    if (path.starts_with("res/")) return !path.starts_with(kManifestFolder);
    return path.starts_with("src/data/") && path.ends_with(".json");
}

std::optional<int64_t> parseVersionFile(std::string_view text) {
    // Text that is not JSON becomes an empty document, which has no version.
    return readVersion(Json::tryParse(text).value_or(Json()));
}

Asset Asset::of(std::string_view bytes) {
    return {bytes.size(), engine::sha256(bytes)};
}

Manifest Manifest::parse(std::string_view text) try {
    const Json document = Json::parse(text, "manifest");
    Manifest manifest{.version = readVersion(document)};
    if (!manifest.isLoaded()) engine::fail("it has no version");
    const auto& entries = document.at("files").asObject();
    if (entries.size() > kMaxFiles) engine::fail("it lists {} files", entries.size());
    size_t totalBytes = 0;
    for (const auto& [path, entry] : entries) {
        const Asset& asset = manifest.files.emplace(path, readAsset(path, entry)).first->second;
        totalBytes += asset.size;
        // Checked after each addition, so the sum cannot overflow: it reaches at most 2 GiB plus
        // one file of 256 MiB.
        if (totalBytes > kMaxTotalBytes) engine::fail("its files come to more than {} bytes", kMaxTotalBytes);
    }
    checkNoFileIsAFolder(manifest);
    return manifest;
} catch (const engine::Error& error) {
    engine::logWarning("a manifest is refused: {}", error.what());
    return {};
}

std::string Manifest::dump() const {
    Json::Members entries;
    for (const auto& [path, asset] : files) {
        entries.emplace_back(path, Json::Members{{"size", asset.size}, {"sha256", asset.sha256}});
    }
    // `value()` throws for a manifest that was never loaded, so none is written without a version.
    return Json(Json::Members{{"version", version.value()}, {"files", std::move(entries)}}).dump();
}

std::string Manifest::dumpVersionFile() const {
    return Json(Json::Members{{"version", version.value()}}).dump();
}

bool Manifest::lists(std::string_view path, const Asset& asset) const {
    const auto entry = files.find(path);
    // The same path with another size or hash does not count as listed, which is how a changed
    // file gets queued for download.
    return entry != files.end() && entry->second == asset;
}

}  // namespace native
