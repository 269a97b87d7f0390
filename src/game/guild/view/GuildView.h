// The guild window: the shared frame with a column of tabs, one for a player without a guild and five in a guild, and
// one page beside them. The window asks for nothing itself: a tab asks the controller, whose reply builds the page
// that the controller hands back through `showPage`.
#pragma once

#include <map>

#include "game/base/BaseView.h"
#include "game/guild/GuildPages.h"

namespace game {

class GuildItem;

/// Opened with whether the player has a guild.
class GuildView final : public ViewWith<bool>, public GuildWindow {
public:
    void openWindow(bool inGuild) override;
    void closeWindow() override { close(); }
    void showPage(GuildPage page, BaseView& view) override;
    std::optional<GuildPage> currentPage() const override;
    engine::Node* findNode(std::string_view name) override;
    engine::Node* getReturnBtn() override;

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
