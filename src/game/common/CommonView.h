// The container's window: a title bar, a strip of tab buttons, and the pages built since it opened. Pages and buttons
// go by their tab's key, so a tab that unlocks between others moves nothing.
#pragma once

#include <map>

#include "data/cfg/FunOpenData.h"
#include "game/common/TabPage.h"

namespace game {

class CommonItem;
class TitleFrame;

struct ContainerParam {
    std::string atom;
    std::vector<config::ContainerTab> tabs;  ///< Those that are unlocked.
    std::string tab;                         ///< The one of them to show.
    Value param;                             ///< For the next page that is built.
};

class CommonView final : public ViewWith<ContainerParam> {
public:
    /// Opens the window, or turns it to another tab of the same function.
    void showView(ContainerParam wanted);
    TitleFrame& titleBar() const;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void initTabs();
    void selectedTag(const std::string& tab);
    void openPage(const std::string& tab);
    void onPageLoaded(BaseView& page);
    void updatePop(const std::string& tab, bool show);
    /// Null before the tab's first showing, and once its page has closed by itself.
    TabPage* findPage(const std::string& tab) const;
    const config::ContainerTab* findRow(const std::string& tab) const;

    std::map<std::string, engine::Handle<CommonItem>> _itemList;
    std::map<std::string, engine::Handle<TabPage>> _viewList;
    std::string _shownTab;
};

}  // namespace game
