#include "game/webView/PayWebViewCtrl.h"

#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "game/webView/PayWebView.h"

namespace game {
namespace {

const sys::ModuleRegistration<PayWebViewCtrl> kModule("payWebView");

}  // namespace

void PayWebViewCtrl::openView(const std::string& url) {
    // The address is not logged: a payment page may carry its order in it.
    if (!url.empty() && !engine::isWebUrl(url)) {
        engine::logWarning("refused to show a web page that is neither http nor https");
        return;
    }
    auto& page = view<PayWebView>();
    if (page.isOpen() || page.isLoading()) return;
    page.open(url);
}

void PayWebViewCtrl::closeView() {
    view<PayWebView>().close();
}

}  // namespace game
