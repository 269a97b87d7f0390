// The guild window: the shared frame with a column of tabs, one for a player without a guild and five in a guild, and
// one page beside them. The window asks for nothing itself: a tab asks the controller, whose reply builds the page
// that the controller hands back through `showPage`. A page is a plain view of the guild's controller that draws what
// the controller holds (`GuildCtrl::instance->model()`) as it opens; the window closes the page shown before, puts the
// new one over itself and opens it, and a page that shows already is drawn again.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "game/base/BaseView.h"
#include "game/guild/GuildCtrl.h"

namespace game {

class GuildItem;

/// Opened with whether the player has a guild.
class GuildView final : public ViewWith<bool> {
public:
    /// Opens the window with the tabs of a role in a guild (information, members, guild list, practice, holy) or of a
    /// role without one (the guild list alone), or builds them again while it is open. Either way it chooses its first
    /// tab, which calls `GuildCtrl::changeTab(1)`.
    void openWindow(bool inGuild);
    /// Also stops one that is still loading.
    void closeWindow() { close(); }
    /// Closes the page shown before and shows this one. The controller calls it only while the window is open.
    void showPage(GuildPage page, BaseView& view);
    /// The page shown; none before the first.
    std::optional<GuildPage> currentPage() const;
    /// A widget of the page shown, or null.
    engine::Node* findNode(std::string_view name);
    /// The return button of the title bar.
    engine::Node* getReturnBtn();

    /// Builds the tab column again and selects tab 1, which asks the controller for its page.
    void initTabs(bool hasGuild);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void selectedTag(int tab);
    void updatePop(bool show, int tab, int sub);
    /// The page shown, while it is open or loading.
    BaseView* shownPage() const;

    std::map<int, engine::Handle<GuildItem>> _list;
    engine::Handle<BaseView> _tab;
    GuildPage _page = GuildPage::Info;
};

}  // namespace game
