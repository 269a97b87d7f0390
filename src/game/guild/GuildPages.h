// The guild window and its pages register from their own sources, so that the controller names none of them:
//
//     const GuildWindowRegistration<GuildView> kWindow;                   // in the window's source
//     const GuildPageRegistration<GuildListView> kPage(GuildPage::List);  // in a page's source
//
// The controller keeps each through its `view<T>()`. A page is a plain view that draws what the controller holds
// (`GuildCtrl::instance->model()`) as it opens. For every reply that builds a page the controller hands that page to
// the window with `showPage`, and the window closes the page shown before, puts the new one over itself and opens it;
// a page that shows already is drawn again.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "game/guild/GuildCtrl.h"

namespace engine {
class Node;
}

namespace game {

class BaseView;

class GuildWindow {
public:
    /// Opens the window with the tabs of a role in a guild (information, members, guild list, practice, holy) or of a
    /// role without one (the guild list alone), or builds them again while it is open. Either way it chooses its first
    /// tab, which calls `GuildCtrl::changeTab(1)`.
    virtual void openWindow(bool inGuild) = 0;
    /// Also stops one that is still loading.
    virtual void closeWindow() = 0;
    /// Closes the page shown before and shows this one. The controller calls it only while the window is open.
    virtual void showPage(GuildPage page, BaseView& view) = 0;
    /// The page shown; none before the first.
    virtual std::optional<GuildPage> currentPage() const = 0;
    /// A widget of the page shown, or null.
    virtual engine::Node* findNode(std::string_view name) = 0;
    /// The return button of the title bar.
    virtual engine::Node* getReturnBtn() = 0;

protected:
    ~GuildWindow() = default;
};

namespace detail {

struct GuildViews {
    GuildWindow& (*window)(GuildCtrl&) = nullptr;
    /// Null while the window is not open.
    GuildWindow* (*shownWindow)(const GuildCtrl&) = nullptr;
    std::map<GuildPage, BaseView& (*)(GuildCtrl&)> pages;

    static GuildViews& registered() {
        static GuildViews views;
        return views;
    }
};

}  // namespace detail

template <class View>
struct GuildWindowRegistration {
    GuildWindowRegistration() {
        detail::GuildViews& views = detail::GuildViews::registered();
        views.window = [](GuildCtrl& ctrl) -> GuildWindow& { return ctrl.template view<View>(); };
        views.shownWindow = [](const GuildCtrl& ctrl) -> GuildWindow* { return ctrl.template shown<View>(); };
    }
};

template <class View>
struct GuildPageRegistration {
    explicit GuildPageRegistration(GuildPage page) {
        detail::GuildViews::registered().pages.insert_or_assign(
            page, [](GuildCtrl& ctrl) -> BaseView& { return ctrl.template view<View>(); });
    }
};

}  // namespace game
