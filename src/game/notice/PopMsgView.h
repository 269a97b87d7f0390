// The message box: the one modal dialog for messages and confirmations. While it shows, a new request changes nothing
// but the `closeCallback` that its closing runs.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/PopMsgParam.h"

namespace engine {
class ScrollView;
}

namespace game {

class PopMsgView final : public ViewWith<PopMsgParam> {
    void init() override;
    void openViewCallBack() override;

    void showButtons();
    void showBody();
    engine::ScrollView& scrollOver(engine::Node& body, engine::Size size);
    void growBy(float height);

    void checkNoAlertToday();
    void closeAndRun(size_t button);
    static void clickUrl(const std::string& url);

    PopMsgParam _shown;
};

}  // namespace game
