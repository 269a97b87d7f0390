// Shows a web page that the game names. No page is drawn inside the game: the panel shows the address and a button
// that hands it to the system browser, which takes http and https addresses only.
#pragma once

#include <string>

#include "game/base/BaseCtrl.h"

namespace game {

class PayWebViewCtrl final : public BaseCtrl<PayWebViewCtrl> {
public:
    /// Opens the panel for `url` unless it is open already, which keeps its page. Without an address the panel shows
    /// empty; an address that is not http or https is refused and logged.
    void openView(const std::string& url = {});
    void closeView();
};

}  // namespace game
