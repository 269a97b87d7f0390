/*
 * Asks SDL for the desktop's language and clipboard and has it open addresses, turning its C
 * results into the engine's types.
 */
#include "engine/platform/DesktopDevice.h"

#include <memory>

#include <SDL.h>

namespace engine {

Language DesktopDevice::getCurrentLanguage() const {
    // The first entry is the language preferred most. The pointer frees the whole list, so `code`
    // must not outlive it.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), &SDL_free);
    const std::string_view code = locales && locales->language ? locales->language : "en";
    if (code == "zh") {
        const std::string_view country = locales->country ? locales->country : "";
        // "zh" without a country reads as simplified.
        return country == "TW" || country == "HK" || country == "MO" ? Language::TraditionalChinese : Language::Chinese;
    }
    return code == "en" ? Language::English : Language::Other;
}

std::optional<std::string> DesktopDevice::getClipboardText() const {
    // An empty clipboard gives an empty text; none is left for a failed read.
    if (!SDL_HasClipboardText()) return std::string();
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    if (!text) return std::nullopt;
    return std::string(text.get());
}

bool DesktopDevice::launchBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
