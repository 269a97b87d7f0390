// The pages of a controller's tabs, which their views register by tab from their own folders, so that a tab comes
// with its feature and the controller names none of its pages:
//
//     template <class View>
//     using BossPageRegistration = TabPageRegistration<BossMainCtrl, View>;
//     const BossPageRegistration<RankBossView> kPage("RankBoss");       // in the lobby's own source
//
//     TabPage& BossMainCtrl::getView(std::string_view tab) { return TabPages<BossMainCtrl>::get(*this, tab); }
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace game {

class TabPage;

template <class Ctrl>
class TabPages {
public:
    using Maker = TabPage& (*)(Ctrl&);

    static void add(std::string_view tab, Maker maker) { makers().insert_or_assign(std::string(tab), maker); }
    /// Whether a page has registered for the tab.
    static bool has(std::string_view tab) { return makers().contains(tab); }
    /// The controller's page of the tab; throws for a tab that no page has registered.
    static TabPage& get(Ctrl& ctrl, std::string_view tab) {
        const auto maker = makers().find(tab);
        if (maker == makers().end()) throw std::invalid_argument(fmt::format("No page has registered for tab {}", tab));
        return maker->second(ctrl);
    }

private:
    static std::map<std::string, Maker, std::less<>>& makers() {
        static std::map<std::string, Maker, std::less<>> registered;
        return registered;
    }
};

/// Makes a view the page of a controller's tab; the controller's `view<View>()` keeps it.
template <class Ctrl, class View>
struct TabPageRegistration {
    explicit TabPageRegistration(std::string_view tab) {
        TabPages<Ctrl>::add(tab, [](Ctrl& ctrl) -> TabPage& { return ctrl.template view<View>(); });
    }
};

}  // namespace game
