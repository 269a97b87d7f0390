/*
 * Fills the panel from its parameter: the address and its button show together, or the empty text
 * in their place.
 */
#include "game/webView/PayWebView.h"

#include "engine/platform/Device.h"
#include "game/webView/PayWebViewCtrl.h"

namespace game {

void PayWebView::init() {
    _uiPath = "src/data/ui/webView/PayWebViewUI";
    on("btnCloseOnClick", [] { PayWebViewCtrl::instance->closeView(); });
    on("openBrowserClick", &PayWebView::openInBrowser);
}

void PayWebView::openViewCallBack() {
    const bool hasPage = !getParam().empty();
    setText("urlText", getParam());
    setVisible("urlText", hasPage);
    setVisible("openBrowserBtn", hasPage);
    setVisible("emptyText", !hasPage);
}

// The controller's openView passes on only empty or web addresses, and an empty one hides the
// button.
void PayWebView::openInBrowser() {
    engine::Device::instance->openURL(getParam());
}

}  // namespace game
