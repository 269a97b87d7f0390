#include "hotupdate/UpdateDialog.h"

#include "data/cfg/Lang.h"
#include "engine/platform/Device.h"
#include "util/DeviceEx.h"

namespace hotupdate {

using config::lang;
using native::AssetEvent;

namespace {

constexpr int kMaxRetries = 5;
constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kLargestUnaskedDownload = 5 * kMegabyte;

enum Text {
    kVersionFailed = 9202,
    kRetryingVersion = 9203,
    kVersionMalformed = 9204,
    kNewVersionFound = 9205,
    kComparing = 9206,
    kAskOnMobileData = 9207,
    kDownloading = 9208,
    kNoLocalManifest = 9213,
    kBadVersionUrl = 9214,
    kManifestFailed = 9215,
    kRetryingManifest = 9216,
    kManifestMalformed = 9217,
    kUpToDate = 9218,
    kUpdated = 9219,
    kFileFailedTip = 9220,
    kFileFailedStatus = 9221,
    kDownloadFailed = 9222,
    kDecompressFailed = 9223,
    kStarting = 9224,
    kLocalManifestUnreadable = 9225,
};

double megabytes(size_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

}  // namespace

UpdateDialog::UpdateDialog(native::AssetsManager& updater, UpdaterScreen& screen, Hooks hooks)
    : _updater(updater), _screen(screen), _hooks(std::move(hooks)) {}

void UpdateDialog::start() {
    if (!_updater->getLocalManifest().isLoaded()) return showFatal(lang[kLocalManifestUnreadable]);
    _updater->setListener([self = engine::Handle(*this)](const AssetEvent& event) {
        if (self) self->onEvent(event);
    });
    _screen->showProgressBar(true);
    showStatus(kStarting);
    _updater->update();
}

void UpdateDialog::onEvent(const AssetEvent& event) {
    using enum native::EventCode;
    switch (event.code) {
        case ERROR_NO_LOCAL_MANIFEST: return showFatal(lang[kNoLocalManifest]);
        case ERROR_VERSION_URL_SIZE: return showFatal(lang[kBadVersionUrl]);
        case ERROR_DOWNLOAD_VERSION: return onVersionFailed(event);
        case ERROR_PARSE_VERSION: return showFatal(lang[kVersionMalformed]);
        case NEW_VERSION_FOUND: return showStatus(kNewVersionFound);
        case ERROR_DOWNLOAD_MANIFEST: return onManifestFailed(event);
        case ERROR_PARSE_MANIFEST: return showStatus(kManifestMalformed);
        case COMPARE_ASSETS: return showStatus(kComparing);
        case UPDATE_SIZE_TIP: return onSizeKnown(event.bytes);
        case UPDATE_PROGRESSION: return showProgress(_countSizeToDown + event.bytes);
        case ASSET_UPDATED: _countSizeToDown += event.bytes; return showProgress(_countSizeToDown);
        case ERROR_DECOMPRESS: return showStatus(kDecompressFailed);
        case ERROR_UPDATING: return onFileFailed(event.assetId);
        case UPDATE_FAILED: return onPassFailed(event.assetId);
        case UPDATE_FINISHED: showStatus(kUpdated); return _hooks.onUpdated();
        case ALREADY_UP_TO_DATE: showStatus(kUpToDate); return _hooks.onUpToDate();
    }
}

void UpdateDialog::onVersionFailed(const AssetEvent& event) {
    if (++_curDownVersion > kMaxRetries) return showFatal(lang[kVersionFailed]);
    _screen->setProgressText(
        lang.format(kRetryingVersion, _curDownVersion, kMaxRetries, event.curleCode, event.curlmCode));
    _updater->update();
}

void UpdateDialog::onManifestFailed(const AssetEvent& event) {
    if (++_curDownManiFest > kMaxRetries) return showFatal(lang[kManifestFailed]);
    _screen->setProgressText(lang.format(kRetryingManifest, _curDownManiFest, event.curleCode, event.curlmCode));
    _updater->update();
}

void UpdateDialog::onSizeKnown(size_t bytes) {
    _totalSizeToDown = bytes;
    if (bytes <= kLargestUnaskedDownload || util::DeviceEx::isOnWifi()) return beginDownload();
    const auto agree = [this] {
        _screen->tipPanel().hideTip();
        beginDownload();
    };
    _screen->tipPanel().showTip(
        {.text = lang.format(kAskOnMobileData, megabytes(bytes)), .yesFunc = agree, .hasCancel = true});
}

void UpdateDialog::beginDownload() {
    _hooks.onDownloadBegins();
    _updater->batchDownload();
}

void UpdateDialog::onFileFailed(const std::string& assetId) {
    const auto goOn = [this] {
        _screen->tipPanel().hideTip();  // first, because going on may show the next tip at once
        _updater->queueDowload();
    };
    _screen->tipPanel().showTip({lang.format(kFileFailedTip, assetId), goOn});
    _screen->setProgressText(lang.format(kFileFailedStatus, assetId));
}

void UpdateDialog::onPassFailed(const std::string& assetId) {
    if (++_curDownFile > kMaxRetries) return showFatal(lang[kDownloadFailed] + assetId);
    _updater->downloadFailedAssets();
}

void UpdateDialog::showProgress(size_t bytesDone) {
    _screen->setProgressText(lang.format(kDownloading, megabytes(bytesDone), megabytes(_totalSizeToDown)));
    _screen->setProgressBar(_totalSizeToDown == 0 ? 0 : 100 * megabytes(bytesDone) / megabytes(_totalSizeToDown));
}

void UpdateDialog::showStatus(int textId) {
    _screen->setProgressText(lang[textId]);
}

void UpdateDialog::showFatal(std::string text) {
    _screen->tipPanel().showTip({std::move(text), [] { engine::Device::instance->requestQuit(); }});
}

}  // namespace hotupdate
