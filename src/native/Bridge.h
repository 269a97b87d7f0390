// The native layer as the game sees it: settings and keys, the web addresses of this installation, the updates, and
// the connection to the game server.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "native/Settings.h"

namespace native {

class AssetsManager;
class Callbacks;
class Cipher;
class Connection;
class Kit;
class SilentDownloader;
class UpdateStore;

/// The addresses that the root reply leads to.
struct WebAddresses {
    std::string admin;
    std::string package;
    std::string files;
    std::string version;
    std::string filesJM;
    std::string versionJM;
    std::string root;  ///< The root address whose reply named them.
};

class Bridge : public engine::Singleton<Bridge> {
public:
    /// Needs `engine::Files`, and lays the installed updates over the shipped content. Throws when a key that the root
    /// address needs is unset, or when "Platform" names none.
    ///
    /// Makes the native kit and its callbacks: the device's own kit, or with "Kit" = "desktop" a stand-in that
    /// answers as a channel's kit would. "Platform" ("android", "ios", "windows", "linux") puts a platform in place of
    /// the device's, so that a desktop runs a phone's branches of the game.
    explicit Bridge(Settings settings);
    ~Bridge();

    /// Empty when the key is not set.
    std::string getGameConfig(std::string_view key) const { return _settings.get(key); }
    /// Whether the setting is exactly "true".
    bool isGameConfigOn(std::string_view key) const { return getGameConfig(key) == "true"; }

    std::string getRootUrl() const { return getGameConfig("RootURL"); }
    std::string getAppVersion() const { return getGameConfig("AppVersion"); }
    std::string getWebKey() const { return getGameConfig("WebKey"); }
    std::string getLoginKey() const { return getGameConfig("LoginKey"); }
    bool isOpenHotUpdate() const { return isGameConfigOn("OpenHotUpdate"); }
    /// False for a plain http address on another machine, unless the setting "AllowPlainHttp" is on: anyone on the
    /// way could read what goes there, passwords included, and change what comes back, content included. The root,
    /// the content and the accounts are asked for only where this holds.
    bool isSafeAddress(std::string_view url) const;
    static std::string getMD5(std::string_view text);

    /// Encrypts a text for keeping on this device, under a key of this installation.
    std::string encode(std::string_view text);
    /// None for anything that `encode` did not make here.
    std::optional<std::string> decode(std::string_view encoded);

    Connection& getConnection() { return *_connection; }

    void setAllUrl(WebAddresses addresses);
    const std::string& getAdminUrl() const { return _addresses.admin; }

    /// Made at the first call, and kept until `deleteAssetsManager`.
    AssetsManager& getAssetsManager();
    void deleteAssetsManager();
    SilentDownloader& getSilentlyDownloader();

    void setIsAppleCkTime(bool isReviewTime) { _isAppleCkTime = isReviewTime; }

    /// The folder for downloads and local records; ends in a separator.
    std::string getFullStorePath() const;

    /// Whether the silent package downloads while the game runs, from the next entry into the game on; on at start.
    void setJMDownLoaderEnable(bool enabled) { _jmDownloaderEnabled = enabled; }
    bool isJMDownLoaderEnabled() const { return _jmDownloaderEnabled; }

private:
    void handOutAddresses();
    const Cipher& cipher();

    Settings _settings;
    WebAddresses _addresses;
    bool _isAppleCkTime = false;
    bool _jmDownloaderEnabled = true;
    std::unique_ptr<UpdateStore> _store;
    engine::Owned<AssetsManager> _assetsManager;
    std::unique_ptr<SilentDownloader> _silentDownloader;
    std::unique_ptr<Connection> _connection;
    std::unique_ptr<Cipher> _cipher;
    std::unique_ptr<Callbacks> _callbacks;
    std::unique_ptr<Kit> _kit;
};

}  // namespace native
