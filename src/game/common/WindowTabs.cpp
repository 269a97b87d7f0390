/*
 * Switches pages by visibility, and has one built when no living page is kept for the tab.
 */
#include "game/common/WindowTabs.h"

namespace game {

bool WindowTabs::show(int tab, const std::function<UITemplate&()>& make) {
    // Choosing the shown tab again hides its page here and shows it again below.
    if (UITemplate* before = page<UITemplate>(_shown)) before->root().setVisible(false);
    _shown = tab;
    if (UITemplate* kept = page<UITemplate>(tab)) {
        kept->root().setVisible(true);
        return true;
    }
    _pages[tab] = make();
    return false;
}

void WindowTabs::clear() {
    _pages.clear();
    _shown = kNone;
}

}  // namespace game
