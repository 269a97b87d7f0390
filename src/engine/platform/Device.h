// The machine that the game runs on: its platform and language, its browser, and the way to a phone's native side.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

enum class Platform { Android, Ios, Windows, Linux };
/// `Chinese` is the simplified script; `TraditionalChinese` the one of Taiwan and Hong Kong.
enum class Language { English, Chinese, TraditionalChinese, Other };

/// A dictionary argument of a native method, its keys in the order they were given.
using NativeDict = std::vector<std::pair<std::string, std::string>>;
/// What a native method takes: nothing, one text or one dictionary.
using NativeArgument = std::variant<std::monostate, std::string, NativeDict>;

/// A static method of the application's native side.
struct NativeCall {
    std::string_view className;
    std::string_view method;
    NativeArgument argument = {};
};

class Device : public Singleton<Device> {
public:
    /// The class that holds the application's own native methods on Android.
    static constexpr std::string_view kMainActivity = "MainActivity";

    virtual ~Device() = default;

    /// The machine's own platform, unless a setting has put another in its place (`overridePlatform`).
    Platform getPlatform() const { return _platformOverride.value_or(nativePlatform()); }
    /// Lets a desktop stand in for a phone, so that a phone's branches of the game can run here.
    void overridePlatform(std::optional<Platform> platform) { _platformOverride = platform; }
    virtual Language getCurrentLanguage() const = 0;
    /// The method's result as text; none when the platform has no such method.
    virtual std::optional<std::string> callNative(const NativeCall& call) = 0;

    /// The text on the system's clipboard; none where the platform gives none to the game.
    virtual std::optional<std::string> getClipboardText() const { return std::nullopt; }

    /// Shows an http or https address in the system's browser; any other is refused. Returns whether it was opened.
    bool openURL(const std::string& url);

    /// Ends the application after this frame.
    void requestQuit() { _quitRequested = true; }
    bool isQuitRequested() const { return _quitRequested; }

protected:
    virtual Platform nativePlatform() const = 0;
    virtual bool launchBrowser(const std::string& url) = 0;

private:
    std::optional<Platform> _platformOverride;
    bool _quitRequested = false;
};

}  // namespace engine
