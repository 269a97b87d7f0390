/*
 * Drives one update by answering the asset manager's events. start() registers the listener and
 * begins the check; from then on onEvent either changes the status line, calls the manager for the
 * next step or asks the player through the screen's tip panel. The three failure counts and the
 * byte totals last as long as the dialog. The end is reported through the hooks, and a fatal error
 * leaves the player only the way out of the application.
 */
#include "hotupdate/UpdateDialog.h"

#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/platform/Device.h"
#include "hotupdate/UpdateTexts.h"
#include "util/DeviceEx.h"

namespace hotupdate {

using config::lang;
using native::AssetEvent;

namespace {

constexpr int kMaxRetries = 5;
/// The status of a server that is too busy to answer now, and the wait before it is asked again.
constexpr int kBusy = 503;
constexpr float kBusyPauseSeconds = 10;
constexpr size_t kMegabyte = 1 << 20;
// Exactly 5 MB, 5242880 bytes, still downloads without a question; one byte more asks, unless the
// device is on Wi-Fi.
constexpr size_t kLargestUnaskedDownload = 5 * kMegabyte;

double megabytes(size_t bytes) {
    // The cast keeps the fraction: 1572864 bytes give 1.5, where whole-number division would give
    // 1.
    return static_cast<double>(bytes) / kMegabyte;
}

}  // namespace

UpdateDialog::UpdateDialog(native::AssetsManager& updater, UpdaterScreen& screen, Hooks hooks)
    : _updater(updater), _screen(screen), _hooks(std::move(hooks)) {}

void UpdateDialog::start() {
    if (!_updater->getLocalManifest().isLoaded()) return showFatal(lang[UpdateTexts::kLocalManifestUnreadable]);
    // Registered before update() so that its first event is not missed. The handle covers events
    // that arrive after the dialog is gone.
    _updater->setListener([self = engine::Handle(*this)](const AssetEvent& event) {
        if (self) self->onEvent(event);
    });
    _screen->showProgressBar(true);
    showStatus(UpdateTexts::kStarting);
    _updater->update();
}

void UpdateDialog::onEvent(const AssetEvent& event) {
    using enum native::EventCode;
    switch (event.code) {
        case ERROR_NO_LOCAL_MANIFEST: return showFatal(lang[UpdateTexts::kNoLocalManifest]);
        case ERROR_VERSION_URL_SIZE: return showFatal(lang[UpdateTexts::kBadVersionUrl]);
        case ERROR_DOWNLOAD_VERSION: return onVersionFailed(event);
        case ERROR_PARSE_VERSION: return showFatal(lang[UpdateTexts::kVersionMalformed]);
        case NEW_VERSION_FOUND: return showStatus(UpdateTexts::kNewVersionFound);
        case ERROR_DOWNLOAD_MANIFEST: return onManifestFailed(event);
        case ERROR_PARSE_MANIFEST: return showStatus(UpdateTexts::kManifestMalformed);
        case COMPARE_ASSETS: return showStatus(UpdateTexts::kComparing);
        case UPDATE_SIZE_TIP: return onSizeKnown(event.bytes);
        // Progress counts only what is not yet in the finished sum. With 3 MB finished and 1 MB of
        // the next file in, the screen shows 4; when that file of 2 MB is complete, the sum
        // becomes 5.
        case UPDATE_PROGRESSION: return showProgress(_countSizeToDown + event.bytes);
        case ASSET_UPDATED: _countSizeToDown += event.bytes; return showProgress(_countSizeToDown);
        case ERROR_DECOMPRESS: return showStatus(UpdateTexts::kDecompressFailed);
        case ERROR_UPDATING: return onFileFailed(event.assetId);
        case UPDATE_FAILED: return onPassFailed(event.assetId);
        // The hook comes last, because it leads into HotUpdater::enterGameFunc, which has the
        // asset manager deleted.
        case UPDATE_FINISHED: showStatus(UpdateTexts::kUpdated); return _hooks.onUpdated();
        case ALREADY_UP_TO_DATE: showStatus(UpdateTexts::kUpToDate); return _hooks.onUpToDate();
    }
}

void UpdateDialog::onVersionFailed(const AssetEvent& event) {
    // Failures one to five are retried and the sixth is fatal. The count is not reset by a success
    // in between.
    if (++_curDownVersion > kMaxRetries) return showFatal(lang[UpdateTexts::kVersionFailed]);
    _screen->setProgressText(
        lang.format(UpdateTexts::kRetryingVersion, _curDownVersion, kMaxRetries, event.curleCode, event.curlmCode));
    retry(event);
}

void UpdateDialog::onManifestFailed(const AssetEvent& event) {
    // Counted apart from the version file, although each retry goes through update() and so
    // fetches that file again as well.
    if (++_curDownManiFest > kMaxRetries) return showFatal(lang[UpdateTexts::kManifestFailed]);
    _screen->setProgressText(
        lang.format(UpdateTexts::kRetryingManifest, _curDownManiFest, event.curleCode, event.curlmCode));
    retry(event);
}

// A server that is busy asks to be asked later: asked again at once, it would spend every retry within a moment.
void UpdateDialog::retry(const AssetEvent& event) {
    if (event.status != kBusy) return _updater->update();
    // The wait runs as an action of the screen, so both the dialog and the manager are checked
    // again when it ends. Five busy replies in a row take 50 seconds before the sixth gives up.
    _screen->runAction(engine::action::sequence(engine::action::delay(kBusyPauseSeconds),
                                                engine::action::call([self = engine::Handle(*this)] {
                                                    if (self && self->_updater) self->_updater->update();
                                                })));
}

void UpdateDialog::onSizeKnown(size_t bytes) {
    _totalSizeToDown = bytes;
    if (bytes <= kLargestUnaskedDownload || util::DeviceEx::isOnWifi()) return beginDownload();
    const auto agree = [this] {
        _screen->tipPanel().hideTip();
        beginDownload();
    };
    // Cancel ends the application, so the player cannot enter the game without the download from
    // here.
    _screen->tipPanel().showTip(
        {.text = lang.format(UpdateTexts::kAskOnMobileData, megabytes(bytes)), .yesFunc = agree, .hasCancel = true});
}

void UpdateDialog::beginDownload() {
    // Reported before the download starts, and only after the player has agreed if a question was
    // needed.
    _hooks.onDownloadBegins();
    _updater->batchDownload();
}

// The player decides about a single failed file: OK lets the queue go on, and these failures are
// not counted. A pass that ends with files missing comes to onPassFailed instead, which has a
// limit.
void UpdateDialog::onFileFailed(const std::string& assetId) {
    const auto goOn = [this] {
        _screen->tipPanel().hideTip();  // first, because going on may show the next tip at once
        _updater->queueDowload();
    };
    _screen->tipPanel().showTip({lang.format(UpdateTexts::kFileFailedTip, assetId), goOn});
    _screen->setProgressText(lang.format(UpdateTexts::kFileFailedStatus, assetId));
}

void UpdateDialog::onPassFailed(const std::string& assetId) {
    // Five further passes over the failed files are allowed; the sixth failure names the asset and
    // ends the update.
    if (++_curDownFile > kMaxRetries) return showFatal(lang[UpdateTexts::kDownloadFailed] + assetId);
    _updater->downloadFailedAssets();
}

void UpdateDialog::showProgress(size_t bytesDone) {
    _screen->setProgressText(lang.format(UpdateTexts::kDownloading, megabytes(bytesDone), megabytes(_totalSizeToDown)));
    // A total of zero would divide by zero, so the bar stays at 0. Otherwise 3 of 12 MB give 25.
    _screen->setProgressBar(_totalSizeToDown == 0 ? 0 : 100 * megabytes(bytesDone) / megabytes(_totalSizeToDown));
}

void UpdateDialog::showStatus(int textId) {
    _screen->setProgressText(lang[textId]);
}

void UpdateDialog::showFatal(std::string text) {
    // The tip has no Cancel and its OK quits, so no path leads back into the update.
    _screen->tipPanel().showTip({std::move(text), [] { engine::Device::instance->requestQuit(); }});
}

}  // namespace hotupdate
