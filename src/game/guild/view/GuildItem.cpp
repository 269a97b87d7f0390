/*
 * Draws a guild tab and turns a finished touch on it into its callback.
 */
#include "game/guild/view/GuildItem.h"

#include <fmt/format.h>

#include "sys/AudioManager.h"

namespace game {

void GuildItem::init() {
    _uiPath = "src/data/ui/common/InterfaceItem";
    on("tabTouch", &GuildItem::tabTouch);
}

void GuildItem::setTab(int tab, int caption, std::function<void()> onTap) {
    _tab = tab;
    const std::string frame = fmt::format("tap_text_{}_n.png", caption);
    setLabels(kGuildSheet, frame, frame);
    _onTap = std::move(onTap);
}

void GuildItem::showSelected(bool selected) {
    setVisible("tab_n", true);
    setVisible("tab_s", selected);
}

// A press lights the tab; any later phase but MOVED restores its true state, and only ENDED runs
// the callback. setTab must come first, since calling an empty std::function throws.
void GuildItem::tabTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::MOVED) return;
    setVisible("tab_s", phase == engine::TouchPhase::BEGAN || isSelected());
    if (phase != engine::TouchPhase::ENDED) return;
    sys::AudioManager::instance->playSoundEffect("change_tab");
    _onTap();
}

}  // namespace game
