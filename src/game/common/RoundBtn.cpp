/*
 * Dresses a single tab from its parameter and reports taps on it, with either a written label or a
 * pair of pictured ones.
 */
#include "game/common/RoundBtn.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace game {

void RoundBtn::init() {
    _uiPath = "src/data/ui/common/ShopTab";
    on("tabOnTouch", &RoundBtn::tabOnTouch);
}

void RoundBtn::openViewCallBack() {
    resetItem();
    if (!_param.tab_n.empty()) image("tab_n").loadCSprite(_param.res, _param.tab_n + ".png");
    if (!_param.tab_s.empty()) image("tab_s").loadCSprite(_param.res, _param.tab_s + ".png");
    engine::Text& label = text("tabText");
    label.setVisible(!_param.name.empty());
    if (!_param.name.empty()) {
        label.setString(_param.name);
        label.setFontSize(_param.fontSize);
        // A written name replaces the pictures, so their frames are not loaded.
        return;
    }
    setLabels(_param.picres, _param.pic_n + ".png", _param.pic_s + ".png");
}

void RoundBtn::tabOnTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED) return;
    if (_param.callback) _param.callback(_param.tab);
    // The callback may close this button's window, so the button is selected only if it is still
    // open.
    if (isOpen()) selectItem();
}

}  // namespace game
