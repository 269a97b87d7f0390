// The pages of a window's own tabs: each is made the first time that its tab is chosen during an opening, and is then
// only hidden and shown until the window lets go of them. The window keeps the tabs' faces and what a page that shows
// again asks for.
//
//     WindowTabs _pages;  // a member of the window, cleared as it opens and closes
//     if (_pages.show(tab, [&]() -> UITemplate& { return addTemplate<SellListView>(root()); })) refresh(tab);
#pragma once

#include <concepts>
#include <functional>
#include <map>

#include "engine/base/Object.h"
#include "game/base/UITemplate.h"

namespace game {

class WindowTabs {
public:
    static constexpr int kNone = -1;

    /// Shows the page of `tab` and hides the one shown before; the first time, or once the page is gone, `make` builds
    /// it. True when the page was there already.
    bool show(int tab, const std::function<UITemplate&()>& make);
    /// The tab shown last; `kNone` before the first.
    int shown() const { return _shown; }
    /// The tab's page while it lives; null before it is made, and for a page of another type.
    template <std::derived_from<UITemplate> Page>
    Page* page(int tab) const {
        const auto found = _pages.find(tab);
        return found == _pages.end() ? nullptr : dynamic_cast<Page*>(found->second.get());
    }
    /// Forgets the pages, which go with the window's layout.
    void clear();

private:
    std::map<int, engine::Handle<UITemplate>> _pages;
    int _shown = kNone;
};

}  // namespace game
