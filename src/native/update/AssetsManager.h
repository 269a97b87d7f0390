// Brings one package up to date: version file, manifest, comparison, downloads, installation. It stops after each step
// that may need a decision, says so with an event, and goes on when it is told to.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/io/HttpClient.h"
#include "native/update/UpdateStore.h"

namespace native {

enum class EventCode {
    ERROR_NO_LOCAL_MANIFEST,
    ERROR_DOWNLOAD_MANIFEST,  ///< `update` tries again.
    ERROR_PARSE_MANIFEST,     ///< ERROR_DOWNLOAD_MANIFEST follows.
    NEW_VERSION_FOUND,
    ALREADY_UP_TO_DATE,
    UPDATE_PROGRESSION,  ///< With the bytes of the current file so far.
    ASSET_UPDATED,       ///< With the file's size.
    ERROR_UPDATING,      ///< A file failed; `queueDowload` goes on with the others.
    UPDATE_FINISHED,
    UPDATE_FAILED,     ///< Some files are still missing; `downloadFailedAssets` tries them again.
    ERROR_DECOMPRESS,  ///< ERROR_UPDATING follows.
    ERROR_PARSE_VERSION,
    ERROR_VERSION_URL_SIZE,
    ERROR_DOWNLOAD_VERSION,  ///< `update` tries again.
    UPDATE_SIZE_TIP,         ///< With the size of all that is to be fetched; `batchDownload` fetches it.
    COMPARE_ASSETS,
};

struct AssetEvent {
    EventCode code;
    std::string assetId;  ///< The file's content path.
    size_t bytes = 0;
    int curleCode = 0;  ///< The transfer layer's two error codes.
    int curlmCode = 0;
    int status = 0;  ///< The HTTP status of a reply that failed; 0 when none came whole.
};

struct PackageUrls {
    std::string version;
    std::string manifest;
    std::string files;  ///< A file's address is this followed by its path.
};

class AssetsManager : public engine::Object {
public:
    using Listener = std::function<void(const AssetEvent&)>;

    AssetsManager(UpdateStore& store, const Package& package);

    void setUrls(PackageUrls urls) { _urls = std::move(urls); }
    void setListener(Listener listener) { _listener = std::move(listener); }

    const Manifest& getLocalManifest() const { return _local; }
    /// Reads the local manifest again, after the store has dropped its updates.
    void reloadLocalManifest() { _local = _store.localManifest(_package); }
    /// 0 without a local manifest.
    int64_t getVersionId() const { return _local.version.value_or(0); }
    /// The version being fetched; the local one until a newer manifest has come.
    int64_t getNewVersionId() const { return _remote.version.value_or(getVersionId()); }

    // Each of these does nothing unless the manager is waiting for it.
    void update();
    void batchDownload();
    void queueDowload();
    void downloadFailedAssets();

protected:
    void onRetire() override;

private:
    enum class State { Idle, Fetching, Compared, FileFailed, PassFailed, Done };

    void onVersionFile(const engine::HttpResponse& response);
    void onManifest(const engine::HttpResponse& response);
    void compare();
    void downloadNext();
    void onFile(const std::string& path, const engine::HttpResponse& response);
    bool tryStage(const std::string& path, std::string_view bytes);
    void install();

    void emit(const AssetEvent& event) const;
    void stopAt(State state, const AssetEvent& event);

    UpdateStore& _store;
    Package _package;
    PackageUrls _urls;
    Listener _listener;
    Manifest _local;
    Manifest _remote;
    State _state = State::Idle;
    std::deque<std::string> _queue;
    std::deque<std::string> _failed;
    /// What came of the last file whose transfer was cut, of which its next try asks only the rest.
    struct Cut {
        std::string path;
        std::string bytes;
    };
    Cut _cut;
    engine::HttpSlot _request;
};

}  // namespace native
