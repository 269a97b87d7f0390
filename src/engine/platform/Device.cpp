/*
 * Hands an address to the platform's browser only when it is http or https, and otherwise logs a
 * refusal.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"

namespace engine {

bool Device::openURL(const std::string& url) {
    if (isWebUrl(url)) return launchBrowser(url);
    logWarning("refused to open an address that is neither http nor https");
    return false;
}

}  // namespace engine
