// Any text, as the update server's version file or manifest: a version that reads is in range, and a manifest that
// reads lists only paths that an update may install, within its limits, and reads back the same after being written.
#include "native/update/Manifest.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

using native::Manifest;

void require(bool condition) {
    if (!condition) std::abort();
}

bool isInRange(std::optional<int64_t> version) {
    return !version || (*version >= 0 && *version <= Manifest::kMaxVersion);
}

void check(std::string_view text) {
    require(isInRange(native::parseVersionFile(text)));
    const Manifest manifest = Manifest::parse(text);
    if (!manifest.isLoaded()) return require(manifest.files.empty());
    require(isInRange(manifest.version) && manifest.files.size() <= Manifest::kMaxFiles);
    size_t totalBytes = 0;
    for (const auto& [path, asset] : manifest.files) {
        require(native::isUpdatablePath(path) && asset.size <= Manifest::kMaxAssetBytes);
        totalBytes += asset.size;
    }
    require(totalBytes <= Manifest::kMaxTotalBytes);

    const Manifest again = Manifest::parse(manifest.dump());
    require(again.version == manifest.version && again.files == manifest.files);
    require(native::parseVersionFile(manifest.dumpVersionFile()) == manifest.version);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    check(input);
    // A short run would seldom spell a whole manifest around its paths.
    check(R"({"version": 7, "files": {")" + input);
    check(R"({"version": 7, "files": {"res/a.png": {"size": 3, "sha256": "ab"}, )" + input);
    return 0;
}
