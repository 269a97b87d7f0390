// The frame of another player's window, on the character window's layout: the title without the player's gold, the
// tab strip of what the player has opened, and the return button, which closes the shown page and the window.
#pragma once

#include <map>

#include "data/proto/proto_173.h"
#include "game/base/BaseView.h"

namespace game {

class CommonItem;

struct OtherPlayerTabs {
    proto::U17301 list;
    int tab = 1;  ///< The tab asked for.
};

class OtherPlayerInfoView final : public ViewWith<OtherPlayerTabs> {
public:
    /// The strip of another answer, for a window that is open already.
    void rebuild(const OtherPlayerTabs& tabs);
    /// Closes the shown page and sets the title for the tab.
    void changeTab(int tab);
    /// The page now shows over the window.
    void showTab(BaseView& page);
    void closeTab();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void initTabs(const OtherPlayerTabs& tabs);
    void selectedTag(int tab);
    void returnButtonOnClick();

    std::map<int, engine::Handle<CommonItem>> _tabs;
    engine::Handle<BaseView> _tab;
};

}  // namespace game
