// A Linux desktop, which has no native side to call.
#pragma once

#include "engine/platform/Device.h"

namespace engine {

class DesktopDevice final : public Device {
public:
    Language getCurrentLanguage() const override;
    std::optional<std::string> callNative(const NativeCall&) override { return std::nullopt; }
    std::optional<std::string> getClipboardText() const override;

private:
    Platform nativePlatform() const override { return Platform::Linux; }
    bool launchBrowser(const std::string& url) override;
};

}  // namespace engine
