// A device that a test describes, and that remembers what was asked of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace support {

class FakeDevice final : public engine::Device {
public:
    engine::Platform platform = engine::Platform::Linux;
    // The class plays no part in the lookup, so methods of the same name in two classes share one
    // result.
    std::map<std::string, std::string> nativeResults;  ///< By method name.

    std::vector<std::string> nativeCalls;  ///< As "Class.method".
    std::vector<std::string> openedUrls;
    std::optional<std::string> clipboard;

    engine::Language getCurrentLanguage() const override { return engine::Language::Chinese; }

    std::optional<std::string> callNative(const engine::NativeCall& call) override {
        const std::string method(call.method);
        nativeCalls.push_back(std::string(call.className) + "." + method);
        const auto result = nativeResults.find(method);
        // A call without a scripted result is still recorded, and answers none. An empty string in
        // the map is a result, not a missing one.
        return result == nativeResults.end() ? std::nullopt : std::optional(result->second);
    }

    std::optional<std::string> getClipboardText() const override { return clipboard; }

private:
    // Read at each call, so a test may change `platform` midway.
    engine::Platform nativePlatform() const override { return platform; }
    // Reports success though nothing opens; the address is kept for the test to read.
    bool launchBrowser(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

}  // namespace support
