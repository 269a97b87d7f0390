#include "native/Bridge.h"

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "native/Secrets.h"
#include "native/net/Connection.h"
#include "native/update/SilentDownloader.h"

namespace native {

Bridge::Bridge(Settings settings) : _settings(std::move(settings)), _connection(std::make_unique<Connection>()) {
    _settings.settleKeys({getRootUrl(), getGameConfig("BKRootURL")});
    _store = std::make_unique<UpdateStore>(engine::Files::instance->getShippedRoot(), getFullStorePath());
    engine::Files::instance->addOverlay(_store->silentFolder());
    engine::Files::instance->addOverlay(_store->folder());
}

Bridge::~Bridge() = default;

bool Bridge::isSafeAddress(std::string_view url) const {
    const bool isPlainHttp = engine::toLower(url).starts_with("http://");
    return !isPlainHttp || engine::isLoopbackUrl(url) || isGameConfigOn("AllowPlainHttp");
}

std::string Bridge::getMD5(std::string_view text) {
    return engine::md5(text);
}

std::string Bridge::encode(std::string_view text) {
    return cipher().encrypt(text);
}

std::optional<std::string> Bridge::decode(std::string_view encoded) {
    return cipher().decrypt(encoded);
}

const Cipher& Bridge::cipher() {
    if (!_cipher) _cipher = std::make_unique<Cipher>(engine::Files::instance->getWritablePath() / "accounts.key");
    return *_cipher;
}

void Bridge::setAllUrl(WebAddresses addresses) {
    _addresses = std::move(addresses);
    handOutAddresses();
}

AssetsManager& Bridge::getAssetsManager() {
    if (!_assetsManager) {
        _assetsManager = engine::make<AssetsManager>(*_store, kMainPackage);
        handOutAddresses();
    }
    return *_assetsManager;
}

void Bridge::deleteAssetsManager() {
    _assetsManager.reset();
}

SilentDownloader& Bridge::getSilentlyDownloader() {
    if (!_silentDownloader) {
        _silentDownloader = std::make_unique<SilentDownloader>(*_store);
        handOutAddresses();
    }
    return *_silentDownloader;
}

void Bridge::handOutAddresses() {
    if (_assetsManager) _assetsManager->setUrls({_addresses.version, _addresses.files, _addresses.package});
    if (_silentDownloader) _silentDownloader->setUrls({_addresses.versionJM, _addresses.filesJM, _addresses.package});
}

std::string Bridge::getFullStorePath() const {
    return (engine::Files::instance->getWritablePath() / "store/").string();
}

}  // namespace native
