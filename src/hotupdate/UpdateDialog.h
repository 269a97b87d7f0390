// Stands between the asset manager and the player during one update: shows each event, retries what failed, and asks
// before a large download on mobile data.
#pragma once

#include <functional>

#include "hotupdate/UpdaterScreen.h"
#include "native/update/AssetsManager.h"

namespace hotupdate {

class UpdateDialog : public engine::Object {
public:
    struct Hooks {
        std::function<void()> onDownloadBegins;
        std::function<void()> onUpdated;
        std::function<void()> onUpToDate;
    };

    UpdateDialog(native::AssetsManager& updater, UpdaterScreen& screen, Hooks hooks);

    void start();

private:
    void onEvent(const native::AssetEvent& event);
    void onVersionFailed(const native::AssetEvent& event);
    void onManifestFailed(const native::AssetEvent& event);
    /// Fetches the version file and the manifest again after a failure.
    void retry(const native::AssetEvent& event);
    void onSizeKnown(size_t bytes);
    void beginDownload();
    void onFileFailed(const std::string& assetId);
    void onPassFailed(const std::string& assetId);

    void showProgress(size_t bytesDone);
    void showStatus(int textId);
    void showFatal(std::string text);

    engine::Handle<native::AssetsManager> _updater;
    engine::Handle<UpdaterScreen> _screen;
    Hooks _hooks;

    // Failures so far.
    int _curDownVersion = 0;
    int _curDownManiFest = 0;
    int _curDownFile = 0;

    // In bytes.
    size_t _totalSizeToDown = 0;
    size_t _countSizeToDown = 0;
};

}  // namespace hotupdate
