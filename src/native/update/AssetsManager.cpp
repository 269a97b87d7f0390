/*
 * Walks one package through its update as a state machine. Each public step returns at once unless
 * `_state` is the one it continues from; replies reach the `on...` methods through `_request`, and
 * these start the next request or halt in `stopAt`. Files are fetched one at a time from `_queue`
 * and staged as they come, then installed together once none is queued or failed. A listener may
 * call back into the manager or retire it during an event, and `Done` is final.
 */
#include "native/update/AssetsManager.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Encoding.h"

namespace native {

using engine::HttpResponse;
using enum EventCode;

namespace {

AssetEvent failure(EventCode code, std::string_view assetId, const HttpResponse& response) {
    return {code, std::string(assetId), 0, response.transferError, response.clientError, response.status};
}

}  // namespace

AssetsManager::AssetsManager(UpdateStore& store, const Package& package)
    : _store(store), _package(package), _local(store.localManifest(package)) {}

void AssetsManager::update() {
    if (_state != State::Idle) return;
    // Both checks leave the state `Idle`, so `update` can be called again once the cause is gone.
    if (!_local.isLoaded()) return emit({ERROR_NO_LOCAL_MANIFEST});
    if (!engine::isWebUrl(_urls.version)) return emit({ERROR_VERSION_URL_SIZE});
    _state = State::Fetching;
    _request.send({_urls.version}, std::bind_front(&AssetsManager::onVersionFile, this));
}

void AssetsManager::batchDownload() {
    if (_state == State::Compared) downloadNext();
}

void AssetsManager::queueDowload() {
    if (_state == State::FileFailed) downloadNext();
}

void AssetsManager::downloadFailedAssets() {
    if (_state != State::PassFailed) return;
    // After a failed installation `_failed` is empty, so this goes straight to `install` again.
    _queue = std::exchange(_failed, {});
    downloadNext();
}

void AssetsManager::onRetire() {
    _request.abort();
    _listener = nullptr;
    // From here `stopAt` and `downloadNext` do nothing, even when the retirement came from inside
    // an event just before them.
    _state = State::Done;
}

void AssetsManager::onVersionFile(const HttpResponse& response) {
    if (!response.ok()) return stopAt(State::Idle, failure(ERROR_DOWNLOAD_VERSION, _package.versionFile, response));
    const auto version = parseVersionFile(response.body);
    if (!version) return stopAt(State::Idle, {ERROR_PARSE_VERSION});
    if (*version <= getVersionId()) return stopAt(State::Done, {ALREADY_UP_TO_DATE});
    // Sent before the event, so that a listener that retires the manager aborts this request too.
    _request.send({.url = _urls.manifest, .acceptCompressed = true}, std::bind_front(&AssetsManager::onManifest, this));
    emit({NEW_VERSION_FOUND});
}

void AssetsManager::onManifest(const HttpResponse& response) {
    if (response.ok()) {
        // An unreadable manifest has no version, and an empty optional compares lower than any
        // number, so it also ends in the error below.
        Manifest manifest = Manifest::parse(response.body);
        // One that is not newer is a stale copy from a cache, and worth another try.
        if (manifest.version > getVersionId()) {
            _remote = std::move(manifest);
            return compare();
        }
        if (!manifest.isLoaded()) emit({ERROR_PARSE_MANIFEST});
    }
    stopAt(State::Idle, failure(ERROR_DOWNLOAD_MANIFEST, _package.manifestFile, response));
}

void AssetsManager::compare() {
    emit({COMPARE_ASSETS});
    size_t bytes = 0;
    for (const auto& [path, asset] : _remote.files) {
        // Of three files of 10, 20 and 30 bytes, the first unchanged and the second already
        // staged, only the third is queued and `bytes` is 30.
        if (_local.lists(path, asset) || _store.isStaged(_package, path, asset)) continue;
        _queue.push_back(path);
        bytes += asset.size;
    }
    stopAt(State::Compared, {.code = UPDATE_SIZE_TIP, .bytes = bytes});
}

void AssetsManager::downloadNext() {
    if (_state == State::Done) return;
    // When there was nothing to fetch, `batchDownload` comes straight here and installs.
    if (_queue.empty())
        return _failed.empty() ? install() : stopAt(State::PassFailed, {UPDATE_FAILED, _failed.front()});

    _state = State::Fetching;
    const std::string path = std::move(_queue.front());
    _queue.pop_front();
    // The rest is asked for as the file's own bytes, which are what came before, however they came.
    const size_t from = _cut.path == path ? _cut.bytes.size() : 0;
    // With 300 of 1,000 bytes kept, the request starts at byte 300, and 50 new bytes are reported
    // as 350.
    _request.send({.url = _urls.files + engine::percentEncode(path, "/"),
                   .maxReplyBytes = _remote.files.at(path).size,
                   .acceptCompressed = from == 0,
                   .onProgress =
                       [this, path, from](size_t bytes) {
                           emit({UPDATE_PROGRESSION, path, from + bytes});
                       },
                   .fromByte = from,
                   .keepsWhatCame = true},
                  std::bind_front(&AssetsManager::onFile, this, path));
}

void AssetsManager::onFile(const std::string& path, const HttpResponse& response) {
    std::string bytes = response.body;
    if (_cut.path == path) {
        // A server that cannot send a range sends the whole file. One that refuses, as when it is busy, says nothing
        // of the file, and the rest is asked for again.
        Cut cut = std::exchange(_cut, {});
        // 300 kept bytes and a rest of 700 make the 1,000 to be staged; a whole reply is used
        // alone.
        if (response.isRest) bytes.insert(0, cut.bytes);
        if (!response.ok() && !response.isRest && response.status != 0) _cut = std::move(cut);
    }
    if ((response.ok() || (response.status == HttpResponse::kPartialContent && response.isRest)) &&
        tryStage(path, bytes)) {
        emit({ASSET_UPDATED, path, bytes.size()});
        return downloadNext();
    }
    // Only a transfer that broke off leaves bytes to continue from. A file that came whole but was
    // not staged starts again from its first byte.
    if (response.status == 0 && !bytes.empty()) _cut = {path, std::move(bytes)};
    _failed.push_back(path);
    if (response.badCompression) emit({ERROR_DECOMPRESS, path});
    stopAt(State::FileFailed, failure(ERROR_UPDATING, path, response));
}

bool AssetsManager::tryStage(const std::string& path, std::string_view bytes) try {
    _store.stage(_package, path, _remote.files.at(path), bytes);
    return true;
} catch (const std::runtime_error& error) {
    engine::logWarning("the download of {} is not kept: {}", path, error.what());
    return false;
}

void AssetsManager::install() {
    try {
        _store.install(_package, _remote);
    } catch (const std::runtime_error& error) {
        engine::logWarning("the update was not installed: {}", error.what());
        return stopAt(State::PassFailed, {UPDATE_FAILED, std::string(_package.manifestFile)});
    }
    // Set before the event, so a listener that asks for the version gets the new one.
    _local = _remote;
    stopAt(State::Done, {UPDATE_FINISHED});
}

void AssetsManager::emit(const AssetEvent& event) const {
    // A copy, because the listener may end this manager.
    if (_listener) engine::guarded([&event, listener = _listener] { listener(event); });
}

void AssetsManager::stopAt(State state, const AssetEvent& event) {
    if (_state == State::Done) return;
    // Set first, because a listener may call the next step, such as `batchDownload`, from inside
    // the event.
    _state = state;
    emit(event);
}

}  // namespace native
