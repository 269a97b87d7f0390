// The pages of a controller's tabs, which their views register by tab from their own folders, so that a tab comes
// with its feature and the controller names none of its pages:
//
//     template <class View>
//     using BossPageRegistration = TabPageRegistration<BossMainCtrl, View>;
//     const BossPageRegistration<RankBossView> kPage("RankBoss");       // in the lobby's own source
//
//     TabPage& BossMainCtrl::getView(std::string_view tab) { return TabPages<BossMainCtrl>::get(*this, tab); }
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "sys/Registry.h"

namespace game {

class TabPage;

template <class Ctrl>
struct TabPageMaker {
    std::string key;
    TabPage& (*make)(Ctrl& ctrl);
};

template <class Ctrl>
class TabPages {
public:
    using Maker = TabPage& (*)(Ctrl&);

    /// Whether a page has registered for the tab.
    static bool has(std::string_view tab) { return Makers::findLatest(tab) != nullptr; }
    /// The controller's page of the tab, by the newest registration; throws for a tab that no page has registered.
    static TabPage& get(Ctrl& ctrl, std::string_view tab) {
        const TabPageMaker<Ctrl>* maker = Makers::findLatest(tab);
        if (!maker) throw std::invalid_argument(fmt::format("No page has registered for tab {}", tab));
        return maker->make(ctrl);
    }

private:
    using Makers = sys::Registry<TabPageMaker<Ctrl>>;
};

/// Makes a view the page of a controller's tab; the controller's `view<View>()` keeps it.
template <class Ctrl, class View>
struct TabPageRegistration : sys::Registration<TabPageMaker<Ctrl>> {
    explicit TabPageRegistration(std::string_view tab, std::source_location where = std::source_location::current())
        : sys::Registration<TabPageMaker<Ctrl>>(where, std::string(tab), &makePage) {}

private:
    static TabPage& makePage(Ctrl& ctrl) { return ctrl.template view<View>(); }
};

}  // namespace game
