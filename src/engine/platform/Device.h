// The machine that the game runs on: its platform and language, its browser, and the way to a phone's native side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace engine {

enum class Platform { Android, Ios, Windows, Linux };
enum class Language { English, Chinese, Other };

/// A static method of the application's native side.
struct NativeCall {
    std::string_view className;
    std::string_view method;
};

class Device : public Singleton<Device> {
public:
    /// The class that holds the application's own native methods on Android.
    static constexpr std::string_view kMainActivity = "MainActivity";

    virtual ~Device() = default;

    virtual Platform getPlatform() const = 0;
    virtual Language getCurrentLanguage() const = 0;
    /// The method's result as text; none when the platform has no such method.
    virtual std::optional<std::string> callNative(const NativeCall& call) = 0;

    /// Shows an http or https address in the system's browser; any other is refused. Returns whether it was opened.
    bool openURL(const std::string& url);

    /// Ends the application after this frame.
    void requestQuit() { _quitRequested = true; }
    bool isQuitRequested() const { return _quitRequested; }

protected:
    virtual bool launchBrowser(const std::string& url) = 0;

private:
    bool _quitRequested = false;
};

}  // namespace engine
