#include "game/common/TipsPanel.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/common/CommonTexts.h"

namespace game {
void TipsPanel::init() {
    _uiPath = "src/data/ui/common/DiscardPanelUI";
    setLayer(sys::Layer::NOTICE);
    on("confirmButtonOnClick", [this] { answer(_param.callback); });
    on("cancelButtonOnClick", [this] { answer(_param.cancelCallback); });
    on("closeButtonOnClick", [this] { answer(_param.dismissCallback); });
    // The dimmer only keeps touches from what lies behind.
    ignore("blockTouch");
}

void TipsPanel::openViewCallBack() {
    setText("Text_1", _param.title.empty() ? config::lang[CommonTexts::kTipsTitle] : _param.title);
    setText("discardText", _param.str);
    setVisible("discardText", true);
    if (_param.type == AlertParam::Type::Recharge) {
        button("confirmButton").loadCSpriteNormal("res/newui/common.csprite", "button2.png");
        setText("confirmButton", config::lang[CommonTexts::kRecharge]);
    }
    if (_param.key.empty()) return;
    setVisible("checkbox_txt", true);
    setVisible("CheckBox", true);
    get<engine::CheckBox>("CheckBox").setSelected(false);
}

void TipsPanel::answer(const std::function<void()>& callback) {
    // The callback comes last: it may restart the client, and this dialog with it.
    if (!_param.key.empty()) util::Tools::setAlertSilenced(_param.key, get<engine::CheckBox>("CheckBox").isSelected());
    // A copy, since the answer may open this dialog again with another parameter that replaces its own.
    const std::function<void()> run = callback;
    close();
    if (run) run();
}

}  // namespace game
