// The web page panel: the address it was opened with, and a button that opens it in the system browser.
#pragma once

#include <string>

#include "game/base/BaseView.h"

namespace game {

class PayWebView final : public ViewWith<std::string> {
private:
    void init() override;
    void openViewCallBack() override;
    void openInBrowser();
};

}  // namespace game
