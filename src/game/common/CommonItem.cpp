/*
 * Shows the pressed look during a touch and runs the stored tap handler when the touch ends on the
 * button.
 */
#include "game/common/CommonItem.h"

#include "sys/AudioManager.h"

namespace game {

void CommonItem::init() {
    _uiPath = "src/data/ui/common/InterfaceItem";
    on("tabTouch", &CommonItem::tabTouch);
}

void CommonItem::setTab(std::string_view tab, std::function<void()> onTap) {
    const std::string caption = std::string(tab) + "_n.png";
    setLabels(kInterfaceSheet, caption, caption);
    _onTap = std::move(onTap);
}

void CommonItem::tabTouch(engine::Widget&, engine::TouchPhase phase) {
    // A move must not reach the next line, which would drop the highlight of an unselected tab in
    // mid-press.
    if (phase == engine::TouchPhase::MOVED) return;
    setVisible("tab_s", phase == engine::TouchPhase::BEGAN || isSelected());
    if (phase != engine::TouchPhase::ENDED) return;
    sys::AudioManager::instance->playSoundEffect("change_tab");
    _onTap();
}

}  // namespace game
