/*
 * Ties together the settings, the installed updates, the web addresses and the channel's kit. The
 * constructor checks the settings and lays the update folders over the shipped files. The two
 * downloaders and the cipher are made when first asked for. New addresses pass through
 * `setAllUrl`, which first lets the store drop what came from elsewhere and then hands the
 * addresses to whichever downloaders exist.
 */
#include "native/Bridge.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/platform/Device.h"
#include "native/Secrets.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "native/net/Connection.h"
#include "native/update/SilentDownloader.h"

namespace native {
namespace {

// An empty name gives none, which leaves the device's own platform in force. Names must match
// exactly, so "Android" throws.
std::optional<engine::Platform> platformNamed(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name == "android") return engine::Platform::Android;
    if (name == "ios") return engine::Platform::Ios;
    if (name == "windows") return engine::Platform::Windows;
    if (name == "linux") return engine::Platform::Linux;
    throw std::runtime_error(fmt::format("no platform is named \"{}\"", engine::escapeControls(name)));
}

std::unique_ptr<Kit> makeKit(const Settings& settings) {
    if (settings.get("Kit") == "desktop") return std::make_unique<DesktopKit>(settings);
    return std::make_unique<DeviceKit>();
}

}  // namespace

Bridge::Bridge(Settings settings) : _settings(std::move(settings)), _connection(std::make_unique<Connection>()) {
    _settings.settleKeys({getRootUrl(), getGameConfig("BKRootURL")});
    // Read early, so that a wrong name throws before any overlay is added.
    const std::optional<engine::Platform> platform = platformNamed(getGameConfig("Platform"));
    _store = std::make_unique<UpdateStore>(engine::Files::instance->getShippedRoot(), getFullStorePath());
    engine::Files::instance->addOverlay(_store->silentFolder());
    engine::Files::instance->addOverlay(_store->folder());
    _callbacks = std::make_unique<Callbacks>();
    _kit = makeKit(_settings);
    // Comes last because a constructor that throws runs no destructor, and the destructor is what
    // takes the override back.
    if (engine::Device::instance) engine::Device::instance->overridePlatform(platform);
}

Bridge::~Bridge() {
    if (engine::Device::instance) engine::Device::instance->overridePlatform(std::nullopt);
}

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

// The key file is read or created at the first `encode` or `decode`, not at start-up.
const Cipher& Bridge::cipher() {
    if (!_cipher) _cipher = std::make_unique<Cipher>(engine::Files::instance->getWritablePath() / "accounts.key");
    return *_cipher;
}

void Bridge::setAllUrl(WebAddresses addresses) {
    // Stored before anything else, since the check of the store and the handing out both read the
    // member.
    _addresses = std::move(addresses);
    if (_store->keepOnlyFrom(engine::webOrigin(_addresses.package), engine::webOrigin(_addresses.root))) {
        // A manager made earlier still holds the manifest it read before the store changed.
        if (_assetsManager) _assetsManager->reloadLocalManifest();
        if (_silentDownloader) _silentDownloader->reloadLocalManifest();
    }
    handOutAddresses();
}

AssetsManager& Bridge::getAssetsManager() {
    if (!_assetsManager) {
        // A manager made after `setAllUrl` gets the known addresses at once; one made before it
        // gets them when they arrive.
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
    // The slash at the end stays in the path, so a caller can append a file name directly.
    return (engine::Files::instance->getWritablePath() / "store/").string();
}

}  // namespace native
