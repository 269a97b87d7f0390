/*
 * Drives an update of the silent package from the events of its base class. The size prompt is
 * answered by starting the download at once, and version, manifest and asset failures all draw on
 * one count of retries.
 */
#include "native/update/SilentDownloader.h"

#include "engine/base/Log.h"

namespace native {
namespace {

constexpr int kMaxRetries = 5;

}  // namespace

SilentDownloader::SilentDownloader(UpdateStore& store) : AssetsManager(store, kSilentPackage) {
    setListener(std::bind_front(&SilentDownloader::onEvent, this));
}

void SilentDownloader::onEvent(const AssetEvent& event) {
    using enum EventCode;
    switch (event.code) {
        case UPDATE_SIZE_TIP: return batchDownload();
        case ERROR_UPDATING: return queueDowload();
        case ERROR_DOWNLOAD_VERSION:
        case ERROR_DOWNLOAD_MANIFEST:
            if (mayRetry()) update();
            return;
        case UPDATE_FAILED:
            if (mayRetry()) downloadFailedAssets();
            return;
        case ERROR_NO_LOCAL_MANIFEST:
        case ERROR_VERSION_URL_SIZE:
        case ERROR_PARSE_VERSION: return engine::logWarning("the background download has no usable version file");
        default: return;
    }
}

// The count is not reset, not even by progress: failures one to five return true, and from the
// sixth on each logs and returns false.
bool SilentDownloader::mayRetry() {
    if (++_failures <= kMaxRetries) return true;
    engine::logWarning("the background download has given up until the next start");
    return false;
}

}  // namespace native
